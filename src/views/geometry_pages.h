// The drawn pages of the system tab: "Geometrie" (the roof with its input
// fields and the support-type strips) and "Zwischenlager" (the members with
// their fields and supports; a click on a field or support opens the
// support dialog).
#pragma once
#include <vector>

#include "host/host.h"
#include "host/sheet.h"
#include "model/input_clamps.h"
#include "model/roof_system.h"

namespace kv {

// `clamps`: the typed values the calculation uses otherwise; each is shown
// beside its field ("verwendet: 1.34 m, Kehlbalken ...").
void Add_Geometry_Page(const RoofSystem& roof, const std::vector<InputClamp>& clamps, std::vector<SheetItem>& items);
void Add_Supports_Page(const RoofSystem& roof, std::vector<SheetItem>& items);

// Takes the edited value of a geometry field or strip into the roof.
void Handle_Geometry_Event(RoofSystem& roof, const Sheet& sheet, int event);

// Hit values of the supports drawing: a field, or the support at a field's start.
int Field_Hit(int member, int segment, int field);
constexpr int SUPPORT_HIT = 1000;

// A click on the supports drawing: opens the dialog for a new support in the
// field, or for the support hit. Returns true when the fields changed, false
// when the click hit nothing or the dialog changed nothing.
[[nodiscard]] bool Handle_Supports_Click(RoofSystem& roof, Host& host, int hit);

}  // namespace kv
