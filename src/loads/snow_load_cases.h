// The snow generator: the load cases of the snow action S from the ground
// snow load, the shape coefficients of the pitches and the building model,
// per rafter as vertical loads per metre of rafter length (a load per
// horizontal metre times f = L_h / L, the cosine of the pitch). It runs
// last of the generators (model -> loads -> solution).
//
// Load cases, each when its switch is on: "Schnee voll" (with the snow
// overhanging the eaves as point loads at the overhang tips),
// "Schneeverwehung" for the building models 1 to 3 (drift against the
// adjoining houses with mu_2), "Verwehung links" and "Verwehung rechts"
// (half the load on one side) for a free-standing gable roof.
#pragma once
#include <vector>

#include "analysis/working_data.h"
#include "loads/snow_load_values.h"
#include "loads/wind_snow_load_plan.h"
#include "model/roof_system.h"

namespace kv {

// The snow load cases of the roof with its present s_k (the caller runs
// Update_Snow_Load first), in creation order, their loads from the roof's
// snow values (Snow_Load_Values). Cannot fail.
std::vector<PlannedLoadCase> Plan_Snow_Load_Cases(const RoofSystem& roof);

// The generator: creates the snow load cases with their loads on the frame,
// with s_k as it stands (the caller runs Update_Snow_Load first). Returns
// true, or false when a load could not be placed (see Apply_Load_Plan).
[[nodiscard]] bool Create_Snow_Load_Pictures(const RoofSystem& roof, WorkingData& work);

}  // namespace kv
