// Purlins designed in the calculation: the rafter reactions arriving on the
// purlin, equilibrium of every purlin load case, capacity and bearing checks
// against hand calculations, and the purlin that cannot be solved.
#include <gtest/gtest.h>

#include <cmath>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "design/material.h"
#include "model/purlin_positions.h"
#include "purlins/bearing_pressure.h"
#include "purlins/purlin_analysis.h"
#include "purlins/purlin_checks.h"
#include "../checks/check_fixture.h"
#include "checks/ultimate_limit_state.h"
#include "design/material_factors.h"

namespace kv {
namespace {

void Collar_Roof(ProgramState& s) {
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
}

// Total load of a case in one direction [kN] from its zones or point load.
double Total_Load(const PurlinLoadCase& c, int dir, double L) {
  if (c.zone_count == 0) return dir == PURLIN_DIR_V ? c.point_load : 0.0;
  const auto& q = dir == PURLIN_DIR_H ? c.h_loads : c.v_loads;
  const double ends[3] = {c.zone_count == 1 ? L : c.x1, c.zone_count == 2 ? L : c.x2, L};
  double sum = 0, start = 0;
  for (int k = 0; k < c.zone_count; ++k) {
    sum += q[static_cast<std::size_t>(k)] * (ends[k] - start);
    start = ends[k];
  }
  return sum;
}

TEST(PurlinAnalysis, RafterReactionsArriveWithSignAndSpacingAndEveryCaseIsInEquilibrium) {
  ProgramState s;
  Collar_Roof(s);
  for (Purlin& p : s.roof.purlins.purlin) p.action_mode = PURLIN_DESIGNED;
  s.roof.purlins.purlin[0].extra_load = 0.4;
  ASSERT_EQ(Calculate_Results(s), 1);
  const std::size_t n = Collect_Supports(s.calc.roof).size();
  ASSERT_GE(n, 2u);
  ASSERT_EQ(s.calc.purlins.purlins.size(), n);
  for (const PurlinResult& r : s.calc.purlins.purlins) {
    ASSERT_EQ(r.status, PURLIN_SOLVED) << r.index;
    const Purlin& p = s.roof.purlins.purlin[static_cast<std::size_t>(r.index)];
    const FrameNode* node = nullptr;
    for (const FrameNode& n : s.calc.work.nodes)
      if (n.support_number == r.index) node = &n;
    ASSERT_NE(node, nullptr);
    // The permanent line load: the force of the rafters on the purlin
    // (reaction reversed) per metre of purlin, plus own weight and extra load.
    double rafters = 0;
    for (std::size_t c = 0; c < s.calc.work.load_cases.size(); ++c)
      if (s.calc.work.load_cases[c].action == ACTION_G && !node->reactions_z.empty()) rafters -= node->reactions_z[c];
    const double own = p.width_cm / 100 * p.height_cm / 100 * p.unit_weight;
    EXPECT_NEAR(r.permanent_line_load_v, rafters / s.roof.rafter_spacing + own + p.extra_load, 1e-9);
    EXPECT_GT(r.permanent_line_load_v, 0.0);  // gravity on the purlin points down
    const double L = 12.0;                      // three default spans of 4 m
    for (const PurlinLoadCase& c : r.load_cases)
      for (int dir : {PURLIN_DIR_H, PURLIN_DIR_V}) {
        if (!(r.direction_mask & (1 << dir))) continue;
        double sum = 0;
        for (double R : c.dir[static_cast<std::size_t>(dir)].reactions) sum += R;
        EXPECT_NEAR(sum, Total_Load(c, dir, L), 1e-9) << c.name << " dir " << dir;
      }
    EXPECT_TRUE(r.checks[PCHECK_CAPACITY].ran);
    EXPECT_GT(r.checks[PCHECK_OVERALL].max, 0.0);
  }
}

TEST(PurlinAnalysis, PurlinWithoutTwoSupportsIsNotComputable) {
  ProgramState s;
  Collar_Roof(s);
  Purlin& p = s.roof.purlins.purlin[0];
  p.action_mode = PURLIN_DESIGNED;
  p.left_end = PURLIN_END_CANTILEVER;
  p.right_end = PURLIN_END_CANTILEVER;
  p.field_count_index = 1;  // two spans, one support in the middle: a mechanism
  ASSERT_EQ(Calculate_Results(s), 1);  // the rafters' results stay valid
  ASSERT_EQ(s.calc.purlins.purlins.size(), 1u);
  const PurlinResult& r = s.calc.purlins.purlins[0];
  EXPECT_EQ(r.status, PURLIN_UNSOLVABLE);
  EXPECT_EQ(s.calc.purlins_unsolvable, 1);
  for (const PurlinCheck& c : r.checks) EXPECT_FALSE(c.ran);
  EXPECT_TRUE(r.extremes.empty());
  EXPECT_TRUE(r.bearing.empty());
  for (const PurlinLoadCase& c : r.load_cases) EXPECT_TRUE(c.dir[PURLIN_DIR_V].M.empty());
}

TEST(PurlinAnalysis, TheTwentyFirstSupportHasNoPurlin) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_COLLAR;
  Validate_System(roof);
  for (Member& m : roof.members)
    for (int g = 0; g < m.segment_count; ++g)
      for (int k = 0; k < 9; ++k) ASSERT_TRUE(Insert_Support(m.segments[static_cast<std::size_t>(g)], 0, 0.2, 0.2));
  Build_Geometry(roof);
  const int n = static_cast<int>(Collect_Supports(roof).size());
  ASSERT_GT(n, N_PURLINS);
  EXPECT_EQ(Collect_Purlin_Positions(roof).size(), static_cast<std::size_t>(N_PURLINS));
  EXPECT_EQ(Supports_Without_Purlin(roof), n - N_PURLINS);
}

// The default roof in a design standard.
RoofSystem Roof_In(int standard) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.design_standard = standard;
  return roof;
}

