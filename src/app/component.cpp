// Component file and options defaults file (see component.h).
#include "app/component.h"

#include "calculation/calculation.h"
#include "calculation/load_case_counts.h"
#include "model/nachweise_section.h"
#include "model/print_props_section.h"
#include "model/project_data.h"
#include "host/text_file.h"
#include "model/actions.h"
#include "model/dead_load_file.h"
#include "model/live_load_file.h"
#include "model/purlin_section.h"
#include "model/sizing_note.h"
#include "model/snow_section.h"
#include "model/wind_section.h"
#include "model/component_file.h"
#include "nad/nad_component.h"

#include <algorithm>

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
    "#EINWIRKUNGEN", "#NACHWEISE", "#PRINTPROPS", "ACTIV_NADNAME", "#PFETTEN", "#BEMESSUNG", "#PROJEKT"};

// Writes the carried sections that have no place of their own in the order.
void Write_Foreign(std::string& out, const RoofSystem& roof) {
  for (const CarriedSection& s : roof.carried_sections)
    if (!s.Starts_With("#PRINTPROPS")) Write_Carried_Section(out, s);
}

void Report_Damage(ProgramState& state, Host& host, const std::string& path,
                   const std::vector<SectionDamage>& damage) {
  state.component_damaged = 1;
  std::vector<std::string> lines = {"Die Datei " + path + " ist beschädigt.",
                                    "Lesen abgebrochen bei (Abschnitt, Zeile, erster fehlender oder unlesbarer Wert):"};
  for (std::string& l : Describe_Damage(damage)) lines.push_back("  " + l);
  lines.push_back("Die übrigen Werte dieser Abschnitte bleiben auf ihren Voreinstellungen;");
  lines.push_back("mit diesen Werten wird nichts berechnet.");
  lines.push_back("Die Datei wird nur durch \"speichern\" überschrieben.");
  host.Show_Message({"Bauteildatei beschädigt", lines});
}

// The largest real component file is a few kilobytes; anything far beyond
// that is not one and is refused before it is read into memory.
constexpr std::uintmax_t kMaxComponentFileBytes = 1u << 20;

}  // namespace

std::string Foreign_File_Reason(const std::string& text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos)
    return "Sie enth\u00E4lt Bin\u00E4rdaten (Byte 0 in Zeile " +
           std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) +
           "), etwa UTF-16 oder keine Textdatei.";
  SectionFile probe{text};
  for (std::string_view keyword : kOwnedSections)
    if (Find_Section(probe, keyword)) return "";
  return "Sie enth\u00E4lt keinen Abschnitt einer Bauteildatei (#SYSTEM ... ACTIV_NADNAME).";
}

namespace {

// Marks a file that exists but is no component file (or cannot be read) as
// not to be replaced, and says why and where.
void Report_Unreadable(ProgramState& state, Host& host, const std::string& path,
                       const std::string& reason) {
  state.component_unreadable = 1;
  host.Show_Message({"Bauteildatei nicht lesbar",
                     {"Die Datei " + path + " kann nicht gelesen werden.", reason,
                      "Es werden keine Ergebnisse berechnet;",
                      "die Datei wird ohne R\u00FCckfrage nicht \u00FCberschrieben."}});
}

// A file written by this program ends with a line end; one that stops in
// the middle of a line was cut (an interrupted copy, a full disk).
void Check_Complete(SectionFile& file) {
  if (file.text.empty() || file.text.back() == '\n') return;
  const int line = 1 + static_cast<int>(std::count(file.text.begin(), file.text.end(), '\n'));
  const std::size_t start = file.text.rfind('\n') == std::string::npos ? 0 : file.text.rfind('\n') + 1;
  file.damage.push_back({"Dateiende", file.text.substr(start, 24), line,
                         "die Datei endet mitten in der Zeile (abgeschnitten)"});
}

// Every value of a component file belongs to a section: values before the
// first keyword line are a section whose keyword line was lost.
void Check_Values_Before_First_Section(SectionFile& file) {
  std::size_t pos = 0;
  const std::string& t = file.text;
  while (pos < t.size()) {
    const std::size_t end = std::min(t.find('\n', pos), t.size());
    const std::string_view line(t.data() + pos, end - pos);
    if (line.substr(0, 1) == "#" || line.substr(0, 13) == "ACTIV_NADNAME") return;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos) {
      const int number = 1 + static_cast<int>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
      file.damage.push_back({"Dateianfang", std::string(line.substr(first, 24)), number,
                             "Werte vor dem ersten Abschnitt (eine Kennzeile fehlt)"});
      return;
    }
    pos = end + 1;
  }
}

