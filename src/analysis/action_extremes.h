// Extremes of actions: the characteristic envelopes of each action over its
// load cases, per element result point (largest and smallest N, M, V with
// the two forces that go with each, extreme deflections) and per supported
// node (extreme reactions). No partial factors and no combination
// coefficients: the design checks combine these envelopes (model -> frame
// -> loads -> solution -> results -> [envelopes] -> checks -> document).
#pragma once
#include "analysis/working_data.h"
#include "model/action_table.h"

namespace kv {

// Builds the envelopes of every action with load cases by its superposition
// mode: below 0 all load cases act together (summed), 0 each acts or not
// (unfavourable parts summed), above 0 the load cases are alternatives.
// Every envelope of the modes 0 and above 0 contains the state without the
// action. Cannot fail.
[[nodiscard]] bool Build_Extremes_of_Einwirk(const ActionTable& actions, WorkingData& work);

}  // namespace kv
