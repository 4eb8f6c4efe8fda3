// The connection program's run for one joint, as its executable calls it:
// arguments "ID 112 JOINT JOINT" in the component's directory; reads
// ID_0n.X with the layout stored with the component ("#KBANSCHLUSS" after
// "#SPARREN"), designs the joint (the stored layout, or the proposal when
// none is stored), appends the answer to ID_0n.X and writes ID_0n.OLI.
//   hand-off -> [connection program] -> "#AUSNUTZUNG", ID_0n.OLI
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kv {

// Exit statuses of the connection program.
enum class JointProgramStatus : int {
  OK = 0,            // answered: a utilisation, or a negative value with its message
  USAGE = 2,         // arguments other than "ID 112 JOINT JOINT"
  NO_EXCHANGE = 3,   // ID_0n.X missing or unreadable
  WRITE_FAILED = 4,  // the answer or the document could not be written
};

// Runs the program with `args` (without the program name) in `dir`; the
// reason of a status other than OK goes to `error` (German). Cannot fail
// otherwise.
[[nodiscard]] JointProgramStatus Run_Joint_Program(const std::vector<std::string>& args,
                                                   const std::filesystem::path& dir, std::string& error);

}  // namespace kv
