// The combination rules shared by the connection forces of the hand-off
// table and of the report: which actions a combination holds and which
// partial factors and combination coefficients a design situation uses.
// A combination is a leading variable action s (1 M, 2 N, 3 W, 4 S) and a
// subset of the variable actions (bit 0 M, 1 N, 2 W, 3 S); G is always in.
#pragma once
#include <array>

#include "model/action_table.h"

namespace kv {

// Design situations of the connection forces.
constexpr int SITUATION_PERSISTENT = 0;  // persistent and transient
constexpr int SITUATION_ACCIDENTAL = 1;  // accidental (snow of the lowland)

struct SituationFactors {
  double gamma_sup, gamma_inf, psi_dom, psi_sub;
};

// The factors of action `a` in `situation`.
inline SituationFactors Situation_Factors(const Action& a, int situation) {
  if (situation == SITUATION_ACCIDENTAL)
    return {a.acc_gamma_sup, a.acc_gamma_inf, a.acc_psi_dom, a.acc_psi_sub};
  return {a.gamma_sup, a.gamma_inf, a.psi_dom, a.psi_sub};
}

// The actions of combination `subset`: G always, the variable actions by
// its bits; the accidental situation always holds S; with S in it M is
// taken out (nobody walks on a roof under snow).
inline std::array<int, N_ACTIONS> Combination_Members(int subset, int situation) {
  if (situation == SITUATION_ACCIDENTAL) subset |= 8;
  if (subset & 8) subset &= ~1;
  std::array<int, N_ACTIONS> in{};
  in[ACTION_G] = 1;
  for (int b = 0; b < 4; ++b) in[static_cast<std::size_t>(b + 1)] = (subset >> b) & 1;
  return in;
}

}  // namespace kv
