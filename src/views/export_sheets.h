// The two sheets of the export to the frame programs: "Datenexport", where
// the user picks the target program, and "Information", which tells how to
// go on in the chosen program after the file was written. Sheets are data
// (host/sheet.h), so the headless and the browser host run them alike.
#pragma once
#include "host/host.h"

namespace kv {

enum ExportSheetId {
  XS_OK = 1,      // "OK" of the target choice; "schließen" of the information
  XS_CANCEL = 2,  // "Abbrechen"
  XS_TARGET = 3,  // radio group: 0 "KV-RIMO2", 1 "KV-TESK2"
};

// The target choice with `target` (1 or 2) preselected.
Sheet Build_Export_Target_Sheet(int target, int screen_w, int screen_h);

// Runs the target choice (KV-RIMO2 preselected). Returns 1 ("KV-RIMO2",
// 3D frame) or 2 ("KV-TESK2", plane frame) on OK, 0 when cancelled (also
// unattended).
int Choose_Export_Target(Host& host, int screen_w, int screen_h);

// The information sheet of target 1 or 2: its picture and a close button.
Sheet Build_Export_Information_Sheet(int target, int screen_w, int screen_h);

// Shows it until it is closed.
void Show_Export_Information(Host& host, int target, int screen_w, int screen_h);

}  // namespace kv
