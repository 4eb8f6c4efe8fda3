// Item builders of the check tab (see check_items.h).
#include "views/check_items.h"

#include "views/sheet_items.h"

namespace kv {

// Builds the items and the field list that the sheets of the check tab have in common. The item
// builders return a finished item that the caller places in its list. Check_Fields walks the roof
// once and returns index triples, which Field_Of turns back into a field of whichever roof it is
// given. Field_Of does no range check, so a triple must come from Check_Fields and the roof must
// still have that field.
SheetItem Check_Box(int id, const std::string& text, bool value, int x, int y, bool active) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::CheckBox;
  it.text = text;
  it.value = value ? "1" : "0";
  it.area = PAGE_AREA;
  it.active = active;
  // The width is estimated at 7 per byte of text plus 24 for the box, so ten plain letters give
  // 94.
  it.x = x; it.y = y; it.w = 24 + 7 * static_cast<int>(text.size()); it.h = 24;
  return it;
}

SheetItem Check_Number(int id, const std::string& label, double value, const char* format, int x, int y,
                       bool editable, int w) {
  SheetItem it = Page_Number(id, label, value, format, "", x, y, w);
  // Only the kind changes; label, value and position stay as Page_Number set them, so switching
  // between the two states does not move the layout.
  if (!editable) {
    it.kind = ItemKind::ReadOnlyValue;
    it.id = id;
  }
  return it;
}

SheetItem Red_Text(const std::string& text, int x, int y, int w) {
  // A drawing holds the colour: plain texts are drawn in the page's colour.
  SheetItem it;
  it.kind = ItemKind::Drawing;
  it.text = text;
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = 20;
  Shape s;
  s.kind = Shape::Kind::Text;
  s.points = {0, 15};
  s.text = text;
  s.anchor = -1;
  s.stroke = "none";
  s.fill = "#c62828";
  it.shapes.push_back(s);
  return it;
}

std::vector<FieldRef> Check_Fields(const RoofSystem& roof) {
  std::vector<FieldRef> out;
  for (int m = 0; m < N_MEMBERS; ++m) {
    const Member& member = roof.members[static_cast<std::size_t>(m)];
    // The counts are capped at the array sizes, so an oversized count cannot produce a reference
    // outside the arrays.
    for (int s = 0; s < member.segment_count && s < N_SEGMENTS; ++s)
      for (int k = 0; k < member.segments[static_cast<std::size_t>(s)].field_count && k < N_FIELDS; ++k)
        out.push_back({m, s, k});
  }
  return out;
}

Field& Field_Of(RoofSystem& roof, const FieldRef& f) {
  return roof.members[static_cast<std::size_t>(f.member)].segments[static_cast<std::size_t>(f.segment)]
      .fields[static_cast<std::size_t>(f.field)];
}

const Field& Field_Of(const RoofSystem& roof, const FieldRef& f) {
  return roof.members[static_cast<std::size_t>(f.member)].segments[static_cast<std::size_t>(f.segment)]
      .fields[static_cast<std::size_t>(f.field)];
}

}  // namespace kv
