// The connection forces as the document reports them: per design situation
// the governing design value of each quantity (the combination with the
// largest value / k_mod for a maximum, the smallest for a minimum) with its
// companion and k_mod, and the characteristic value with its companion of
// that same combination (the unfactored sum of the actions it takes).
// The quantities are those of the collar beam's ends (N, V) or of the
// ridge point (H, V in place of N, V). The report recomputes them from the
// per-action envelopes when the document is written
// (... -> envelopes -> checks -> connection forces -> [report values]).
#pragma once
#include <array>

#include "analysis/working_data.h"
#include "connections/connection_force_table.h"
#include "model/action_table.h"
#include "model/roof_system.h"

namespace kv {

// One reported quantity [kN]; k_mod [-] of the governing combination; the
// characteristic pair is the sum of the characteristic extremes of the
// actions that combination takes (an action whose factor is 0 takes no
// part), so N_k and N_d belong together.
struct ReportQuantity {
  double design = 0, design_companion = 0, k_mod = 0;
  double characteristic = 0, characteristic_companion = 0;
};

// Index by ConnectionEntry / 2: 0 max N, 1 min N, 2 max V, 3 min V (for
// the ridge point H in place of N).
using ReportQuantities = std::array<ReportQuantity, 4>;

// The report combinations of one situation (SITUATION_PERSISTENT or
// SITUATION_ACCIDENTAL) under combination rule `rule` (1, or 2 the
// simplified rule: in the persistent situation every action takes psi_sub,
// only M leads, and each variable action is also combined alone with G,
// both with psi_dom). `present` says which actions have load cases and an
// envelope at the point. Cannot fail.
ReportQuantities Report_Combinations(const ActionTable& actions,
                                     const std::array<ActionQuantities, N_ACTIONS>& q,
                                     const std::array<int, N_ACTIONS>& present, int situation,
                                     int rule);

// A roof whose rafters are hinged together at the ridge without a ridge
// support: its ridge joint carries forces worth reporting.
bool Has_Ridge_Point(const RoofSystem& roof);

// The characteristic extremes of action `action` at the ridge, from the
// start of the right rafter's first element, per load case
// H = N cos a - V sin a and V = N sin a + V cos a (a = pitch_right),
// combined by the action's superposition (all cases summed; positive and
// negative parts summed; the extreme single case). Returns false when the
// action has no load case or the roof has no right rafter.
[[nodiscard]] bool Ridge_Quantities(const RoofSystem& roof, const ActionTable& actions,
                                    const WorkingData& work, int action, ActionQuantities& out);

}  // namespace kv
