// Ultimate limit state checks on hand-made envelopes: each expected value is
// worked out below from DIN 1052 / EN 1995-1-1 with the section 16/12 cm
// (W = 512 cm3 = 5.12e-4 m3, A = 192 cm2 = 0.0192 m2) and C24 (DIN set):
//   f_m,d = 24000 / 1.3 = 18461.54, f_c,0,d = 21000 / 1.3 = 16153.85 kN/m2.
#include <gtest/gtest.h>

#include <sstream>

#include "check_fixture.h"
#include "checks/check_formulas.h"
#include "checks/fire.h"
#include "checks/ultimate_limit_state.h"

using namespace kv;
using kv_test::CheckFixture;

namespace {

constexpr double kW = 5.12e-4;   // m3
constexpr double kA = 0.0192;    // m2
constexpr double kFmd = 24000 / 1.3;
constexpr double kFc0d = 21000 / 1.3;

double Main_Util(CheckFixture& f, int e, int p) {
  return f.r.elements[static_cast<std::size_t>(e)].uls_util[ULS_MAIN][static_cast<std::size_t>(p)];
}

}  // namespace

TEST(CheckFormulas, SectionFactorsAndTheThreeChecks) {
  const SectionFactors c = Section_Factors(16, 12);
  EXPECT_DOUBLE_EQ(c.cN, 1 / kA);
  EXPECT_DOUBLE_EQ(c.cM, 1 / kW);
  EXPECT_DOUBLE_EQ(c.cV, 1.5 / kA);
  const DesignStrengths f{20000, 10000, 16000, 2000};
  // Zero normal force counts as tension: |4000 / 20000| + 0 = 0.2, kind 1.
  EXPECT_DOUBLE_EQ(Axial_Bending_Check(0, -4000, f, 0.5, true).U, 0.2);
  EXPECT_EQ(Axial_Bending_Check(0, -4000, f, 0.5, true).kind, 1);
  EXPECT_DOUBLE_EQ(Axial_Bending_Check(5000, 4000, f, 0.5, true).U, 0.2 + 0.5);
  // Compression -8000: with kc 0.5: 8000 / 8000 = 1.0; without: (0.5)^2.
  EXPECT_DOUBLE_EQ(Axial_Bending_Check(-8000, 4000, f, 0.5, true).U, 0.2 + 1.0);
  EXPECT_DOUBLE_EQ(Axial_Bending_Check(-8000, 4000, f, 0.5, false).U, 0.2 + 0.25);
  EXPECT_DOUBLE_EQ(Axial_Bending_Check(-8000, 4000, f, 0.0, true).U, 0.2 + 0.25);
  EXPECT_EQ(Axial_Bending_Check(-8000, 4000, f, 0.5, true).kind, 2);
  EXPECT_DOUBLE_EQ(Shear_Check(-1000, f).U, 0.5);
  ForceMatrix m{{{-30, 1, 0}, {10, 2, 0}, {0, 3, 0}}};
  Add_Notch_Eccentricity(m, 4);  // M + N x 0.02 m
  EXPECT_DOUBLE_EQ(m[0][1], 1 - 0.6);
  EXPECT_DOUBLE_EQ(m[1][1], 2 + 0.2);
  EXPECT_DOUBLE_EQ(m[2][1], 3);
}

// G only, M = 2 kNm: row M of the maximum block takes gamma_sup = 1.35,
// k_mod of G = 0.6: sigma_m / k_mod = 1.35 x 2 / 5.12e-4 / 0.6 = 8789.06 kN/m2,
// U = 8789.06 / 18461.54 = 0.47607 (tension formula, N = 0), row 1, kind 1.
TEST(UltimateLimitState, PointUnderPermanentLoadOnly) {
  CheckFixture f;
  const int e = f.Add_Element(0, 2);
  f.Set_Permanent(e, ACTION_G, 0, 2, 0);
  ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.47607, 5e-5);
  const MemberChecks& m = f.r.members[0];
  EXPECT_NEAR(m.max_util[UTIL_MAIN], 0.47607, 5e-5);
  // Both points are equal: the first in point order is reported.
  EXPECT_EQ(m.uls_governing[ULS_MAIN].point, 0);
  EXPECT_EQ(m.uls_governing[ULS_MAIN].kind, KIND_MAX_TENSION);
  EXPECT_EQ(m.uls_governing[ULS_MAIN].row, 1);
  EXPECT_DOUBLE_EQ(m.uls_governing[ULS_MAIN].k_mod, 0.6);
}

