// Refresh of the action coefficients (see actions_refresh.h).
//
// DIN mode, built-in values. Source: DIN 1055-100:2001, Table A.2 (psi
// values: A 0.7/0.5/0.3; H 0/0/0; snow up to 1000 m 0.5/0.2/0, above
// 0.7/0.5/0.2; wind 0.6/0.5/0) and Table A.3 (gamma_G 1.35/1.00, gamma_Q
// 1.50/0). Eurocode mode: the EC0 block of the active set (EN 1990, Tables
// A1.1 and A1.2(B) with the national annex).
#include "design/actions_refresh.h"

#include "design/material_factors.h"

namespace kv {
namespace {

// The tables below fill this by position, so the order of the four fields must not change.
struct Coefficients {
  double gamma_sup, gamma_inf, psi_dom, psi_sub;  // one design situation of one action
};

// The psi category of each variable action on this site.
PsiCategory Category_Of(int action, bool high_site) {
  // Only snow depends on the site. The default branch stands for snow, so G must not be passed in.
  switch (action) {
    case ACTION_M: return PSI_H_ROOFS;
    case ACTION_N: return PSI_A_RESIDENTIAL;
    case ACTION_W: return PSI_WIND;
    default: return high_site ? PSI_SNOW_HIGH : PSI_SNOW_LOW;
  }
}

// The only setter that writes kled. An action has one load-duration class for all situations, and
// k_mod is later derived from it.
void Set_Persistent(Action& a, int kled, const Coefficients& c) {
  a.kled = kled;
  a.gamma_sup = c.gamma_sup;
  a.gamma_inf = c.gamma_inf;
  a.psi_dom = c.psi_dom;
  a.psi_sub = c.psi_sub;
}

// Writes only the acc_ fields, so the persistent values remain beside them.
void Set_Accidental(Action& a, const Coefficients& c) {
  a.acc_gamma_sup = c.gamma_sup;
  a.acc_gamma_inf = c.gamma_inf;
  a.acc_psi_dom = c.psi_dom;
  a.acc_psi_sub = c.psi_sub;
}

// Writes only the fire_ fields, independently of the other two blocks.
void Set_Fire(Action& a, const Coefficients& c) {
  a.fire_gamma_sup = c.gamma_sup;
  a.fire_gamma_inf = c.gamma_inf;
  a.fire_psi_dom = c.psi_dom;
  a.fire_psi_sub = c.psi_sub;
}

// The persistent and transient situation.
void Refresh_Persistent(ActionTable& t, const ActionSite& site, const ActionNadBlocks& nad,
                        int combination_rule) {
  const bool high = Is_High_Site(site.site_altitude);
  // An altitude of exactly 1000 m already counts as high and moves snow from the short to the
  // medium class.
  const int snow_kled = high ? KLED_MEDIUM : KLED_SHORT;
  auto& a = t.action;
  if (site.design_standard == STANDARD_DIN) {
    Set_Persistent(a[ACTION_G], KLED_PERMANENT, {1.35, 1.00, 1.00, 1.00});
    // With psi_sub 0 this action contributes only when it leads, unless rule 2 raises the value to
    // 0.90 below. That step must therefore follow these assignments.
    Set_Persistent(a[ACTION_M], KLED_SHORT, {1.50, 0.00, 1.00, 0.00});
    Set_Persistent(a[ACTION_N], KLED_MEDIUM, {1.50, 0.00, 1.00, 0.70});
    Set_Persistent(a[ACTION_W], KLED_SHORT, {1.50, 0.00, 1.00, 0.60});
    Set_Persistent(a[ACTION_S], snow_kled, {1.50, 0.00, 1.00, high ? 0.70 : 0.50});
    // Simplified combination of DIN 1052:2008, 5.2: psi = 0.9 for every accompanying action.
    if (combination_rule == 2)
      for (int i = ACTION_M; i <= ACTION_S; ++i) a[i].psi_sub = 0.90;
    // The DIN branch ends here without reading the annex blocks.
    return;
  }
  const GammaPair g = nad.ec0.gamma[EC0_PERSISTENT][EC0_PERMANENT];
  const GammaPair q = nad.ec0.gamma[EC0_PERSISTENT][EC0_VARIABLE];
  Set_Persistent(a[ACTION_G], KLED_PERMANENT, {g.sup, g.inf, 1.00, 1.00});
  const int wind_kled = nad.ec5.wind_short_instant ? KLED_SHORT_INSTANT : KLED_SHORT;
  // Indexed by action, so the order must be G, M, N, W, S.
  const int kled[N_ACTIONS] = {KLED_PERMANENT, KLED_SHORT, KLED_MEDIUM, wind_kled, snow_kled};
  for (int i = ACTION_M; i <= ACTION_S; ++i)
    Set_Persistent(a[i], kled[i], {q.sup, q.inf, 1.00, nad.ec0.psi[Category_Of(i, high)].psi0});
}

// The accidental situation; the snow action always carries 2.3 times the
// characteristic snow (exceptional snow of the North German lowland).
// Source: DIN EN 1991-1-3/NA, NDP to 4.3(1) (C_esl = 2.3)
void Refresh_Accidental(ActionTable& t, const ActionSite& site, const ActionNadBlocks& nad) {
  auto& a = t.action;
  if (site.design_standard == STANDARD_DIN) {
    Set_Accidental(a[ACTION_G], {1.0, 1.0, 1.0, 1.0});
    // Both psi are 0, so M adds nothing in this situation, leading or not.
    Set_Accidental(a[ACTION_M], {1.0, 0.0, 0.0, 0.0});
    Set_Accidental(a[ACTION_N], {1.0, 0.0, 0.5, 0.3});
    Set_Accidental(a[ACTION_W], {1.0, 0.0, 0.5, 0.0});
  } else {
    const GammaPair g = nad.ec0.gamma[EC0_ACCIDENTAL][EC0_PERMANENT];
    const GammaPair q = nad.ec0.gamma[EC0_ACCIDENTAL][EC0_VARIABLE];
    Set_Accidental(a[ACTION_G], {g.sup, g.inf, 1.0, 1.0});
    for (int i = ACTION_M; i <= ACTION_W; ++i) {
      // The site flag can be false because the loop stops at wind and only the snow category
      // depends on it.
      const PsiValues& p = nad.ec0.psi[Category_Of(i, false)];
      Set_Accidental(a[i], {q.sup, q.inf, p.psi1, p.psi2});
    }
  }
  // Stands after both branches and so applies to both standards. Equal gammas and psi of 1 make
  // the factor 2.3 whether snow leads or accompanies, loads or relieves: 4 becomes 9.2.
  Set_Accidental(a[ACTION_S], {2.3, 2.3, 1.0, 1.0});
}

// The fire situation.
void Refresh_Fire(ActionTable& t, const ActionSite& site, const ActionNadBlocks& nad) {
  const bool high = Is_High_Site(site.site_altitude);
  auto& a = t.action;
  if (site.design_standard == STANDARD_DIN) {
    Set_Fire(a[ACTION_G], {1.0, 1.0, 1.0, 1.0});
    Set_Fire(a[ACTION_M], {1.0, 0.0, 0.0, 0.0});
    Set_Fire(a[ACTION_N], {1.0, 0.0, 0.5, 0.3});
    Set_Fire(a[ACTION_W], {1.0, 0.0, 0.5, 0.0});
    // Unlike in the accidental situation, snow is an ordinary variable action here, with psi by
    // altitude: 0.5 / 0.2 high, 0.2 / 0 low.
    Set_Fire(a[ACTION_S], {1.0, 0.0, high ? 0.5 : 0.2, high ? 0.2 : 0.0});
    return;
  }
  // The fire situation takes its partial factors from the accidental set.
  const GammaPair g = nad.ec0.gamma[EC0_ACCIDENTAL][EC0_PERMANENT];
  const GammaPair q = nad.ec0.gamma[EC0_ACCIDENTAL][EC0_VARIABLE];
  Set_Fire(a[ACTION_G], {g.sup, g.inf, 1.0, 1.0});
  for (int i = ACTION_M; i <= ACTION_S; ++i) {
    const PsiValues& p = nad.ec0.psi[Category_Of(i, high)];
    Set_Fire(a[i], {q.sup, q.inf, p.psi1, p.psi2});
  }
  // Switch value 2: the leading action enters with psi_2 instead of psi_1
  // (EN 1991-1-2, 4.3.1(2) with the national annex).
  if (nad.wind_snow.fire_switch_variable == 2)
    for (int i : {ACTION_M, ACTION_N, ACTION_S}) a[i].fire_psi_dom = a[i].fire_psi_sub;
  // Wind has its own switch. The copy needs fire_psi_sub from the loop above; with psi_1 = 0.5 and
  // psi_2 = 0.2 the leading value drops to 0.2.
  if (nad.wind_snow.fire_switch_wind == 2) a[ACTION_W].fire_psi_dom = a[ACTION_W].fire_psi_sub;
}

// The serviceability situations (psi_0, psi_2).
void Refresh_Sls(ActionTable& t, const ActionSite& site, const ActionNadBlocks& nad) {
  const bool high = Is_High_Site(site.site_altitude);
  auto& a = t.action;
  // G enters serviceability in full under both standards.
  a[ACTION_G].sls_psi0 = a[ACTION_G].sls_psi2 = 1.0;
  if (site.design_standard == STANDARD_DIN) {
    // One row per action in index order, each holding psi_0 and psi_2. The row of G is not read by
    // the loop.
    const double din[N_ACTIONS][2] = {
        {1.0, 1.0}, {0.0, 0.0}, {0.7, 0.3}, {0.6, 0.0}, {high ? 0.7 : 0.5, high ? 0.2 : 0.0}};
    for (int i = ACTION_M; i <= ACTION_S; ++i) {
      a[i].sls_psi0 = din[i][0];
      a[i].sls_psi2 = din[i][1];
    }
    return;
  }
  for (int i = ACTION_M; i <= ACTION_S; ++i) {
    const PsiValues& p = nad.ec0.psi[Category_Of(i, high)];
    a[i].sls_psi0 = p.psi0;
    a[i].sls_psi2 = p.psi2;
  }
}

}  // namespace

// Reads kled, so it must run after any change to it.
void Refresh_Action_Kmod(ActionTable& table, int standard, int service_class, const Ec5Block& ec5) {
  for (Action& a : table.action) a.k_mod = Kmod_Value(standard, a.kled, service_class, ec5);
}

void Refresh_Action_Coefficients(ActionTable& table, const ActionRefreshSwitches& sw,
                                 const ActionSite& site, const ActionNadBlocks& nad) {
  // The simplified rule exists only in the DIN mode; otherwise the setting is ignored and rule 1
  // applies.
  const int rule = site.design_standard == STANDARD_DIN ? sw.combination_rule : 1;
  // Each block is replaced whole or left whole. k_mod follows last and without a switch, so a
  // load-duration class entered by the user also takes effect.
  if (sw.main_coefficients_standard) Refresh_Persistent(table, site, nad, rule);
  if (sw.special_coefficients_standard) Refresh_Accidental(table, site, nad);
  if (sw.fire_coefficients_standard) Refresh_Fire(table, site, nad);
  if (sw.sls_psi_standard) Refresh_Sls(table, site, nad);
  Refresh_Action_Kmod(table, site.design_standard, site.service_class, nad.ec5);
}

void Refresh_Action_Coefficients(ActionTable& table, const ActionRefreshSwitches& switches,
                                 const RoofSystem& roof, const NadStore& store) {
  const ActionSite site{roof.design_standard, roof.site_altitude, roof.service_class};
  if (roof.design_standard == STANDARD_DIN) {
    const Ec0Block ec0;  // not read in DIN mode
    const Ec5Block ec5;
    const WindSnowBlock wind_snow;
    Refresh_Action_Coefficients(table, switches, site, {ec0, ec5, wind_snow});
    return;
  }
  const Ec0Block& ec0 = Nad_Ready_Ec0(store);
  const Ec5Block& ec5 = Nad_Ready_Ec5(store);
  const WindSnowBlock& wind_snow = Nad_Ready_WindSnow(store);
  Refresh_Action_Coefficients(table, switches, site, {ec0, ec5, wind_snow});
}

}  // namespace kv
