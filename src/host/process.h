// Starting programs without a shell: posix_spawn with an argument vector.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kv {

// Starts `program` with `args` (args[0] is the program's name for itself).
// With `wait`: returns true when it ran and exited with status 0, else false.
// Without: returns true when it started, false when it could not be started;
// the program then runs detached (not a child of this process), so it never
// lingers as a zombie.
[[nodiscard]] bool Spawn_Program(const std::filesystem::path& program, const std::vector<std::string>& args,
                  bool wait);

// Runs `program` with `args` and waits for its end, with its standard output
// and error both going into `output` (nothing reaches this process's
// terminal). Returns true when it ran and exited with status 0; false when it
// could not start or failed (then `output` holds what it wrote).
[[nodiscard]] bool Run_Program_Capturing(const std::filesystem::path& program, const std::vector<std::string>& args,
                                         std::string& output);

}  // namespace kv
