// The "Belastung" tab of the main menu: the load tree in the navigation area
// (four bold groups, each with the load cases switched on as leaves) and the
// page of the selected node in the page area. The pages edit the dead,
// live, wind and snow inputs and the load-case switches of the roof in
// place, and show the values the load generators use: the snow values of
// the derived record, the wind zone values taken by the generator's
// function (model -> loads -> [input pages]). An event of
// a page comes back to Handle_Load_Tab_Event, which changes the roof; the
// menu then rebuilds the sheet.
#pragma once
#include <filesystem>
#include <vector>

#include "calculation/derived_inputs.h"
#include "host/host.h"
#include "loads/wind_load_cases.h"
#include "loads/wind_table_set.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// Tree nodes 1..18 in display order.
enum LoadNode {
  NODE_DEAD = 1, NODE_UNIT_WEIGHT, NODE_SKIN, NODE_LINING_1, NODE_LINING_2, NODE_LINING_3,
  NODE_LIVE = 7, NODE_MAN, NODE_COLLAR,
  NODE_WIND = 10, NODE_WIND_LEFT, NODE_WIND_RIGHT, NODE_WIND_GABLE,
  NODE_SNOW = 14, NODE_SNOW_FULL, NODE_DRIFT_LEFT, NODE_DRIFT_RIGHT, NODE_DRIFT,
  N_LOAD_NODES = 18,
};

// Event ids of the tab's items.
enum LoadTabId {
  LOAD_TREE = 2000,                // 2000 + node: the tree's entries
  DL_DEAD_WEIGHT = 2100, DL_SKIN, DL_LININGS,
  DL_UNIT_AUTO = 2110, DL_UNIT_WEIGHT,
  DL_LIBRARY = 2120, DL_SKETCH,
  DL_LAYER = 2130,                 // 2130 + 3 * layer + (0 active, 1 text, 2 value)
  LL_MAN = 2200, LL_COLLAR, LL_MAN_STANDARD, LL_MAN_LOAD, LL_MAN_SKETCH, LL_CATEGORY,
  LL_COLLAR_LOAD, LL_FREE_START, LL_FREE_END,
  WL_LEFT = 2300, WL_RIGHT, WL_GABLE, WL_ZONE, WL_TERRAIN, WL_QB_AUTO, WL_ALTITUDE_AUTO,
  WL_QB_EFF_AUTO, WL_QH_AUTO, WL_QB, WL_ALTITUDE, WL_ALTITUDE_FACTOR, WL_QB_EFF, WL_H, WL_WIDTH,
  WL_LENGTH, WL_QH, WL_TOOL, WL_INFO, WL_ROOF_SIZES,
  WL_CASE = 2350,                  // 2350 + sub-case
  SL_ZONE = 2400, SL_ALTITUDE, SL_SK_AUTO, SL_SK, SL_MODEL, SL_FULL, SL_DRIFT, SL_DRIFT_LEFT,
  SL_DRIFT_RIGHT, SL_SHAPE_LEFT, SL_SHAPE_RIGHT, SL_TOOL, SL_INFO,
  LOAD_LAST = 2999,
};

// What the tab keeps between drawings: the selected node and the wind zone
// values of the roof as calculated (taken when the page is prepared).
struct LoadTabView {
  int node = NODE_DEAD;            // current_load_node, 1..18; kept while the program runs
  WindLoadValues wind_values;      // every direction's values, for the wind direction pages
};

// The rules applied whenever the tab is drawn: a node outside 1..21 falls
// back to 1, and the wind pages get the zone values of each direction,
// switched on or not, taken by the wind generator's function from the roof
// as calculated (`derived`) and the tables of the standard; a direction
// whose table is missing has none. Cannot fail.
void Prepare_Load_Tab(const WindTableChoice& wind, const DerivedInputs& derived, LoadTabView& view);

// Whether tree node `node` is shown for this roof (groups always).
bool Load_Node_Shown(const RoofSystem& roof, int node);

// Appends the tree and the page's items to the main menu's sheet: `roof` the
// inputs as shown, `derived` their derived record (the snow pages print its
// snow values).
void Add_Load_Tab_Items(const RoofSystem& roof, const DerivedInputs& derived, const LoadTabView& view,
                        std::vector<SheetItem>& items);

// What an event of the tab asks of the menu.
enum class LoadTabResult {
  NotMine,            // not an event of this tab
  Done,               // taken; the menu redraws
  StartWindSnowTool,  // the wind-and-snow program is to be started
};

// What the tab changes: the roof, its view record, and the roof-load library file.
struct LoadTabContext {
  RoofSystem& roof;
  LoadTabView& view;
  std::filesystem::path library_file;
};

// Acts on an event of the tab with the values of `sheet`.
LoadTabResult Handle_Load_Tab_Event(LoadTabContext& ctx, Host& host, const Sheet& sheet, int event);

}  // namespace kv