// G with N = -50 kN, M = 1 kNm and kc = 0.5. The minimum block's row N takes
// gamma_sup 1.35 on (-50, 1): sigma_N = 67.5 / 0.0192 / 0.6 = 5859.38,
// sigma_m = 1.35 / 5.12e-4 / 0.6 = 4394.53 kN/m2.
//   with kc:    4394.53 / 18461.54 + 5859.38 / (0.5 x 16153.85) = 0.23804 + 0.72545 = 0.96349
//   without it: 0.23804 + (5859.38 / 16153.85)^2 = 0.23804 + 0.13157 = 0.36961
// The maximum block's row M gives the same value later: the first (minimum
// block, kind 5, row 0) stays.
TEST(UltimateLimitState, CompressedPointWithAndWithoutTheStabilitySwitch) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.work.elements[0].kc = 0.5;
  f.Set_Permanent(e, ACTION_G, -50, 1, 0);
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.96349, 5e-5);
  EXPECT_EQ(f.r.members[0].uls_governing[ULS_MAIN].kind, KIND_MIN_COMPRESSION);
  EXPECT_EQ(f.r.members[0].uls_governing[ULS_MAIN].row, 0);
  f.s.stability_check = false;
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.36961, 5e-5);
}

// Rafter 20/12 notched 4 cm at its start support: net section 16/12.
// G: N = -30 kN. Minimum block row N: 1.35 x (-30) = -40.5 kN, and the
// eccentricity moment -40.5 x 0.04 / 2 = -0.81 kNm:
//   sigma_N = 40.5 / 0.0192 / 0.6 = 3515.63, sigma_m = 0.81 / 5.12e-4 / 0.6 = 2636.72
//   no kc at the notch: 2636.72 / 18461.54 + (3515.63 / 16153.85)^2 = 0.14282 + 0.04736 = 0.19019
// At the next point (full section 20/12, A = 240 cm2) kc = 0.5 applies:
//   40.5 / 0.024 / 0.6 / (0.5 x 16153.85) = 0.34821
// The collar beam never uses the net section.
TEST(UltimateLimitState, NotchedEndUsesTheNetSectionAndTheEccentricityMoment) {
  CheckFixture f;
  f.roof.members[0].h = 20;
  f.roof.members[2].h = 20;
  const int e = f.Add_Element(0, 2, 4.0, 0.0);
  f.work.elements[0].kc = 0.5;
  f.Set_Permanent(e, ACTION_G, -30, 0, 0);
  const int c = f.Add_Element(2, 2, 4.0, 0.0);
  f.Set_Permanent(c, ACTION_G, -30, 0, 0);
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.19019, 5e-5);
  EXPECT_NEAR(Main_Util(f, e, 1), 0.34821, 5e-5);
  EXPECT_NEAR(Main_Util(f, c, 0), Main_Util(f, c, 1), 1e-12);
  f.s.use_net_section = false;  // the full section with kc at the notched end too
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.34821, 5e-5);
}

// G: M = 1 kNm; S: M up to 4 kNm (k_mod 0.9). Combination rule 2 (DIN, psi_sub
// 0.9): the 16 combinations of the first leading action give
//   1.35 x 1 + 1.5 x 0.9 x 4 = 6.75 kNm / 0.9,
// the single-action combination G + S with psi_dom 1.0
//   1.35 x 1 + 1.5 x 4 = 7.35 kNm / 0.9 = 8.1667 -> U = 8.1667 / 5.12e-4 / 18461.54 = 0.86399
// and is reported with the leading action -4 and combination 0.
TEST(UltimateLimitState, CombinationRuleTwoAddsTheSingleActionCombinations) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.Set_Permanent(e, ACTION_G, 0, 1, 0);
  f.Set_Variable(e, ACTION_S, 4, 0);
  f.actions.action[ACTION_S].psi_sub = 0.9;
  f.s.combination_rule = 2;
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.86399, 5e-5);
  const GoverningPoint& g = f.r.members[0].uls_governing[ULS_MAIN];
  EXPECT_EQ(g.leading, -ACTION_S);
  EXPECT_EQ(g.combination, 0);
  // Rule 1: snow leads with psi_dom 1.0, the same value, leading action 4.
  f.s.combination_rule = 1;
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.86399, 5e-5);
  EXPECT_EQ(f.r.members[0].uls_governing[ULS_MAIN].leading, ACTION_S);
  // In the Eurocode mode rule 2 does not exist.
  f.s.combination_rule = 2;
  f.roof.design_standard = STANDARD_EUROCODE;
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_EQ(f.r.members[0].uls_governing[ULS_MAIN].leading, ACTION_S);
}

