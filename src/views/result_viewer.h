// The "Ergebnisse" tab: a tree of result nodes (the summary of the
// verifications, the actions with their load cases, the four check nodes,
// the designed purlins) and the page of the selected node in the view
// chosen in the main menu's result list; with nothing selected the summary. With
// failed results only the error page shows. Load cases are re-created by
// every calculation, so a selected load case is kept by its number and
// found again only when that number still carries the same name.
#pragma once
#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "host/sheet.h"
#include "model/action_table.h"
#include "views/purlin_result_views.h"

namespace kv {

enum ResultNodeKind { NODE_NONE = 0, NODE_ACTION, NODE_LOAD_CASE, NODE_CHECK, NODE_PURLIN };
enum ViewListKind { LIST_NONE = 0, LIST_LOAD_CASE = 1, LIST_ACTION = 2, LIST_PURLIN = 3 };

struct ResultViewerState {
  int node = NODE_NONE;
  int index = -1;                 // action index, load-case number, CheckPanel or purlin index
  std::string load_case_name;     // name of the selected load case (checked after a recalculation)
  int result_view = 0;            // entry of the result list
  int view_list_kind = LIST_NONE; // which entries the list holds
  bool cases_open = true;         // "Lastfallergebnisse"
  bool checks_open = true;        // "Nachweisergebnisse"
  PurlinViewState purlin;         // what the purlin views show
};

// Event ids of the tab.
constexpr int RESULT_FIRST = 30000, RESULT_LAST = 39999;

// The entries of the result list for a list kind.
std::vector<std::string> Result_List_Entries(int view_list_kind);

// Fills the main menu's result list (choices, value, active) for the tab.
void Fill_Result_List(const ResultViewerState& viewer, bool results_tab, SheetItem& list);

// Appends the tree and the page of the selected node. `actions` are the
// inputs (their open/close marks); `page_width` the page area's width.
void Add_Result_Viewer_Items(const Calculation& calc, const ActionTable& actions, const ResultViewerState& viewer,
                             int page_width, std::vector<SheetItem>& items);

// Acts on an event of the tab (tree, result list with `list_id`). Returns true when taken.
[[nodiscard]] bool Handle_Result_Viewer_Event(ResultViewerState& viewer, ActionTable& actions, const Calculation& calc,
                               const Sheet& sheet, int event, int list_id);

// After a calculation: keeps a selected load case when its number still
// carries its name, clears the selection otherwise; drops a purlin or check
// node that no longer exists.
void Reselect_After_Calculation(ResultViewerState& viewer, const Calculation& calc);

// Selects the node a bar of the utilisation strip stands for (member: the
// summary; purlin: its node).
void Select_Strip_Entry(ResultViewerState& viewer, int hit);

}  // namespace kv
