// The load-case count of every action as the current inputs generate them,
// for the "#EINWIRKUNGEN" section of a save: the file's counts then describe
// the load cases of the inputs it holds, not those of the file read last.
#pragma once
#include "model/action_table.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// Builds the frame and runs the load generators of the (refreshed) inputs
// on scratch working data and writes the number of load cases of every
// action into `actions`; every count becomes 0 when the frame cannot be
// built. Changes nothing else. Cannot fail.
void Refresh_Load_Case_Counts(const RoofSystem& roof, const WindSnowBlock& wind_tables, ActionTable& actions);

}  // namespace kv
