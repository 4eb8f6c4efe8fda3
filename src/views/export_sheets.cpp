// The sheets of the export to the frame programs (see export_sheets.h).
#include "views/export_sheets.h"

#include <algorithm>

#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the two export sheets as data and runs them through the host. Each Build function fills a
// Sheet, and its partner hands that to host.Run_Sheet. The radio group holds index 0 or 1, while
// the functions here speak of target 1 or 2, so the value is shifted by one on the way in and out.
// Both sheets are centred here; the offset stops at 0, so a window smaller than the sheet still
// shows its upper left corner.
void Centre(Sheet& s, int w, int h, int screen_w, int screen_h) {
  s.w = w; s.h = h;
  s.x = std::max(0, (screen_w - w) / 2);
  s.y = std::max(0, (screen_h - h) / 2);
}

}  // namespace

Sheet Build_Export_Target_Sheet(int target, int screen_w, int screen_h) {
  Sheet s;
  s.title = "Datenexport";
  s.help = "batch#export";
  Centre(s, 221, 167, screen_w, screen_h);
  s.ok_id = XS_OK;
  s.cancel_id = XS_CANCEL;
  s.unattended_id = XS_CANCEL;
  s.items.push_back(Sheet_Item(0, ItemKind::Text, "Bauteildaten exportieren nach", 19, 52, 190, 18));
  SheetItem choice = Sheet_Item(XS_TARGET, ItemKind::RadioGroup, "Zielprogramm", 20, 77, 90, 44);
  choice.choices = {"KV-RIMO2", "KV-TESK2"};
  // Any target but 2 preselects index 0, the first entry of `choices`; the order of that list
  // fixes what the index means.
  choice.value = target == 2 ? "1" : "0";
  s.items.push_back(choice);
  s.items.push_back(Sheet_Item(0, ItemKind::Text, "(3D-Stabwerk)", 115, 80, 100, 18));
  s.items.push_back(Sheet_Item(0, ItemKind::Text, "(ebener Rahmen)", 101, 102, 110, 18));
  s.items.push_back(Sheet_Item(XS_CANCEL, ItemKind::Button, "Abbrechen", 14, 134, 84, 24));
  s.items.push_back(Sheet_Item(XS_OK, ItemKind::Button, "OK", 125, 134, 84, 24));
  return s;
}

int Choose_Export_Target(Host& host, int screen_w, int screen_h) {
  int target = 1;
  for (;;) {
    Sheet sheet = Build_Export_Target_Sheet(target, screen_w, screen_h);
    const int event = host.Run_Sheet(sheet);
    // Read before the event is looked at, because the next round builds a new sheet and only
    // `target` carries the choice over. Index 1 gives target 2; any other index gives 1.
    target = Item_Index(sheet, XS_TARGET, target - 1) == 1 ? 2 : 1;
    if (event == XS_TARGET) continue;  // a new choice: shown, not yet confirmed
    // Every event but OK ends as 0, which is no valid target, so the caller can tell a cancel from
    // a choice.
    return event == XS_OK ? target : 0;
  }
}

Sheet Build_Export_Information_Sheet(int target, int screen_w, int screen_h) {
  Sheet s;
  s.title = "Information";
  s.help = "batch#export";
  Centre(s, 490, 440, screen_w, screen_h);
  s.ok_id = XS_OK;
  // There is nothing to decide here, so OK, cancel and the unattended run share one id.
  s.cancel_id = XS_OK;
  s.unattended_id = XS_OK;
  s.items.push_back(Sheet_Item(0, ItemKind::Picture, target == 2 ? "Xport-TESK.bmp" : "Xport-RIMO.bmp", 5, 15,
                         449, 832));
  s.items.push_back(Sheet_Item(XS_OK, ItemKind::Button, "schließen", 390, 400, 84, 24));
  return s;
}

void Show_Export_Information(Host& host, int target, int screen_w, int screen_h) {
  Sheet sheet = Build_Export_Information_Sheet(target, screen_w, screen_h);
  // Whatever ends it (close, the button, a closed window) only closes it.
  static_cast<void>(host.Run_Sheet(sheet));
}

}  // namespace kv
