// The main menu: one full-window sheet with the tabs "System", "Belastung",
// "Nachweise", "Ergebnisse" and six buttons, run as an event loop over the
// host's sheet runner until "Ende" or a resize.
#pragma once
#include "app/program_state.h"
#include "host/host.h"

namespace kv {

// Event codes of the main menu.
enum MainMenuEvent {
  EV_NONE = 0,
  EV_SAVE = 1,          // "speichern"
  EV_PRINT = 2,         // "drucken"
  EV_HELP = 3,          // "Hilfe"
  EV_END = 4,           // "Ende"
  EV_CONNECTION = 5,    // "Kehlbalkenanschluss"
  EV_EXPORT = 6,        // "exportieren"
  EV_UNDO = 7,          // "rückgängig" (Ctrl+Z)
  EV_REDO = 8,          // "wiederholen" (Ctrl+Y, Ctrl+Shift+Z)
  EV_REDRAW = 20,       // a page asks for a redraw
  EV_NAV_AREA = 101,
  EV_PAGE_AREA = 102,
  EV_RESULT_LIST = 103, // result selection list of the result viewer
  EV_TAB_SYSTEM = 10001,
  EV_TAB_LOADS = 10002,
  EV_TAB_CHECKS = 10003,
  EV_TAB_RESULTS = 10004,
};

// Result of one main-menu run.
struct MenuResult {
  int ended = 0;      // "Ende" was chosen (the program ends)
  int exit_code = 0;  // 0 when "Ende" saved and wrote the document; else non-zero
};

// The main menu as a sheet description (tabs, buttons, areas).
Sheet Build_Main_Menu_Sheet(const ProgramState& state);

// Runs the menu until "Ende" or a resize (redraw_requested).
MenuResult Run_Main_Menu(ProgramState& state, Host& host);

// The calculation of "Ende" and --batch: none for a component file that
// could not be read or was damaged (returns false, the results invalid and
// why). Returns true when it calculated.
[[nodiscard]] bool Calculate_For_Exit(ProgramState& state, Host& host);

// "Ende": save without confirmation, calculate, write the document.
// Returns true when saved and written, false when the save or the document
// failed. `document` (when given) receives the document text as written
// (see Write_Print_List).
[[nodiscard]] bool Finish_Component(ProgramState& state, Host& host, std::string* document = nullptr);

// Runs the calculation unless the results tab shows (it calculated when it
// was opened and no input can change while it shows).
void Ensure_Results(ProgramState& state, Host& host);

// The host's close button: asks "Abbruch der Bearbeitung" / "ohne vorherige
// Sicherung?"; returns 0x8000 (close, nothing saved) on yes, 0 on no.
int On_Close(Host& host);

// The host's size callback: stores the size, asks for a rebuild and makes
// the running sheet return. Returns 0.
int On_Resize(ProgramState& state, Host& host, int width, int height);

// Registers On_Close and On_Resize with the host.
void Register_Host_Callbacks(ProgramState& state, Host& host);

}  // namespace kv
