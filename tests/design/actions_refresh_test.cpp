// Refresh of the action coefficients: DIN 1055-100 values and the German
// national annex (installed set "Deutschland") on a low and a high site,
// the simplified combination rule, the switches that keep the user's values,
// the fire switches and k_mod.
//
// Expected values, written out from the standards:
//   DIN 1055-100:2001, Tables A.2/A.3 and DIN EN 1990/NA, Table NA.A.1.1:
//     gamma_G 1.35/1.00, gamma_Q 1.50/0; psi_0/psi_1/psi_2: A 0.7/0.5/0.3,
//     H 0/0/0, wind 0.6/0.2/0 (DIN 1055-100: psi_1 0.5), snow up to 1000 m
//     0.5/0.2/0, above 0.7/0.5/0.2; accidental gamma 1.0/1.0 (G), 1.0/0 (Q).
//   DIN EN 1995-1-1/NA: wind is "kurz/sehr kurz"; k_mod solid timber SC 1/2:
//     0.6 0.7 0.8 0.9 1.1, SC 3: 0.5 0.55 0.65 0.7 0.9; mean of short and
//     instantaneous (0.9 + 1.1) / 2 = 1.0.
//   DIN EN 1991-1-2/NA (fire): leading action with psi_2, wind with psi_1.
#include <gtest/gtest.h>

#include "design/actions_refresh.h"

namespace kv {
namespace {

struct Expected {
  int kled;
  double gamma_sup, gamma_inf, psi_dom, psi_sub, k_mod;
  double acc[4], fire[4], sls[2];
};

void Expect_Action(const Action& a, const Expected& e) {
  SCOPED_TRACE(a.name);
  EXPECT_EQ(a.kled, e.kled);
  EXPECT_DOUBLE_EQ(a.gamma_sup, e.gamma_sup);
  EXPECT_DOUBLE_EQ(a.gamma_inf, e.gamma_inf);
  EXPECT_DOUBLE_EQ(a.psi_dom, e.psi_dom);
  EXPECT_DOUBLE_EQ(a.psi_sub, e.psi_sub);
  EXPECT_DOUBLE_EQ(a.k_mod, e.k_mod);
  const double acc[4] = {a.acc_gamma_sup, a.acc_gamma_inf, a.acc_psi_dom, a.acc_psi_sub};
  const double fire[4] = {a.fire_gamma_sup, a.fire_gamma_inf, a.fire_psi_dom, a.fire_psi_sub};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(acc[i], e.acc[i]) << "accidental " << i;
    EXPECT_DOUBLE_EQ(fire[i], e.fire[i]) << "fire " << i;
  }
  EXPECT_DOUBLE_EQ(a.sls_psi0, e.sls[0]);
  EXPECT_DOUBLE_EQ(a.sls_psi2, e.sls[1]);
}

RoofSystem Roof(int standard, double altitude, int service_class) {
  RoofSystem r;
  r.design_standard = standard;
  r.site_altitude = altitude;
  r.service_class = service_class;
  return r;
}

NadStore Germany_Store() {
  NadStore s;
  Nad_Configure(s, KV_SOURCE_DIR "/data", {}, {}, Logger{});
  Nad_Make_Ready(s);
  return s;
}

TEST(ActionRefresh, DinModeLowAndHighSite) {
  const Expected low[N_ACTIONS] = {
      {0, 1.35, 1.00, 1.0, 1.0, 0.6, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1}},
      {3, 1.50, 0.00, 1.0, 0.0, 0.9, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0}},
      {2, 1.50, 0.00, 1.0, 0.7, 0.8, {1, 0, 0.5, 0.3}, {1, 0, 0.5, 0.3}, {0.7, 0.3}},
      {3, 1.50, 0.00, 1.0, 0.6, 0.9, {1, 0, 0.5, 0}, {1, 0, 0.5, 0}, {0.6, 0}},
      {3, 1.50, 0.00, 1.0, 0.5, 0.9, {2.3, 2.3, 1, 1}, {1, 0, 0.2, 0}, {0.5, 0}},
  };
  ActionTable t;
  NadStore unused;
  Refresh_Action_Coefficients(t, {}, Roof(STANDARD_DIN, 999.9, 0), unused);
  for (int i = 0; i < N_ACTIONS; ++i) Expect_Action(t.action[i], low[i]);
  EXPECT_FALSE(unused.activated);  // DIN mode does not touch the store
  // Exactly 1000 m counts as a high site: snow "mittel", psi_0 0.7, fire 0.5/0.2,
  // serviceability 0.7/0.2; service class 3 gives k_mod 0.65 for "mittel".
  Refresh_Action_Coefficients(t, {}, Roof(STANDARD_DIN, 1000.0, 2), unused);
  Expect_Action(t.action[ACTION_S],
                {2, 1.50, 0.00, 1.0, 0.7, 0.65, {2.3, 2.3, 1, 1}, {1, 0, 0.5, 0.2}, {0.7, 0.2}});
  EXPECT_DOUBLE_EQ(t.action[ACTION_G].k_mod, 0.5);
  EXPECT_DOUBLE_EQ(t.action[ACTION_W].k_mod, 0.7);
}

