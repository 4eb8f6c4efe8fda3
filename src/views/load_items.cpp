// Item builders of the load pages (see load_pages.h).
#include "views/load_pages.h"
#include "views/sheet_items.h"

namespace kv {

// Builds single items for the load pages, placed in the page area with a fixed height per kind,
// and reads a check box back. Page_Check writes a flag as "1" or "0", and Item_Flag accepts just
// these two, so the pair must change together.
SheetItem Page_Check(int id, const std::string& label, int value, int x, int y, int w) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::CheckBox;
  it.text = label;
  it.value = value ? "1" : "0";
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = 22;
  return it;
}

SheetItem Page_Button(int id, const std::string& label, const std::string& tooltip, int x, int y, int w) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::Button;
  it.text = label;
  it.tooltip = tooltip;
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = 28;
  return it;
}

// Takes no id, as the value is only shown. The format is used for the text and also stored with
// the item.
SheetItem Page_Value(const std::string& label, double value, const char* format, const char* unit, int x, int y,
                     int w) {
  SheetItem it;
  it.kind = ItemKind::ReadOnlyValue;
  it.text = label;
  it.value = Format_Number(format, value);
  it.format = format;
  it.unit = unit;
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = 24;
  return it;
}

// Any text other than "1" or "0" yields the fallback, as does a missing item. The first item with
// the id decides.
int Item_Flag(const Sheet& sheet, int id, int fallback) {
  for (const SheetItem& it : sheet.items)
    if (it.id == id) return it.value == "1" ? 1 : it.value == "0" ? 0 : fallback;
  return fallback;
}

}  // namespace kv
