// The executable's run: the interactive main menu on the browser host
// ("kv-tolp2 ID"), everything else (batch, --html, --help, usage errors) on
// the headless host with messages on stderr.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kv {

int Run_Program(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace kv
