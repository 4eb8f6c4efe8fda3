// The "System" tab of the main menu: the page tree in the navigation area
// and the selected page ("System", "Geometrie", "Zwischenlager",
// "Material", "Einkerbungen") in the page area. The pages are sheet items
// appended to the main menu's sheet; an event of one of them comes back to
// Handle_System_Tab_Event, which changes the roof, runs Validate_System and
// asks for the redraw that shows the change.
#pragma once
#include <string>
#include <vector>

#include "host/host.h"
#include "model/input_clamps.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// Page numbers of the tree; purlin pages are 6, 7, ...
constexpr int PAGE_GEOMETRY = 1, PAGE_SUPPORTS = 2, PAGE_MATERIAL = 3, PAGE_NOTCHES = 4, PAGE_SYSTEM = 5;

// Event ids of the tab's items.
enum SystemTabId {
  SYS_TREE = 200,            // 200 + page number: the tree's entries
  SYS_ROOF_TYPE = 310, SYS_STANDARD, SYS_NAD, SYS_DESIGN,  // SYS_DESIGN: "Bemessen" (the app runs it)
  GEO_SPAN_LEFT = 320, GEO_SPAN_RIGHT, GEO_PITCH_LEFT, GEO_PITCH_RIGHT, GEO_OVERHANG_LEFT,
  GEO_OVERHANG_RIGHT, GEO_SPACING, GEO_COLLAR_DEPTH,
  GEO_EAVES_LEFT = 330, GEO_EAVES_RIGHT, GEO_RIDGE, GEO_COLLAR_LEFT, GEO_COLLAR_RIGHT,
  SUP_DRAWING = 340,
  MAT_FAMILY = 350, MAT_GRADE, MAT_BEECH, MAT_SECTION = 353,  // 353 + 2 * member (+1 for b)
  NOTCH_FIRST = 360,         // 360 + support index
  SYS_LAST = 399,
};

// What the tab changes: the roof, the national-annex store and its page.
struct SystemTabContext {
  RoofSystem& roof;
  NadStore& nad;
  int& page;
};

// The page actually shown: a page number outside 1 .. 5 + supports falls back to 1.
int Shown_System_Page(const RoofSystem& roof, int page);

// The lowest point of the "System" page's own items; the project block
// follows below it.
int System_Page_Bottom(const RoofSystem& roof, const std::string& nad_name);

// Appends the tree and the page's items to the main menu's sheet. `roof` is
// the roof as shown (typed values, derived geometry); `clamps` says which
// typed values the calculation uses otherwise, shown beside their fields.
void Add_System_Tab_Items(const RoofSystem& roof, const std::vector<InputClamp>& clamps, const std::string& nad_name, int page,
                          std::vector<SheetItem>& items);

// Acts on an event of the tab with the values of `sheet`. Returns true when
// the event was the tab's (the menu then redraws), false otherwise.
[[nodiscard]] bool Handle_System_Tab_Event(SystemTabContext& ctx, Host& host, const Sheet& sheet, int event);

// The support dialog for field k of `segment`: a new support in the field
// (`is_new`) or the one at the field's start. Returns true when the fields
// changed, false when they stay as they were (cancelled, no type chosen, a
// field too short or a segment full).
[[nodiscard]] bool Edit_Support_Dialog(Segment& segment, int k, bool is_new, Host& host);

}  // namespace kv