// A purlin 10/20 cm over one span of length L [m].
Purlin Single_Span_Purlin(double L) {
  Purlin p;
  p.field_count_index = 0;
  p.span_lengths[0] = L;
  p.width_cm = 10;
  p.height_cm = 20;
  return p;
}

// The permanent action alone: gamma_sup 1.35, k_mod 0.6.
ActionTable Permanent_Actions() {
  ActionTable actions;
  actions.action[ACTION_G].gamma_sup = 1.35;
  actions.action[ACTION_G].k_mod = 0.6;
  return actions;
}

// gamma_M 1.3, the deflection checks off.
CheckSettings Capacity_Settings() {
  CheckSettings s;
  s.gamma_m = 1.3;
  s.sls_check_1 = s.sls_check_2 = s.sls_check_3 = 0;
  return s;
}

// A single span of 5 m held vertically only, permanent load only: the hand
// calculation of the bending check and of the bearing pressure.
TEST(PurlinChecks, SingleSpanBendingAndBearingByHand) {
  RoofSystem roof = Roof_In(STANDARD_EUROCODE);
  const Purlin p = Single_Span_Purlin(5.0);
  StrengthValues fk;
  ASSERT_EQ(Get_Strength_Values(STANDARD_EUROCODE, FAMILY_SOFTWOOD, 5, 0, fk), 1);
  ASSERT_EQ(fk.fm_k, 24000.0);  // C24: f_m,k = 24 N/mm²
  PurlinResult r;
  r.direction_mask = 2;
  r.grade = 5;
  r.points = {{0, 2.5, 1}, {2.5, 2.5, 0}, {5, 0, 1}};
  r.support_point_count = 2;
  PurlinLoadCase g;
  g.name = "ständige Lasten";
  g.v_loads[0] = 2.0;  // kN/m
  r.load_cases = {g};
  r.cases_per_action[ACTION_G] = 1;
  ASSERT_EQ(Analyse_Purlin_Beam(roof, p, r), 1);
  Ec5Block ec5;
  ec5.crack_rule = 0;  // k_cr from f_v,k
  const ActionTable actions = Permanent_Actions();
  Run_Purlin_Checks(actions, Capacity_Settings(), roof, p, ec5, r);
  // M_d = 1.35 x 2 x 5² / 8 = 8.4375 kNm; W = 10 x 20² / 6 = 666.7 cm³;
  // sigma = 12.656 N/mm²; f_m,d = 0.6 x 24 / 1.3 = 11.077 N/mm².
  const double sigma = 1.35 * 2 * 25 / 8 / (10.0 * 400 / 6 * 1e-6) / 1000;
  EXPECT_NEAR(r.checks[PCHECK_CAPACITY].max, sigma / (0.6 * 24 / 1.3), 1e-6);
  // Bearing: F_G = 5 kN per support, F_d = 6.75 kN on 500 cm²: sigma =
  // 0.135 N/mm²; f_c,90,k = 2.5 N/mm², f_c,90,d = 0.6 x 2.5 / 1.3.
  Check_Bearing_Pressure(STANDARD_EUROCODE, actions, 1.3, p, r);
  ASSERT_EQ(r.bearing.size(), 2u);
  const BearingRow& row = r.bearing[1];
  EXPECT_EQ(row.support, 1);
  EXPECT_NEAR(row.F_d, 6.75, 1e-9);
  EXPECT_NEAR(row.sigma, 0.135, 1e-9);
  EXPECT_NEAR(row.f_d, 0.6 * 2.5 / 1.3, 1e-9);
  EXPECT_NEAR(row.U, 0.135 / (1.5 * 0.6 * 2.5 / 1.3), 1e-9);
}

