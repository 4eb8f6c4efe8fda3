// The check results in the results export: per element the utilisation of
// every point in the ultimate limit states ("uls_util": main, special, fire),
// the serviceability checks ("sls_util": checks 1, 2, 3) and overall
// ("overall_util"), each array null when its check did not run; and a list
// "members" with the maxima ("max_util", indexed as the members' array of
// maxima) and the governing points of every check. Reads the calculation; does no mechanics:
// ... -> envelopes -> checks -> [export].
#pragma once
#include <nlohmann/json.hpp>

#include "calculation/calculation.h"

namespace kv {

// Adds the keys above to `doc`, whose "elements" array was written in
// element order. After a failed calculation every check value is null and
// "members" is an empty list. Cannot fail.
void Add_Check_Results_Json(nlohmann::json& doc, const Calculation& calc);

}  // namespace kv
