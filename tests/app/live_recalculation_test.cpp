// Live recalculation of the main menu: the results after an edit on a tab
// are those of the inputs the redrawn page shows, including the rules the
// load tab applies when it is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/main_menu.h"
#include "app/program_state.h"
#include "host/headless_host.h"
#include "menu_support.h"
#include "views/load_tab.h"

using namespace kv;
using kv_test::Resize;

namespace {

bool Has_Load_Case(const Calculation& calc, const std::string& name) {
  return std::any_of(calc.work.load_cases.begin(), calc.work.load_cases.end(),
                     [&](const LoadCase& lc) { return lc.name == name; });
}

}  // namespace

// Unticking "Eigengewicht der tragenden Konstruktion" is undone by the page;
// the calculation run after the click must carry the self weight as well,
// so the utilisation strip never shows a roof without it.
TEST(LiveRecalculation, SelfWeightSwitchedOffOnTheLoadTabStaysInTheResults) {
  ProgramState state;
  kv_test::Use_Installed_Data(state);
  Set_System_Defaults(state.roof);
  Validate_System(state.roof);
  state.current_tab = 2;
  state.load_tab.node = NODE_DEAD;
  HeadlessHost host;
  Register_Host_Callbacks(state, host);
  host.sheet_script = {{DL_DEAD_WEIGHT, {{DL_DEAD_WEIGHT, "0"}}}, Resize()};
  const MenuResult r = Run_Main_Menu(state, host);
  EXPECT_EQ(r.ended, 0);
  EXPECT_TRUE(host.refused_edits.empty());
  EXPECT_EQ(state.shown.roof.switches[SW_DEAD_WEIGHT], 1) << "the page shows the switch back on";
  ASSERT_FALSE(state.calc.results_invalid) << state.calc.failure;
  EXPECT_TRUE(Has_Load_Case(state.calc, "Eigengewicht")) << "the live results include the self weight";
}
