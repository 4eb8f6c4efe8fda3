// Entry point of the connection program kv-qrm74: the collar-beam joint
// designer the hand-off starts as "kv-qrm74 ID 112 JOINT JOINT" in the
// component's directory (connections/joint_program).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "connections/joint_program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::current_path(ec);
  std::string error;
  const kv::JointProgramStatus status = kv::Run_Joint_Program(args, dir, error);
  if (status != kv::JointProgramStatus::OK) std::fprintf(stderr, "kv-qrm74: %s\n", error.c_str());
  return static_cast<int>(status);
}
