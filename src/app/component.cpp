// Component file and options defaults file (see component.h).
#include "app/component.h"

#include "model/nachweise_section.h"
#include "host/text_file.h"
#include "model/actions.h"
#include "model/dead_load_file.h"
#include "model/live_load_file.h"
#include "model/snow_section.h"
#include "model/wind_section.h"
#include "model/component_file.h"
#include "nad/nad_component.h"

namespace kv {
namespace {

void Report_Save_Failure(Host& host, const std::string& file, const std::string& error) {
  host.Show_Message({"Speichern fehlgeschlagen",
                     {"Die Datei " + file + " konnte nicht gesichert werden.", error,
                      "Die bisherige Datei bleibt unverändert."}});
}

}  // namespace

void Read_Component_Sections(SectionFile& file, ProgramState& state) {
  // In the file's order: "#SYSTEM", "#EIGENGEWICHT", "#NUTZLASTEN",
  // "#WINDLASTEN", "#SCHNEELASTEN", "#EINWIRKUNGEN", "#NACHWEISE",
  // "#PRINTPROPS", "ACTIV_NADNAME", "#PFETTEN". Each subsystem adds its
  // reader here as it arrives.
  Read_System(file, state.roof);
  Read_Eigengewicht(file, state.roof.dead_loads);
  Read_Nutzlasten(file, state.roof.live_loads);
  Read_Windlasten(file, state.roof.wind);
  Read_Schneelasten(file, state.roof.snow);
  Read_Einwirkungen(file, state.actions);
  Read_Nachweise(file, state.checks);
  Update_Sls_Situations(state.checks, state.roof);
  Read_Activ_Nadname(file, state.nad.component_name);  // made active by the start-up
}

void Write_Component_Sections(std::string& out, const ProgramState& state) {
  // Same order as Read_Component_Sections.
  Write_System(out, state.roof);
  Write_Eigengewicht(out, state.roof.dead_loads);
  Write_Nutzlasten(out, state.roof.live_loads);
  Write_Windlasten(out, state.roof.wind);
  Write_Schneelasten(out, state.roof.snow);
  Write_Einwirkungen(out, state.actions);
  Write_Nachweise(out, state.checks);
  Write_Activ_Nadname(out, state.nad);
}

bool Load_Component(ProgramState& state, Host& host) {
  SectionFile file;
  int read = 0;
  for (const char* suffix : {".INP", ".GRB"}) {
    const auto path = Component_Path(state, suffix);
    const FileStatus st = Read_Text_File(path, file.text);
    if (st == FileStatus::Missing) continue;
    if (st == FileStatus::Unreadable) {
      state.component_unreadable = 1;
      host.Show_Message({"Bauteildatei nicht lesbar",
                         {"Die Datei " + path.string() + " kann nicht gelesen werden.",
                          "Das Bauteil wird mit den Voreinstellungen bearbeitet;",
                          "die Datei wird in diesem Lauf nicht überschrieben."}});
      break;
    }
    Read_Component_Sections(file, state);
    read = 1;
    break;
  }
  Validate_System(state.roof);
  return read;
}

bool Save_Component(ProgramState& state, Host& host, int confirm) {
  const auto path = Component_Path(state, ".INP");
  if (state.component_unreadable) {
    Report_Save_Failure(host, path.string(), "Die Datei war beim Start nicht lesbar.");
    return false;
  }
  Validate_System(state.roof);  // the clamps apply to what is saved
  std::string text;
  Write_Component_Sections(text, state);
  std::string error;
  if (!Write_Text_File(path, text, &error)) {
    Report_Save_Failure(host, path.string(), error);
    return false;
  }
  if (confirm) host.Show_Message({"", {"Der aktuelle Datenzustand wurde gesichert."}});
  return true;
}

bool Load_Options_Defaults(ProgramState& state) {
  SectionFile file;
  if (Read_Text_File(state.dirs.dram / "KV-TOLP2.DEF", file.text) != FileStatus::Ok) return false;
  // "#PRINTPROPS" is read here once the print options exist.
  return true;
}

bool Save_Options_Defaults(ProgramState& state, Host& host) {
  const auto path = state.dirs.dram / "KV-TOLP2.DEF";
  std::string text;
  // "#PRINTPROPS" is written here once the print options exist.
  std::string error;
  if (!Write_Text_File(path, text, &error)) {
    Report_Save_Failure(host, path.string(), error);
    return false;
  }
  host.Show_Message({"",
                     {"Die aktuell festgelegten Optionen", "wurden schreibtischglobal gespeichert.",
                      "Sie werden bei jedem neu unter ZEB", "eingerichteten KV-TOLP2-Bauteil",
                      "als Voreinstellung übernommen."}});
  return true;
}

}  // namespace kv
