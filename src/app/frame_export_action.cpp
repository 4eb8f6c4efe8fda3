// Export to the frame programs (see frame_export_action.h).
#include "app/frame_export_action.h"

#include "design/check_refresh.h"
#include "exchange/frame_export.h"
#include "host/text_file.h"
#include "app/main_menu.h"
#include "views/export_sheets.h"

namespace kv {

namespace {

// The 3D frame program cannot compute a roof whose rafters do not touch.
void Warn_Split_System(const RoofSystem& roof, Host& host, int target) {
  // Both conditions are needed: with a collar beam the rafters stay joined even when the ridge is
  // apart, so only a roof with neither connection falls into separate parts.
  if (target == EXPORT_RIMO && !Has_Collar_Beam(roof) && roof.ridge_joint == RIDGE_APART)
    host.Show_Message({"",
                       {"Beachten Sie bitte, dass KV-RIMO keine Systeme berechnen kann,",
                        "die in mehrere unabhängige Teile zerfallen. Löschen Sie einen",
                        "der beiden Sparren, bevor Sie den KV-RIMO-Rechenlauf starten."}});
}

}  // namespace

// Every refusal comes before the write, so a refused export leaves an existing file as it was. The
// data come from state.calc, not from the inputs as typed, so a caller must calculate first or the
// file holds the previous state.
bool Export_Frame_Data(ProgramState& state, Host& host, int target, bool warn_split) {
  // An unknown target, such as the 0 of a cancelled choice, returns without a message; the
  // failures further down each show one.
  if (target != EXPORT_RIMO && target != EXPORT_TESK) return false;
  const Calculation& calc = state.calc;
  if (calc.results_invalid) {
    host.Show_Message({"", {"Bitte beseitigen Sie zunächst den Fehler!"}});
    return false;
  }
  const char* name = Export_Target_Name(target);
  const TargetVersion version = Target_Version_State(state.dirs.exec, target);
  if (version == TargetVersion::TooOld) {
    host.Show_Message({"", Target_Version_Refusal(target)});
    return false;
  }
  const std::string nad_name = Nad_Active_Name(state.nad);
  const FrameExport in{calc.roof, calc.actions, calc.checks, calc.work, nad_name,
                       Active_Crack_Rule(calc.roof, state.nad)};
  // The target does not enter the path: exports for either program go to the same file of the
  // component.
  const auto file = Component_Path(state, ".GRB");
  std::string error;
  if (!Write_Text_File(file, Frame_Export_Text(in, target), &error)) {
    host.Show_Message({"Dateieröffnungsfehler",
                       {"Die gewünschte Datei kann nicht erzeugt werden!", file.string(), error}});
    return false;
  }
  // Shown only after the write has succeeded, because the text says that the file was written.
  if (version == TargetVersion::NotInstalled)
    host.Show_Message({"Information",
                       {std::string("Das Programm ") + name + " wurde nicht gefunden.",
                        "Die Exportdatei " + file.string() + " wurde trotzdem geschrieben."}});
  if (warn_split) Warn_Split_System(calc.roof, host, target);
  return true;
}

bool Export_Frame_Menu(ProgramState& state, Host& host) {
  const int target = Choose_Export_Target(host, state.screen_width, state.screen_height);
  if (target == 0) return false;
  // Runs after the choice, so cancelling costs no calculation. A failed run is not tested here;
  // Export_Frame_Data refuses it through results_invalid.
  Ensure_Results(state, host);
  // Passes false for warn_split, since the warning follows below and would otherwise appear twice.
  if (!Export_Frame_Data(state, host, target, false)) return false;
  Show_Export_Information(host, target, state.screen_width, state.screen_height);
  Warn_Split_System(state.calc.roof, host, target);  // after the information, as a last word
  return true;
}

}  // namespace kv
