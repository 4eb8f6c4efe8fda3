// The chapter of support reactions and connection forces: the report
// combinations worked by hand, the ridge forces by the superposition modes
// on hand-made results, the reactions of the calculated roof against the
// loads put on it (vertical equilibrium), the design forces against the
// hand-off table, and the print options switching exactly their blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "connections/combination_rules.h"
#include "connections/report_combinations.h"
#include "report/connection_force_chapter.h"

namespace {

using namespace kv;

// ActionTable with the factors the hand calculations below use.
ActionTable Hand_Actions() {
  ActionTable t;
  auto set = [&](int a, double gs, double gi, double pd, double ps, double kmod) {
    Action& x = t.action[static_cast<std::size_t>(a)];
    x.gamma_sup = gs; x.gamma_inf = gi; x.psi_dom = pd; x.psi_sub = ps; x.k_mod = kmod;
  };
  set(ACTION_G, 1.35, 1.00, 1.0, 1.0, 0.6);
  set(ACTION_M, 1.50, 0.00, 1.0, 0.0, 0.9);
  set(ACTION_N, 1.50, 0.00, 1.0, 0.7, 0.8);
  set(ACTION_W, 1.50, 0.00, 1.0, 0.6, 0.9);
  set(ACTION_S, 1.50, 0.00, 1.0, 0.5, 0.9);
  return t;
}

struct HandCase {
  int rule;
  std::size_t quantity;  // 0 max N, 1 min N, 2 max V, 3 min V
  double nd_or_vd, companion, k_mod, characteristic, char_companion;
};

TEST(ReportCombinations, GoverningByValueOverKmodWorkedByHand) {
  const ActionTable actions = Hand_Actions();
  std::array<ActionQuantities, N_ACTIONS> q{};
  std::array<int, N_ACTIONS> present{};
  // value, companion of: max N, min N, max V, min V
  q[ACTION_G] = {10, 2, 4, 1, 3, 8, -1, 6};
  q[ACTION_S] = {6, 1, 0, 0, 0.5, 2, -2, 1};
  q[ACTION_W] = {6, 0, 0, 0, 0, 0, 0, 0};
  present[ACTION_G] = present[ACTION_S] = present[ACTION_W] = 1;
  const HandCase cases[] = {
      // Rule 1, max N: G 1.35x10 + S leading 1.5x6 + W 1.5x0.6x6 = 27.9 (k_mod 0.9:
      // 31.0) beats W leading 13.5 + 9 + 1.5x0.5x6 = 27.0 (30.0) and G alone 13.5/0.6
      // = 22.5. V: 1.35x2 + 1.5x1 = 4.2. Characteristic 10 + 6 + 6, V 2 + 1 + 0.
      {1, 0, 27.9, 4.2, 0.9, 22, 3},
      // Rule 2: every action psi_sub: 13.5 + 1.5x0.5x6 + 5.4 = 23.4 (26.0) beats
      // the pair G + S with psi_dom, 22.5 (25.0). V 2.7 + 0.75.
      {2, 0, 23.4, 3.45, 0.9, 22, 3},
      // min N: G favourable x 1.00; S, W have nothing negative (gamma_inf 0).
      {1, 1, 4, 1, 0.6, 4, 1},
      // max V: G alone 4.05/0.6 = 6.75 beats G + S 4.8/0.9 = 5.33; the
      // characteristic pair is G's alone (3, N 8), not G + S (3.5, 10).
      {1, 2, 4.05, 10.8, 0.6, 3, 8},
      // min V: G -1.35 + S leading -3.0 = -4.35 (-4.83) beats G alone (-2.25);
      // N 1.35x6 + 1.5x1 = 9.6. Characteristic -1 - 2, N 6 + 1.
      {1, 3, -4.35, 9.6, 0.9, -3, 7},
  };
  for (const HandCase& c : cases) {
    const ReportQuantities r = Report_Combinations(actions, q, present, SITUATION_PERSISTENT, c.rule);
    const ReportQuantity& x = r[c.quantity];
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << " quantity " << c.quantity);
    EXPECT_NEAR(x.design, c.nd_or_vd, 1e-9);
    EXPECT_NEAR(x.design_companion, c.companion, 1e-9);
    EXPECT_NEAR(x.k_mod, c.k_mod, 1e-12);
    EXPECT_NEAR(x.characteristic, c.characteristic, 1e-9);
    EXPECT_NEAR(x.characteristic_companion, c.char_companion, 1e-9);
  }
}

