// Starting programs without a shell: posix_spawn with an argument vector.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kv {

// Starts `program` with `args` (args[0] is the program's name for itself).
// With `wait`: returns 1 when it ran and exited with status 0, else 0.
// Without: returns 1 when it started, 0 when it could not be started; the
// program then runs detached (not a child of this process), so it never
// lingers as a zombie.
int Spawn_Program(const std::filesystem::path& program, const std::vector<std::string>& args,
                  bool wait);

}  // namespace kv
