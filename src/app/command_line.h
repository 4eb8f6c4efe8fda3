// Program entry: the command line, the directories from the environment,
// the start-up in its fixed order and the two ways of running: the main menu
// ("kv-tolp2 ID") and the batch run ("kv-tolp2 --batch ID"), which does what
// "Ende" does without a window and prints a short summary.
#pragma once
#include <ostream>
#include <string>
#include <vector>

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
  std::string component_id;
  bool batch = false;
  bool verbose = false;
  bool html = false;     // render the document of the component as HTML
  bool pdf = false;      // render it as an A4 PDF (ID_DOC.pdf) through headless Chromium
  bool help = false;
  bool version = false;  // --version: program, version, commit, standards' editions
  bool no_browser = false;  // interactive: print the address, do not open a browser
  std::string json_file; // --json FILE: write the results export there after a batch run
  int export_target = 0; // --export rimo|tesk: 1 or 2, ID.GRB after a calculation
};

// A component id names files in the current directory: 1 to 6 letters,
// digits, '_' or '-'.
bool Is_Valid_Component_Id(const std::string& id);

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

}  // namespace kv
