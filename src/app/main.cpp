// kv-tolp2: the executable. "kv-tolp2 ID" runs the main menu in the user's
// browser (the run becomes kv-tolp2-browser); batch runs and the other
// options run on the headless host with messages on stderr.
#include <iostream>

#include "app/program_start.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return kv::Run_Program(args, std::cout, std::cerr);
}