// Reads the file at `path` when it is small enough. Returns its status;
// a file that is too large reads as Unreadable with `reason` set.
FileStatus Read_Component_Text(const std::filesystem::path& path, std::string& text, std::string& reason) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxComponentFileBytes) {
    reason = "Sie ist mit " + std::to_string(size) + " Bytes zu gro\u00DF f\u00FCr eine Bauteildatei (h\u00F6chstens " +
             std::to_string(kMaxComponentFileBytes) + " Bytes).";
    return FileStatus::Unreadable;
  }
  const FileStatus st = Read_Text_File(path, text);
  if (st == FileStatus::Unreadable) reason = "Sie kann nicht ge\u00F6ffnet oder gelesen werden.";
  if (st == FileStatus::Ok) reason = Foreign_File_Reason(text);
  return st;
}

// The text with every user text «…» blanked: a layer named "… inf" is a name, not a number.
std::string Without_User_Texts(std::string_view text) {
  std::string out(text);
  constexpr std::string_view kOpen = "\u00AB", kClose = "\u00BB";
  for (std::size_t open = out.find(kOpen); open != std::string::npos; open = out.find(kOpen, open)) {
    // A text ends at its closing mark, or at the end of its line without one.
    const std::size_t line_end = std::min(out.find('\n', open), out.size());
    const std::size_t close = out.find(kClose, open + kOpen.size());
    const std::size_t end = close < line_end ? close + kClose.size() : line_end;
    out.replace(open, end - open, end - open, ' ');
    open = end;
  }
  return out;
}

// Number of tokens that printf makes of a number that is not finite,
// outside the user texts.
std::size_t Count_Non_Finite_Tokens(std::string_view raw) {
  const std::string blanked = Without_User_Texts(raw);
  const std::string_view text = blanked;
  std::size_t count = 0, pos = 0;
  while (pos < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t\r\n", pos);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view tok = text.substr(start, end - start);
    if (!tok.empty() && (tok[0] == '-' || tok[0] == '+')) tok.remove_prefix(1);
    if (tok == "inf" || tok == "nan" || tok == "infinity") ++count;
    pos = end;
  }
  return count;
}

}  // namespace

bool Writes_Non_Finite_Number(const std::string& text, const RoofSystem& roof) {
  std::size_t carried = 0;
  for (const CarriedSection& s : roof.carried_sections) carried += Count_Non_Finite_Tokens(s.text);
  return Count_Non_Finite_Tokens(text) > carried;
}

namespace {

// Before an explicit save replaces a file that was damaged or could not be
// read at start, the user confirms it. Returns true when the save may go on.
bool Confirm_Replacing(ProgramState& state, Host& host, const std::string& path) {
  if (!state.component_unreadable && !state.component_damaged) return true;
  const char* what = state.component_unreadable ? "war beim Start nicht lesbar" : "war beim Start besch\u00E4digt";
  if (host.Ask_Yes_No({"Bauteildatei \u00FCberschreiben?",
                       {"Die Datei " + path + " " + what + ".", "Soll sie mit den aktuellen Daten",
                        "\u00FCberschrieben werden?"}}))
    return true;
  Report_Save_Failure(host, path, "Das \u00DCberschreiben wurde abgelehnt.");
  return false;
}

}  // namespace

