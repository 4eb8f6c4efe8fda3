// The hand-off of the collar-beam joints to the timber connection program:
// the exchange file ("ID_01.X" for the left joint, "ID_02.X" for the right),
// the start of the program (no shell, waiting for its end) and the
// read-back of the utilisation it appends after "#AUSNUTZUNG". A step of the
// calculation right after the connection forces
// (... -> checks -> connection forces -> [connection program] -> purlins).
#pragma once
#include <array>
#include <filesystem>
#include <string>

#include "analysis/working_data.h"
#include "connections/connection_force_table.h"
#include "connections/connection_forces.h"
#include "connections/joint_exchange.h"
#include "host/host.h"
#include "model/check_settings.h"
#include "model/roof_system.h"

namespace kv {

constexpr int CONNECTION_MESSAGE_MAX = 97;  // characters of a message line kept

// What came back for one joint in the last hand-off.
struct ConnectionResult {
  bool result_available = false;  // a utilisation came back for this joint
  double utilisation = 0;    // 1.0 full; negative: no utilisation, see message
  std::string message;       // the line after a negative value, at most 97 characters
  bool program_missing = false;  // the connection program is not installed: nothing ran
  std::string failure{};     // why a joint that was run gave no valid utilisation (German); empty otherwise
  bool has_figures = false;  // the program reported its design values
  JointFigures figures{};    // those values ("#NACHWEISWERTE")
};
using ConnectionResults = std::array<ConnectionResult, 2>;  // joint 1 (left), joint 2 (right)

// Flags that live for the program run.
struct ConnectionSession {
  bool version_checked = false;   // the connection program's version was looked at
  bool missing_reported = false;  // "not installed" was said once
};

// Where the files are and whom to tell.
struct ConnectionContext {
  std::filesystem::path exec_dir;       // EXEC: holds KV-QRM74/
  std::filesystem::path component_dir;  // the component's files
  std::string component_id;
  Host& host;
  ConnectionSession& session;
};

// What the exchange file is written from (the calculation's record).
struct ConnectionJob {
  const RoofSystem& roof;
  const CheckSettings& checks;
  const WorkingData& work;
  const ConnectionForces& rafter_forces;  // recorded by the ultimate-limit-state check
  const ConnectionForceTable& table;
  const std::string& nad_name;            // active national annex (Eurocode)
  bool results_invalid = false;
};

// The connection program of an EXEC tree.
std::filesystem::path Connection_Program_Path(const std::filesystem::path& exec_dir);

// Suffix of a joint's files: "_01" or "_02".
std::string Joint_Suffix(int joint);

// The whole exchange file (memory form: UTF-8, LF) for joint 1 or 2; after
// "#SPARREN" the "#KBANSCHLUSS" section of the component when it has one.
std::string Connection_Exchange_Text(const ConnectionJob& job, int joint, int interactive);

// The "#LOADS" and "#SPARREN" blocks of the exchange file.
void Write_Connection_Exchange(std::string& out, const ConnectionJob& job, int joint);

// Reads "#AUSNUTZUNG" from an exchange file's text. Returns true and fills
// `r` (result_available, utilisation, message) when a finite number
// follows the section line; returns false and leaves `r` untouched otherwise.
[[nodiscard]] bool Parse_Utilisation(const std::string& text, ConnectionResult& r);

// Hands joint 1 or 2 to the connection program. The joint's old exchange,
// ".TXT" and "_0n.OLI" files are removed first, so nothing stale is read
// back. Returns false when nothing could be run (program not installed,
// failed calculation, no collar beam, bad joint number, exchange file not
// written) and true otherwise, also for a joint that is switched off. The
// joint's result is set from this run only: a program that ends with a
// status other than 0, an exchange file missing after the run or one
// without a readable "#AUSNUTZUNG" value gives no result, a `failure`
// reason and a message naming the joint and the file.
[[nodiscard]] bool Run_Connection_Program(const ConnectionJob& job, const ConnectionContext& ctx,
                                          int joint, int interactive, ConnectionResults& results);

// Runs every switched-on joint without interaction; returns the last result.
[[nodiscard]] bool Check_Utilisation_of_KBAns(const ConnectionJob& job, const ConnectionContext& ctx,
                                              ConnectionResults& results);

// True and the utilisation when the joint is switched on and a result came
// back; false otherwise.
[[nodiscard]] bool Get_Connection_Utilisation(const CheckSettings& checks,
                                              const ConnectionResults& results, int joint,
                                              double& out);

}  // namespace kv
