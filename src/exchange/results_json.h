// The results export: one JSON document with the roof input, the derived
// geometry, the action table, the load cases, and per node and element the
// frame, the loads, the results of every load case and the envelopes of
// every action, for post-processing and regression checks. It reads the
// calculation (the roof and actions as calculated) and does no mechanics (model -> frame -> loads
// -> solution -> envelopes -> [export]). The format is described in
// docs/RESULTS_JSON.md.
#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "calculation/calculation.h"
#include "model/project_data.h"

namespace kv {

constexpr int RESULTS_JSON_VERSION = 1;

// The whole document. After a failed calculation "results_invalid" is true
// and the reactions, results and extremes are null. `office` is the
// office's name and address printed with the project data. Cannot fail.
nlohmann::json Results_Json(const Calculation& calc, const std::string& component_id,
                            const OfficeData& office = {});

// Writes Results_Json to `path` atomically, pure ASCII (other characters as
// \u escapes), so that the file is valid UTF-8 JSON. Returns true, or false with
// the cause in `error` (an existing file then stays as it was).
[[nodiscard]] bool Write_Results_Json(const Calculation& calc, const std::string& component_id,
                                      const std::filesystem::path& path,
                                      std::string* error = nullptr, const OfficeData& office = {});

}  // namespace kv
