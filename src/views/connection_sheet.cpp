// The sheet "Kehlbalkenanschlüsse" (see connection_sheet.h).
#include "views/connection_sheet.h"

#include "views/help_keys.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

constexpr int kWidth = 351, kHeight = 295;

// Adds one joint's check box with its run button directly below; the tooltip text is also the
// button's caption.
void Add_Joint(Sheet& s, int box, int run, bool on, const char* tooltip, int y) {
  SheetItem check = Sheet_Item(box, ItemKind::CheckBox, "Nachweis aktivieren", 170, y, 170, 18);
  check.value = on ? "1" : "0";
  s.items.push_back(check);
  SheetItem button = Sheet_Item(run, ItemKind::Button, tooltip, 188, y + 19, 150, 22);
  button.tooltip = tooltip;
  button.active = on;  // a joint that is not handed over cannot be opened
  s.items.push_back(button);
}

// Reads a box back in the "1"/"0" form written by Add_Joint. If the sheet has no item with this
// id, the fallback keeps the previous state.
bool Checked(const Sheet& sheet, int id, bool fallback) {
  for (const SheetItem& it : sheet.items)
    if (it.id == id) return it.value == "1";
  return fallback;
}

}  // namespace

// Builds the whole sheet from the switches alone and centres it: a screen width of 1920 gives x =
// (1920 - 351) / 2 = 784.
Sheet Build_Connection_Sheet(const JointSwitches& switches, int screen_w, int screen_h) {
  Sheet s;
  s.title = "Kehlbalkenanschlüsse";
  s.w = kWidth; s.h = kHeight;
  s.x = (screen_w - kWidth) / 2;
  s.y = (screen_h - kHeight) / 2;
  s.ok_id = CS_OK;
  s.cancel_id = CS_CANCEL;
  // A run without a user ends as a cancel, so it leaves the switches as they were.
  s.unattended_id = CS_CANCEL;
  s.items.push_back(Sheet_Item(0, ItemKind::Picture, "Call74.bmp", 4, 35, 343, 224));
  Add_Joint(s, CS_LEFT, CS_LEFT_RUN, switches.left, "Kehlbalkenanschluss (links)", 86);
  Add_Joint(s, CS_RIGHT, CS_RIGHT_RUN, switches.right, "Kehlbalkenanschluss (rechts)", 182);
  s.items.push_back(Sheet_Item(CS_CANCEL, ItemKind::Button, "Abbrechen", 12, 266, 84, 24));
  s.items.push_back(Sheet_Item(CS_HELP, ItemKind::Button, "Hilfe", 134, 266, 84, 24));
  s.items.push_back(Sheet_Item(CS_OK, ItemKind::Button, "OK", 255, 266, 84, 24));
  return s;
}

// Shows the sheet again after each event until OK or a cancel ends the loop. True means the
// switches hold the user's choice, false that they are back at their opening state.
bool Run_Connection_Sheet(Host& host, JointSwitches& switches, int screen_w, int screen_h,
                          const std::function<void(int)>& run_joint) {
  // This must be a copy, since the loop writes to the caller's switches on each pass.
  const JointSwitches at_opening = switches;
  for (;;) {
    Sheet sheet = Build_Connection_Sheet(switches, screen_w, screen_h);
    const int event = host.Run_Sheet(sheet);
    // The boxes are read before the event is handled, so a change counts whichever button ended
    // the pass, and the run branches test the current state.
    switches.left = Checked(sheet, CS_LEFT, switches.left);
    switches.right = Checked(sheet, CS_RIGHT, switches.right);
    switch (event) {
      case CS_LEFT:
      case CS_RIGHT:
        break;  // the run buttons follow their boxes when the sheet is rebuilt
      case CS_LEFT_RUN:
        // Joint 1 is the left one, 2 the right one. After the call the loop opens the sheet again.
        if (switches.left) run_joint(1);
        break;
      case CS_RIGHT_RUN:
        if (switches.right) run_joint(2);
        break;
      case CS_HELP:
        host.Show_Help(kConnectionHelp);
        break;
      case CS_OK:
        return true;
      default:  // cancel, closed window, unattended
        switches = at_opening;
        return false;
    }
  }
}

}  // namespace kv
