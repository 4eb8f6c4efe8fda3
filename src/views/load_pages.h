// The pages of the load tab (load_tab.h), one file per subject: dead loads
// with the layer editor (load_dead_pages), man and collar live loads
// (load_live_pages), wind (load_wind_pages) and snow (load_snow_pages),
// with the small item builders they share.
#pragma once
#include <string>
#include <vector>

#include "host/host.h"
#include "host/sheet.h"
#include "views/load_tab.h"

namespace kv {

SheetItem Page_Check(int id, const std::string& label, int value, int x, int y, int w = 400);
SheetItem Page_Button(int id, const std::string& label, const std::string& tooltip, int x, int y, int w = 220);
// A value the page shows, in `format` with `unit`.
SheetItem Page_Value(const std::string& label, double value, const char* format, const char* unit,
                     int x, int y, int w = 64);
// The value of a check box item as 0/1; `fallback` when missing.
int Item_Flag(const Sheet& sheet, int id, int fallback);

// The pages of the load tab draw `roof`, the inputs as shown; values the
// generators take from the roof as calculated come from `derived`.
void Add_Dead_Page(const RoofSystem& roof, const DerivedInputs& derived, int node, std::vector<SheetItem>& items);
// Returns true when the event was a dead-load page's.
bool Handle_Dead_Event(LoadTabContext& ctx, Host& host, const Sheet& sheet, int event);

void Add_Live_Page(const RoofSystem& roof, const DerivedInputs& derived, int node, std::vector<SheetItem>& items);
bool Handle_Live_Event(RoofSystem& roof, const Sheet& sheet, int event);

// The wind pages; a direction page shows that direction's entry of `values`.
void Add_Wind_Page(const RoofSystem& roof, const WindLoadValues& values, int node,
                   std::vector<SheetItem>& items);
// `node` is the page shown (the sub-case switches belong to its direction).
LoadTabResult Handle_Wind_Event(RoofSystem& roof, Host& host, const Sheet& sheet, int event, int node);

// The snow pages: `roof` as shown, the values of the snow cases from `derived`.
void Add_Snow_Page(const RoofSystem& roof, const DerivedInputs& derived, int node, std::vector<SheetItem>& items);
LoadTabResult Handle_Snow_Event(RoofSystem& roof, Host& host, const Sheet& sheet, int event);

}  // namespace kv
