// The page of one collar-beam joint: fastener kind, diameter, rows x
// columns, single or double collar, a sketch of the lap drawn to scale and
// the utilisation, recomputed after every edit; "Vorschlag" puts in the
// lightest layout of the chosen kind that holds. The design is the
// connection program's own (connections/joint_design), so the page shows
// what the program will print.
#pragma once
#include "connections/joint_design.h"
#include "host/host.h"

namespace kv {

enum JointLayoutSheetId {
  JL_KIND = 1,      // choice: fastener kind
  JL_DIAMETER = 2,  // number: d [mm]
  JL_ROWS = 3,      // number: rows across the collar
  JL_COLUMNS = 4,   // number: fasteners per row
  JL_DOUBLE = 5,    // check box: double collar
  JL_PREDRILLED = 6,  // check box: predrilled (nails)
  JL_PROPOSE = 7,   // "Vorschlag"
  JL_SKETCH = 8,    // the drawing
  JL_OK = 11,
  JL_CANCEL = 12,
};

// The page for `layout`, designed for `in`, for joint 1 (left) or 2.
Sheet Build_Joint_Layout_Sheet(const JointInput& in, const JointLayout& layout, int joint, int screen_w,
                               int screen_h);

// Runs the page until OK or cancel. OK returns true with the edited layout
// in `layout`; cancel (or an unattended run) returns false and leaves it
// as it was.
[[nodiscard]] bool Run_Joint_Layout_Sheet(Host& host, const JointInput& in, int joint, JointLayout& layout,
                                          int screen_w, int screen_h);

}  // namespace kv
