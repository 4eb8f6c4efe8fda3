// Small builders of sheet items for the pages (labelled number fields,
// texts, picture strips, choice lists), so that every page states only its
// own content and places.
#pragma once
#include <string>
#include <vector>

#include "host/sheet.h"
#include "model/enum_range.h"
#include "model/input_ranges.h"

namespace kv {

// The page area of the main menu: items of the pages live in it.
constexpr int PAGE_AREA = 102;
constexpr int NAV_AREA = 101;

// A plain item of a dialog sheet (not in an area).
SheetItem Sheet_Item(int id, ItemKind kind, const char* text, int x, int y, int w, int h);

SheetItem Page_Text(const std::string& text, int x, int y, int w = 400);
// A number field shown with `format`; `label` is its caption (also its
// accessible name), `unit` is shown after it.
SheetItem Page_Number(int id, const std::string& label, double value, const char* format,
                      const char* unit, int x, int y, int w = 64);
// The number field `item` accepting only values within `range` (the plausible
// range of its input field); the host refuses others with the reason.
SheetItem Within(SheetItem item, const ValueRange& range);
SheetItem Page_Picture_Strip(int id, const std::string& label, const std::string& picture_prefix,
                             int options, int value, int x, int y, int picture_w = 64);
SheetItem Page_Choice(int id, const std::string& label, const std::vector<std::string>& choices,
                      int value, int x, int y, int w = 220);

// The value of item `id` as a number; `fallback` when it is missing or unreadable.
double Item_Number(const Sheet& sheet, int id, double fallback);
// The value of item `id` when it reads and lies within `range`; `old`
// otherwise, so a value that reaches a page unchecked keeps the input.
double Item_Number_Within(const Sheet& sheet, int id, double old, const ValueRange& range);
// The value of item `id` as an index; `fallback` when it is missing or unreadable.
int Item_Index(const Sheet& sheet, int id, int fallback);
// The enumerator chosen in item `id`, a choice list or picture strip that
// offers `range` in order; `current` when the item is missing or unreadable,
// the nearest end of the range for an index outside it.
template <typename E>
E Item_Choice(const Sheet& sheet, int id, E current, EnumRange<E> range) {
  return Choice_Enum(Item_Index(sheet, id, Choice_Index(current, range)), range);
}

// printf of one number with a literal format.
std::string Format_Number(const char* format, double value);

}  // namespace kv
