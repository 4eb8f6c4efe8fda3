// The main menu's "Kehlbalkenanschluss": the sheet of the collar-beam
// joints (views/connection_sheet.h) with the interactive hand-off of one
// joint to the connection program.
#pragma once
#include "app/program_state.h"
#include "host/host.h"

namespace kv {

// Refuses with a message when the roof has no collar beam ("Es ist aktuell
// kein Kehlbalken definiert!") or the last calculation failed. Otherwise
// runs the sheet: its switches are the component's (kept on OK, put back
// on cancel); a run button calculates first (once per opening), opens the
// joint's layout page (views/joint_layout_sheet.h; OK stores the layout in
// the component's "#KBANSCHLUSS" section, cancel hands nothing over) and
// hands the joint over interactively, its result replacing the joint's
// last one.
void Edit_Connection_Settings(ProgramState& state, Host& host);

// The summary's button of joint 1 or 2: with the joint switched on and
// valid results, its layout page and the interactive hand-off (as the
// sheet's run button); otherwise the sheet of the joints.
void Edit_Joint_From_Summary(ProgramState& state, Host& host, int joint);

}  // namespace kv
