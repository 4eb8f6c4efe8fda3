// The program's start (see program_start.h).
#include "app/program_start.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/headless_host.h"

namespace kv {
namespace {

// kv-tolp2-browser in the directory of the running executable.
std::filesystem::path Browser_Program() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::path(".") : self.parent_path()) / "kv-tolp2-browser";
}

}  // namespace

bool Is_Editor_Run(const CommandLine& cmd) {
  return !cmd.batch && !cmd.html && !cmd.pdf && !cmd.help && !cmd.version && cmd.export_target == 0;
}

int Run_Headless(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  HeadlessHost host;
  host.message_out = &err;
  return Kv_Main(argv, host, out, err);
}

int Run_Program(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  CommandLine cmd;
  const bool parsed = Parse_Command_Line({argv.begin() + (argv.empty() ? 0 : 1), argv.end()}, cmd);
  const char* exec = std::getenv("EXEC");
  // Only the editor runs in the browser. Every command-line mode runs on the
  // headless host, so none of them ever waits for a click: a question takes
  // its default (no) and says so on stderr.
  if (!(parsed && Is_Editor_Run(cmd) && exec && *exec)) return Run_Headless(argv, out, err);
  const std::filesystem::path program = Browser_Program();
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  out.flush();
  err.flush();
  ::execv(program.c_str(), args.data());  // returns only when it failed
  err << "kv-tolp2: " << program.string() << " kann nicht gestartet werden: " << std::strerror(errno) << '\n';
  return EXIT_FAILED;
}

}  // namespace kv