// Man load and snow never act together in the main check: G M = 1, man load
// and snow M = 2 each (k_mod 0.9): 1.35 + 1.5 x 2 = 4.35 kNm / 0.9,
// U = 4.35 / 0.9 / 5.12e-4 / 18461.54 = 0.51136 (with both it would be
// 1.35 + 3 + 1.5 x 0.5 x 2 = 5.85).
TEST(UltimateLimitState, ManLoadAndSnowNeverTogether) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.Set_Permanent(e, ACTION_G, 0, 1, 0);
  f.Set_Variable(e, ACTION_M, 2, 0);
  f.Set_Variable(e, ACTION_S, 2, 0);
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.51136, 5e-5);
}

// Wind with only a negative moment (its maximum block is zero) adds nothing
// to block A and does not raise its k_mod: A = 1.35 kNm / 0.6 gives
// U = 1.35 / 0.6 / 5.12e-4 / 18461.54 = 0.23804; block B = 1.0 - 1.5 x 2 =
// -2 kNm / 0.9 gives 0.23510 and stays below.
TEST(UltimateLimitState, FavourableVariableActionDoesNotRaiseKmod) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.Set_Permanent(e, ACTION_G, 0, 1, 0);
  f.Set_Variable(e, ACTION_W, 0, -2);
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, e, 0), 0.23804, 5e-5);
  EXPECT_DOUBLE_EQ(f.r.members[0].uls_governing[ULS_MAIN].k_mod, 0.6);
}

// Accidental snow in the North German lowland: snow always acts with 2.3,
// the man load never; gamma_M,A = 1.0. G M = 1, S M = 1 (k_mod 0.9):
//   1.0 x 1 + 2.3 x 1 = 3.3 kNm / 0.9 = 3.6667 -> U = 3.6667 / 5.12e-4 / 24000 = 0.29839
TEST(UltimateLimitState, AccidentalSnowWithItsFactorAndGammaMA) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.Set_Permanent(e, ACTION_G, 0, 1, 0);
  f.Set_Variable(e, ACTION_S, 1, 0);
  f.Set_Variable(e, ACTION_M, 10, 0);
  f.actions.action[ACTION_M].acc_psi_dom = 1.0;  // would count if the man load acted
  f.actions.action[ACTION_M].acc_psi_sub = 1.0;
  ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_SPECIAL, f.r));
  EXPECT_TRUE(f.r.elements.empty());  // special check off: nothing runs
  f.s.special_check = true;
  f.s.gamma_m_accidental = 1.0;
  ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_SPECIAL, f.r));
  EXPECT_NEAR(f.r.elements[0].uls_util[ULS_SPECIAL][0], 0.29839, 5e-5);
  EXPECT_NEAR(f.r.members[0].max_util[UTIL_SPECIAL], 0.29839, 5e-5);
  EXPECT_TRUE(f.r.elements[0].uls_util[ULS_MAIN].empty());
}

// Fire: residual section 12.9 x 5.8 cm (W = 5.8 x 12.9^2 / 6 = 160.863 cm3),
// f_m,fi = 1.25 x 24000 = 30000 kN/m2, k_mod 1.0, G M = 1 kNm with gamma 1.0:
//   U = 1 / 1.60863e-4 / 30000 = 0.20722
// Shear uses the ambient f_v,k / gamma_M,fi: V = 2 kN, 1.5 x 2 / (12.9 x 5.8e-4)
//   = 400.96 kN/m2, / 2000 = 0.20048.
TEST(UltimateLimitState, FireUsesTheResidualSectionAndKmodOne) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.Set_Permanent(e, ACTION_G, 0, 1, 0);
  f.s.fire_check = true;
  f.s.fire_sections[0] = {12.9, 5.8, 0, 0, 30000, 26250, 17500, 0};
  ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_FIRE, f.r));
  EXPECT_NEAR(f.r.elements[0].uls_util[ULS_FIRE][0], 0.20722, 5e-5);
  f.Set_Permanent(e, ACTION_G, 0, 0, 2);
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_FIRE, f.r));
  EXPECT_NEAR(f.r.elements[0].uls_util[ULS_FIRE][0], 0.20048, 5e-5);
  f.s.fire_status = FIRE_BURNT_AWAY;  // a prevented fire check does not run
  f.r = {};
  EXPECT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_FIRE, f.r));
  EXPECT_TRUE(f.r.elements.empty());
}

