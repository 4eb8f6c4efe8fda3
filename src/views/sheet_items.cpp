// Item builders of the pages (see sheet_items.h).
#include "views/sheet_items.h"

#include <cstdio>

#include "host/out_printf.h"
#include "host/sheet_json.h"
#include "host/text_scan.h"

namespace kv {

// Fills SheetItem structs for pages and dialogs and reads the edited values back from a Sheet. The
// Page_ builders put their items into PAGE_AREA, while Sheet_Item leaves the area at its default.
// Values travel as text: the builders format numbers and indices into strings, and the Item_
// functions parse them again, returning the caller's fallback when that fails.
SheetItem Sheet_Item(int id, ItemKind kind, const char* text, int x, int y, int w, int h) {
  SheetItem it;
  it.id = id;
  it.kind = kind;
  it.text = text;
  it.x = x; it.y = y; it.w = w; it.h = h;
  return it;
}

SheetItem Page_Text(const std::string& text, int x, int y, int w) {
  SheetItem it;
  it.kind = ItemKind::Text;
  it.text = text;
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = 20;
  return it;
}

std::string Format_Number(const char* format, double value) {
  std::string text;
  Out_Printf(text, format, value);  // never a negative zero
  return text;
}

SheetItem Page_Number(int id, const std::string& label, double value, const char* format,
                      const char* unit, int x, int y, int w) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::NumberField;
  it.text = label;
  it.value = Format_Number(format, value);
  it.format = format;
  it.unit = unit;
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = 24;
  return it;
}

SheetItem Within(SheetItem item, const ValueRange& range) {
  item.range = NumberRange{range.min, range.max, range.unit};
  return item;
}

SheetItem Page_Picture_Strip(int id, const std::string& label, const std::string& picture_prefix,
                             int options, int value, int x, int y, int picture_w) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::PictureStrip;
  it.text = label;
  // The picture number equals the option's index: "support_" with 4 options gives support_0 to
  // support_3.
  for (int i = 0; i < options; ++i) it.choices.push_back(picture_prefix + std::to_string(i));
  it.value = std::to_string(value);
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = picture_w; it.h = picture_w;
  return it;
}

SheetItem Page_Choice(int id, const std::string& label, const std::vector<std::string>& choices,
                      int value, int x, int y, int w) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::ChoiceList;
  it.text = label;
  it.choices = choices;
  it.value = std::to_string(value);
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = 24;
  return it;
}

double Item_Number(const Sheet& sheet, int id, double fallback) {
  for (const SheetItem& it : sheet.items) {
    if (it.id != id) continue;
    double v = 0;
    // The first item with the id decides, even if its text does not parse; a later duplicate is
    // not consulted.
    return Parse_User_Number(it.value, v) ? v : fallback;
  }
  return fallback;
}

double Item_Number_Within(const Sheet& sheet, int id, double old, const ValueRange& range) {
  const double typed = Item_Number(sheet, id, old);
  // A value outside the range is dropped, not clamped: with 0.5 to 1.0, a typed 1.2 returns `old`,
  // not 1.0.
  return In_Range(typed, range) ? typed : old;
}

int Item_Index(const Sheet& sheet, int id, int fallback) {
  for (const SheetItem& it : sheet.items) {
    if (it.id != id) continue;
    int v = fallback;
    // The index is not checked against the number of choices, so a caller that uses it as a
    // subscript has to bound it first.
    static_cast<void>(Read_Int_Prefix(it.value, v));  // none: the fallback
    return v;
  }
  return fallback;
}

}  // namespace kv
