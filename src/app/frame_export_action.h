// The menu action and command-line option that write ID.GRB for one of the
// frame programs (exchange/frame_export.h) from the last calculation.
#pragma once
#include "app/program_state.h"
#include "host/host.h"

namespace kv {

// Writes the export file for target 1 ("KV-RIMO2") or 2 ("KV-TESK2") from
// state.calc. Refuses (message, returns false) after a failed calculation
// and for an installed target that is too old. A target that is not
// installed does not stop the export: the file is written and the message
// says the target was not found. Returns true when the file is completely
// written. With `warn_split`, a 3D export of a roof whose rafters do not
// touch ends with the warning that the target cannot compute it.
[[nodiscard]] bool Export_Frame_Data(ProgramState& state, Host& host, int target, bool warn_split = true);

// The main menu's "exportieren": the target choice "Datenexport", the
// calculation unless the results tab shows, the export, and on success the
// sheet "Information" of the target. Returns false when cancelled, refused
// or not written.
[[nodiscard]] bool Export_Frame_Menu(ProgramState& state, Host& host);

}  // namespace kv
