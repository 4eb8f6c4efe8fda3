// Program entry: the command line, the directories from the environment,
// the start-up in its fixed order and the two ways of running: the main menu
// ("kv-tolp2 ID") and the batch run ("kv-tolp2 --batch ID"), which does what
// "Ende" does without a window and prints a short summary.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "app/design_command.h"

#include "app/program_state.h"
#include "host/host.h"

namespace kv {

// Exit statuses of the program.
enum ExitStatus {
  EXIT_OK = 0,
  EXIT_FAILED = 1,       // results invalid, or the component or document not saved
  EXIT_USAGE = 2,        // a missing or malformed argument
  EXIT_ENVIRONMENT = 3,  // EXEC or DRAM not set
};

struct CommandLine {
  std::string component_id;             // the component (the first of them with --batch)
  std::vector<std::string> component_ids;  // --batch: every component named, in order
  std::string all_dir;                  // --batch --all DIR: every component of DIR
  bool batch = false;
  bool verbose = false;
  bool html = false;     // render the document of the component as HTML
  bool pdf = false;      // render it as an A4 PDF (ID_DOC.pdf) through headless Chromium
  bool help = false;
  bool version = false;  // --version: program, version, commit, standards' editions
  bool no_browser = false;  // interactive: print the address, do not open a browser
  std::string json_file; // --json FILE: write the results export there after a batch run
  int export_target = 0; // --export rimo|tesk: 1 or 2, ID.GRB after a calculation
  bool design = false;   // --design: the section search
  DesignFlags design_flags;  // its options
  bool design_flags_given = false;
};

// A component id names files in the current directory: 1 to 6 letters,
// digits, '_' or '-'.
bool Is_Valid_Component_Id(const std::string& id);

// "Pultdach", "Satteldach" or "Satteldach mit Kehlbalken".
const char* Roof_Type_Name(RoofType roof_type);

// Parses the arguments after the program name. Returns true and fills `cmd`,
// or false (usage error) leaving `cmd` partly filled.
[[nodiscard]] bool Parse_Command_Line(const std::vector<std::string>& args, CommandLine& cmd);

// Reads EXEC, DRAM and TEMP through the host into state.dirs. Returns true, or
// false with one line on `err` naming the missing variable.
[[nodiscard]] bool Read_Directories(Host& host, Directories& dirs, std::ostream& err);

// The whole program: returns the process exit status.
int Kv_Main(const std::vector<std::string>& argv, Host& host, std::ostream& out, std::ostream& err);

// The batch summary printed on stdout.
void Write_Batch_Summary(std::ostream& out, const ProgramState& state);

// How a batch run of one component reports.
struct BatchOptions {
  bool verbose = false;   // the step trace on `err`
  std::string json_file;  // the results export after the run; "" none
};

// The batch run of one component in directory `dir` ("kv-tolp2 --batch ID"
// run there): read, calculate, save, document; its summary on `out`, its
// messages through `host` and on `err`. `calc` receives the calculation.
// Returns the exit status of the run (ExitStatus).
[[nodiscard]] int Batch_Component(const std::string& id, const std::filesystem::path& dir, Host& host,
                                  std::ostream& out, std::ostream& err, const BatchOptions& options,
                                  Calculation& calc);

}  // namespace kv