// The characteristic pair belongs to the governing combination: the sum of
// the characteristic extremes of the actions that combination takes, not
// the envelope of every action that pushes the same way.
TEST(ReportCombinations, CharacteristicValuesAreThoseOfTheGoverningCombination) {
  const ActionTable actions = Hand_Actions();
  std::array<ActionQuantities, N_ACTIONS> q{};
  std::array<int, N_ACTIONS> present{};
  // min N and the V with it (index 2, 3) per action, as from its load cases.
  q[ACTION_G] = {0, 0, -3.0, 0.4, 0, 0, 0, 0};
  q[ACTION_M] = {0, 0, -1.0, 0.2, 0, 0, 0, 0};
  q[ACTION_N] = {0, 0, -2.0, 0.1, 0, 0, 0, 0};
  q[ACTION_W] = {0, 0, -1.5, -0.3, 0, 0, 0, 0};
  q[ACTION_S] = {0, 0, -0.5, 0.5, 0, 0, 0, 0};
  for (int& p : present) p = 1;
  const ReportQuantities r = Report_Combinations(actions, q, present, SITUATION_PERSISTENT, 1);
  const ReportQuantity& x = r[1];
  // M leading with N and W (S would take M out):
  //   1.35(-3) + 1.5(-1) + 1.5x0.7(-2) + 1.5x0.6(-1.5) = -9.0, k_mod 0.9: -10.0.
  // With S instead of M: -4.05 - 1.5x2 (N leading) - 1.35 - 0.375 = -8.775 (-9.75);
  // W leading with N: -4.05 - 2.25 - 2.1 = -8.4 (-9.33); M adds nothing there (psi_0 0).
  EXPECT_NEAR(x.design, -9.0, 1e-9);
  EXPECT_NEAR(x.k_mod, 0.9, 1e-12);
  // V_d = 1.35x0.4 + 1.5x0.2 + 1.05x0.1 + 0.9x(-0.3) = 0.675.
  EXPECT_NEAR(x.design_companion, 0.675, 1e-9);
  // N_k = G + M + N + W = -3 - 1 - 2 - 1.5 = -7.5 (the envelope with S: -8.0);
  // V_k = 0.4 + 0.2 + 0.1 - 0.3 = 0.4.
  EXPECT_NEAR(x.characteristic, -7.5, 1e-9);
  EXPECT_NEAR(x.characteristic_companion, 0.4, 1e-9);
}

TEST(ReportCombinations, AccidentalSituationHoldsSnowAndNeverManLoads) {
  ActionTable actions = Hand_Actions();
  for (Action& a : actions.action) {
    a.acc_gamma_sup = 1.0; a.acc_gamma_inf = 1.0; a.acc_psi_dom = 1.0; a.acc_psi_sub = 1.0;
  }
  actions.action[ACTION_S].acc_gamma_sup = 2.3;
  std::array<ActionQuantities, N_ACTIONS> q{};
  std::array<int, N_ACTIONS> present{};
  q[ACTION_G] = {10, 2, 4, 1, 3, 8, -1, 6};
  q[ACTION_M] = {50, 5, -50, -5, 5, 50, -5, -50};
  q[ACTION_S] = {6, 1, 0, 0, 0.5, 2, -2, 1};
  present[ACTION_G] = present[ACTION_M] = present[ACTION_S] = 1;
  const ReportQuantities r = Report_Combinations(actions, q, present, SITUATION_ACCIDENTAL, 2);
  // Every combination holds S (2.3 x 6), so M is out of all of them:
  // G 10 + 13.8 = 23.8 with k_mod 0.9; with M it would be 73.8.
  EXPECT_NEAR(r[0].design, 23.8, 1e-9);
  EXPECT_NEAR(r[0].k_mod, 0.9, 1e-12);
}

