// Program start through posix_spawn (see process.h). No shell is involved,
// so no argument is ever interpreted as a command.
#include "host/process.h"

#include <cerrno>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kv {
namespace {

// Exit status of the intermediate process when the program could not start.
constexpr int kStartFailed = 127;

// Waits for `pid`; returns true when it exited with status 0.
bool Exited_Cleanly(pid_t pid) {
  int status = 0;
  pid_t r = 0;
  do r = waitpid(pid, &status, 0);
  while (r < 0 && errno == EINTR);
  return r == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Starts the program detached: an intermediate process starts it and ends at
// once, and is waited for here, so the program becomes a child of init,
// which reaps it. No zombie is left behind however long this process runs.
// The program is single-threaded, so the intermediate may call posix_spawn.
bool Spawn_Detached(const char* path, char* const* argv) {
  const pid_t mid = fork();
  if (mid < 0) return false;
  if (mid == 0) {
    pid_t pid = 0;
    _exit(posix_spawn(&pid, path, nullptr, nullptr, argv, environ) == 0 ? 0 : kStartFailed);
  }
  return Exited_Cleanly(mid);
}

}  // namespace

bool Spawn_Program(const std::filesystem::path& program, const std::vector<std::string>& args,
                  bool wait) {
  std::vector<char*> argv;
  std::vector<std::string> copy = args;
  if (copy.empty()) copy.push_back(program.string());
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string path = program.string();
  if (!wait) return Spawn_Detached(path.c_str(), argv.data());
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  return Exited_Cleanly(pid);
}

bool Run_Program_Capturing(const std::filesystem::path& program, const std::vector<std::string>& args,
                           std::string& output) {
  std::vector<std::string> copy = args;
  if (copy.empty()) copy.push_back(program.string());
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fd[2];
  if (pipe(fd) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fd[0]);
  posix_spawn_file_actions_adddup2(&actions, fd[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fd[1], 2);
  posix_spawn_file_actions_addclose(&actions, fd[1]);
  pid_t pid = 0;
  const std::string path = program.string();
  const bool started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fd[1]);
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd[0]);
  return started && Exited_Cleanly(pid);
}

}  // namespace kv
