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

// A single span of 5 m held vertically only, permanent load only: the hand
// calculation of the bending check and of the bearing pressure.
TEST(PurlinChecks, SingleSpanBendingAndBearingByHand) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.design_standard = STANDARD_EUROCODE;
  Purlin p;
  p.field_count_index = 0;
  p.span_lengths[0] = 5.0;
  p.width_cm = 10;
  p.height_cm = 20;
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
  ActionTable actions;
  actions.action[ACTION_G].gamma_sup = 1.35;
  actions.action[ACTION_G].k_mod = 0.6;
  CheckSettings s;
  s.gamma_m = 1.3;
  s.sls_check_1 = s.sls_check_2 = s.sls_check_3 = 0;
  Run_Purlin_Checks(actions, s, roof, p, 0, r);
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

TEST(PurlinChecks, BiaxialBendingAndCrackFactor) {
  EXPECT_NEAR(Biaxial_Bending(0.5, 0.5), 0.85, 1e-12);
  EXPECT_NEAR(Biaxial_Bending(0.2, 0.6), 0.74, 1e-12);
  // DIN EN 1995-1-1/NA, NDP 6.1.7(2): 2.0 / f_v,k softwood, 2.5 / f_v,k glulam;
  // 0.67 (EN 1995-1-1, 6.1.7(2)) for the rest; at most 1.0.
  struct Case { MaterialFamily family; double fv; double k; } cases[] = {
      {FAMILY_SOFTWOOD, 4.0, 0.5},   {FAMILY_GLULAM_DIN, 3.5, 2.5 / 3.5}, {FAMILY_GLULAM_EC, 3.5, 2.5 / 3.5},
      {FAMILY_HARDWOOD, 4.0, 0.67},  {FAMILY_BEECH_LVL, 2.0, 0.67},       {FAMILY_KERTO, 9.0, 0.67},
      {FAMILY_STEICO, 4.6, 0.67},    {FAMILY_SOFTWOOD, 2.0, 1.0}};
  for (const Case& c : cases) EXPECT_NEAR(Purlin_Crack_Factor(c.family, c.fv), c.k, 1e-12) << Enum_Int(c.family);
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
