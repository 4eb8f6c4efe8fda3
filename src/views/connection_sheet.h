// The sheet "Kehlbalkenanschlüsse": the user switches the hand-off of the
// left and right collar-beam joints to the connection program on and off
// and opens that program for one joint. The sheet is data (host/sheet.h),
// so the headless and the browser host run it alike; handing a joint over
// is the caller's (a callback), the sheet only asks for it.
#pragma once
#include <functional>

#include "host/host.h"

namespace kv {

enum ConnectionSheetId {
  CS_LEFT = 1,       // check box: left joint handed over
  CS_LEFT_RUN = 2,   // "Kehlbalkenanschluss (links)": open the program for joint 1
  CS_RIGHT = 3,      // check box: right joint
  CS_RIGHT_RUN = 4,  // "Kehlbalkenanschluss (rechts)": joint 2
  CS_OK = 11,
  CS_CANCEL = 12,
  CS_HELP = 13,
};

// The two switches the sheet edits.
struct JointSwitches {
  bool left = false;
  bool right = false;
};

// The sheet with the switches shown, centred in a window of the given size.
Sheet Build_Connection_Sheet(const JointSwitches& switches, int screen_w, int screen_h);

// Runs the sheet until OK or cancel. A run button calls `run_joint` with
// joint 1 or 2 (the caller calculates first if needed and hands the joint
// over interactively). OK keeps the edited switches and returns true;
// cancel (and an unattended run) puts them back as they were at opening and
// returns false; results already read back stay.
[[nodiscard]] bool Run_Connection_Sheet(Host& host, JointSwitches& switches, int screen_w, int screen_h,
                          const std::function<void(int)>& run_joint);

}  // namespace kv
