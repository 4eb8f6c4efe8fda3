// kv-tolp2-browser: the main menu in the user's browser, on the HTTP
// server's libraries; kv-tolp2 becomes this program for the editor.
#include <iostream>

#include "app/browser_session.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return kv::Run_Browser_Program(args, std::cout, std::cerr);
}
