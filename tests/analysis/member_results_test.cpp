// Result points along an element, the loads on them, the integration across
// double points, and the range queries.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/member_results.h"

namespace {

using namespace kv;

// One element of the given length at the angle of sin/cos, one load case,
// with zero start values.
struct Element {
  WorkingData w;
  FrameElement& el;
  explicit Element(double L, double c = 1.0, double s = 0.0) : el(w.elements.emplace_back()) {
    el.length = el.dx = L;
    el.cos = c;
    el.sin = s;
    el.E = 11e6;
    el.A = 0.0192;
    el.I = 4.096e-5;
    w.load_cases.push_back({1, "T", "", ACTION_G});
    w.load_case_count[ACTION_G] = 1;
    el.end_values.assign(1, Vector6{});
  }
  void Load(int kind, int dir, double a, double e, double qa, double qe) {
    el.loads.push_back({kind, dir, 0, a, e, qa, qe, 0});
  }
  const ResultPoint& at(std::size_t i) const { return el.results.at(i); }
};

TEST(ResultPoints, UnloadedMetreHasEightPoints) {
  Element e(1.0);
  ASSERT_EQ(Prepare_Internal_Results(e.w), 1);
  // One interval of 1.0 m: floor(1.0 * 20/3) = 6 interior points + 2 ends.
  ASSERT_EQ(e.el.point_count, 8);
  EXPECT_DOUBLE_EQ(e.el.positions[1], 1.0 / 7);
  EXPECT_DOUBLE_EQ(e.el.positions[7], 1.0);
}

TEST(ResultPoints, PartialLoadMakesDoublePointsCarryingBothSidesOfTheJump) {
  Element e(1.0);
  e.Load(LOAD_DISTRIBUTED, DIRECTION_PERPENDICULAR, 0.3, 0.3, 2.0, 2.0);
  ASSERT_EQ(Prepare_Internal_Results(e.w), 1);
  // Keys 0, 0.3, 0.7, 1.0: intervals 0.3, 0.4, 0.3 get 2, 2, 2 interior points.
  ASSERT_EQ(e.el.point_count, 2 * 4 - 2 + 6);
  const std::vector<double>& p = e.el.positions;
  ASSERT_DOUBLE_EQ(p[3], 0.3);
  ASSERT_DOUBLE_EQ(p[4], 0.3);
  ASSERT_DOUBLE_EQ(p[7], 0.7);
  ASSERT_DOUBLE_EQ(p[8], 0.7);
  EXPECT_EQ(e.at(3).q, 0.0);
  EXPECT_EQ(e.at(4).q, 2.0);
  EXPECT_EQ(e.at(7).q, 2.0);
  EXPECT_EQ(e.at(8).q, 0.0);
  EXPECT_EQ(e.at(0).q, 0.0);
  EXPECT_EQ(e.at(5).q, 2.0);
}

TEST(ResultPoints, PointLoadJumpsNormalAndShearForceOnly) {
  const double c = 0.8, s = 0.6, P = 2.0;
  Element e(1.0, c, s);
  e.el.end_values[0] = {0, 0, 0, -1.0, 0.0, 1.0};  // N, M, V just right of the start
  e.Load(LOAD_POINT, DIRECTION_VERTICAL, 0.5, 0.5, P, P);
  ASSERT_EQ(Prepare_Internal_Results(e.w), 1);
  ASSERT_EQ(Fill_Internal_Results(e.w), 1);
  std::size_t i = 0;
  while (!(e.el.positions[i] == 0.5 && e.el.positions[i + 1] == 0.5)) ++i;
  const ResultPoint& left = e.at(i);
  const ResultPoint& right = e.at(i + 1);
  EXPECT_EQ(left.Pq, 0.0);
  EXPECT_DOUBLE_EQ(right.Pq, P * c);
  EXPECT_DOUBLE_EQ(right.Pn, P * s);
  EXPECT_NEAR(right.N - left.N, -P * s, 1e-12);
  EXPECT_NEAR(right.V - left.V, -P * c, 1e-12);
  EXPECT_NEAR(right.M, left.M, 1e-12);
  EXPECT_NEAR(left.M, 1.0 * 0.5, 1e-12);  // M = V0 x with no load before the point
}

TEST(ResultPoints, KeyPositionsCloserThanTwoMillimetresMerge) {
  Element e(1.0);
  e.Load(LOAD_DISTRIBUTED, DIRECTION_PERPENDICULAR, 0.0, 0.0005, 1.0, 1.0);
  ASSERT_EQ(Prepare_Internal_Results(e.w), 1);
  EXPECT_DOUBLE_EQ(e.el.positions.back(), 0.9995);
  EXPECT_EQ(e.el.point_count, 8);
}

TEST(ResultPoints, AbsurdLengthsOfADamagedInputKeepTheArraysBounded) {
  Element e(1000.0);
  e.Load(LOAD_POINT, DIRECTION_VERTICAL, std::nan(""), 0, 1.0, 1.0);
  ASSERT_EQ(Prepare_Internal_Results(e.w), 1);
  EXPECT_EQ(e.el.point_count, 2 + 1000);
  EXPECT_EQ(e.el.positions.back(), 1000.0);
}

TEST(ResultPoints, RangesOverPointsAndActions) {
  Element e(1.0);
  e.el.end_values[0] = {0, 0, 0, 0.0, 0.0, 3.0};
  e.Load(LOAD_DISTRIBUTED, DIRECTION_PERPENDICULAR, 0.0, 0.0, 6.0, 6.0);
  ASSERT_EQ(Prepare_Internal_Results(e.w), 1);
  ASSERT_EQ(Fill_Internal_Results(e.w), 1);
  ValueRange r;
  // V = 3 - 6x from 3 to -3; M = 3x - 3x^2 from 0 to 0.75 at mid-length
  // (no point lies exactly at 0.5, so the maximum found is below 0.75).
  ASSERT_EQ(Range_Of_Load_Case(e.w, 5, 0, r), 1);
  EXPECT_NEAR(r.min, -3.0, 1e-12);
  EXPECT_NEAR(r.max, 3.0, 1e-12);
  ASSERT_EQ(Range_Of_Load_Case(e.w, -1, 0, r), 1);
  EXPECT_EQ(r.min, 0.0);
  EXPECT_EQ(r.max, 6.0);
  ValueRange untouched{7, 8};
  EXPECT_EQ(Range_Of_Load_Case(e.w, 4, 1, untouched), 0);
  EXPECT_EQ(Range_Of_Action(e.w, 1, ACTION_W, untouched), 0);
  EXPECT_EQ(untouched.min, 7);
}

}  // namespace
