// Design forces of the collar beam at its two rafter joints, grouped by
// class of load duration: the table handed to the connection program. It is
// built from the characteristic per-action envelopes at the collar beam's
// first and last result points, combined with the partial factors and
// combination coefficients of the action table
// (... -> envelopes -> checks -> [connection forces] -> connection program).
#pragma once
#include <array>

#include "analysis/working_data.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"

namespace kv {

// Entry order of one group's eight values [kN].
enum ConnectionEntry {
  CF_MAX_N = 0, CF_MAX_N_V,  // largest N with the V belonging to it
  CF_MIN_N, CF_MIN_N_V,      // smallest N with its V
  CF_MAX_V, CF_MAX_V_N,      // largest V with the N belonging to it
  CF_MIN_V, CF_MIN_V_N,      // smallest V with its N
};

using ConnectionGroupForces = std::array<double, 8>;
// [end 0 left rafter, 1 right rafter][situation 0 persistent, 1 accidental][KLED group 0..5]
using ConnectionForceTable =
    std::array<std::array<std::array<ConnectionGroupForces, N_KLED>, 2>, 2>;

// Characteristic extremes of one action at one point for the four
// quantities: value and companion of max N, min N, max V, min V (the
// ConnectionEntry order).
using ActionQuantities = std::array<double, 8>;

// The per-action quantities at collar-beam end `end` (0 first point of the
// first collar element, 1 last point of the last one). Returns 0 when the
// frame has no collar-beam element or the action has no envelope there.
int Collar_End_Quantities(const WorkingData& work, int end, int action, ActionQuantities& out);

// Fills the table from per-action quantities (index by action; `present`
// says which actions have load cases and an envelope). The leading action
// always takes psi_dom. Situation 1 only with `accidental`. Afterwards
// entries that repeat another entry of their group within 0.01 are zeroed.
void Combine_Connection_Forces(const ActionTable& actions,
                               const std::array<ActionQuantities, N_ACTIONS>& q,
                               const std::array<int, N_ACTIONS>& present, bool accidental,
                               std::array<std::array<ConnectionGroupForces, N_KLED>, 2>& out);

// Builds the whole table; all zeros without a collar beam. Cannot fail.
void Calc_KB_Anschluss(const RoofSystem& roof, const ActionTable& actions,
                       const CheckSettings& checks, const WorkingData& work,
                       ConnectionForceTable& table);

}  // namespace kv