TEST(ActionRefresh, EurocodeModeWithTheGermanAnnex) {
  const Expected low[N_ACTIONS] = {
      {0, 1.35, 1.00, 1.0, 1.0, 0.6, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1}},
      {3, 1.50, 0.00, 1.0, 0.0, 0.9, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0}},
      {2, 1.50, 0.00, 1.0, 0.7, 0.8, {1, 0, 0.5, 0.3}, {1, 0, 0.3, 0.3}, {0.7, 0.3}},
      {5, 1.50, 0.00, 1.0, 0.6, 1.0, {1, 0, 0.2, 0}, {1, 0, 0.2, 0}, {0.6, 0}},
      {3, 1.50, 0.00, 1.0, 0.5, 0.9, {2.3, 2.3, 1, 1}, {1, 0, 0, 0}, {0.5, 0}},
  };
  NadStore store = Germany_Store();
  ActionTable t;
  Refresh_Action_Coefficients(t, {}, Roof(STANDARD_EUROCODE, 60.0, 0), store);
  EXPECT_EQ(store.active_name, "Deutschland");
  for (int i = 0; i < N_ACTIONS; ++i) Expect_Action(t.action[i], low[i]);
  Refresh_Action_Coefficients(t, {}, Roof(STANDARD_EUROCODE, 1000.0, 0), store);
  Expect_Action(t.action[ACTION_S],
                {2, 1.50, 0.00, 1.0, 0.7, 0.8, {2.3, 2.3, 1, 1}, {1, 0, 0.2, 0.2}, {0.7, 0.2}});
}

TEST(ActionRefresh, SimplifiedCombinationRuleInDinModeOnly) {
  ActionRefreshSwitches sw;
  sw.combination_rule = 2;
  NadStore store = Germany_Store();
  for (double altitude : {60.0, 1500.0}) {
    ActionTable t;
    Refresh_Action_Coefficients(t, sw, Roof(STANDARD_DIN, altitude, 0), store);
    for (int i = ACTION_M; i <= ACTION_S; ++i) EXPECT_DOUBLE_EQ(t.action[i].psi_sub, 0.9);
    EXPECT_DOUBLE_EQ(t.action[ACTION_G].psi_sub, 1.0);
  }
  ActionTable t;
  Refresh_Action_Coefficients(t, sw, Roof(STANDARD_EUROCODE, 60.0, 0), store);
  EXPECT_DOUBLE_EQ(t.action[ACTION_W].psi_sub, 0.6);
}

TEST(ActionRefresh, SwitchedOffBlocksKeepTheUsersValuesInBothModes) {
  ActionRefreshSwitches off{false, false, false, false, 2};
  ActionTable typed;
  for (Action& a : typed.action) {
    a.kled = KLED_LONG;
    a.gamma_sup = a.acc_gamma_inf = a.fire_psi_dom = a.sls_psi2 = 0.42;
  }
  NadStore store = Germany_Store();
  for (int standard : {STANDARD_DIN, STANDARD_EUROCODE}) {
    ActionTable t = typed;
    Refresh_Action_Coefficients(t, off, Roof(standard, 1200.0, 0), store);
    for (const Action& a : t.action) {
      EXPECT_EQ(a.kled, KLED_LONG);
      EXPECT_DOUBLE_EQ(a.gamma_sup, 0.42);
      EXPECT_DOUBLE_EQ(a.acc_gamma_inf, 0.42);
      EXPECT_DOUBLE_EQ(a.fire_psi_dom, 0.42);
      EXPECT_DOUBLE_EQ(a.sls_psi2, 0.42);
      EXPECT_DOUBLE_EQ(a.k_mod, 0.7);  // k_mod is always recomputed: "lang", SC 1
    }
  }
  // An action left in class 5 by the user in DIN mode: 1.0 (SC 1, 2), 0.8 (SC 3).
  ActionTable t = typed;
  t.action[ACTION_W].kled = KLED_SHORT_INSTANT;
  Refresh_Action_Coefficients(t, off, Roof(STANDARD_DIN, 60.0, 2), store);
  EXPECT_DOUBLE_EQ(t.action[ACTION_W].k_mod, 0.8);
}

TEST(ActionRefresh, FireSwitchesAndRecommendedValuesFromTheBlocks) {
  Ec0Block ec0 = Default_Ec0_Block();
  ec0.psi[PSI_A_RESIDENTIAL] = {0.7, 0.5, 0.3, 0.3};
  ec0.gamma[EC0_ACCIDENTAL][EC0_VARIABLE] = {1.1, 0.1};
  Ec5Block ec5;  // wind "kurz"
  WindSnowBlock ws;
  ws.fire_switch_variable = 1;  // leading with psi_1
  ws.fire_switch_wind = 2;      // wind leading with psi_2
  ActionTable t;
  Refresh_Action_Coefficients(t, {}, ActionSite{STANDARD_EUROCODE, 60.0, 1}, {ec0, ec5, ws});
  EXPECT_EQ(t.action[ACTION_W].kled, KLED_SHORT);
  EXPECT_DOUBLE_EQ(t.action[ACTION_W].k_mod, 0.9);
  EXPECT_DOUBLE_EQ(t.action[ACTION_N].fire_psi_dom, 0.5);
  EXPECT_DOUBLE_EQ(t.action[ACTION_N].fire_gamma_sup, 1.1);
  EXPECT_DOUBLE_EQ(t.action[ACTION_N].acc_gamma_inf, 0.1);
  EXPECT_DOUBLE_EQ(t.action[ACTION_W].fire_psi_dom, 0.0);
  EXPECT_DOUBLE_EQ(t.action[ACTION_S].fire_psi_dom, 0.2);
  EXPECT_DOUBLE_EQ(t.action[ACTION_S].acc_gamma_sup, 2.3);  // exceptional snow in both modes
}

}  // namespace
}  // namespace kv
