// Undo and redo of the user's edits (see edit_history.h).
#include "app/edit_history.h"

#include <utility>

#include "app/component.h"
#include "app/program_state.h"

namespace kv {
namespace {

EditedInputs Inputs_Of(ProgramState& state) {
  return EditedInputs{state.roof, state.actions, state.checks, state.print, Nad_Active_Name(state.nad)};
}

// The inputs as a save would write them as typed (the set's name
// included): equal texts, equal inputs.
std::string Fingerprint_Of(ProgramState& state, const RoofSystem& roof) {
  static_cast<void>(Nad_Active_Name(state.nad));  // the set is activated before its name is written
  std::string out;
  Write_Component_Sections(out, InputsAsShown{roof, state.actions, state.checks}, state);
  return out;
}

// Makes `to` the inputs; the parameter set follows the standard and the set
// of `to` when either differs (a set that does not load has said so).
void Restore(ProgramState& state, Host& host, EditedInputs to) {
  const bool standard_changed = state.roof.design_standard != to.roof.design_standard;
  const bool set_changed = Nad_Active_Name(state.nad) != to.nad_name;
  state.roof = std::move(to.roof);
  state.actions = std::move(to.actions);
  state.checks = std::move(to.checks);
  state.print = std::move(to.print);
  if (!standard_changed && !set_changed) return;
  if (state.roof.design_standard == STANDARD_DIN) static_cast<void>(Nad_Load_Din_Wind_Tables(state.nad));
  else static_cast<void>(Nad_Set(state.nad, host, to.nad_name));
}

// Moves the last entry of `from` into the inputs, the present inputs onto `to`.
bool Step(ProgramState& state, Host& host, std::vector<EditedInputs>& from, std::vector<EditedInputs>& to) {
  if (from.empty()) return false;
  EditedInputs target = std::move(from.back());
  from.pop_back();
  to.push_back(Inputs_Of(state));
  Restore(state, host, std::move(target));
  return true;
}

}  // namespace

EditStep Begin_Edit(ProgramState& state) {
  EditStep step{Inputs_Of(state), Fingerprint_Of(state, state.roof), {}};
  step.editing_fingerprint = Fingerprint_Of(state, Roof_For_Editing(state.roof, state.derived));
  return step;
}

bool End_Edit(ProgramState& state, EditStep step) {
  const std::string now = Fingerprint_Of(state, state.roof);
  if (now == step.fingerprint || now == step.editing_fingerprint) return false;
  EditHistory& h = state.edits;
  h.undo.push_back(std::move(step.before));
  if (h.undo.size() > kUndoSteps) h.undo.erase(h.undo.begin());
  h.redo.clear();
  return true;
}

bool Undo_Edit(ProgramState& state, Host& host) { return Step(state, host, state.edits.undo, state.edits.redo); }

bool Redo_Edit(ProgramState& state, Host& host) { return Step(state, host, state.edits.redo, state.edits.undo); }

void Clear_Edit_History(EditHistory& history) {
  history.undo.clear();
  history.redo.clear();
}

}  // namespace kv
