// The result views of a designed purlin: its load cases with their results,
// the extremes of its actions, the utilisations of its checks, the extreme
// support reactions and the bearing-pressure rows.
#pragma once
#include <vector>

#include "host/sheet.h"
#include "purlins/purlin_results.h"

namespace kv {

// Appends view `view` (0..4) of purlin result `r` to the page, ids from `first_id`.
void Add_Purlin_Result_View(const PurlinResult& r, const ActionTable& actions, int view, int page_width, int first_id,
                            std::vector<SheetItem>& items);

}  // namespace kv
