// Export to the frame programs (see frame_export_action.h).
#include "app/frame_export_action.h"

#include "design/check_refresh.h"
#include "exchange/frame_export.h"
#include "host/text_file.h"

namespace kv {

int Export_Frame_Data(ProgramState& state, Host& host, int target) {
  if (target != EXPORT_RIMO && target != EXPORT_TESK) return 0;
  const Calculation& calc = state.calc;
  if (calc.results_invalid) {
    host.Show_Message({"", {"Bitte beseitigen Sie zunächst den Fehler!"}});
    return 0;
  }
  const char* name = Export_Target_Name(target);
  const int version = Target_Version_State(state.dirs.exec, target);
  if (version == 0) {
    host.Show_Message({"", Target_Version_Refusal(target)});
    return 0;
  }
  const std::string nad_name = Nad_Active_Name(state.nad);
  const FrameExport in{calc.roof, calc.actions, calc.checks, calc.work, nad_name,
                       Active_Crack_Rule(calc.roof, state.nad)};
  const auto file = Component_Path(state, ".GRB");
  std::string error;
  if (!Write_Text_File(file, Frame_Export_Text(in, target), &error)) {
    host.Show_Message({"Dateieröffnungsfehler",
                       {"Die gewünschte Datei kann nicht erzeugt werden!", file.string(), error}});
    return 0;
  }
  if (version < 0)
    host.Show_Message({"Information",
                       {std::string("Das Programm ") + name + " wurde nicht gefunden.",
                        "Die Exportdatei " + file.string() + " wurde trotzdem geschrieben."}});
  if (target == EXPORT_RIMO && !Has_Collar_Beam(calc.roof) && calc.roof.ridge_joint == 0)
    host.Show_Message({"",
                       {"Beachten Sie bitte, dass KV-RIMO keine Systeme berechnen kann,",
                        "die in mehrere unabhängige Teile zerfallen. Löschen Sie einen",
                        "der beiden Sparren, bevor Sie den KV-RIMO-Rechenlauf starten."}});
  return 1;
}

}  // namespace kv
