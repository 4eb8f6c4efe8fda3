// The load pictures: the generators in their fixed order (dead loads, man
// and live loads, wind, snow) put their load cases onto the frame; before
// them, the load inputs that follow from other inputs (unit weight, layer
// sums, snow and velocity pressure) are brought up to date
// (model -> frame -> [loads] -> solution -> envelopes -> checks).
#pragma once
#include "analysis/working_data.h"
#include "host/logger.h"
#include "loads/wind_load_cases.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// The derived load inputs: the unit weight of the material, the layer sums
// of the dead loads, the snow values of the site, the velocity pressure and
// the three gable wind sub-cases marked as existing. Cannot fail.
void Update_Load_Inputs(RoofSystem& roof);

// Runs the generators on the frame in `work` (built from `roof`) and
// prepares the per-load-case arrays. Returns true; false when a wind
// coefficient table of a switched-on direction is missing (no wind load case
// is then created) or when a generator could not place a load on the frame
// (a field or overhang without its element). No load case at all is not a
// failure here. When `wind_values` is given, it gets the zone values the
// wind load cases were made with, per direction.
[[nodiscard]] bool Create_Load_Pictures(const RoofSystem& roof, const WindSnowBlock& wind_tables, const Logger& log,
                                        WorkingData& work, WindLoadValues* wind_values = nullptr);

}  // namespace kv