void Read_Component_Sections(SectionFile& file, ProgramState& state) {
  // In the file's order: "#SYSTEM", "#EIGENGEWICHT", "#NUTZLASTEN",
  // "#WINDLASTEN", "#SCHNEELASTEN", "#EINWIRKUNGEN", "#NACHWEISE",
  // "#PRINTPROPS", "ACTIV_NADNAME", "#PFETTEN", "#BEMESSUNG", "#PROJEKT". Each subsystem adds its
  // reader here as it arrives.
  // Each reader is followed by End_Section: a section holding more than its
  // layout (a duplicated line) is damage.
  Read_System(file, state.roof);
  End_Section(file);
  Read_Eigengewicht(file, state.roof.dead_loads);
  End_Section(file);
  Read_Nutzlasten(file, state.roof.live_loads);
  End_Section(file);
  Read_Windlasten(file, state.roof.wind);
  End_Section(file);
  Read_Schneelasten(file, state.roof.snow);
  End_Section(file);
  Read_Einwirkungen(file, state.actions);
  End_Section(file);
  Read_Nachweise(file, state.checks);
  End_Section(file);
  Read_PrintProps(file, state.print);
  End_Section(file);
  Read_Activ_Nadname(file, state.nad.component_name);  // made active by the start-up
  End_Section(file);
  Read_Purlins(file, state.roof.purlins);
  End_Section(file);
  Read_Sizing_Note(file, state.roof.sizing);
  End_Section(file);
  Read_Project(file, state.roof.project);
  End_Section(file);
  Check_Values_Before_First_Section(file);
  Check_Complete(file);
  state.roof.carried_sections = Collect_Carried_Sections(file.text, kOwnedSections);
}

void Write_Component_Sections(std::string& out, const InputsAsShown& stored, const ProgramState& state) {
  // Same order as Read_Component_Sections; unknown sections follow.
  const RoofSystem& roof = stored.roof;
  Write_System(out, roof);
  Write_Eigengewicht(out, roof.dead_loads);
  Write_Nutzlasten(out, roof.live_loads);
  Write_Windlasten(out, roof.wind);
  Write_Schneelasten(out, roof.snow);
  Write_Einwirkungen(out, stored.actions);
  Write_Nachweise(out, stored.checks);
  Write_PrintProps(out, state.print);
  Write_Activ_Nadname(out, state.nad);
  Write_Purlins(out, roof.purlins);
  Write_Sizing_Note(out, roof.sizing);
  Write_Project(out, roof.project);
  Write_Foreign(out, roof);
}

bool Load_Component(ProgramState& state, Host& host) {
  SectionFile file;
  bool read = false;
  for (const char* suffix : {".INP", ".GRB"}) {
    const auto path = Component_Path(state, suffix);
    std::string reason;
    const FileStatus st = Read_Component_Text(path, file.text, reason);
    if (st == FileStatus::Missing) continue;
    if (!reason.empty()) {
      Report_Unreadable(state, host, path.string(), reason);
      break;
    }
    Read_Component_Sections(file, state);
    if (!file.damage.empty()) Report_Damage(state, host, path.string(), file.damage);
    if (!file.notes.empty()) host.Show_Message({"Bauteildatei " + path.string(), file.notes});
    read = true;
    break;
  }
  return read;
}

void Prepare_Design_Data(ProgramState& state) {
  Nad_Make_Ready(state.nad);
  // A table that cannot be read is kept in state.wind.problem: the
  // calculation of a roof with wind fails naming the file.
  static_cast<void>(Wind_Table_Block(state.nad, state.roof.design_standard, state.wind));
}

void Derive_Shown_Inputs(ProgramState& state) {
  Prepare_Design_Data(state);
  state.derived = Derive_Inputs(state.roof, state.actions, state.checks, state.nad);
  state.shown = Shown_Inputs(state.roof, state.actions, state.derived);
}

