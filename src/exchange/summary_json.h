// The verification summary in the results export: the rows of
// report/verification_summary.h as a JSON array, every value as the
// document's closing chapter prints it. Described in docs/RESULTS_JSON.md.
#pragma once
#include <nlohmann/json.hpp>

#include "calculation/calculation.h"

namespace kv {

// One object per summary row; an empty array after a failed calculation.
// Cannot fail.
nlohmann::json Summary_Json(const Calculation& calc);

}  // namespace kv
