// The calculation pipeline: Calculate_Results rebuilds everything from the
// roof input in a fixed order of steps (refresh of settings and factors,
// frame model, load cases, solution, member results, envelopes, checks,
// purlins). The first failing step ends the run and sets results_invalid.
#pragma once
#include "app/program_state.h"

namespace kv {

// Runs the whole calculation. Returns 1 and clears results_invalid when
// every step succeeded; returns 0 and sets results_invalid otherwise.
int Calculate_Results(ProgramState& state);

// Frees the working data of the last run. Cannot fail.
void Free_All_Working_Data(WorkingData& work);

}  // namespace kv
