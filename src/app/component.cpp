// Component file and options defaults file (see component.h).
#include "app/component.h"

#include "calculation/calculation.h"
#include "model/nachweise_section.h"
#include "model/print_props_section.h"
#include "host/text_file.h"
#include "model/actions.h"
#include "model/dead_load_file.h"
#include "model/live_load_file.h"
#include "model/purlin_section.h"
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

// The sections read by this program; every other section is carried over.
const std::vector<std::string_view> kOwnedSections = {
    "#SYSTEM", "#EIGENGEWICHT", "#NUTZLASTEN", "#WINDLASTEN", "#SCHNEELASTEN",
    "#EINWIRKUNGEN", "#NACHWEISE", "#PRINTPROPS", "ACTIV_NADNAME", "#PFETTEN"};

// Writes the carried sections that begin with `keyword`.
void Write_Carried(std::string& out, const RoofSystem& roof, std::string_view keyword) {
  for (const CarriedSection& s : roof.carried_sections)
    if (s.Starts_With(keyword)) Write_Carried_Section(out, s);
}

// Writes the carried sections that have no place of their own in the order.
void Write_Foreign(std::string& out, const RoofSystem& roof) {
  for (const CarriedSection& s : roof.carried_sections)
    if (!s.Starts_With("#PRINTPROPS")) Write_Carried_Section(out, s);
}

void Report_Damage(ProgramState& state, Host& host, const std::string& path,
                   const std::vector<SectionDamage>& damage) {
  state.component_damaged = 1;
  std::vector<std::string> lines = {"Die Datei " + path + " ist beschädigt.",
                                    "Lesen abgebrochen bei (Abschnitt, erster unlesbarer Wert):"};
  for (std::string& l : Describe_Damage(damage)) lines.push_back("  " + l);
  lines.push_back("Die übrigen Werte dieser Abschnitte bleiben auf ihren Voreinstellungen.");
  lines.push_back("Die Datei wird nur durch \"speichern\" überschrieben.");
  host.Show_Message({"Bauteildatei beschädigt", lines});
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
  Read_PrintProps(file, state.print);
  Read_Activ_Nadname(file, state.nad.component_name);  // made active by the start-up
  Read_Purlins(file, state.roof.purlins);
  state.roof.carried_sections = Collect_Carried_Sections(file.text, kOwnedSections);
}

void Write_Component_Sections(std::string& out, const ProgramState& state) {
  // Same order as Read_Component_Sections; unknown sections follow.
  Write_System(out, state.roof);
  Write_Eigengewicht(out, state.roof.dead_loads);
  Write_Nutzlasten(out, state.roof.live_loads);
  Write_Windlasten(out, state.roof.wind);
  Write_Schneelasten(out, state.roof.snow);
  Write_Einwirkungen(out, state.actions);
  Write_Nachweise(out, state.checks);
  Write_PrintProps(out, state.print);
  Write_Activ_Nadname(out, state.nad);
  Write_Purlins(out, state.roof.purlins);
  Write_Foreign(out, state.roof);
}

int Load_Component(ProgramState& state, Host& host) {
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
    if (!file.damage.empty()) Report_Damage(state, host, path.string(), file.damage);
    read = 1;
    break;
  }
  Validate_System(state.roof);
  return read;
}

void Update_Derived_Inputs(ProgramState& state) {
  Validate_System(state.roof);  // the clamps apply to what is saved
  Refresh_Derived_Inputs(state.roof, state.actions, state.checks, state.nad);
}

int Save_Component(ProgramState& state, Host& host, int confirm) {
  const auto path = Component_Path(state, ".INP");
  if (state.component_unreadable) {
    Report_Save_Failure(host, path.string(), "Die Datei war beim Start nicht lesbar.");
    return 0;
  }
  Update_Derived_Inputs(state);
  std::string text;
  Write_Component_Sections(text, state);
  std::string error;
  if (!Write_Text_File(path, text, &error)) {
    Report_Save_Failure(host, path.string(), error);
    return 0;
  }
  state.component_damaged = 0;  // the user's save replaces the damaged file
  if (confirm) host.Show_Message({"", {"Der aktuelle Datenzustand wurde gesichert."}});
  return 1;
}

int Save_Component_On_Exit(ProgramState& state, Host& host) {
  if (!state.component_damaged) return Save_Component(state, host, 0);
  Report_Save_Failure(host, Component_Path(state, ".INP").string(),
                      "Die Datei war beim Start beschädigt; nur \"speichern\" überschreibt sie.");
  return 0;
}

int Load_Options_Defaults(ProgramState& state) {
  SectionFile file;
  if (Read_Text_File(Options_Defaults_Path(state), file.text) != FileStatus::Ok) return 0;
  return Read_PrintProps(file, state.print);
}

int Save_Options_Defaults(const ProgramState& state, Host& host) {
  std::string text;
  Write_PrintProps(text, state.print);
  // Atomic: a failed write leaves the previous defaults intact, and the
  // confirmation follows only a write that happened.
  if (!Write_Text_File(Options_Defaults_Path(state), text, nullptr)) return 0;
  host.Show_Message({"", {"Die aktuell festgelegten Optionen", "wurden schreibtischglobal gespeichert.",
                          "Sie werden bei jedem neu unter ZEB", "eingerichteten KV-TOLP2-Bauteil",
                          "als Voreinstellung übernommen."}});
  return 1;
}

std::filesystem::path Options_Defaults_Path(const ProgramState& state) {
  return state.dirs.dram / "KV-TOLP2.DEF";
}

}  // namespace kv
