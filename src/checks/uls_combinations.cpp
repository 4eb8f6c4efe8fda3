// Combinations of a design situation (see uls_combinations.h).
#include "checks/uls_combinations.h"

namespace kv {
namespace {

constexpr int BIT_M = 1 << (ACTION_M - 1);
constexpr int BIT_S = 1 << (ACTION_S - 1);

// Which actions act in combination q: bit f-1 for action f. Mode 1: snow
// always, the man load never; the others skip man load with snow (-1).
int Acting_Mask(int q, UlsMode mode) {
  if (mode == MODE_SPECIAL) return (q | BIT_S) & ~BIT_M;
  if ((q & BIT_M) && (q & BIT_S)) return -1;
  return q;
}

bool Same_Factors(const CombinationFactors& a, const CombinationFactors& b) {
  return a.gamma_sup == b.gamma_sup && a.gamma_inf == b.gamma_inf && a.psi == b.psi &&
         a.k_mod == b.k_mod && a.kled == b.kled;
}

Combination Leading_Combination(int L, int mask) {
  Combination c{{L, mask}, {}, -1};
  c.role.fill(ROLE_NONE);
  c.role[ACTION_G] = ROLE_ACCOMPANYING;
  for (int f = 1; f < N_ACTIONS; ++f)
    if (mask & (1 << (f - 1))) c.role[static_cast<std::size_t>(f)] = f == L ? ROLE_LEADING : ROLE_ACCOMPANYING;
  return c;
}

}  // namespace

RoleFactors Role_Factors(const ActionTable& table, const ModeFactors& mf) {
  RoleFactors rf{};
  for (std::size_t f = 0; f < N_ACTIONS; ++f) {
    const Action& a = table.action[f];
    rf[f][ROLE_ACCOMPANYING] = mf.acc[f];
    rf[f][ROLE_LEADING] = mf.lead[f];
    rf[f][ROLE_SINGLE] = {a.gamma_sup, a.gamma_inf, f == ACTION_G ? 1.0 : a.psi_dom, a.k_mod, a.kled};
  }
  return rf;
}

RoleClasses Role_Classes(const RoleFactors& rf) {
  RoleClasses rc{};
  for (std::size_t f = 0; f < N_ACTIONS; ++f)
    for (std::size_t r = 0; r < N_ROLES; ++r) {
      std::size_t first = 0;
      while (first < r && !Same_Factors(rf[f][first], rf[f][r])) ++first;  // a NaN factor is its own class
      rc[f][r] = static_cast<int>(first);
    }
  return rc;
}

CombinationList Combinations_Of_Mode(UlsMode mode, int rule) {
  CombinationList list;
  std::array<bool, N_ACTIONS * 16> seen{};  // by (acting leader or 0, mask)
  for (int L = 1; L < N_ACTIONS; ++L) {
    for (int q = 0; q < 16; ++q) {
      const int mask = Acting_Mask(q, mode);
      if (mask < 0) continue;
      list.every.push_back(Leading_Combination(L, mask));
      const int lead = (mask & (1 << (L - 1))) ? L : 0;
      const auto key = static_cast<std::size_t>(lead * 16 + mask);
      if (!seen[key]) list.distinct.push_back(list.every.back());
      seen[key] = true;
    }
    if (rule == 2) break;  // rule 2 runs the first leading action only
  }
  // Combination rule 2: G with one variable action at a time, the variable
  // action with psi_dom. Source: DIN 1052:2008, 5.2
  for (int f = 1; rule == 2 && f < N_ACTIONS; ++f) {
    Combination c{{-f, 0}, {}, f};
    c.role.fill(ROLE_NONE);
    c.role[ACTION_G] = ROLE_SINGLE;
    c.role[static_cast<std::size_t>(f)] = ROLE_SINGLE;
    list.every.push_back(c);
    list.distinct.push_back(c);
  }
  for (const Combination& c : list.every)
    for (std::size_t f = 0; f < N_ACTIONS; ++f)
      if (c.role[f] != ROLE_NONE) list.used[f][static_cast<std::size_t>(c.role[f])] = true;
  return list;
}

}  // namespace kv
