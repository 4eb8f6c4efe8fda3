// The "purlins" part of the results export: one object per purlin that is
// not ignored, with its status, static system, stiffness, load cases per
// direction (loads, reactions, results at every sample) and the maximum
// utilisation of every check. Format in docs/RESULTS_JSON.md.
#pragma once
#include <nlohmann/json.hpp>

#include "calculation/calculation.h"

namespace kv {

// The names of the checks in "max_util", indexed by PurlinCheckIndex.
const char* Purlin_Check_Key(int check);

// Adds "purlins" to `doc`. Cannot fail.
void Add_Purlins_Json(nlohmann::json& doc, const Calculation& calc);

}  // namespace kv
