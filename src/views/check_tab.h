// The "Nachweise" tab of the main menu: a navigation of six sheets
// ("Hauptnachweis", "Stabilität", "Sondernachweis", "Brandschutz" under
// "Tragfähigkeit"; "Einstellungen" and, while a serviceability check is on,
// "Vergleichslängen" under "Durchbiegung") that edit the check settings, the
// coefficients of the action table and the per-field check data. A field
// whose standard switch is on is read-only and shows the standard value;
// every edit refreshes the derived values, so switching a standard off keeps
// the value it showed.
#pragma once
#include <vector>

#include "design/material_factors.h"
#include "host/host.h"
#include "host/sheet.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// Sheet numbers of the navigation.
enum CheckSheet {
  CHECK_MAIN = 1, CHECK_STABILITY = 2, CHECK_SPECIAL = 3, CHECK_FIRE = 4, CHECK_SLS = 5, CHECK_REF_LENGTHS = 6
};

// Event ids: CHECK_TAB_FIRST + sheet * 1000 + item; the tree CHECK_TAB_FIRST + sheet.
constexpr int CHECK_TAB_FIRST = 20000, CHECK_TAB_LAST = 26999;

// What the tab edits.
struct CheckTabContext {
  RoofSystem& roof;
  ActionTable& actions;
  CheckSettings& checks;
  int& sheet;
};

// What the tab shows: the inputs after the refresh.
struct CheckTabView {
  const RoofSystem& roof;
  const ActionTable& actions;
  const CheckSettings& checks;
  const KmodTable* kmod_table = nullptr;  // the k_mod table of the main sheet (none: not drawn)
};

// The sheet shown: 1..6; 6 only while a serviceability check is on (else 5);
// anything else falls back to 1.
int Shown_Check_Sheet(const CheckSettings& checks, int design_standard, int sheet);

// Appends the navigation and the sheet's items to the main menu's sheet.
void Add_Check_Tab_Items(const CheckTabView& view, int sheet, std::vector<SheetItem>& items);

// What an event of the tab did.
enum class CheckTabResult {
  NotMine,            // the event was not the tab's
  Done,               // taken: the inputs as shown were changed (or another sheet chosen)
  StartWindSnowTool,  // taken: the wind-and-snow tool is to be started
};

// Acts on an event of the tab.
[[nodiscard]] CheckTabResult Handle_Check_Tab_Event(CheckTabContext& ctx, Host& host, const Sheet& sheet, int event);


}  // namespace kv
