// The first page of the results tab: "Zusammenstellung der Nachweise", the
// rows of the verification summary (member, utilisation, governing check
// with its location, combination, verdict) as the document's closing
// chapter prints them.
#pragma once
#include <vector>

#include "calculation/calculation.h"
#include "host/sheet.h"

namespace kv {

// Appends the page's heading and table (ids from `first_id` on) for a page
// area `page_width` pixels wide. Cannot fail.
void Add_Summary_Page(const Calculation& calc, int page_width, int first_id, std::vector<SheetItem>& items);

}  // namespace kv