TEST(PurlinChecks, BiaxialBending) {
  EXPECT_NEAR(Biaxial_Bending(0.5, 0.5), 0.85, 1e-12);
  EXPECT_NEAR(Biaxial_Bending(0.2, 0.6), 0.74, 1e-12);
}

// A single span held vertically with the permanent line load q and its
// sample points; the beam solved.
PurlinResult Solved_Single_Span(const RoofSystem& roof, const Purlin& p, MaterialFamily family, int grade,
                                const std::vector<std::pair<int, double>>& loads) {
  PurlinResult r;
  r.direction_mask = 2;
  r.material_family = family;
  r.grade = grade;
  const double L = p.span_lengths[0];
  r.points = {{0, L / 2, 1}, {L / 2, L / 2, 0}, {L, 0, 1}};
  r.support_point_count = 2;
  for (const auto& [action, q] : loads) {
    PurlinLoadCase c;
    c.action_kind = action;
    c.v_loads[0] = q;  // kN/m
    r.load_cases.push_back(c);
    ++r.cases_per_action[static_cast<std::size_t>(action)];
  }
  EXPECT_TRUE(Analyse_Purlin_Beam(roof, p, r));
  Build_Purlin_Extremes(r);
  return r;
}

// The shear check of a rafter and of a purlin of the same grade uses one
// design strength f_v,d = k_mod k_cr f_v,k / gamma_M. k_cr f_v,k by hand:
//   DIN, BSH (EC) GL28h: EN 14080 f_v,k = 3.5, k_cr = 2.5 / 3.5 -> 2.5 N/mm²
//   DIN, BSH (DIN) GL28h (BS14): DIN 1052 f_v,k = 2.5, no crack factor -> 2.5
//   DIN, C24: 2.0; D30: 3.0 (DIN 1052 values); Kerto S lll: 4.1 (approval)
//   Eurocode (k_cr from f_v,k): C24 2.0 / 4.0 x 4.0 = 2.0; GL28h 2.5 / 3.5 x
//   3.5 = 2.5; D30 0.67 x 4.0 = 2.68; Kerto S lll: k_cr 1.0 (EN 14374) -> 4.1
// Rafter 16/12 with V_G = 3 kN: tau_d = 1.35 x 3 x 1.5 / 0.0192 m² = 316.4
// kN/m². Purlin 10/20 over 0.5 m with q_G = 10 kN/m: V_G = q l / 2 = 2.5 kN
// at the supports, tau_d = 1.35 x 2.5 x 1.5 / 0.02 m² = 253.1 kN/m² (bending
// 1.35 x 10 x 0.5² / 8 / 666.7 cm³ = 633 kN/m² stays far below its strength).
// k_mod 0.6, gamma_M 1.3.
TEST(ShearStrength, RafterAndPurlinOfOneGradeShareTheirDesignValue) {
  const struct { int standard; MaterialFamily family; int grade; double fv_eff; } cases[] = {
      {STANDARD_DIN, FAMILY_GLULAM_EC, 4, 2.5},      {STANDARD_DIN, FAMILY_GLULAM_DIN, 2, 2.5},
      {STANDARD_DIN, FAMILY_SOFTWOOD, 5, 2.0},       {STANDARD_DIN, FAMILY_HARDWOOD, 2, 3.0},
      {STANDARD_DIN, FAMILY_KERTO, 1, 4.1},          {STANDARD_EUROCODE, FAMILY_SOFTWOOD, 5, 2.0},
      {STANDARD_EUROCODE, FAMILY_GLULAM_EC, 4, 2.5}, {STANDARD_EUROCODE, FAMILY_HARDWOOD, 2, 2.68},
      {STANDARD_EUROCODE, FAMILY_KERTO, 1, 4.1}};
  Ec5Block ec5;
  ec5.crack_rule = 0;  // k_cr from f_v,k
  for (const auto& c : cases) {
    SCOPED_TRACE(Get_Material_Name(c.family, c.grade) + (c.standard == STANDARD_DIN ? " DIN" : " EC"));
    const double fv_d = 0.6 * c.fv_eff * 1000 / 1.3;  // [kN/m²]
    StrengthValues fk;
    ASSERT_TRUE(Get_Strength_Values(c.standard, c.family, c.grade, 0, fk));
    // The rafter, with k_cr as the check-settings refresh sets it.
    kv_test::CheckFixture f;
    f.roof.design_standard = c.standard;
    f.fk = fk;
    f.s.k_cr = Special_Material_Factors(c.standard, c.family, c.grade, ec5).k_cr;
    const int e = f.Add_Element(0, 1);
    f.Set_Permanent(e, ACTION_G, 0, 0, 3.0);
    f.actions.action[ACTION_G].k_mod = 0.6;
    ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
    EXPECT_NEAR(f.r.members[0].max_util[UTIL_MAIN], 1.35 * 3 * 1.5 / 0.0192 / fv_d, 1e-9);
    // The purlin.
    const RoofSystem roof = Roof_In(c.standard);
    const Purlin p = Single_Span_Purlin(0.5);
    PurlinResult r = Solved_Single_Span(roof, p, c.family, c.grade, {{ACTION_G, 10.0}});
    Run_Purlin_Checks(Permanent_Actions(), Capacity_Settings(), roof, p, ec5, r);
    EXPECT_NEAR(r.checks[PCHECK_CAPACITY].max, 1.35 * 2.5 * 1.5 / 0.02 / fv_d, 1e-9);
  }
}

