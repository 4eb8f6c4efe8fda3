// The collar-beam joints sheet of the main menu (see connection_action.h).
#include "app/connection_action.h"

#include "app/main_menu.h"
#include <array>
#include <optional>

#include "connections/connection_program.h"
#include "connections/joint_layout_section.h"
#include "views/connection_sheet.h"
#include "views/joint_layout_sheet.h"

namespace kv {
namespace {

// The layouts of both joints stored with the component.
std::array<std::optional<JointLayout>, 2> Stored_Layouts(const RoofSystem& roof) {
  std::array<std::optional<JointLayout>, 2> out;
  for (const CarriedSection& section : roof.carried_sections)
    if (section.Starts_With("#KBANSCHLUSS")) {
      bool damaged = false;  // a damaged line is replaced by what the user chooses now
      out[0] = Read_Joint_Layout(section.text, 1, damaged);
      out[1] = Read_Joint_Layout(section.text, 2, damaged);
    }
  return out;
}

// Stores the layout the user chose for a joint: the component's
// "#KBANSCHLUSS" section, written with the component and carried over.
void Store_Layout(RoofSystem& roof, int joint, const JointLayout& layout) {
  auto layouts = Stored_Layouts(roof);
  layouts[static_cast<std::size_t>(joint - 1)] = layout;
  std::erase_if(roof.carried_sections, [](const CarriedSection& s) { return s.Starts_With("#KBANSCHLUSS"); });
  roof.carried_sections.push_back({Joint_Layout_Section(layouts[0], layouts[1])});
}

// The joint's page: the stored layout or else the proposal to start from;
// OK stores the chosen layout. Returns false when the user cancelled.
bool Choose_Layout(ProgramState& state, Host& host, const ConnectionJob& job, int joint) {
  JointInput input;
  std::string error;
  if (!Read_Joint_Exchange(Connection_Exchange_Text(job, joint, 1), input, error)) {
    host.Show_Message({"Kehlbalkenanschluss", {"Der Anschluss kann nicht bemessen werden:", error}});
    return false;
  }
  JointLayout layout;
  if (const auto stored = Stored_Layouts(state.roof)[static_cast<std::size_t>(joint - 1)]) layout = *stored;
  else if (const auto proposal = Propose_Layout(input, layout.kind, layout.double_collar)) layout = *proposal;
  if (!Run_Joint_Layout_Sheet(host, input, joint, layout, state.screen_width, state.screen_height)) return false;
  Store_Layout(state.roof, joint, layout);
  // The calculation's copy of the roof hands the new layout over.
  state.calc.roof.carried_sections = state.roof.carried_sections;
  return true;
}

// Opens the joint's page with the switches as the sheet shows them and
// hands the joint over interactively with the layout chosen there.
void Run_Joint(ProgramState& state, Host& host, const JointSwitches& switches, int joint) {
  Calculation& calc = state.calc;
  // The calculation's copy of the switches follows the sheet: the joint
  // the user just switched on is the one handed over.
  calc.checks.connection_left = switches.left;
  calc.checks.connection_right = switches.right;
  const std::string nad_name = Nad_Active_Name(state.nad);
  const ConnectionJob job{calc.roof,         calc.checks,           calc.work,
                          calc.results.connection, calc.connection_table, nad_name,
                          calc.results_invalid};
  if (!calc.results_invalid && Has_Collar_Beam(calc.roof) && !Choose_Layout(state, host, job, joint)) return;
  const ConnectionContext ctx{state.dirs.exec, state.dirs.component, state.component_id, host,
                              state.connection_session};
  // A failure has been told to the user by the hand-off itself.
  static_cast<void>(Run_Connection_Program(job, ctx, joint, 1, calc.connection_results));
}

}  // namespace

void Edit_Connection_Settings(ProgramState& state, Host& host) {
  if (!Has_Collar_Beam(state.roof)) {
    host.Show_Message({"", {"Es ist aktuell kein Kehlbalken definiert!"}});
    return;
  }
  if (state.calc.results_invalid) {
    host.Show_Message({"", {"Bitte beseitigen Sie zunächst den aufgetretenen Fehler!"}});
    return;
  }
  JointSwitches switches{state.checks.connection_left, state.checks.connection_right};
  bool calculated = false;
  JointSwitches* shown = &switches;
  const auto run = [&](int joint) {
    if (!calculated) {
      // The inputs with the sheet's switches, so the calculation's own
      // hand-off of switched-on joints sees them too.
      state.checks.connection_left = shown->left;
      state.checks.connection_right = shown->right;
      Ensure_Results(state, host);  // results_invalid is checked by the hand-off
      calculated = true;
    }
    Run_Joint(state, host, *shown, joint);
  };
  static_cast<void>(Run_Connection_Sheet(host, switches, state.screen_width, state.screen_height, run));
  // OK keeps the edited switches; cancel has put back those at opening.
  state.checks.connection_left = switches.left;
  state.checks.connection_right = switches.right;
}

void Edit_Joint_From_Summary(ProgramState& state, Host& host, int joint) {
  const JointSwitches switches{state.checks.connection_left, state.checks.connection_right};
  const bool on = joint == 1 ? switches.left : switches.right;
  if (!on || state.calc.results_invalid || !Has_Collar_Beam(state.roof)) {
    Edit_Connection_Settings(state, host);
    return;
  }
  Ensure_Results(state, host);
  Run_Joint(state, host, switches, joint);
}

}  // namespace kv
