// The start of the kv-tolp2 program: the command-line modes (batch, --html,
// --pdf, --help, exports, usage errors) run here on the headless host with
// messages on stderr; the interactive main menu ("kv-tolp2 ID" with EXEC
// set) is the browser program kv-tolp2-browser beside this one, which the
// run becomes (exec). So a batch run loads no HTTP server library.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace kv {

// Whether the command line asks for the interactive main menu.
[[nodiscard]] bool Is_Editor_Run(const CommandLine& cmd);

// Runs the command line on the headless host. Returns the exit status.
int Run_Headless(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

// The program's run: the editor as the browser program, everything else
// headless. Returns the exit status (EXIT_FAILED with one line on `err`
// when the browser program cannot be started).
int Run_Program(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace kv
