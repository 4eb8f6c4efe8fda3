// The office batch: many components recalculated in one command, side by
// side on the usable cores, each exactly as its own "kv-tolp2 --batch ID"
// would (the same files, byte for byte), then one table of their verdicts.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace kv {

// One row of the table.
struct OfficeBatchRow {
  std::string id;           // component id
  std::string roof_type;    // "Pultdach", "Satteldach", "Satteldach mit Kehlbalken"; "" without a calculation
  std::string standard;     // "DIN" or "Eurocode"
  double max_util = 0;      // largest utilisation [-]
  std::string governing;    // member and check of it, e.g. "Sparren (links), Tragfähigkeit"
  int status = 0;           // exit status of the component's batch run
  std::string verdict;      // "erfüllt", "nicht erfüllt" or "Fehler: <reason>"
  std::string messages;     // what the run said on stderr
};

// The components of the command line: those named (in the current
// directory), or every component file *.INP of cmd.all_dir with a valid id,
// sorted. Cannot fail; a directory that cannot be listed gives none.
std::vector<std::string> Office_Batch_Components(const CommandLine& cmd);

// Runs the office batch of `cmd`: the table on `out` (a progress line while
// it runs when `out` is a terminal), the components' messages on `err`, the
// table as JSON in cmd.json_file when given. Returns 0 when every component
// was calculated, saved and passes its checks, 1 otherwise (2 when there is
// no component).
[[nodiscard]] int Run_Office_Batch(const CommandLine& cmd, std::ostream& out, std::ostream& err);

}  // namespace kv