// Fire at a notched support: rafter 20/12 of C24 (DIN), notched t_v = 4 cm
// at its start support, 30 minutes, three-sided exposure, reduced
// cross-section method. The fire step's effective charring depth:
//   d_ef = beta_n t + k0 d0 = 0.08 x 30 + 1.0 x 0.7 = 3.1 cm
//   h_fi = 20 - 3.1 = 16.9 cm (underside only), b_fi = 12 - 2 x 3.1 = 5.8 cm
// The notch seat rests on the support and does not char: at the notch the
// net residual height is h_fi - t_v = 12.9 cm.
//   net:  A = 12.9 x 5.8 = 74.82 cm2, W = 5.8 x 12.9^2 / 6 = 160.863 cm3
//   full: A = 16.9 x 5.8 = 98.02 cm2, W = 5.8 x 16.9^2 / 6 = 276.0897 cm3
// Fire strengths k_fi f_k: f_m = 1.25 x 24000 = 30000, f_c0 = 1.25 x 21000
// = 26250 kN/m2; shear f_v,k / gamma_M,fi = 2000 kN/m2; k_mod 1.0, G with
// gamma 1.0, no kc (none set on the element).
// Compression with bending, G: N = -10 kN, M = 1.5 kNm; at the notch the
// eccentricity N t_v / 2 = -10 x 0.02 = -0.2 kNm gives M = 1.3 kNm:
//   notch: 1.3 / 1.60863e-4 / 30000 + (10 / 7.482e-3 / 26250)^2
//        = 0.269380 + 0.002592 = 0.271973
//   field: 1.5 / 2.760897e-4 / 30000 + (10 / 9.802e-3 / 26250)^2
//        = 0.181101 + 0.001510 = 0.182611
// Shear, G: V = 4 kN: notch 1.5 x 4 / 7.482e-3 / 2000 = 0.400962,
//   field 1.5 x 4 / 9.802e-3 / 2000 = 0.306060.
TEST(UltimateLimitState, FireAtANotchedSupportUsesTheResidualSectionLessTheNotch) {
  struct Case { double N, M, V, at_notch, in_field; };
  for (const Case c : {Case{-10, 1.5, 0, 0.271973, 0.182611}, Case{0, 0, 4, 0.400962, 0.306060}}) {
    CheckFixture f;
    f.roof.members[0].h = 20;
    f.roof.members[0].b = 12;
    f.s.fire_check = true;
    f.s.fire_exposure = 1;
    f.s.fire_duration = 30;
    Fire_Step(f.s, f.roof, f.fk, 11000000.0 * 2 / 3);
    ASSERT_EQ(f.s.fire_status, FIRE_OK);
    ASSERT_NEAR(f.s.fire_sections[0].h, 16.9, 1e-9);
    ASSERT_NEAR(f.s.fire_sections[0].b, 5.8, 1e-9);
    const int e = f.Add_Element(0, 2, 4.0, 0.0);
    f.Set_Permanent(e, ACTION_G, c.N, c.M, c.V);
    ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_FIRE, f.r));
    EXPECT_NEAR(f.r.elements[0].uls_util[ULS_FIRE][0], c.at_notch, 5e-6) << c.V;
    EXPECT_NEAR(f.r.elements[0].uls_util[ULS_FIRE][1], c.in_field, 5e-6) << c.V;
    const GoverningPoint& g = f.r.members[0].uls_governing[ULS_FIRE];
    EXPECT_EQ(g.point, 0);
    EXPECT_DOUBLE_EQ(g.notch, 4.0);
    // Without the net section the notch counts in no design situation.
    f.s.use_net_section = false;
    ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_FIRE, f.r));
    EXPECT_NEAR(f.r.elements[0].uls_util[ULS_FIRE][0], c.in_field, 5e-6) << c.V;
  }
}

TEST(UltimateLimitState, UnknownModeFailsAndChangesNothing) {
  CheckFixture f;
  f.Add_Element(0, 1);
  EXPECT_FALSE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk,
                                          static_cast<UlsMode>(2), f.r));
  EXPECT_TRUE(f.r.elements.empty());
}