InputsAsShown Inputs_To_Store(ProgramState& state) {
  Prepare_Design_Data(state);
  const DerivedInputs derived = Derive_Inputs(state.roof, state.actions, state.checks, state.nad);
  // With an unusable parameter set the refresh would store what the
  // built-in fallback gives (load-duration classes, k_mod of the actions)
  // in place of the set's values: the stored values stay until the set
  // reads again.
  const bool keep = state.roof.design_standard == STANDARD_EUROCODE && !state.nad.set_problem.empty();
  return Stored_Inputs(state.roof, state.actions, state.checks, derived, state.wind, keep);
}

bool Save_Component(ProgramState& state, Host& host, int confirm) {
  const auto path = Component_Path(state, ".INP");
  if (!Confirm_Replacing(state, host, path.string())) return false;
  const InputsAsShown stored = Inputs_To_Store(state);
  std::string text;
  Write_Component_Sections(text, stored, state);
  if (Writes_Non_Finite_Number(text, stored.roof)) {
    Report_Save_Failure(host, path.string(), "Ein Eingabewert ist keine endliche Zahl.");
    return false;
  }
  std::string error;
  if (!Write_Text_File(path, text, &error)) {
    Report_Save_Failure(host, path.string(), error);
    return false;
  }
  state.component_damaged = 0;  // the user's save replaces the damaged file
  state.component_unreadable = 0;
  if (confirm) host.Show_Message({"", {"Der aktuelle Datenzustand wurde gesichert."}});
  return true;
}

bool Save_Component_On_Exit(ProgramState& state, Host& host) {
  if (state.component_unreadable) {
    Report_Save_Failure(host, Component_Path(state, ".INP").string(), "Die Datei war beim Start nicht lesbar.");
    return false;
  }
  if (!state.component_damaged) return Save_Component(state, host, 0);
  Report_Save_Failure(host, Component_Path(state, ".INP").string(),
                      "Die Datei war beim Start beschädigt; nur \"speichern\" überschreibt sie.");
  return false;
}

bool Load_Options_Defaults(ProgramState& state) {
  SectionFile file;
  if (Read_Text_File(Options_Defaults_Path(state), file.text) != FileStatus::Ok) return false;
  return Read_PrintProps(file, state.print);
}

bool Load_Office_Defaults(ProgramState& state) {
  SectionFile file;
  if (Read_Text_File(Office_Defaults_Path(state), file.text) != FileStatus::Ok) return false;
  return Read_Office(file, state.office);
}

bool Save_Office_Defaults(const ProgramState& state, Host& host) {
  std::string text;
  Write_Office(text, state.office);
  if (!Write_Text_File(Office_Defaults_Path(state), text, nullptr)) return false;
  host.Show_Message({"", {"Name und Anschrift des B\u00FCros", "wurden schreibtischglobal gespeichert.",
                          "Ein neu eingerichtetes Bauteil \u00FCbernimmt den Namen als Aufsteller."}});
  return true;
}

bool Save_Options_Defaults(const ProgramState& state, Host& host) {
  std::string text;
  Write_PrintProps(text, state.print);
  // Atomic: a failed write leaves the previous defaults intact, and the
  // confirmation follows only a write that happened.
  if (!Write_Text_File(Options_Defaults_Path(state), text, nullptr)) return false;
  host.Show_Message({"", {"Die aktuell festgelegten Optionen", "wurden schreibtischglobal gespeichert.",
                          "Sie werden bei jedem neu unter ZEB", "eingerichteten KV-TOLP2-Bauteil",
                          "als Voreinstellung übernommen."}});
  return true;
}

std::filesystem::path Options_Defaults_Path(const ProgramState& state) {
  return state.dirs.dram / "KV-TOLP2.DEF";
}

std::filesystem::path Office_Defaults_Path(const ProgramState& state) {
  return state.dirs.dram / "KV-TOLP2-BUERO.DEF";
}

}  // namespace kv
