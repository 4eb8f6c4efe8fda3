// Closed-form checks of the frame analysis: the simply supported beam under
// uniform, point and partial linear loads; the equivalent nodal loads; the
// hinge condensation; the thrust of a three-hinged gable frame.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "app/program_state.h"
#include "analysis/fixed_end_loads.h"
#include "analysis_fixture.h"

namespace {

using namespace kv;
using kv_test::Point_At;

struct BeamCase {
  ProgramState s;
  double L = 4.0;
  double EI = 0;
  FrameElement* el = nullptr;
};

// A 4 m beam (16/12 cm, C24) and one load case per shape given.
void Build_Beam(BeamCase& b, std::initializer_list<LoadShape> loads) {
  kv_test::Make_Simple_Beam(b.s.roof, b.L);
  ASSERT_EQ(Build_Frame(b.s.roof, kv_test::kE, b.s.calc.work, b.s.log), 1);
  ASSERT_EQ(b.s.calc.work.elements.size(), 1u);
  b.el = &b.s.calc.work.elements[0];
  b.EI = b.el->E * b.el->I;
  for (const LoadShape& l : loads)
    ASSERT_EQ(Add_Element_Load(b.s.calc.work, b.el, l, New_Load_Case(b.s.calc.work, ACTION_G, "T", "").value()), 1);
  ASSERT_EQ(kv_test::Solve(b.s), 1);
}

TEST(SimpleBeam, UniformLoadGivesTheTextbookValues) {
  BeamCase b;
  const double q = 2.5, L = b.L;
  Build_Beam(b, {{LOAD_DISTRIBUTED, DIRECTION_PERPENDICULAR, 0, 0, q, q}});
  // EI = 11e6 kN/m2 * 0.16 * 0.12^3... = 11e6 * (0.12 * 0.16^3 / 12)
  EXPECT_NEAR(b.EI, 11e6 * 0.12 * 0.16 * 0.16 * 0.16 / 12, 1e-9);
  const WorkingData& w = b.s.calc.work;
  EXPECT_NEAR(w.nodes[0].reactions_z[0], -q * L / 2, 1e-9);
  EXPECT_NEAR(w.nodes[1].reactions_z[0], -q * L / 2, 1e-9);
  EXPECT_NEAR(w.nodes[0].reactions_x[0], 0.0, 1e-9);
  // At every result point: M = qx(L-x)/2, V = q(L/2 - x),
  // w = qx(L^3 - 2Lx^2 + x^3)/(24EI); at mid-span qL^2/8 and 5qL^4/(384EI).
  for (std::size_t i = 0; i < b.el->positions.size(); ++i) {
    const double x = b.el->positions[i];
    const ResultPoint& p = b.el->results[i];
    EXPECT_NEAR(p.M, q * x * (L - x) / 2, 1e-9) << x;
    EXPECT_NEAR(p.V, q * (L / 2 - x), 1e-9) << x;
    EXPECT_NEAR(p.w, q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * b.EI), 1e-12) << x;
    EXPECT_NEAR(p.phi, -q * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * b.EI), 1e-12) << x;
  }
  const double mid = L / 2;
  EXPECT_NEAR(q * mid * (L - mid) / 2, q * L * L / 8, 1e-12);
  EXPECT_NEAR(q * mid * (L * L * L - 2 * L * mid * mid + mid * mid * mid) / (24 * b.EI),
              5 * q * L * L * L * L / (384 * b.EI), 1e-15);
}

TEST(SimpleBeam, PointLoadJumpsTheShearAndKeepsTheMomentContinuous) {
  BeamCase b;
  const double P = 3.0, a = 1.0, L = b.L, bb = L - a;
  Build_Beam(b, {{LOAD_POINT, DIRECTION_VERTICAL, a, 0, P, P}});
  const WorkingData& w = b.s.calc.work;
  EXPECT_NEAR(w.nodes[0].reactions_z[0], -P * bb / L, 1e-9);  // -2.25
  EXPECT_NEAR(w.nodes[1].reactions_z[0], -P * a / L, 1e-9);   // -0.75
  // The double point at a: left and right of the load.
  std::size_t i = 0;
  while (i + 1 < b.el->positions.size() && !(b.el->positions[i] == a && b.el->positions[i + 1] == a)) ++i;
  ASSERT_LT(i + 1, b.el->positions.size());
  const ResultPoint& left = b.el->results[i];
  const ResultPoint& right = b.el->results[i + 1];
  EXPECT_NEAR(left.M, P * a * bb / L, 1e-9);
  EXPECT_NEAR(right.M, left.M, 1e-12);
  EXPECT_NEAR(left.V - right.V, P, 1e-9);
  EXPECT_EQ(left.Pq, 0.0);
  EXPECT_EQ(right.Pq, P);
  EXPECT_NEAR(left.w, P * a * a * bb * bb / (3 * b.EI * L), 1e-12);
}

