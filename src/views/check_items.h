// Item builders and per-field lists shared by the sheets of the check tab.
#pragma once
#include <string>
#include <vector>

#include "host/sheet.h"
#include "model/roof_system.h"

namespace kv {

// Id of item `item` of check sheet `sheet`.
constexpr int Check_Id(int sheet, int item) { return 20000 + sheet * 1000 + item; }

SheetItem Check_Box(int id, const std::string& text, bool value, int x, int y, bool active = true);
// A number field, read-only (shown as a value) when `editable` is false.
SheetItem Check_Number(int id, const std::string& label, double value, const char* format, int x, int y,
                       bool editable, int w = 56);
SheetItem Red_Text(const std::string& text, int x, int y, int w = 160);

// A field of members 0, 1, 2 in member, segment and field order.
struct FieldRef {
  int member = 0, segment = 0, field = 0;
};
std::vector<FieldRef> Check_Fields(const RoofSystem& roof);
Field& Field_Of(RoofSystem& roof, const FieldRef& f);
const Field& Field_Of(const RoofSystem& roof, const FieldRef& f);

}  // namespace kv
