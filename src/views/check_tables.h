// The table sheets of the check tab: "Stabilität" (per field: buckling check,
// beta, effective length, kc) and "Vergleichslängen" (per overhang and field:
// deflection check and reference length; the six limit divisors), each with
// a sketch of the system carrying the row numbers.
#pragma once
#include <vector>

#include "host/sheet.h"
#include "model/check_settings.h"
#include "model/roof_system.h"
#include "views/check_tab.h"

namespace kv {

void Add_Stability_Sheet(const CheckTabView& view, std::vector<SheetItem>& items);
void Add_Reference_Length_Sheet(const CheckTabView& view, std::vector<SheetItem>& items);

// An edit of one of the two sheets (`page` 2 or 6, `item` its item number).
void Handle_Check_Table_Event(RoofSystem& roof, CheckSettings& checks, const Sheet& sheet, int page, int item,
                              int event);

}  // namespace kv