TEST(SimpleBeam, PartialLinearLoadBalancesByStatics) {
  BeamCase b;
  // From x = 1 to 3 rising from 1 to 4 kN/m: W = 5 kN at 1.2 m from the
  // load's start (2.2 m from the left support).
  Build_Beam(b, {{LOAD_DISTRIBUTED, DIRECTION_PERPENDICULAR, 1.0, 1.0, 1.0, 4.0}});
  const WorkingData& w = b.s.calc.work;
  EXPECT_NEAR(w.nodes[1].reactions_z[0], -5.0 * 2.2 / 4.0, 1e-9);
  EXPECT_NEAR(w.nodes[0].reactions_z[0], -5.0 * 1.8 / 4.0, 1e-9);
  EXPECT_NEAR(Point_At(*b.el, 0, 1.0).M, 2.25 * 1.0, 1e-9);
  EXPECT_NEAR(Point_At(*b.el, 0, 3.0).M, 2.75 * 1.0, 1e-9);
  EXPECT_NEAR(Point_At(*b.el, 0, 1.0).q, 1.0, 1e-12);  // second point of the double point
  EXPECT_NEAR(Point_At(*b.el, 0, 2.0).q, 2.5, 1e-12);
}

struct FixedEndCase {
  const char* what;
  ElementLoad load;
  double L, cos, sin;
  Vector6 expected;
};

TEST(FixedEndLoads, HandDerivedValues) {
  const double s = 0.6, c = 0.8;
  const FixedEndCase cases[] = {
      // Point load P = 2 at L/4 on a slope: axial shares 0.75 P sin and 0.25 P sin;
      // transverse P cos = 1.6 with a = 1, b = 3, L = 4: f1 = -1.6*1*9/16,
      // f2 = 1.6*(3 - 1.5)*9/16, f4 = 1.6*1*3/16, f5 = 1.6*(3 - 0.5)/16.
      {"point at L/4", {LOAD_POINT, 0, 0, 1.0, 0, 2.0, 2.0, 0}, 4.0, c, s,
       {0.75 * 2 * s, -0.9, 1.35, 0.25 * 2 * s, 0.3, 0.25}},
      // Uniform q = 2 over L = 3: qL/2 and -/+ qL^2/12.
      {"uniform full", {LOAD_DISTRIBUTED, 1, 0, 0, 0, 2.0, 2.0, 0}, 3.0, 1, 0,
       {0, -1.5, 3.0, 0, 1.5, 3.0}},
      // Uniform q = 2 over the first half of L = 4: 11qL^2/192, 5qL^2/192,
      // 13qL/32, 3qL/32.
      {"uniform first half", {LOAD_DISTRIBUTED, 1, 0, 0, 2.0, 2.0, 2.0, 0}, 4.0, 1, 0,
       {0, -11.0 * 32 / 192, 13.0 * 8 / 32, 0, 5.0 * 32 / 192, 3.0 * 8 / 32}},
  };
  for (const FixedEndCase& fc : cases) {
    const Vector6 f = Fixed_End_Loads(fc.load, fc.L, fc.cos, fc.sin);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(f[i], fc.expected[i], 1e-12) << fc.what << " f" << i;
  }
}

// Regression: a partial linear vertical load on a sloped element passed its
// axial part as if uniform with the start intensity, so the nodal loads did
// not add up to the applied axial load.
TEST(FixedEndLoads, PartialLinearAxialPartIsExact) {
  // L = 4, load from 1 to 3, 1 -> 4 kN/m vertical, sin 0.6: n(x) = 0.6(1 + 1.5(x-1)).
  // int n = 0.6 * 5 = 3; int n x = 0.6 * 11 = 6.6 -> f3 = 6.6/4, f0 = 3 - f3.
  const ElementLoad l{LOAD_DISTRIBUTED, DIRECTION_VERTICAL, 0, 1.0, 1.0, 1.0, 4.0, 0};
  const Vector6 f = Fixed_End_Loads(l, 4.0, 0.8, 0.6);
  EXPECT_NEAR(f[3], 1.65, 1e-12);
  EXPECT_NEAR(f[0], 1.35, 1e-12);
  // The transverse part keeps its total: f2 + f5 = 0.8 * 5.
  EXPECT_NEAR(f[2] + f[5], 4.0, 1e-12);
}

// Regression: the pivot test "K[i][i] < 0.0001" let a NaN pivot through, so
// a NaN stiffness gave NaN results that later read as met utilisations.
TEST(Solution, PivotThatIsNotANumberFailsLikeAMechanism) {
  BeamCase b;
  kv_test::Make_Simple_Beam(b.s.roof, b.L);
  ASSERT_EQ(Build_Frame(b.s.roof, kv_test::kE, b.s.calc.work, b.s.log), 1);
  b.s.calc.work.elements[0].I = std::nan("");
  const int lc = New_Load_Case(b.s.calc.work, ACTION_G, "T", "").value();
  ASSERT_TRUE(Add_Element_Load(b.s.calc.work, &b.s.calc.work.elements[0], {LOAD_DISTRIBUTED, 1, 0, 0, 1, 1}, lc));
  EXPECT_EQ(kv_test::Solve(b.s), 0);
}

