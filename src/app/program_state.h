// The program-state record: everything that lives for the whole run of the
// program (the component's identity and directories, the roof input, the
// action table, check settings, print options, national-annex store, the
// record of the last calculation and the flags of the main menu). One
// instance is created in main and passed by reference; functions take the
// narrowest part they need. Tests create fresh instances side by side.
#pragma once
#include <filesystem>
#include <string>

#include "app/edit_history.h"
#include "calculation/calculation.h"
#include "host/host.h"
#include "host/logger.h"
#include "loads/site_wind_snow.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/print_options.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"
#include "views/load_tab.h"
#include "views/result_viewer.h"

namespace kv {

struct Directories {
  std::filesystem::path exec;       // EXEC: the tree that holds KV-TOLP2/DATA
  std::filesystem::path data;       // EXEC/KV-TOLP2/DATA: data files of the installation
  std::filesystem::path dram;       // DRAM: per-user (desk-wide) storage
  std::filesystem::path temp;       // TEMP, or the system temp directory
  std::filesystem::path component = ".";  // directory of the component's files
};

struct ProgramState {
  std::string component_id;         // 1..6 characters of letters, digits, '_' or '-'
  std::string document_file;        // component_id + "_DOC.OLI"
  Directories dirs;

  RoofSystem roof;
  ActionTable actions;
  CheckSettings checks;
  PrintOptions print;
  OfficeData office;                // the office's name and address (desk-wide defaults)
  NadStore nad;
  WindTableChoice wind;             // the wind coefficient tables of the standard (Prepare_Design_Data)
  DerivedInputs derived;            // the inputs as calculated, for the input pages (Derive_Shown_Inputs)
  InputsAsShown shown;              // the inputs as the pages show them: typed values and derived ones
  Calculation calc;                 // the last calculation: its derived record,
                                    // working data, check results, results_invalid

  int current_tab = 1;              // 1..4: System, Belastung, Nachweise, Ergebnisse
  int system_page = 5;              // page of the system tab (5 "System"); kept across tabs
  LoadTabView load_tab;             // node of the load tab (kept across tabs) and its wind tables
  int check_sheet = 1;              // sheet of the check tab (1 "Hauptnachweis"); kept across tabs
  ResultViewerState viewer;         // selected result node and view of the results tab
  int redraw_requested = 0;         // set by a resize; the main menu is rebuilt
  int screen_width = 922;           // window size in pixels
  int screen_height = 700;
  int options_sheet_x = -1;         // where the user left the print options sheet
  int options_sheet_y = -1;         // (-1: not shown yet, centred on the screen)
  int component_unreadable = 0;     // the component file exists but could not be read:
                                    // this run never overwrites it
  int component_damaged = 0;        // a section of the component file stopped early: only
                                    // an explicit "speichern" overwrites the file
  EditHistory edits;                // undo and redo of the user's edits
  ConnectionSession connection_session;  // connection program: version looked at, "missing" said
  SiteDescription site_tool;        // the wind-and-snow tool's last site (its orography is kept)
  Logger log;
};

// Path of a file of the component: its directory + component_id + suffix.
inline std::filesystem::path Component_Path(const ProgramState& s, const std::string& suffix) {
  return s.dirs.component / (s.component_id + suffix);
}

// The design data made ready for a calculation (app/component.h).
void Prepare_Design_Data(ProgramState& state);

// A component whose file was damaged at start holds values the file did not
// give (defaults, or values shifted by a lost line): it is not calculated
// until "speichern" has replaced the file. Returns true when the state is
// refused; its results are then empty and invalid with the reason.
[[nodiscard]] inline bool Refuse_Damaged_File(ProgramState& s) {
  if (!s.component_damaged) return false;
  s.calc = Calculation{};
  s.calc.results_invalid = true;
  s.calc.failure = "Bauteildatei besch\u00E4digt: es wird nichts berechnet, bis \"speichern\" sie ersetzt";
  return true;
}

// Runs the calculation on the state's inputs into state.calc (the inputs
// stay as they are). Returns what Calculate_Results returns; false for a
// damaged file (Refuse_Damaged_File).
[[nodiscard]] inline bool Calculate_Results(ProgramState& s) {
  if (Refuse_Damaged_File(s)) return false;
  Prepare_Design_Data(s);
  return Calculate_Results(CalculationInput{s.roof, s.actions, s.checks, s.nad, s.wind, s.log}, s.calc);
}

// The same with the hand-off of the switched-on collar-beam joints to the
// connection program through `host`.
[[nodiscard]] inline bool Calculate_Results(ProgramState& s, Host& host) {
  const ConnectionContext connection{s.dirs.exec, s.dirs.component, s.component_id, host,
                                     s.connection_session};
  if (Refuse_Damaged_File(s)) return false;
  Prepare_Design_Data(s);
  return Calculate_Results(CalculationInput{s.roof, s.actions, s.checks, s.nad, s.wind, s.log, &connection},
                           s.calc);
}

}  // namespace kv