// One right-rafter element with one result point and three wind cases.
TEST(ReportCombinations, RidgeForcesFollowTheSuperpositionMode) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_GABLE;
  roof.ridge_joint = RIDGE_HINGED;
  roof.pitch_right = 30;
  WorkingData work;
  FrameElement el;
  el.member_type = 1;
  el.point_count = 1;
  const double nv[3][2] = {{2, 0}, {0, 1}, {-1, 0}};
  for (int c = 0; c < 3; ++c) {
    LoadCase lc;
    lc.number = c + 1;
    lc.action = ACTION_W;
    work.load_cases.push_back(lc);
    ResultPoint p;
    p.N = nv[c][0];
    p.V = nv[c][1];
    el.results.push_back(p);
  }
  work.elements.push_back(el);
  // H = N cos 30 - V sin 30, V' = N sin 30 + V cos 30 per case:
  // (2c, 2s), (-s, c), (-c, -s).
  const double c = std::sqrt(3.0) / 2, s = 0.5;
  struct ModeCase {
    int mode;
    ActionQuantities expected;  // max H, V'; min H, V'; max V', H; min V', H
  };
  const ModeCase modes[] = {
      // all summed: (2c - s - c, 2s + c - s) everywhere
      {-1, {c - s, s + c, c - s, s + c, s + c, c - s, s + c, c - s}},
      // positive parts to the maximum, negative ones to the minimum
      {0, {2 * c, 2 * s, -s - c, c - s, 2 * s + c, 2 * c - s, -s, -c}},
      // the extreme single case
      {1, {2 * c, 2 * s, -c, -s, 2 * s, 2 * c, -s, -c}},
  };
  EXPECT_TRUE(Has_Ridge_Point(roof));
  for (const ModeCase& m : modes) {
    ActionTable actions;
    actions.action[ACTION_W].superposition = m.mode;
    ActionQuantities out{};
    ASSERT_TRUE(Ridge_Quantities(roof, actions, work, ACTION_W, out));
    for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(out[k], m.expected[k], 1e-12) << m.mode << " " << k;
    EXPECT_FALSE(Ridge_Quantities(roof, actions, work, ACTION_S, out)) << "no snow case";
  }
  roof.ridge_joint = RIDGE_HELD;
  EXPECT_FALSE(Has_Ridge_Point(roof)) << "a ridge support takes the forces";
}

// The calculated default roof of a kind.
struct Calculated {
  ProgramState s;
  explicit Calculated(RoofType roof_type) {
    Set_System_Defaults(s.roof);
    s.roof.roof_type = roof_type;
    Validate_System(s.roof);
    kv_test::Use_Installed_Data(s);
    EXPECT_EQ(Calculate_Results(s), 1);
  }
  std::string Chapter(bool reactions, bool forces) const {
    PrintOptions o;
    o.on[PO_EXTREME_REACTIONS] = reactions;
    o.on[PO_CONNECTION_FORCES] = forces;
    OliDocument doc;
    Write_Connection_Chapter(doc, s.calc, o);
    return doc.out;
  }
};

// Total vertical load [kN, downward] of one load case from its element loads.
double Vertical_Load(const WorkingData& w, int lc) {
  double total = 0;
  for (const FrameElement& el : w.elements)
    for (const ElementLoad& l : el.loads) {
      if (l.load_case != lc) continue;
      const double force = l.kind == LOAD_POINT ? l.qa : 0.5 * (l.qa + l.qe) * (el.length - l.a - l.e);
      // A perpendicular load acts along local z = (-sin, cos).
      total += l.direction == DIRECTION_VERTICAL ? force : force * el.cos;
    }
  return total;
}