TEST(HingeCondensation, PinEndedCollarBeamKeepsOnlyItsAxialStiffness) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  ASSERT_EQ(Build_Frame(s.roof, kv_test::kE, s.calc.work, s.log), 1);
  ASSERT_TRUE(New_Load_Case(s.calc.work, ACTION_G, "T", ""));
  ASSERT_EQ(Prepare_System_of_Equations(s.calc.work), 1);
  ASSERT_EQ(Calc_StiffnessMatrix(s.roof, s.calc.work), 1);
  const FrameElement& collar = s.calc.work.elements.back();
  ASSERT_EQ(collar.member_type, 2);
  ASSERT_TRUE(collar.hinge_start && collar.hinge_end);
  const double ea = collar.E * collar.A / collar.length;
  const Matrix6& k = collar.local_stiffness;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      const bool axial = (i == 0 || i == 3) && (j == 0 || j == 3);
      const double expected = axial ? (i == j ? ea : -ea) : 0.0;
      EXPECT_NEAR(k[i][j], expected, 1e-9 * ea) << i << "," << j;
    }
}

// Three-hinged gable frame: spans 5 m, pitch 30 deg, pinned eaves, hinged
// ridge. Statically determinate, so the thrust follows from statics alone.
TEST(ThreeHingedFrame, ThrustAndReactionsFromStatics) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  RoofSystem& r = s.roof;
  r.roof_type = ROOF_GABLE;
  r.span_left = r.span_right = 5.0;
  r.pitch_left = r.pitch_right = 30.0;
  r.eaves_left = r.eaves_right = EAVES_HELD;
  r.ridge_joint = RIDGE_HINGED;
  Validate_System(r);
  ASSERT_EQ(Build_Frame(r, kv_test::kE, s.calc.work, s.log), 1);
  ASSERT_EQ(s.calc.work.elements.size(), 2u);
  const double h = 5.0 * std::tan(30.0 * M_PI / 180.0);
  const double q = 1.2, Lr = 5.0 / std::cos(30.0 * M_PI / 180.0), W = q * Lr, P = 1.0;
  WorkingData& w = s.calc.work;
  const int both = New_Load_Case(w, ACTION_G, "sym", "").value();
  ASSERT_TRUE(Add_Member_Load(r, w, 0, {LOAD_DISTRIBUTED, DIRECTION_VERTICAL, 0, 0, q, q}, both));
  ASSERT_TRUE(Add_Member_Load(r, w, 1, {LOAD_DISTRIBUTED, DIRECTION_VERTICAL, 0, 0, q, q}, both));
  const int point = New_Load_Case(w, ACTION_M, "P", "").value();
  ASSERT_TRUE(Add_Element_Load(w, &w.elements[0], {LOAD_POINT, DIRECTION_VERTICAL, 2.5, 0, P, P}, point));
  ASSERT_EQ(kv_test::Solve(s), 1);
  const FrameNode& A = w.nodes[0];
  const FrameNode& B = w.nodes[2];
  ASSERT_NEAR(A.x, -5.0, 1e-12);
  ASSERT_NEAR(B.x, 5.0, 1e-12);
  // Symmetric load: about the ridge hinge, 5 W - h H - 2.5 W = 0.
  EXPECT_NEAR(A.reactions_x[0], W * 5.0 / (2 * h), 1e-9);
  EXPECT_NEAR(B.reactions_x[0], -W * 5.0 / (2 * h), 1e-9);
  EXPECT_NEAR(A.reactions_z[0], -W, 1e-9);
  // P at x = -2.5: about B, Rz_A = -0.75 P; right half about the ridge,
  // 5 Rz_B - h Rx_B = 0 with Rz_B = -0.25 P.
  EXPECT_NEAR(A.reactions_z[1], -0.75 * P, 1e-9);
  EXPECT_NEAR(B.reactions_z[1], -0.25 * P, 1e-9);
  EXPECT_NEAR(B.reactions_x[1], -1.25 * P / h, 1e-9);
  EXPECT_NEAR(A.reactions_x[1], 1.25 * P / h, 1e-9);
  // Moments vanish at the pins and at the ridge hinge.
  for (const FrameElement& el : w.elements)
    for (int lc = 0; lc < 2; ++lc) {
      EXPECT_NEAR(Point_At(el, lc, 0.0).M, 0.0, 1e-9);
      EXPECT_NEAR(Point_At(el, lc, el.length).M, 0.0, 1e-9);
    }
}

}  // namespace
