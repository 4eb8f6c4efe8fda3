// The calculation pipeline: Calculate_Results rebuilds everything from the
// roof input in a fixed order of steps (refresh of settings and factors,
// frame model, load cases, solution, member results, envelopes, checks,
// connection forces, purlins). The first failing step ends the run and sets
// results_invalid; the working data built so far stay until the next run.
#pragma once
#include "app/program_state.h"

namespace kv {

// Runs the whole calculation. Returns true and clears results_invalid when
// every step succeeded; returns false and sets results_invalid otherwise.
[[nodiscard]] bool Calculate_Results(ProgramState& state);

// Releases the working data of the last run, clears the fields' links to
// their elements and sets every action's load-case count to 0. Cannot fail.
void Free_All_Working_Data(ProgramState& state);

}  // namespace kv