TEST(ConnectionForceChapter, PrintedDeadLoadReactionsCarryTheDeadLoad) {
  for (RoofType type : {ROOF_MONO_PITCH, ROOF_GABLE, ROOF_COLLAR}) {
    Calculated r(type);
    const Calculation& c = r.s.calc;
    double load = 0;
    for (std::size_t lc = 0; lc < c.work.load_cases.size(); ++lc)
      if (c.work.load_cases[lc].action == ACTION_G) load += Vertical_Load(c.work, static_cast<int>(lc));
    ASSERT_GT(load, 0);
    // The dead-load cases act together: min V = max V, and their sum per metre
    // of roof is the dead load per metre (the printed V pushes down on the support).
    const std::string doc = r.Chapter(true, false);
    std::istringstream in(doc);
    std::string line;
    double printed_max = 0, printed_min = 0;
    int rows = 0;
    while (std::getline(in, line)) {
      const std::size_t at = line.find("\u256C\\V\u256Cr");
      if (at == std::string::npos) continue;
      const double g = std::strtod(line.c_str() + at + std::string("\u256C\\V\u256Cr").size(), nullptr);
      (line.find("max ") != std::string::npos ? printed_max : printed_min) += g;
      ++rows;
    }
    SCOPED_TRACE(Enum_Int(type));
    EXPECT_GE(rows, 4);
    const double spacing = c.roof.rafter_spacing;
    EXPECT_NEAR(printed_max * spacing, load, 0.005 * rows * spacing + 1e-9);
    EXPECT_NEAR(printed_min * spacing, load, 0.005 * rows * spacing + 1e-9);
  }
}

TEST(ConnectionForceChapter, ReactionRowsAddOnlyTheVariableActionsThatPushTheSameWay) {
  Calculated r(ROOF_COLLAR);
  const Calculation& c = r.s.calc;
  const double a = c.roof.rafter_spacing;
  for (const FrameNode& node : c.work.nodes) {
    if (node.support_number < 0) continue;
    const auto rows = Support_Reaction_Rows(node, c.actions, a);
    // max V: every action's state of smallest Rz (the support pushes up most);
    // G always, snow, wind and collar live load only where that pushes down on
    // the support; man loads never.
    const auto& x = node.reaction_extremes;
    double qh = 0, qv = 0;
    for (int act : {ACTION_N, ACTION_W, ACTION_S}) {
      if (c.actions.action[static_cast<std::size_t>(act)].load_case_count <= 0) continue;
      const auto& m = x[static_cast<std::size_t>(act)].min_z;
      if (-m[1] > 0) { qh -= m[0] / a; qv -= m[1] / a; }
    }
    EXPECT_NEAR(rows[3].g, -x[ACTION_G].min_z[1] / a, 1e-9);
    EXPECT_NEAR(rows[3].q_v, qv, 1e-9);
    EXPECT_NEAR(rows[3].q_h, qh, 1e-9);
    EXPECT_NEAR(rows[3].gq_v, -x[ACTION_G].min_z[1] / a + qv, 1e-9);
    EXPECT_NEAR(rows[3].gq_h, -x[ACTION_G].min_z[0] / a + qh, 1e-9);
  }
}

// The k_mod of the actions of one KLED group (all share it).
double Group_Kmod(const ActionTable& t, int group) {
  for (const Action& a : t.action)
    if (a.kled == group && a.load_case_count > 0) return a.k_mod;
  return 0;
}

