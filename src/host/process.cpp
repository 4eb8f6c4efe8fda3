// Program start through posix_spawn (see process.h). No shell is involved,
// so no argument is ever interpreted as a command.
#include "host/process.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kv {

bool Spawn_Program(const std::filesystem::path& program, const std::vector<std::string>& args,
                  bool wait) {
  std::vector<char*> argv;
  std::vector<std::string> copy = args;
  if (copy.empty()) copy.push_back(program.string());
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const std::string path = program.string();
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  if (!wait) return true;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
}

}  // namespace kv
