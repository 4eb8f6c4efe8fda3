// Undo and redo of edits at the program's level: the steps a scripted run of
// the main menu keeps, the bound on their number, and a navigation that is
// no edit.
#include <gtest/gtest.h>

#include "app/edit_history.h"
#include "app/program_state.h"
#include "host/headless_host.h"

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

}  // namespace
}  // namespace kv
