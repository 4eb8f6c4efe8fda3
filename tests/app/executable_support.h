// Runs the built executable the way a user's shell would, for the tests of
// the command-line modes.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kv_test {

// The executable in `dir` with the build's installation, no display, stdin
// from /dev/null, stdout in out.txt and stderr in err.txt there, at most
// 120 s. Returns the exit status (124: it had to be stopped).
inline int Run_Executable(const std::filesystem::path& dir, const std::string& args) {
  const std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY EXEC='" KV_BINARY_DIR
                              "/exec' DRAM='" + (dir / "dram").string() + "' TEMP='" + dir.string() +
                              "' timeout 120 '" KV_EXE "' " + args + " </dev/null >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The whole file as bytes; "" when it cannot be read.
inline std::string Read_File(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace kv_test