TEST(ConnectionForceChapter, DesignNormalForcesAgreeWithTheHandOffTable) {
  Calculated r(ROOF_COLLAR);
  const Calculation& c = r.s.calc;
  ASSERT_EQ(Effective_Combination_Rule(c.checks, c.roof.design_standard), 1);
  for (int end = 0; end < 2; ++end) {
    std::array<ActionQuantities, N_ACTIONS> q{};
    std::array<int, N_ACTIONS> present{};
    for (int a = 0; a < N_ACTIONS; ++a)
      present[static_cast<std::size_t>(a)] =
          c.actions.action[static_cast<std::size_t>(a)].load_case_count > 0 &&
          Collar_End_Quantities(c.work, end, a, q[static_cast<std::size_t>(a)]);
    const ReportQuantities rq = Report_Combinations(c.actions, q, present, SITUATION_PERSISTENT, 1);
    // The table keeps per KLED group the smallest N; the report takes the
    // combination with the smallest N / k_mod over all groups.
    double best = 0;
    for (int g = 0; g < N_KLED; ++g) {
      const double n = c.connection_table[static_cast<std::size_t>(end)][0][static_cast<std::size_t>(g)][CF_MIN_N];
      const double k = Group_Kmod(c.actions, g);
      if (n < 0 && k > 0) best = std::fmin(best, n / k);
    }
    ASSERT_LT(rq[1].design, 0) << "compressed collar beam";
    EXPECT_NEAR(rq[1].design / rq[1].k_mod, best, 1e-9) << end;
    // The printed row carries these numbers.
    char row[160];
    std::snprintf(row, sizeof row, "min N   %7.2f  %7.2f %7.2f ", rq[1].design, rq[1].design_companion,
                  rq[1].k_mod);
    EXPECT_NE(r.Chapter(false, true).find(row), std::string::npos) << row;
  }
}

TEST(ConnectionForceChapter, OptionsAndRoofSwitchExactlyTheirBlocks) {
  struct Case {
    RoofType roof_type;
    bool reactions, forces;
    bool heading, reaction_block, collar_blocks, ridge_block;
  };
  const Case cases[] = {
      {ROOF_COLLAR, false, false, false, false, false, false},
      {ROOF_COLLAR, true, false, true, true, false, false},
      {ROOF_COLLAR, false, true, true, false, true, true},
      {ROOF_COLLAR, true, true, true, true, true, true},
      {ROOF_GABLE, false, true, true, false, false, true},
      {ROOF_MONO_PITCH, false, true, true, false, false, false},
  };
  Calculated collar(ROOF_COLLAR), gable(ROOF_GABLE), mono(ROOF_MONO_PITCH);
  ASSERT_EQ(collar.s.calc.roof.ridge_joint, RIDGE_HINGED);
  for (const Case& k : cases) {
    const Calculated& r = k.roof_type == ROOF_COLLAR ? collar : k.roof_type == ROOF_GABLE ? gable : mono;
    const std::string doc = r.Chapter(k.reactions, k.forces);
    SCOPED_TRACE(testing::Message() << Enum_Int(k.roof_type) << k.reactions << k.forces);
    EXPECT_EQ(doc.find("Lagerreaktionen und Anschlussschnittgr\u00F6\u00DFen") != std::string::npos, k.heading);
    EXPECT_EQ(doc.find("ExtremLager.ocm") != std::string::npos, k.reaction_block);
    EXPECT_EQ(doc.find(" extremale Lagerreaktionen") != std::string::npos, k.reaction_block);
    EXPECT_EQ(doc.find("KBAnschlussLinks.ocm") != std::string::npos, k.collar_blocks);
    EXPECT_EQ(doc.find("KBAnschlussRechts.ocm") != std::string::npos, k.collar_blocks);
    EXPECT_EQ(doc.find(" Firstpunkt") != std::string::npos, k.ridge_block);
    EXPECT_EQ(doc.find("au\u00DFergew\u00F6hnliche") != std::string::npos, false) << "no special check";
  }
}

TEST(ConnectionForceChapter, SpecialCheckAddsTheAccidentalTableWithoutPicture) {
  Calculated r(ROOF_COLLAR);
  r.s.calc.checks.special_check = true;
  const std::string doc = r.Chapter(false, true);
  // Collar beam left, right and the ridge: each one accidental table.
  const std::string table =
      "#SETYPOS\n257 -0.60\n#SHOWTABLE\n 0 0 1\n au\u00DFergew\u00F6hnliche Bemessungssituation:\n";
  std::size_t count = 0;
  for (std::size_t at = doc.find(table); at != std::string::npos; at = doc.find(table, at + 1)) ++count;
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(doc.find("27 0 0 %%FONT%%\\KBAnschlussLinks.ocm"), doc.rfind("27 0 0 %%FONT%%\\KBAnschlussLinks.ocm"));
}

}  // namespace
