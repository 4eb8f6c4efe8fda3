// Collar-beam connection forces: the combination rule worked by hand on
// small per-action inputs, and on the calculated collar roof the permanent
// group against the element results of the dead-load cases summed directly.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "connections/connection_force_table.h"

namespace {

using namespace kv;

using Situations = std::array<std::array<ConnectionGroupForces, N_KLED>, 2>;

TEST(ConnectionForceTable, CombinesByHandWithLeadingAndAccompanyingActions) {
  ActionTable actions;  // G 1.35/1.00, psi 1; S: kled 3, gamma 1.5/0, psi_dom 1, psi_sub 0.5
  std::array<ActionQuantities, N_ACTIONS> q{};
  std::array<int, N_ACTIONS> present{};
  // G: max N 10 (V 2), min N 4 (V 1), max V 3 (N 8), min V -1 (N 6).
  q[ACTION_G] = {10, 2, 4, 1, 3, 8, -1, 6};
  // S: max N 6 (V 1), min N 0 (V 0), max V 0.5 (N 2), min V -2 (N 1).
  q[ACTION_S] = {6, 1, 0, 0, 0.5, 2, -2, 1};
  present[ACTION_G] = present[ACTION_S] = 1;
  Situations t{};
  Combine_Connection_Forces(actions, q, present, false, t);
  const ConnectionGroupForces& g0 = t[0][KLED_PERMANENT];
  // G alone: max N = 1.35 x 10, V 1.35 x 2; min N would be 1.00 x 4
  // (favourable), but the entries start at 0 and a minimum above 0 is none.
  EXPECT_NEAR(g0[CF_MAX_N], 13.5, 1e-9);
  EXPECT_NEAR(g0[CF_MAX_N_V], 2.7, 1e-9);
  EXPECT_EQ(g0[CF_MIN_N], 0.0);
  EXPECT_EQ(g0[CF_MIN_N_V], 0.0);
  // max V 1.35 x 3 with N 1.35 x 8; min V -1 x 1.35 with N 1.35 x 6.
  EXPECT_NEAR(g0[CF_MAX_V], 4.05, 1e-9);
  EXPECT_NEAR(g0[CF_MAX_V_N], 10.8, 1e-9);
  EXPECT_NEAR(g0[CF_MIN_V], -1.35, 1e-9);
  EXPECT_NEAR(g0[CF_MIN_V_N], 8.1, 1e-9);
  const ConnectionGroupForces& g3 = t[0][KLED_SHORT];
  // S leading: 13.5 + 1.5 x 1.0 x 6 = 22.5, V 2.7 + 1.5; min V -1.35 - 1.5 x 2.
  EXPECT_NEAR(g3[CF_MAX_N], 22.5, 1e-9);
  EXPECT_NEAR(g3[CF_MAX_N_V], 4.2, 1e-9);
  EXPECT_NEAR(g3[CF_MIN_V], -4.35, 1e-9);
  EXPECT_NEAR(g3[CF_MIN_V_N], 8.1 + 1.5, 1e-9);
  // S's favourable extremes carry factor 0 (gamma_inf 0): min N of group 3
  // is never reached below G's own and stays 0 in that group.
  EXPECT_EQ(g3[CF_MIN_N], 0.0);
  for (int g : {1, 2, 4, 5}) EXPECT_EQ(t[0][static_cast<std::size_t>(g)], ConnectionGroupForces{});
  EXPECT_EQ(t[1][KLED_SHORT], ConnectionGroupForces{}) << "no accidental situation without it";
}

TEST(ConnectionForceTable, RepeatedPairsInAGroupAreZeroed) {
  ActionTable actions;
  actions.action[ACTION_G].gamma_inf = actions.action[ACTION_G].gamma_sup = 1.35;
  std::array<ActionQuantities, N_ACTIONS> q{};
  std::array<int, N_ACTIONS> present{};
  // One dead-load state only: every extreme is the same (N 10, V 2).
  q[ACTION_G] = {10, 2, 10, 2, 2, 10, 2, 10};
  present[ACTION_G] = 1;
  Situations t{};
  Combine_Connection_Forces(actions, q, present, false, t);
  const ConnectionGroupForces& g0 = t[0][KLED_PERMANENT];
  EXPECT_NEAR(g0[CF_MAX_N], 13.5, 1e-9);
  EXPECT_NEAR(g0[CF_MAX_N_V], 2.7, 1e-9);
  for (int e : {CF_MIN_N, CF_MIN_N_V, CF_MAX_V, CF_MAX_V_N, CF_MIN_V, CF_MIN_V_N})
    EXPECT_EQ(g0[static_cast<std::size_t>(e)], 0.0) << e;
}

TEST(ConnectionForceTable, AccidentalSituationNeverCarriesManLoads) {
  ActionTable actions;
  actions.action[ACTION_M].kled = KLED_INSTANTANEOUS;  // its own group shows where it adds
  actions.action[ACTION_M].acc_psi_sub = actions.action[ACTION_M].acc_psi_dom = 1.0;
  actions.action[ACTION_M].acc_gamma_sup = 1.0;
  std::array<ActionQuantities, N_ACTIONS> q{};
  std::array<int, N_ACTIONS> present{};
  q[ACTION_G] = {10, 2, 4, 1, 3, 8, -1, 6};
  q[ACTION_M] = {50, 5, -50, -5, 5, 50, -5, -50};
  q[ACTION_S] = {6, 1, 0, 0, 0.5, 2, -2, 1};
  present[ACTION_G] = present[ACTION_M] = present[ACTION_S] = 1;
  Situations t{};
  Combine_Connection_Forces(actions, q, present, true, t);
  EXPECT_NE(t[0][KLED_INSTANTANEOUS], ConnectionGroupForces{}) << "persistent: M leads alone";
  EXPECT_EQ(t[1][KLED_INSTANTANEOUS], ConnectionGroupForces{});
  // Accidental: G x 1.0 + S x acc_gamma_sup 2.3 x acc_psi 1.0 = 10 + 13.8.
  EXPECT_NEAR(t[1][KLED_SHORT][CF_MAX_N], 23.8, 1e-9);
}

TEST(ConnectionForceTable, PermanentGroupOfTheCollarRoofEqualsTheSummedDeadLoadCases) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  ASSERT_EQ(Calculate_Results(s), 1);
  const WorkingData& w = s.calc.work;
  // The dead-load cases act together: N and V at the collar beam's ends are
  // their sums, read from the element results of each case.
  const FrameElement* first = nullptr;
  const FrameElement* last = nullptr;
  for (const FrameElement& el : w.elements)
    if (el.member_type == 2) {
      if (!first) first = &el;
      last = &el;
    }
  ASSERT_NE(first, nullptr);
  for (int end = 0; end < 2; ++end) {
    const FrameElement& el = end == 0 ? *first : *last;
    const int point = end == 0 ? 0 : el.point_count - 1;
    double n = 0, v = 0;
    for (std::size_t c = 0; c < w.load_cases.size(); ++c) {
      if (w.load_cases[c].action != ACTION_G) continue;
      const ResultPoint& r = el.results[c * static_cast<std::size_t>(el.point_count) +
                                        static_cast<std::size_t>(point)];
      n += r.N;
      v += r.V;
    }
    ASSERT_LT(n, 0) << "the collar beam is compressed under dead load";
    const double g = s.calc.actions.action[ACTION_G].gamma_sup;
    const auto& group = s.calc.connection_table[static_cast<std::size_t>(end)][0][KLED_PERMANENT];
    EXPECT_NEAR(group[CF_MIN_N], g * n, 1e-6) << end;
    EXPECT_NEAR(group[CF_MIN_N_V], g * v, 1e-6) << end;
  }
}

}  // namespace