// A DIN-mode single span of C24 10/20 over 5 m: the quantities the DIN 1052
// limits refer to. E_0,mean = 11000 N/mm², I = 10 x 20³ / 12 = 6666.7 cm⁴,
// EI = 733.33 kNm²; w = 5 q l⁴ / (384 EI): q_G = 2 kN/m -> w_G = 22.19 mm,
// snow q_S = 1 kN/m -> w_S = 11.10 mm. psi_0 = 0.5, psi_2 = 0.2 (set here),
// k_def = 0.6; limits l/300, l/200, l/250 (= 16.67, 25.0, 20.0 mm).
//   w_Q,inst = w_S = 11.10 mm                       -> U = 11.10 / 16.67
//   w_fin - w_G,inst = k_def w_G + (1 + psi_2 k_def) w_S
//                    = 13.32 + 12.43 = 25.75 mm     -> U = 25.75 / 25.0
//   w_fin (quasi-permanent) = (1 + k_def)(w_G + psi_2 w_S)
//                    = 1.6 x 24.41 = 39.06 mm       -> U = 39.06 / 20.0
TEST(PurlinChecks, DinDeflectionsAreTheQuantitiesOfTheDinLimits) {
  RoofSystem roof = Roof_In(STANDARD_DIN);
  const Purlin p = Single_Span_Purlin(5.0);
  PurlinResult r = Solved_Single_Span(roof, p, FAMILY_SOFTWOOD, 5, {{ACTION_G, 2.0}, {ACTION_S, 1.0}});
  const double EI = 11000e3 * 0.10 * 0.20 * 0.20 * 0.20 / 12;  // [kNm²]
  const double w_G = 5 * 2.0 * 625 / (384 * EI) * 1000, w_S = w_G / 2;  // [mm]
  ActionTable actions;
  actions.action[ACTION_S].sls_psi0 = 0.5;
  actions.action[ACTION_S].sls_psi2 = 0.2;
  CheckSettings s;
  s.kdef = 0.6;
  s.limit_inst = 300;
  s.limit_fin = 200;
  s.limit_net_fin = 250;
  s.sls_check_1 = s.sls_check_2 = 1;
  Run_Purlin_Checks(actions, s, roof, p, Ec5Block{}, r);
  const double u_q = w_S / (5000.0 / 300);
  const double u_creep = (0.6 * w_G + (1 + 0.2 * 0.6) * w_S) / (5000.0 / 200);
  EXPECT_NEAR(r.din_rare[0], u_q, 1e-9);
  EXPECT_NEAR(r.din_rare[1], u_creep, 1e-9);
  EXPECT_NEAR(r.checks[PCHECK_W_INST].max, std::max(u_q, u_creep), 1e-9);
  EXPECT_NEAR(r.checks[PCHECK_W_FIN].max, 1.6 * (w_G + 0.2 * w_S) / (5000.0 / 250), 1e-9);
  EXPECT_FALSE(r.checks[PCHECK_W_NET_FIN].ran);  // not a DIN check
  // The Eurocode mode keeps w_inst = w_G + w_S against l/300.
  roof.design_standard = STANDARD_EUROCODE;
  Run_Purlin_Checks(actions, s, roof, p, Ec5Block{}, r);
  EXPECT_NEAR(r.checks[PCHECK_W_INST].max, (w_G + w_S) / (5000.0 / 300), 1e-9);
}

