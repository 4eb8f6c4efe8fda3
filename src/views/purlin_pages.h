// The purlin pages of the system tab: "Pfette A", "Pfette B", ... (one per
// support, at most 20) edit the purlin record of that position: action,
// material and section, unit weight and extra load, the static system along
// the purlin with the dialogs "Einzellängen" and "effektive Lagerflächen".
// A purlin record belongs to its position by index only, so the page names
// the support the record stands under now.
#pragma once
#include <vector>

#include "host/host.h"
#include "host/sheet.h"
#include "model/roof_system.h"

namespace kv {

// Page number of purlin i in the system tab's tree.
constexpr int PURLIN_PAGE_FIRST = 6;
// Event ids of the purlin page.
constexpr int PURLIN_PAGE_ID_FIRST = 40000, PURLIN_PAGE_ID_LAST = 40099;

// Appends the page of purlin `index` (0 for 'A'), showing the record as
// its material rules give (a family the position does not offer is shown as softwood C24, a grade beyond the list as the first).
void Add_Purlin_Page(const RoofSystem& roof, int index, std::vector<SheetItem>& items);

// Acts on an event of the page of purlin `index`; returns true when it was the page's.
[[nodiscard]] bool Handle_Purlin_Page_Event(RoofSystem& roof, int index, Host& host, const Sheet& sheet, int event);

// The dialogs: edit `count` values of the array in place; true when confirmed.
bool Edit_Span_Lengths(int count, std::array<double, N_PURLIN_SPANS>& lengths, Host& host);
bool Edit_Bearing_Areas(int count, std::array<double, N_PURLIN_SUPPORTS>& areas, int index, Host& host);

}  // namespace kv
