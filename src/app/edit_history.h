// Undo and redo of the user's edits. Every event that changes an input (a
// field, a choice, a picture strip, a table row, a library load, a dialog
// confirmed, a "take over" button) is one step: the main menu takes the
// inputs before the event (Begin_Edit) and, when the event changed them,
// keeps those as the step (End_Edit). Undo puts the inputs of the last step
// back and keeps the present ones for redo; a new edit clears redo. The
// steps live for the component that is open; opening a component starts
// with none.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/print_options.h"
#include "model/roof_system.h"

namespace kv {

struct ProgramState;

// The inputs an edit can change, as undo restores them.
struct EditedInputs {
  RoofSystem roof;
  ActionTable actions;
  CheckSettings checks;
  PrintOptions print;
  std::string nad_name;  // the national-annex set in use
};

// Steps kept for undo; the oldest goes beyond this.
constexpr std::size_t kUndoSteps = 200;

struct EditHistory {
  std::vector<EditedInputs> undo;  // the inputs before each edit, the last edit last
  std::vector<EditedInputs> redo;  // the inputs an undo replaced, the last undo last
};

// The inputs before an event, and their stored form to tell a change by:
// as typed, and as a page edits them (the typed values with the geometry
// as calculated, Roof_For_Editing). An event whose inputs afterwards equal
// either changed nothing (a page event that only navigates takes the
// calculated geometry over, and that is no edit).
struct EditStep {
  EditedInputs before;
  std::string fingerprint;
  std::string editing_fingerprint;
};

[[nodiscard]] EditStep Begin_Edit(ProgramState& state);
// Keeps the step when the inputs now differ from `step.before`. Returns
// true when it kept one.
[[nodiscard]] bool End_Edit(ProgramState& state, EditStep step);

// Puts the inputs of the last step back (redo: of the last undo). Returns
// false, changing nothing, when there is none.
[[nodiscard]] bool Undo_Edit(ProgramState& state, Host& host);
[[nodiscard]] bool Redo_Edit(ProgramState& state, Host& host);

void Clear_Edit_History(EditHistory& history);

}  // namespace kv
