// The collar-beam joints sheet of the main menu (see connection_action.h).
#include "app/connection_action.h"

#include "app/main_menu.h"
#include "connections/connection_program.h"
#include "views/connection_sheet.h"

namespace kv {
namespace {

// Hands one joint over interactively with the switches as the sheet shows them.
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

}  // namespace kv