TEST(PurlinChecks, BearingWithSnowLeadingOnTheSecondLevel) {
  // G (k_mod 0.6) and snow (0.9): two rows per support; the second is
  // 1.35 F_G + 1.5 x 1.0 x F_S. C24 in Eurocode mode, gamma_M 1.3:
  // f_c,90,d = 0.9 x 2.5 / 1.3 = 1.731 N/mm².
  PurlinResult r;
  r.direction_mask = 2;
  r.grade = 5;
  r.support_point_count = 1;
  r.cases_per_action[ACTION_G] = 1;
  r.cases_per_action[ACTION_S] = 1;
  PurlinLoadCase g, sn;
  sn.action_kind = ACTION_S;
  g.dir[PURLIN_DIR_V].reactions = {4.0};
  sn.dir[PURLIN_DIR_V].reactions = {3.0};
  r.load_cases = {g, sn};
  ActionTable a;
  a.action[ACTION_G].gamma_sup = 1.35;
  a.action[ACTION_G].k_mod = 0.6;
  a.action[ACTION_S].gamma_sup = 1.5;
  a.action[ACTION_S].psi_dom = 1.0;
  a.action[ACTION_S].k_mod = 0.9;
  Purlin p;
  p.bearing_areas[0] = 100;  // cm²
  Check_Bearing_Pressure(STANDARD_EUROCODE, a, 1.3, p, r);
  ASSERT_EQ(r.bearing.size(), 2u);
  EXPECT_NEAR(r.bearing[0].F_d, 1.35 * 4, 1e-12);
  EXPECT_NEAR(r.bearing[1].F_d, 1.35 * 4 + 1.5 * 3, 1e-12);
  EXPECT_NEAR(r.bearing[1].f_d, 1.731, 0.0005);
  EXPECT_NEAR(r.bearing[1].sigma, (1.35 * 4 + 1.5 * 3) * 1000 / 10000, 1e-12);
}

}  // namespace
}  // namespace kv
