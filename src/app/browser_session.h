// The browser program's run (kv-tolp2-browser, which kv-tolp2 becomes for
// the editor): the interactive main menu on the browser host ("kv-tolp2
// ID"), any other command line on the headless host as kv-tolp2 runs it.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kv {

int Run_Browser_Program(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace kv