// Regression: the ridge node carries the right rafter's notch, and the left
// rafter's last point took it against its own, smaller height (h = 10 cm,
// t = 25 cm: h - t = -15 cm, the stress changed sign and compression was
// checked with the tension formula). Each member takes the node's notch only
// up to its own h - 1 cm. G: N = -3 kN; minimum block row N with 1.35:
// N_d = -4.05 kN, M_d = N_d x t / 2.
//   left, t = 9 cm, net 1/12: A = 12 cm2, W = 12 x 1 / 6 = 2 cm3
//     sigma_N = 4.05 / 0.0012 / 0.6 = 5625, sigma_m = 4.05 x 0.045 / 2e-6 / 0.6 = 151875
//     U = 151875 / 18461.54 + (5625 / 16153.85)^2 = 8.22656 + 0.12126 = 8.34782
//   right, t = 25 cm, net 5/12: A = 60 cm2, W = 12 x 25 / 6 = 50 cm3
//     sigma_N = 4.05 / 0.006 / 0.6 = 1125, sigma_m = 4.05 x 0.125 / 5e-5 / 0.6 = 16875
//     U = 16875 / 18461.54 + (1125 / 16153.85)^2 = 0.91406 + 0.00485 = 0.91891
TEST(UltimateLimitState, SharedNotchIsClampedToEachMembersOwnHeight) {
  CheckFixture f;
  f.roof.members[0].h = 10;
  f.roof.members[1].h = 30;
  const int left = f.Add_Element(0, 2, 0.0, 25.0);
  const int right = f.Add_Element(1, 2, 25.0, 0.0);
  f.Set_Permanent(left, ACTION_G, -3, 0, 0);
  f.Set_Permanent(right, ACTION_G, -3, 0, 0);
  EXPECT_EQ(Member_Without_Net_Section(f.roof, f.s, f.work, MODE_MAIN), std::nullopt);
  ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  EXPECT_NEAR(Main_Util(f, left, 1), 8.34782, 5e-5);
  EXPECT_NEAR(Main_Util(f, right, 0), 0.91891, 5e-5);
  const GoverningPoint& g = f.r.members[0].uls_governing[ULS_MAIN];
  EXPECT_EQ(g.kind, KIND_MIN_COMPRESSION);  // compression stays compression
  EXPECT_EQ(g.net_section, 1);
}

// A section that is not positive (here h = 0 or b = 0, which the input
// validation would have raised to 3 cm) stops the check instead of dividing
// by it; the collar beam is named too, and fire takes the residual section.
TEST(UltimateLimitState, MemberWithoutPositiveSectionFailsTheCheck) {
  struct Case { int member; double h, b; UlsMode mode; };
  for (const Case c : {Case{0, 0.0, 12.0, MODE_MAIN}, Case{1, 16.0, 0.0, MODE_MAIN},
                       Case{2, -2.0, 12.0, MODE_MAIN}, Case{0, 16.0, 12.0, MODE_FIRE}}) {
    CheckFixture f;
    f.roof.roof_type = ROOF_COLLAR;
    f.roof.members[static_cast<std::size_t>(c.member)].h = c.h;
    f.roof.members[static_cast<std::size_t>(c.member)].b = c.b;
    f.s.fire_check = c.mode == MODE_FIRE;  // fire section of member 0 stays 0 x 0
    const int e = f.Add_Element(c.member, 2);
    f.Set_Permanent(e, ACTION_G, -3, 1, 0);
    EXPECT_EQ(Member_Without_Net_Section(f.roof, f.s, f.work, c.mode), std::optional<int>(c.member)) << c.member;
    EXPECT_FALSE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, c.mode, f.r));
    EXPECT_TRUE(f.r.elements.empty());
  }
}

// Through the calculation's check step the failure names the member on the
// log, with or without the step trace.
TEST(UltimateLimitState, FailedSectionIsNamedOnTheLog) {
  CheckFixture f;
  f.roof.members[1].h = 0;
  f.Add_Element(1, 2);
  std::ostringstream text;
  Logger log;
  log.out = &text;
  const CheckInput in{f.roof, f.actions, f.s, f.work, 1};
  EXPECT_FALSE(Calc_Traglast(in, MODE_MAIN, f.r, log));
  EXPECT_EQ(text.str(), "FEHLER: Querschnitt nicht positiv (Nachweis 0): Sparren (rechts)\n");
}
