// The result viewer: tree, result list, pages and events (see result_viewer.h).
#include "views/result_viewer.h"

#include <algorithm>

#include "calculation/failure_reason.h"
#include "views/purlin_result_views.h"
#include "views/result_drawings.h"
#include "views/result_panels.h"
#include "views/sheet_items.h"
#include "views/summary_page.h"

namespace kv {
namespace {

// Builds the results tab and acts on its events. For display, Add_Result_Viewer_Items appends the
// tree and then the page that the state's node and index stand for; with invalid results an error
// page replaces both. For input, Handle_Result_Viewer_Event turns an id back into an action,
// check, purlin or load case by subtracting its base, and Select then updates node, index and view
// together. The state holds numbers and a name instead of pointers, so Reselect_After_Calculation
// has to run after a new calculation to drop a selection that no longer exists.
enum ResultId {
  RES_CASES_HEADING = RESULT_FIRST + 1, RES_CHECKS_HEADING = RESULT_FIRST + 2,
  RES_SUMMARY = RESULT_FIRST + 3,     // "Zusammenstellung" (of the verifications), the first page
  // Ten ids lie between this base and RES_CHECK, so N_ACTIONS must not exceed 10, or an action's
  // id would be taken for a check's.
  RES_ACTION = RESULT_FIRST + 10,     // + action index
  RES_CHECK = RESULT_FIRST + 20,      // + CheckPanel
  RES_PURLIN = RESULT_FIRST + 40,     // + purlin index
  // The range ends before RES_PAGE and so has room for 4000 ids; the tree uses the first 999 of
  // them.
  RES_LOAD_CASE = RESULT_FIRST + 1000, // + load-case index
  RES_PAGE = RESULT_FIRST + 5000,     // items of the page
};

// Indexed by CheckPanel, so the order must match that enum.
const char* const kCheckNodes[] = {"Tragfähigkeit", "Brandschutz", "Durchbiegung", "Zusammenfassung"};

// The tree, the page and the reselection all ask this function, so a check node that is hidden in
// the tree cannot show its page either.
bool Check_Node_Shown(const Calculation& calc, int panel) {
  if (panel == PANEL_FIRE) return calc.checks.fire_check && calc.checks.fire_status == FIRE_OK;
  if (panel == PANEL_SLS) return calc.roof.switches[SW_SLS_SITUATIONS] > 0;
  return true;
}

// The result points into the calculation's own list and is valid only as long as that list stays
// unchanged. It is null when another kind of node is selected or when number and name do not both
// match.
const LoadCase* Selected_Case(const Calculation& calc, const ResultViewerState& v) {
  if (v.node != NODE_LOAD_CASE) return nullptr;
  for (const LoadCase& lc : calc.work.load_cases)
    if (lc.number == v.index && lc.name == v.load_case_name) return &lc;
  return nullptr;
}

// Collects the rows of the tree from top to bottom; y is the position of the next row, so the
// order of the Add calls is the order on the screen.
struct Tree {
  std::vector<SheetItem>& items;
  int y = 8;
  void Add(ItemKind kind, int id, const std::string& text, int level, bool selected) {
    SheetItem it;
    it.id = id;
    it.kind = kind;
    it.text = text;
    it.level = level;
    it.selected = selected;
    it.area = NAV_AREA;
    // The indent is taken off the width, so rows of every level end at the same right edge: level
    // 2 has x = 36 and w = 148, level 0 has x = 8 and w = 176, and both end at 184.
    it.x = 8 + 14 * level; it.y = y; it.w = 176 - 14 * level; it.h = 22;
    items.push_back(it);
    y += 24;
  }
};

std::string Mark(bool open) { return open ? "▾ " : "▸ "; }

void Add_Tree(const Calculation& calc, const ActionTable& actions, const ResultViewerState& v,
              std::vector<SheetItem>& items) {
  Tree t{items};
  t.Add(ItemKind::TreeLeaf, RES_SUMMARY, "Zusammenstellung", 0, v.node == NODE_NONE);
  t.Add(ItemKind::TreeGroup, 0, "Sparren", 0, false);
  t.Add(ItemKind::TreeLeaf, RES_CASES_HEADING, Mark(v.cases_open) + "Lastfallergebnisse", 0, false);
  if (v.cases_open)
    for (int a = 0; a < N_ACTIONS; ++a) {
      // Actions without load cases get no node, which matches the test for their page.
      if (calc.actions.action[static_cast<std::size_t>(a)].load_case_count <= 0) continue;
      // The open mark is read from the input table that the event handler changes, while names and
      // counts come from the calculation.
      const bool open = actions.action[static_cast<std::size_t>(a)].expanded != 0;
      t.Add(ItemKind::TreeLeaf, RES_ACTION + a, Mark(open) + calc.actions.action[static_cast<std::size_t>(a)].name, 1,
            v.node == NODE_ACTION && v.index == a);
      if (!open) continue;
      // The id is built from the position k in the whole list, not from a count within the action,
      // so the handler can use it directly as an index. The limit of 999 keeps the ids within
      // their range.
      for (std::size_t k = 0; k < calc.work.load_cases.size() && k < 999; ++k) {
        const LoadCase& lc = calc.work.load_cases[k];
        if (lc.action != a) continue;
        t.Add(ItemKind::TreeLeaf, RES_LOAD_CASE + static_cast<int>(k), lc.name, 2,
              v.node == NODE_LOAD_CASE && v.index == lc.number && v.load_case_name == lc.name);
      }
    }
  t.Add(ItemKind::TreeLeaf, RES_CHECKS_HEADING, Mark(v.checks_open) + "Nachweisergebnisse", 0, false);
  if (v.checks_open)
    for (int p = 0; p < 4; ++p)
      if (Check_Node_Shown(calc, p))
        t.Add(ItemKind::TreeLeaf, RES_CHECK + p, kCheckNodes[p], 1, v.node == NODE_CHECK && v.index == p);
  if (calc.purlins.position_count <= 0) return;
  t.Add(ItemKind::TreeGroup, 0, "Pfetten", 0, false);
  for (const PurlinResult& r : calc.purlins.purlins)
    t.Add(ItemKind::TreeLeaf, RES_PURLIN + r.index, std::string("Pfette ") + Purlin_Letter(r.index), 1,
          v.node == NODE_PURLIN && v.index == r.index);
}

void Add_Heading(const std::string& text, std::vector<SheetItem>& items) {
  items.push_back(Page_Text(text, 16, 8, 700));
  // The heading takes the first id of the page, so the items below it start at RES_PAGE + 1.
  items.back().id = RES_PAGE;
}

void Add_Load_Case_Page(const Calculation& calc, const LoadCase& lc, int view, int pw, std::vector<SheetItem>& items) {
  Add_Heading("Lastfall: " + lc.name, items);
  // The drawings expect an index, so load cases must be numbered from 1 in list order: number 3
  // gives index 2.
  const int k = lc.number - 1;
  const WorkingData& work = calc.work;
  int id = RES_PAGE + 1;
  if (view == 0) {
    items.push_back(Load_Picture_Drawing(work, k, Page_Frame(pw, 0.04, 0.55, 0.15, 0.50), id++));
    items.push_back(Deformation_Drawing(work, k, Page_Frame(pw, 0.04, 0.55, 0.60, 0.90), id++));
    items.push_back(Reaction_Box(work, k, static_cast<int>(0.60 * pw), 80, id++));
  } else if (view == 1) {
    // Moments and shear share the upper row and normal forces lie below on the left. On a page
    // 1000 pixels wide the first frame runs from x = 40 to 480 and, with fractions of 534, from
    // about y = 53 to 240.
    items.push_back(Force_Diagram_Drawing(work, k, DIAGRAM_M, Page_Frame(pw, 0.04, 0.48, 0.10, 0.45), id++));
    items.push_back(Force_Diagram_Drawing(work, k, DIAGRAM_V, Page_Frame(pw, 0.52, 0.96, 0.10, 0.45), id++));
    items.push_back(Force_Diagram_Drawing(work, k, DIAGRAM_N, Page_Frame(pw, 0.04, 0.48, 0.55, 0.90), id++));
  } else {
    int x = 16;
    for (int m = 0; m < N_MEMBERS; ++m) {
      if (!Member_Is_Present(calc.roof, m)) continue;
      items.push_back(Force_Table_Box(work, k, m, Member_Name(calc.roof, m), x, 40, id++));
      // The step is taken only for members that exist, so the tables stand side by side without a
      // hole.
      x += 256;
    }
  }
}

void Add_Action_Page(const Calculation& calc, int a, int view, int pw, std::vector<SheetItem>& items) {
  const Action& act = calc.actions.action[static_cast<std::size_t>(a)];
  Add_Heading("Einwirkung: " + std::string(act.name) +
                  (a == ACTION_G ? "  (Summe der Eigengewichtslasten)" : "  (Darstellung der Extremalen)"),
              items);
  int id = RES_PAGE + 1;
  if (view == 0) {
    items.push_back(Load_Picture_Drawing(calc.work, -1, Page_Frame(pw, 0.04, 0.45, 0.15, 0.45), id++));
    items.push_back(Envelope_Drawing(calc.work, a, DIAGRAM_W, Page_Frame(pw, 0.04, 0.55, 0.50, 0.90), id++));
    items.push_back(Extreme_Reaction_Box(calc.work, a, static_cast<int>(0.60 * pw), 80, id++));
  } else {
    items.push_back(Envelope_Drawing(calc.work, a, DIAGRAM_M, Page_Frame(pw, 0.04, 0.48, 0.10, 0.45), id++));
    items.push_back(Envelope_Drawing(calc.work, a, DIAGRAM_V, Page_Frame(pw, 0.52, 0.96, 0.10, 0.45), id++));
    items.push_back(Envelope_Drawing(calc.work, a, DIAGRAM_N, Page_Frame(pw, 0.04, 0.48, 0.55, 0.90), id++));
  }
}

void Add_Error_Page(const Calculation& calc, std::vector<SheetItem>& items) {
  SheetItem it;
  it.id = RES_PAGE;
  it.kind = ItemKind::Drawing;
  it.text = "Fehler bei der Berechnung";
  it.area = PAGE_AREA;
  it.x = 16; it.y = 16; it.w = 700; it.h = 96;
  it.shapes.push_back(Text_Shape(8, 24, "Fehler bei der Berechnung", -1, "#c62828"));
  it.shapes.push_back(Text_Shape(8, 48, kNoResultsHeadline, -1, "#c62828"));
  // The reason gets a line of its own only when the calculation supplied one.
  if (!calc.failure.empty()) it.shapes.push_back(Text_Shape(8, 72, calc.failure, -1, "#c62828"));
  items.push_back(it);
}

// Check nodes and the summary have no list of views and give LIST_NONE, which Select takes as a
// sign to leave the list alone.
int List_Kind_Of(int node) {
  return node == NODE_LOAD_CASE ? LIST_LOAD_CASE : node == NODE_ACTION ? LIST_ACTION
                                                 : node == NODE_PURLIN ? LIST_PURLIN : LIST_NONE;
}

// Selecting a node refills the list only when its kind changes; an action
// shows at most view 1.
void Select(ResultViewerState& v, int node, int index) {
  // This must come before node and index are overwritten, since it compares them with the new
  // choice. Another purlin closes the open case; choosing the same one again keeps it.
  if (node == NODE_PURLIN && (v.node != NODE_PURLIN || v.index != index)) v.purlin.open_case = -1;
  v.node = node;
  v.index = index;
  const int kind = List_Kind_Of(node);
  // With LIST_NONE the old list and view are kept, so going from the third load-case view to a
  // check and back returns to that third view.
  if (kind != LIST_NONE && kind != v.view_list_kind) {
    v.view_list_kind = kind;
    // The new list may be shorter: view 4 of a purlin becomes 2 for a load case, which has three
    // entries, and 1 for an action, which has two.
    v.result_view = std::min(v.result_view, static_cast<int>(Result_List_Entries(kind).size()) - 1);
  }
  if (node == NODE_ACTION) v.result_view = std::min(v.result_view, 1);
}

}  // namespace

std::vector<std::string> Result_List_Entries(int view_list_kind) {
  switch (view_list_kind) {
    case LIST_LOAD_CASE:
      return {"System, Verformungen + Lagerreaktionen", "Schnittgrößen grafisch", "Schnittgrößen tabellarisch"};
    case LIST_ACTION: return {"extrem. Verformungen + Lagerreaktionen", "extremale Schnittgrößen grafisch"};
    case LIST_PURLIN:
      return {"Lastfallergebnisse", "Extremale der Einwirkungen", "Ausnutzungsgrade der Nachweise",
              "extremale Lagerreaktionen", "Nachweis der Lagerpressung"};
    default: return {};
  }
}

void Fill_Result_List(const ResultViewerState& viewer, bool results_tab, SheetItem& list) {
  list.text = "Ansicht";
  list.choices = Result_List_Entries(viewer.view_list_kind);
  list.value = std::to_string(std::max(0, viewer.result_view));
  // The list can still hold entries from an earlier node, so a filled list is not enough: on check
  // nodes and the summary it is inactive.
  list.active = results_tab && !list.choices.empty() && viewer.node != NODE_CHECK && viewer.node != NODE_NONE;
}

void Add_Result_Viewer_Items(const Calculation& calc, const ActionTable& actions, const ResultViewerState& v,
                             int page_width, std::vector<SheetItem>& items) {
  // This returns before the tree is built, so nothing can be selected while the results are
  // invalid.
  if (calc.results_invalid) {
    Add_Error_Page(calc, items);
    return;
  }
  Add_Tree(calc, actions, v, items);
  const int view = std::max(0, v.result_view);
  switch (v.node) {
    case NODE_LOAD_CASE:
      // The view is limited once more for each kind of node, so a stored view that is too large
      // shows the last one. If the load case is not found, the tree stands without a page.
      if (const LoadCase* lc = Selected_Case(calc, v)) Add_Load_Case_Page(calc, *lc, std::min(view, 2), page_width, items);
      break;
    case NODE_ACTION:
      if (v.index >= 0 && v.index < N_ACTIONS && calc.actions.action[static_cast<std::size_t>(v.index)].load_case_count > 0)
        Add_Action_Page(calc, v.index, std::min(view, 1), page_width, items);
      break;
    case NODE_CHECK:
      if (v.index >= 0 && v.index < 4 && Check_Node_Shown(calc, v.index))
        Add_Check_Panel(calc, v.index, page_width, RES_PAGE, items);
      break;
    case NODE_PURLIN:
      if (const PurlinResult* r = Find_Purlin_Result(calc.purlins, v.index)) {
        Add_Heading(std::string("Pfette ") + Purlin_Letter(r->index), items);
        Add_Purlin_Result_View(calc, *r, v.purlin, std::min(view, 4), page_width, RES_PAGE + 1, items);
      }
      break;
    default: Add_Summary_Page(calc, page_width, RES_PAGE, items); break;
  }
}

bool Handle_Result_Viewer_Event(ResultViewerState& v, ActionTable& actions, const Calculation& calc, const Sheet& sheet,
                               int event, int list_id) {
  // The list is tested before the range check, so its id need not lie within the range of the tab.
  if (event == list_id) {
    const int count = static_cast<int>(Result_List_Entries(v.view_list_kind).size());
    // The upper limit is held at 0 for an empty list, because std::clamp requires that it is not
    // below the lower one.
    v.result_view = std::clamp(Item_Index(sheet, list_id, v.result_view), 0, std::max(0, count - 1));
    if (v.node == NODE_ACTION) v.result_view = std::min(v.result_view, 1);
    return true;
  }
  if (event < RESULT_FIRST || event > RESULT_LAST) return false;
  // The purlin views see the event before the tree does, and they get a null result unless a
  // purlin is selected and found.
  if (Handle_Purlin_View_Event(v.purlin, v.node == NODE_PURLIN ? Find_Purlin_Result(calc.purlins, v.index) : nullptr,
                               sheet, event))
    return true;
  if (event == RES_SUMMARY) Select(v, NODE_NONE, -1);
  else if (event == RES_CASES_HEADING) v.cases_open = !v.cases_open;
  else if (event == RES_CHECKS_HEADING) v.checks_open = !v.checks_open;
  else if (event >= RES_ACTION && event < RES_ACTION + N_ACTIONS) {
    // One click on an action both opens or closes its branch and selects it, and the open mark is
    // written to the input table. Event 30012, for example, toggles and selects action 2.
    int& expanded = actions.action[static_cast<std::size_t>(event - RES_ACTION)].expanded;
    expanded = expanded ? 0 : 1;
    Select(v, NODE_ACTION, event - RES_ACTION);
  } else if (event >= RES_CHECK && event < RES_CHECK + 4) {
    Select(v, NODE_CHECK, event - RES_CHECK);
  } else if (event >= RES_PURLIN && event < RES_PURLIN + N_PURLINS) {
    Select(v, NODE_PURLIN, event - RES_PURLIN);
  } else if (event >= RES_LOAD_CASE && event < RES_PAGE) {
    const std::size_t k = static_cast<std::size_t>(event - RES_LOAD_CASE);
    // Ids in this range without a load case leave the selection as it is. The summary's button id
    // 34990, for example, gives k = 3990.
    if (k < calc.work.load_cases.size()) {
      Select(v, NODE_LOAD_CASE, calc.work.load_cases[k].number);
      // Select does not set the name, so it has to be stored here; otherwise Selected_Case would
      // not find the load case just chosen.
      v.load_case_name = calc.work.load_cases[k].name;
    }
  }
  // Any id within the tab's range counts as taken, even if no branch above matched it.
  return true;
}

void Reselect_After_Calculation(ResultViewerState& v, const Calculation& calc) {
  if (calc.results_invalid) return;  // only the error page shows; the selection waits for valid results
  bool keep = true;
  if (v.node == NODE_LOAD_CASE) keep = Selected_Case(calc, v) != nullptr;
  else if (v.node == NODE_PURLIN) keep = Find_Purlin_Result(calc.purlins, v.index) != nullptr;
  else if (v.node == NODE_ACTION)
    keep = v.index >= 0 && v.index < N_ACTIONS && calc.actions.action[static_cast<std::size_t>(v.index)].load_case_count > 0;
  else if (v.node == NODE_CHECK) keep = Check_Node_Shown(calc, v.index);
  if (!keep) {
    // Falling back to NODE_NONE shows the summary page. The list kind and the view stay, so the
    // next load case or action opens in the view used last, within its limits.
    v.node = NODE_NONE;
    v.index = -1;
    v.load_case_name.clear();
  }
}

void Select_Strip_Entry(ResultViewerState& v, int hit) {
  // Hits from 100 on stand for purlins, so 102 selects purlin 2. Lower hits lead to the check node
  // "Zusammenfassung", not to the first page "Zusammenstellung".
  if (hit >= 100) Select(v, NODE_PURLIN, hit - 100);
  else Select(v, NODE_CHECK, PANEL_SUMMARY);
}

}  // namespace kv
