// The result views of a designed purlin: its load cases with their results,
// the extremes of its actions, the utilisations of its checks, the extreme
// support reactions and the bearing-pressure rows.
//
// The load-case view has one button per action with load cases; the chosen
// action's load cases are entries that open: an open case shows, per shown
// direction, its loads and reactions and its diagrams of w, M and V. The
// extremes view lists the actions as entries that open to their envelopes.
// The switches "vertikal" and "horizontal" choose the directions shown.
#pragma once
#include <optional>
#include <vector>

#include "calculation/calculation.h"
#include "host/sheet.h"
#include "purlins/purlin_results.h"

namespace kv {

// What the purlin views show; kept across recalculations and purlins.
struct PurlinViewState {
  int action = -1;        // action whose load cases are listed (-1: the first with cases)
  int open_case = -1;     // index of the opened load case, -1 none
  int open_action = -1;   // action kind whose extremes are open, -1 none
  bool vertical = true;   // "vertikal" shown
  bool horizontal = true; // "horizontal" shown
};

// Event ids of the purlin views (within the result viewer's ids).
constexpr int PURLIN_VIEW_ACTION = 33000;      // the action buttons (radio group)
constexpr int PURLIN_VIEW_VERTICAL = 33010;    // switch "vertikal"
constexpr int PURLIN_VIEW_HORIZONTAL = 33011;  // switch "horizontal"
constexpr int PURLIN_VIEW_CASE = 33100;        // + load-case index (< 800)
constexpr int PURLIN_VIEW_EXTREMES = 33900;    // + action kind
constexpr int PURLIN_VIEW_LAST = 33999;

// Appends view `view` (0..4) of purlin result `r` to the page, ids of the
// items that take no events from `first_id`.
void Add_Purlin_Result_View(const Calculation& calc, const PurlinResult& r, const PurlinViewState& s, int view,
                            int page_width, int first_id, std::vector<SheetItem>& items);

// Acts on an event of the purlin views. Returns true when taken.
bool Handle_Purlin_View_Event(PurlinViewState& s, const PurlinResult* r, const Sheet& sheet, int event);

// The action whose load cases view 0 lists: the chosen one when it has
// cases, otherwise the first that has; nothing when none has.
[[nodiscard]] std::optional<int> Listed_Purlin_Action(const PurlinResult& r, const PurlinViewState& s);

}  // namespace kv
