// The combinations of the actions in one ultimate-limit-state design
// situation, in the order Calc_Traglast checks them, and the factors each
// action takes in them:
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
#pragma once
#include <array>
#include <vector>

#include "checks/ultimate_limit_state.h"
#include "model/action_table.h"

namespace kv {

// Which combination is evaluated (for the governing record).
struct CombinationTag {
  int leading = 0;      // 1..4, or -f for a single-action combination
  int combination = 0;  // acting variable actions, bits as GoverningPoint
};

// The factors an action takes in a combination: accompanying, leading, or
// those of combination rule 2's single-action combinations (G with psi 1,
// the variable action with psi_dom).
enum ActionRole : int { ROLE_NONE = -1, ROLE_ACCOMPANYING = 0, ROLE_LEADING = 1, ROLE_SINGLE = 2 };
constexpr std::size_t N_ROLES = 3;
using RoleFactors = std::array<std::array<CombinationFactors, N_ROLES>, N_ACTIONS>;

// The factors per action and role of a design situation (`mf` from
// Mode_Factors). Cannot fail.
RoleFactors Role_Factors(const ActionTable& table, const ModeFactors& mf);

// Per action and role the first role with the same factors (a leading
// action whose psi_dom equals its psi_0 adds what it adds accompanying).
using RoleClasses = std::array<std::array<int, N_ROLES>, N_ACTIONS>;
RoleClasses Role_Classes(const RoleFactors& rf);

// One combination: its tag and the role of every action (G first).
struct Combination {
  CombinationTag tag;
  std::array<int, N_ACTIONS> role{};  // ActionRole per action
  int needs = -1;  // a single-action combination runs only where this action has an envelope
};

// The combinations of one design situation in the order they are checked:
// per leading action L the 16 combinations of the variable actions (under
// combination rule 2 the first leading action only), then rule 2's
// single-action combinations. `every` holds each as the loop meets it (the
// recorder of a connection end keeps the last design forces of every
// combination in this order); `distinct` leaves out the repeats, which give
// the same utilisation as their first occurrence: a combination whose
// leader does not act, or whose mask mode 1 overrides.
struct CombinationList {
  std::vector<Combination> every;
  std::vector<Combination> distinct;
  std::array<std::array<bool, N_ROLES>, N_ACTIONS> used{};  // roles any combination gives an action
};

// Mode 0 skips the man load with snow; mode 1 (accidental snow) always has
// snow and never the man load. Cannot fail.
CombinationList Combinations_Of_Mode(UlsMode mode, int rule);

}  // namespace kv
