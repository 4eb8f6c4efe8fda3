// The load tab: tree, preparation before drawing and the dispatch of the
// tab's events (see load_tab.h). The pages are in load_*_pages.cpp.
#include "views/load_tab.h"

#include <algorithm>

#include "loads/live_load.h"
#include "loads/load_pictures.h"
#include "loads/wind_table_set.h"
#include "views/load_pages.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Draws the load tree next to the page of the selected node and routes the tab's events to the
// handler of their load group. The node kept in the view links the two directions:
// Handle_Load_Tab_Event stores it when a tree entry is chosen, Prepare_Load_Tab brings it back
// into range, and Add_Load_Tab_Items picks the page from it. Page choice and event routing both
// compare against the first number of each group, so they rely on the ascending order of the node
// and event enums.
struct TreeNode {
  int node;
  bool group;
  const char* label;
};

constexpr TreeNode LOAD_TREE_NODES[] = {
    {NODE_DEAD, true, "ständige Lasten"},   {NODE_UNIT_WEIGHT, false, "Eigengewicht"},
    {NODE_SKIN, false, "Außenhaut"},        {NODE_LINING_1, false, "Innenausbau(1)"},
    {NODE_LINING_2, false, "Innenausbau(2)"}, {NODE_LINING_3, false, "Innenausbau(3)"},
    {NODE_LIVE, true, "Nutzlasten"},        {NODE_MAN, false, "Mannlasten"},
    {NODE_COLLAR, false, "auf Kehlbalken"}, {NODE_WIND, true, "Windlasten"},
    {NODE_WIND_LEFT, false, "Wind von links"}, {NODE_WIND_RIGHT, false, "Wind von rechts"},
    {NODE_WIND_GABLE, false, "Wind auf Giebel"}, {NODE_SNOW, true, "Schneelasten"},
    {NODE_SNOW_FULL, false, "Schnee voll"}, {NODE_DRIFT_LEFT, false, "Verwehung links"},
    {NODE_DRIFT_RIGHT, false, "Verwehung rechts"}, {NODE_DRIFT, false, "Schneeverwehung"},
};

void Add_Tree(const RoofSystem& roof, int selected, std::vector<SheetItem>& items) {
  int y = 8;
  for (const TreeNode& n : LOAD_TREE_NODES) {
    // A hidden entry takes no row, because y advances only after an entry has been added. If the
    // selected node is itself hidden, no entry is marked, but its page is still drawn.
    if (!Load_Node_Shown(roof, n.node)) continue;
    SheetItem it;
    it.id = LOAD_TREE + n.node;
    // Groups are drawn bold at the outer indentation and open their overview page.
    it.kind = n.group ? ItemKind::TreeGroup : ItemKind::TreeLeaf;
    it.text = n.label;
    it.level = n.group ? 0 : 1;
    it.selected = n.node == selected;
    it.area = NAV_AREA;
    it.x = 8 + 16 * it.level; it.y = y; it.w = 170; it.h = 22;
    items.push_back(it);
    y += 24;
  }
}

}  // namespace

bool Load_Node_Shown(const RoofSystem& roof, int node) {
  const auto& sw = roof.switches;
  const bool gable = !Is_Mono_Pitch(roof);
  // Type 0 offers the separate left and right drifts, and only on a roof that is not mono-pitch. A
  // type above 0 offers the single drift node instead, so nodes 16 and 17 never appear together
  // with 18.
  const int drift_type = sw[SW_DRIFT_TYPE];
  switch (node) {
    case NODE_UNIT_WEIGHT: return sw[SW_DEAD_WEIGHT] != 0;
    case NODE_SKIN: return sw[SW_OUTER_SKIN] != 0;
    case NODE_LINING_1: return sw[SW_LINING_1] != 0;
    case NODE_LINING_2: return sw[SW_LINING_2] != 0;
    case NODE_LINING_3: return sw[SW_LINING_3] != 0;
    case NODE_MAN: return sw[SW_MAN_LOAD] != 0;
    case NODE_COLLAR: return Has_Collar_Beam(roof) && sw[SW_COLLAR_LIVE_LOAD] != 0;
    case NODE_WIND_LEFT: return sw[SW_WIND_LEFT] != 0;
    case NODE_WIND_RIGHT: return sw[SW_WIND_RIGHT] != 0;
    case NODE_WIND_GABLE: return sw[SW_WIND_GABLE] != 0;
    case NODE_SNOW_FULL: return sw[SW_SNOW_FULL] != 0;
    case NODE_DRIFT_LEFT: return gable && drift_type == 0 && sw[SW_DRIFT_LEFT] != 0;
    case NODE_DRIFT_RIGHT: return gable && drift_type == 0 && sw[SW_DRIFT_RIGHT] != 0;
    case NODE_DRIFT: return drift_type > 0 && sw[SW_DRIFT] != 0;
    default: return true;  // the four groups
  }
}

void Prepare_Load_Tab(const WindTableChoice& wind, LoadTabView& view) {
  if (view.node < 1 || view.node > 21) view.node = NODE_DEAD;
  view.wind_block = wind.block;  // the tables the wind loads of the standard take
}

void Add_Load_Tab_Items(const RoofSystem& roof, const LoadTabView& view, std::vector<SheetItem>& items) {
  // A node outside 1..18 (only 19..21 survive the preparation) shows the first page.
  const int node = view.node >= 1 && view.node <= N_LOAD_NODES ? view.node : NODE_DEAD;
  Add_Tree(roof, node, items);
  if (node < NODE_LIVE) Add_Dead_Page(roof, node, items);
  else if (node < NODE_WIND) Add_Live_Page(roof, node, items);
  else if (node < NODE_SNOW) Add_Wind_Page(roof, view.wind_block, node, items);
  else Add_Snow_Page(roof, node, items);
}

LoadTabResult Handle_Load_Tab_Event(LoadTabContext& ctx, Host& host, const Sheet& sheet, int event) {
  if (event < LOAD_TREE || event > LOAD_LAST) return LoadTabResult::NotMine;
  // Tree ids run from 2000 to 2018 and the node is the offset, so 2011 selects node 11. The bare
  // base id 2000 would give 0, which max raises to 1.
  if (event - LOAD_TREE <= static_cast<int>(N_LOAD_NODES)) {
    ctx.view.node = std::max(event - LOAD_TREE, 1);
    return LoadTabResult::Done;
  }
  LoadTabResult result = LoadTabResult::Done;
  // The id blocks are tested in ascending order, so one upper bound per test is enough: 2310 fails
  // the first two and is taken as wind because it lies below 2400. The results of the dead and
  // live handlers are dropped, so their events end as Done, while wind and snow results are passed
  // on.
  if (event < LL_MAN) static_cast<void>(Handle_Dead_Event(ctx, host, sheet, event));
  else if (event < WL_LEFT) static_cast<void>(Handle_Live_Event(ctx.roof, sheet, event));
  else if (event < SL_ZONE) result = Handle_Wind_Event(ctx.roof, host, sheet, event, ctx.view.node);
  else result = Handle_Snow_Event(ctx.roof, host, sheet, event);
  return result;
}

}  // namespace kv
