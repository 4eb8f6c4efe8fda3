// kv-tolp2: the executable. Runs the program on the headless host with
// messages on stderr (the browser front end arrives later).
#include <iostream>

#include "app/command_line.h"
#include "host/headless_host.h"

int main(int argc, char** argv) {
  kv::HeadlessHost host;
  host.message_out = &std::cerr;
  std::vector<std::string> args(argv, argv + argc);
  return kv::Kv_Main(args, host, std::cout, std::cerr);
}
