// The purlin's continuous beam against closed forms of beam theory.
#include "purlins/continuous_beam.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kv {
namespace {

struct Solved {
  BeamSamples samples;
  std::vector<BeamCaseResult> res;
};

Solved Solve(const std::vector<double>& x, const std::vector<int>& sup, double EI, const BeamCaseLoad& load) {
  Solved s;
  s.samples = Sample_Beam(x);
  EXPECT_EQ(Solve_Continuous_Beam(x, sup, EI, {load}, s.samples, s.res), 1);
  return s;
}

double At(const Solved& s, const std::vector<double>& v, double x) {
  for (std::size_t k = 0; k < s.samples.x.size(); ++k)
    if (std::abs(s.samples.x[k] - x) < 1e-9) return v[k];
  ADD_FAILURE() << "no sample at " << x;
  return 0;
}

TEST(ContinuousBeam, TwoEqualSpansUnderUniformLoad) {
  // Two spans L = 4 m, q = 3 kN/m: support moment -qL²/8, end reactions
  // 3qL/8, middle reaction 1.25 qL, span moment 9qL²/128 at 3L/8.
  const double L = 4, q = 3, EI = 5.0;
  const Solved s = Solve({0, L, 2 * L}, {1, 1, 1}, EI, {{q, q}, {}});
  ASSERT_EQ(s.res[0].reactions.size(), 3u);
  EXPECT_NEAR(s.res[0].reactions[0], 3 * q * L / 8, 1e-9);
  EXPECT_NEAR(s.res[0].reactions[1], 1.25 * q * L, 1e-9);
  EXPECT_NEAR(s.res[0].reactions[2], 3 * q * L / 8, 1e-9);
  EXPECT_NEAR(At(s, s.res[0].M, L), -q * L * L / 8, 1e-9);
  double mmax = 0;
  for (double m : s.res[0].M) mmax = std::max(mmax, m);
  EXPECT_NEAR(mmax, 9 * q * L * L / 128, 0.01);  // samples every 0.1 m, 3L/8 = 1.5 m is one
  EXPECT_NEAR(At(s, s.res[0].V, 0), 3 * q * L / 8, 1e-9);
}

TEST(ContinuousBeam, SingleSpanDeflectionInMillimetres) {
  // 5qL⁴/(384 EI) with kN/m, m and MN·m² gives mm.
  const double L = 5, q = 2, EI = 8;
  const Solved s = Solve({0, L / 2, L}, {1, 0, 1}, EI, {{q, q}, {}});
  EXPECT_NEAR(At(s, s.res[0].w, L / 2), 5 * q * L * L * L * L / (384 * EI), 1e-9);
  EXPECT_NEAR(At(s, s.res[0].M, L / 2), q * L * L / 8, 1e-9);
}

TEST(ContinuousBeam, CantileverEndAndPointLoad) {
  // Span L = 4 with a cantilever a = 1.5 on the right, point load P at the
  // tip: moment -P a at the support, left reaction -P a / L (lifting),
  // right reaction P (1 + a/L); tip deflection P a² (L + a) / (3 EI).
  const double L = 4, a = 1.5, P = 2, EI = 3;
  const Solved s = Solve({0, L, L + a}, {1, 1, 0}, EI, {{0, 0}, {0, 0, P}});
  EXPECT_NEAR(s.res[0].reactions[0], -P * a / L, 1e-9);
  EXPECT_NEAR(s.res[0].reactions[1], P * (1 + a / L), 1e-9);
  EXPECT_NEAR(At(s, s.res[0].M, L), -P * a, 1e-9);
  EXPECT_NEAR(At(s, s.res[0].w, L + a), P * a * a * (L + a) / (3 * EI), 1e-9);
}

TEST(ContinuousBeam, MidspanPointLoadOnThreeSpansKeepsEquilibrium) {
  const std::vector<double> x = {0, 2, 4, 7, 10};
  const double P = 5, q = 1.2;
  const Solved s = Solve(x, {1, 0, 1, 1, 1}, 4, {{q, q, q, q}, {0, P, 0, 0, 0}});
  const auto& r = s.res[0].reactions;
  EXPECT_NEAR(std::accumulate(r.begin(), r.end(), 0.0), P + q * 10, 1e-9);
  // Moments about x = 0.
  const double m = r[1] * 4 + r[2] * 7 + r[3] * 10;
  EXPECT_NEAR(m, P * 2 + q * 10 * 5, 1e-9);
}

TEST(ContinuousBeam, FewerThanTwoSupportsCannotBeSolved) {
  BeamSamples s = Sample_Beam({0, 4});
  std::vector<BeamCaseResult> out;
  EXPECT_EQ(Solve_Continuous_Beam({0, 4}, {1, 0}, 5, {{{1}, {}}}, s, out), 0);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace kv
