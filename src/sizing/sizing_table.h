// The result of the section search as a table: for the terminal (`--design`)
// and as JSON (`--design --json FILE`).
#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "sizing/section_search.h"

namespace kv {

// "Sparren 8/20, Kehlbalken 8/16, C24 (S10), e = 0.70 m, Pfetten A 16/24"
std::string Candidate_Text(const RoofSystem& roof, const SizingCandidate& c);

// The table: one line per row, the current choice marked "*", then the
// current choice's own line when it is not among the rows.
void Write_Sizing_Table(std::ostream& out, const RoofSystem& roof, const SizingResult& r);

// The same as JSON: {"by_cost", "candidates", "passing", "rows": [...], "current": {...}}.
nlohmann::json Sizing_Json(const RoofSystem& roof, const SizingResult& r);

// The line the document prints after row `row` was taken over: catalogue,
// options and the runner-up.
std::string Sizing_Note_Text(const RoofSystem& roof, const SizingResult& r, std::size_t row,
                             const std::string& catalogue_file, const SizingOptions& o);

// The roof with row `row` taken over and the note that says so (a copy;
// `roof` stays as it is). Requires row < r.rows.size().
RoofSystem Roof_Taken_Over(const RoofSystem& roof, const SizingResult& r, std::size_t row,
                           const std::string& catalogue_file, const SizingOptions& o);

}  // namespace kv
