// Undo and redo of edits at the program's level: the steps a scripted run of
// the main menu keeps, the bound on their number, and a navigation that is
// no edit.
#include <gtest/gtest.h>

#include "../installed_data.h"
#include "app/edit_history.h"
#include "app/main_menu.h"
#include "app/program_state.h"
#include "host/headless_host.h"
#include "menu_support.h"
#include "views/system_tab.h"

namespace kv {
namespace {

TEST(EditHistory, StepsComeBackInOrderUpToTheBoundAndRedoEndsWithANewEdit) {
  ProgramState state;
  HeadlessHost host;
  // 250 edits of the left span: edit n types n/100 m.
  const int edits = 250;
  for (int n = 1; n <= edits; ++n) {
    EditStep step = Begin_Edit(state);
    state.roof.span_left = n / 100.0;
    ASSERT_TRUE(End_Edit(state, std::move(step)));
  }
  EditStep unchanged = Begin_Edit(state);
  EXPECT_FALSE(End_Edit(state, std::move(unchanged))) << "an event that changed nothing is no step";
  // Each undo gives back the value typed one edit earlier, kUndoSteps times.
  std::size_t undone = 0;
  while (Undo_Edit(state, host)) {
    ++undone;
    ASSERT_DOUBLE_EQ(state.roof.span_left, (edits - static_cast<int>(undone)) / 100.0);
  }
  EXPECT_GE(undone, 100u);
  EXPECT_EQ(undone, kUndoSteps);
  ASSERT_TRUE(Redo_Edit(state, host));
  EXPECT_DOUBLE_EQ(state.roof.span_left, (edits - static_cast<int>(kUndoSteps) + 1) / 100.0);
  EditStep step = Begin_Edit(state);
  state.roof.span_left = 9.99;
  ASSERT_TRUE(End_Edit(state, std::move(step)));
  EXPECT_FALSE(Redo_Edit(state, host)) << "a new edit leaves nothing to redo";
  ASSERT_TRUE(Undo_Edit(state, host));
  EXPECT_DOUBLE_EQ(state.roof.span_left, (edits - static_cast<int>(kUndoSteps) + 1) / 100.0);
}

// The utilisation of every member.
std::vector<double> Utilisations(const Calculation& c) {
  std::vector<double> out;
  for (const auto& m : c.results.members) out.insert(out.end(), m.max_util.begin(), m.max_util.end());
  return out;
}

TEST(EditHistory, TheMainMenuUndoesAndRedoesPageEditsAndRecalculates) {
  ProgramState s;
  kv_test::Use_Installed_Data(s);
  Set_System_Defaults(s.roof);
  const double pitch = s.roof.pitch_left;
  s.current_tab = 1;
  s.system_page = PAGE_GEOMETRY;
  HeadlessHost host;
  Register_Host_Callbacks(s, host);
  host.sheet_script = {{GEO_SPAN_LEFT, {{GEO_SPAN_LEFT, "6,25"}}},
                       {GEO_PITCH_LEFT, {{GEO_PITCH_LEFT, "40"}}},
                       {EV_UNDO, {}},
                       {EV_UNDO, {}},
                       {EV_REDO, {}},
                       kv_test::Resize()};
  EXPECT_EQ(Run_Main_Menu(s, host).ended, 0);
  EXPECT_EQ(s.roof.span_left, 6.25) << "the span typed again";
  EXPECT_EQ(s.roof.pitch_left, pitch) << "the pitch still undone";
  EXPECT_EQ(s.edits.undo.size(), 1u);
  EXPECT_EQ(s.edits.redo.size(), 1u);
  // The results are those of the same inputs calculated afresh.
  ProgramState fresh;
  kv_test::Use_Installed_Data(fresh);
  Set_System_Defaults(fresh.roof);
  fresh.roof.span_left = 6.25;
  ASSERT_TRUE(Calculate_Results(fresh)) << fresh.calc.failure;
  ASSERT_FALSE(Utilisations(fresh.calc).empty());
  EXPECT_EQ(Utilisations(s.calc), Utilisations(fresh.calc));
  EXPECT_FALSE(s.calc.results_invalid);
}

}  // namespace
}  // namespace kv
