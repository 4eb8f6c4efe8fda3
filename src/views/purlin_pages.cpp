// The purlin pages (see purlin_pages.h). The dialogs are in purlin_dialogs.cpp.
#include "views/purlin_pages.h"

#include <algorithm>
#include <cstdio>

#include "design/material.h"
#include "model/purlin_positions.h"
#include "model/purlin_section.h"
#include "views/result_drawings.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the page that edits one purlin record and applies the events of its items. Drawing works
// on a copy of the record and event handling on the record itself, but both first run
// Apply_Page_Rules, so a list index chosen on the page means the same to the handler. The ids
// below tie each input to its case in the handler and must stay within PURLIN_PAGE_ID_FIRST to
// PURLIN_PAGE_ID_LAST, since other events are refused. The action mode decides how much of the
// page appears; the kind of the position decides the families offered and whether the static
// system is shown.
enum PurlinPageId {
  PP_ACTION = PURLIN_PAGE_ID_FIRST, PP_HEIGHT, PP_WIDTH, PP_FAMILY, PP_GRADE, PP_HARDWOOD, PP_EXPLANATION,
  PP_AUTO_WEIGHT, PP_UNIT_WEIGHT, PP_EXTRA_LOAD, PP_LEFT_END, PP_SPANS, PP_RIGHT_END, PP_SPAN_DIALOG,
  PP_BEARING_DIALOG,
};

// Keeps the order of the list, because the choice items store the index of the entry.
std::vector<std::string> Texts(const std::vector<SelectionEntry>& list) {
  std::vector<std::string> out;
  for (const SelectionEntry& e : list) out.push_back(e.text);
  return out;
}

// Families offered, from the start of the family list: a purlin held both
// ways only solid timber and glulam.
EnumRange<MaterialFamily> Offered_Families(int kind) { return kind == 3 ? kBiaxialPurlinFamilies : kMaterialFamilies; }

// The sketches pass id 0, which lies outside the page's event range, so the handler never takes
// them for an input.
SheetItem Drawing_At(int id, const std::string& name, int x, int y, int w, int h) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::Drawing;
  it.text = name;
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = h;
  return it;
}

// The roof with a box at every support; the box of this purlin filled.
SheetItem Position_Sketch(const RoofSystem& roof, int index) {
  SheetItem it = Drawing_At(0, "Lage der Pfette", 25, 35, 140, 110);
  // The support boxes hang 8 px below the support: room for them in the margin.
  const View v = Fit(roof, it.w, it.h, 12);
  // Members without segments are left out of the sketch.
  for (const Member& m : roof.members)
    if (m.segment_count > 0) it.shapes.push_back(Sketch_Line(v.X(m.x1), v.Y(m.z1), v.X(m.x2), v.Y(m.z2), "rgb(170,170,170)", 4));
  // The place in this list is the purlin's index: the box at place `index` is filled as its own.
  // If the roof has fewer supports than that, no box is highlighted.
  const auto supports = Collect_Supports(roof);
  for (std::size_t i = 0; i < supports.size(); ++i) {
    const double x = v.X(supports[i].x), y = v.Y(supports[i].z);
    const bool own = static_cast<int>(i) == index;
    it.shapes.push_back(Polygon_Shape({x - 3, y, x + 3, y, x + 3, y + 8, x - 3, y + 8}, own ? "#000000" : "#808080",
                                      own ? "rgb(240,207,170)" : "rgb(240,240,240)"));
  }
  return it;
}

SheetItem Section_Sketch(const Purlin& p) {
  SheetItem it = Drawing_At(0, "Querschnitt", 310, 55, 80, 100);
  // One scale for both directions keeps the proportions and fits the section into 70 by 90 px. A
  // section of 12 by 24 cm gives min(5.83, 3.75) = 3.75, thus 45 by 90 px, centred at x = 17.5 and
  // y = 5. Sizes under 1 cm count as 1 in the divisor, so zero can't break it.
  const double s = std::min(70 / std::max(p.width_cm, 1.0), 90 / std::max(p.height_cm, 1.0));
  const double w = p.width_cm * s, h = p.height_cm * s;
  const double x = (80 - w) / 2, y = (100 - h) / 2;
  it.shapes.push_back(Polygon_Shape({x, y, x + w, y, x + w, y + h, x, y + h}, "#000000", "rgb(245,232,177)"));
  return it;
}

// Returns an empty text when no position stands at this index, which can happen because a record
// is tied to its position by index only. Kind 3 is held both ways, kind 2 vertically, and the rest
// is named as held horizontally.
std::string Support_Text(const RoofSystem& roof, int index) {
  const auto positions = Collect_Purlin_Positions(roof);
  if (index >= static_cast<int>(positions.size())) return "";
  const PurlinPosition& p = positions[static_cast<std::size_t>(index)];
  const char* held = p.kind == 3 ? "in beide Richtungen gehalten" : p.kind == 2 ? "vertikal gehalten" : "horizontal gehalten";
  char buf[160];
  std::snprintf(buf, sizeof buf, "Datensatz von Lager %c: x = %.2f m, z = %.2f m, %s", Purlin_Letter(index), p.x, p.z,
                held);
  return buf;
}

// Expects a record that has passed Apply_Page_Rules: family and grade are used directly as indexes
// into the lists shown.
void Add_Material(const Purlin& p, int kind, std::vector<SheetItem>& items) {
  items.push_back(Section_Sketch(p));
  // h at the left of the section, clear of it and of the position sketch; b above it.
  items.push_back(Within(Page_Number(PP_HEIGHT, "h =", p.height_cm, "%4.1f", "cm", 170, 103), kRangeSection));
  items.push_back(Within(Page_Number(PP_WIDTH, "b =", p.width_cm, "%4.1f", "cm", 300, 24), kRangeSection));
  auto families = Texts(Family_Selection_List());
  // Cuts the list to the families offered, which works because these stand at its start. The inner
  // minimum keeps resize from lengthening a shorter list with blank entries.
  families.resize(static_cast<std::size_t>(
      std::min<int>(Enum_Count(Offered_Families(kind)), static_cast<int>(families.size()))));
  items.push_back(Page_Choice(PP_FAMILY, "Material:", families, Enum_Int(p.material_family), 410, 64, 180));
  items.push_back(Page_Choice(PP_GRADE, "Holzgüte:", Texts(Grade_Selection_List(p.material_family)), p.grade, 410, 96,
                              180));
  // The type matters for hardwood only, so other families don't show the choice.
  if (p.material_family == FAMILY_HARDWOOD)
    items.push_back(Page_Choice(PP_HARDWOOD, "Typ:", {"Sonstige", "Buche"}, p.hardwood_type, 410, 128, 180));
}

void Add_System(const Purlin& p, int index, int y, std::vector<SheetItem>& items);

void Add_Design_Inputs(const RoofSystem& roof, const Purlin& p, int index, int kind, std::vector<SheetItem>& items) {
  SheetItem autow;
  autow.id = PP_AUTO_WEIGHT;
  autow.kind = ItemKind::CheckBox;
  autow.text = "Wichte automatisch";
  autow.value = p.auto_unit_weight ? "1" : "0";
  autow.area = PAGE_AREA;
  autow.x = 410; autow.y = 160; autow.w = 170; autow.h = 24;
  items.push_back(autow);
  SheetItem weight =
      Within(Page_Number(PP_UNIT_WEIGHT, "Wichte γ", p.unit_weight, "%5.2f", "kN/m³", 590, 160), kRangeUnitWeight);
  // With the automatic weight on, the field still shows the value but can't be edited.
  weight.active = p.auto_unit_weight == 0;
  items.push_back(weight);
  items.push_back(
      Within(Page_Number(PP_EXTRA_LOAD, "Zusatzlast", p.extra_load, "%5.2f", "kN/m", 590, 192), kRangeLineLoad));
  int y = 230;
  // The system block takes 206 px. Its last button ends at 230 + 166 + 26 = 422, so what follows
  // at 436 stays clear of it.
  if (kind == 2 || kind == 3) {
    Add_System(p, index, y, items);
    y += 206;
  }
  if (kind == 1 || kind == 3)
    items.push_back(Page_Text("Die Pfette wird auf Doppelbiegung bemessen.  Das o. a.System gilt für beide Richtungen.",
                              25, y, 700));
  static_cast<void>(roof);
}

// The sketch of the purlin along its length: beam, supports with labels,
// span lengths and numbers, total length.
SheetItem Purlin_Sketch(const Purlin& p, int index, int y) {
  SheetItem it = Drawing_At(0, "System der Pfette", 25, y, 600, 100);
  const int spans = Purlin_Span_Count(p);
  // The lower limit only guards the division further down; the total written below the sketch is
  // the real sum.
  const double total = std::max(Purlin_Span_Sum(p), 0.01);
  const double x0 = 10, width = 570, beam = 30;
  it.shapes.push_back(Sketch_Line(x0, beam - 2, x0 + width, beam - 2, "#000000", 1.5));
  it.shapes.push_back(Sketch_Line(x0, beam + 2, x0 + width, beam + 2, "#000000", 1.5));
  std::vector<double> xs{x0};
  // Running sum of the span lengths, leaving spans + 1 positions from the left to the right end.
  // Spans of 4 and 6 m give 10, 238 and 580.
  for (int k = 0; k < spans; ++k) xs.push_back(xs.back() + width * p.span_lengths[static_cast<std::size_t>(k)] / total);
  int number = 1;
  const char letter = Purlin_Letter(index);
  for (int k = 0; k <= spans; ++k) {
    const bool end = k == 0 || k == spans;
    // Inner points are always supports, while an end is one only if its setting says so; otherwise
    // it is the free end of a cantilever.
    const bool held = !end || (k == 0 ? p.left_end : p.right_end) == PURLIN_END_SUPPORTED;
    if (!held) continue;
    const double x = xs[static_cast<std::size_t>(k)];
    it.shapes.push_back(Polygon_Shape({x, beam + 4, x - 6, beam + 14, x + 6, beam + 14}, "#000000", "#ffffff"));
    // The number advances only at supports that are drawn, so with a cantilever on the left the
    // first inner support becomes number 1.
    it.shapes.push_back(Text_Shape(x, beam - 8, std::string(1, letter) + std::to_string(number++), 0));
  }
  char buf[32];
  // The dimension of each span is drawn only when there are several; a single span would repeat
  // the total, which then carries the "(1)" itself.
  for (int k = 0; k < spans && spans > 1; ++k) {
    const double a = xs[static_cast<std::size_t>(k)], b = xs[static_cast<std::size_t>(k + 1)];
    it.shapes.push_back(Sketch_Line(a, 58, b, 58, "#52606d", 0.8));
    it.shapes.push_back(Sketch_Line(a, 54, a, 62, "#52606d", 0.8));
    std::snprintf(buf, sizeof buf, "%.2f", p.span_lengths[static_cast<std::size_t>(k)]);
    it.shapes.push_back(Text_Shape((a + b) / 2, 54, buf, 0, "#52606d"));
    it.shapes.push_back(Text_Shape((a + b) / 2, 70, "(" + std::to_string(k + 1) + ")", 0, "rgb(0,128,255)"));
  }
  it.shapes.push_back(Sketch_Line(x0, 84, x0 + width, 84, "#52606d", 0.8));
  std::snprintf(buf, sizeof buf, "%.2f", Purlin_Span_Sum(p));
  it.shapes.push_back(Text_Shape(x0 + width / 2, 96, std::string(buf) + (spans == 1 ? " (1)" : ""), 0, "#52606d"));
  return it;
}

void Add_System(const Purlin& p, int index, int y, std::vector<SheetItem>& items) {
  items.push_back(Page_Text("System:", 25, y, 100));
  items.back().bold = true;
  items.push_back(Page_Choice(PP_LEFT_END, "links", {"Kragarm", "gelagert"}, p.left_end, 25, y + 28, 100));
  std::vector<std::string> counts;
  // Single digits get a leading space to match the width of two-digit entries. Entry 0 stands for
  // one span, so the stored index is one less than the count offered.
  for (int k = 1; k <= N_PURLIN_SPANS; ++k) counts.push_back(k < 10 ? " " + std::to_string(k) : std::to_string(k));
  items.push_back(Page_Choice(PP_SPANS, "Anzahl Felder", counts, p.field_count_index, 210, y + 28, 60));
  SheetItem spans;
  spans.id = PP_SPAN_DIALOG;
  spans.kind = ItemKind::Button;
  spans.text = "Einzellängen";
  spans.tooltip = "Einzellängen";
  spans.area = PAGE_AREA;
  spans.x = 380; spans.y = y + 26; spans.w = 110; spans.h = 26;
  items.push_back(spans);
  items.push_back(Page_Choice(PP_RIGHT_END, "rechts", {"Kragarm", "gelagert"}, p.right_end, 500, y + 28, 100));
  items.push_back(Purlin_Sketch(p, index, y + 60));
  // Copied from the other button to take over kind, area and height; id, texts, position and width
  // must be set anew, or its click would open the span dialog.
  SheetItem areas = spans;
  areas.id = PP_BEARING_DIALOG;
  areas.text = areas.tooltip = "effektive Lagerflächen";
  areas.x = 25; areas.y = y + 166; areas.w = 190;
  items.push_back(areas);
  items.push_back(Page_Text("für den Nachweis der Lagerpressung", 225, y + 170, 300));
}

// Returns 0 when the roof has no position at this index; the page then offers the full family
// range and no static system. A negative index is not checked here, so callers have to exclude it
// first.
int Position_Kind(const RoofSystem& roof, int index) {
  const auto positions = Collect_Purlin_Positions(roof);
  return index < static_cast<int>(positions.size()) ? positions[static_cast<std::size_t>(index)].kind : 0;
}

// The page's rules: a family outside the offered ones is shown as the
// material the analysis takes for it (softwood C24, grade 5); a grade outside
// the family's list falls back to the first entry; unit weight and total
// length follow.
void Apply_Page_Rules(Purlin& p, int kind) {
  // The family has to be settled first, because both the grade limit and the unit weight are
  // worked out from the record as it stands after this step.
  if (!In_Enum_Range(p.material_family, Offered_Families(kind))) {
    p.material_family = FAMILY_SOFTWOOD;
    p.grade = 5;
  }
  // A grade left over from a family with a longer list would point past the end of this one. With
  // five grades, index 4 stays and index 5 becomes 0.
  if (p.grade < 0 || p.grade >= Grade_Count(p.material_family)) p.grade = 0;
  Update_Purlin_Unit_Weight(p);
  p.total_length = Purlin_Span_Sum(p);
}

}  // namespace

void Add_Purlin_Page(const RoofSystem& roof, int index, std::vector<SheetItem>& items) {
  if (index < 0 || index >= N_PURLINS) return;
  Purlin p = roof.purlins.purlin[static_cast<std::size_t>(index)];
  const int kind = Position_Kind(roof, index);
  Apply_Page_Rules(p, kind);  // shown as the analysis takes it; the record keeps what was typed
  items.push_back(Page_Text(std::string("Pfette ") + Purlin_Letter(index), 25, 8, 200));
  items.back().bold = true;
  items.push_back(Position_Sketch(roof, index));
  items.push_back(Page_Text(Support_Text(roof, index), 120, 8, 560));
  items.push_back(Page_Choice(PP_ACTION, "Aktion:", {"ignorieren", "konstruktiv", "berechnen"}, p.action_mode, 25, 155, 140));
  // An ignored purlin shows nothing beyond the action choice, which must stay so that it can be
  // switched back.
  if (p.action_mode == PURLIN_IGNORE) return;
  Add_Material(p, kind, items);
  // A purlin that is only described has section and material but no design inputs, so the page
  // ends after the explanation.
  if (p.action_mode == PURLIN_DESCRIBED) {
    items.push_back(Page_Text("Erläuterungen:", 25, 200, 200));
    SheetItem text;
    text.id = PP_EXPLANATION;
    text.kind = ItemKind::MultiLineText;
    text.text = "Erläuterungen";
    // A record without an explanation shows an empty field.
    text.value = p.explanation.value_or("");
    text.max_length = 5000;
    text.area = PAGE_AREA;
    text.x = 25; text.y = 222; text.w = 600; text.h = 260;
    items.push_back(text);
    return;
  }
  Add_Design_Inputs(roof, p, index, kind, items);
}

// Changes the record in `roof` directly and returns false for events outside the page's range or
// for an index that has no record. The rules run before the change, so that it acts on what the
// user saw, and again after it, so that dependent values follow.
bool Handle_Purlin_Page_Event(RoofSystem& roof, int index, Host& host, const Sheet& sheet, int event) {
  if (event < PURLIN_PAGE_ID_FIRST || event > PURLIN_PAGE_ID_LAST || index < 0 || index >= N_PURLINS) return false;
  Purlin& p = roof.purlins.purlin[static_cast<std::size_t>(index)];
  const int kind = Position_Kind(roof, index);
  // The user edits the record as the page shows it (a family the position
  // does not offer shown as C24), so a grade chosen there is that family's.
  Apply_Page_Rules(p, kind);
  // The current value serves as fallback, and the clamp keeps the result a valid index even if the
  // stored value was not.
  auto choice = [&](int fallback, int lo, int hi) { return std::clamp(Item_Index(sheet, event, fallback), lo, hi); };
  // `least` is a floor applied on top of the input range, for example 1 cm for a section side, so
  // that it can't become zero.
  auto number = [&](double old, double least, const ValueRange& range) {
    return std::max(least, Item_Number_Within(sheet, event, old, range));
  };
  switch (event) {
    case PP_ACTION: p.action_mode = choice(p.action_mode, 0, 2); break;
    case PP_HEIGHT: p.height_cm = number(p.height_cm, 1.0, kRangeSection); break;
    case PP_WIDTH: p.width_cm = number(p.width_cm, 1.0, kRangeSection); break;
    // The grade is not touched here; the second run of the rules resets it if the new family's
    // list is too short for it.
    case PP_FAMILY: p.material_family = Item_Choice(sheet, event, p.material_family, Offered_Families(kind)); break;
    case PP_GRADE: p.grade = choice(p.grade, 0, std::max(0, Grade_Count(p.material_family) - 1)); break;
    case PP_HARDWOOD: p.hardwood_type = choice(p.hardwood_type, 0, 1); break;
    case PP_EXPLANATION:
      for (const SheetItem& it : sheet.items)
        if (it.id == PP_EXPLANATION) p.explanation = Without_Chunk_Marks(it.value);  // as the file keeps it
      break;
    case PP_AUTO_WEIGHT: p.auto_unit_weight = choice(p.auto_unit_weight, 0, 1); break;
    case PP_UNIT_WEIGHT: p.unit_weight = number(p.unit_weight, 0.01, kRangeUnitWeight); break;
    case PP_EXTRA_LOAD: p.extra_load = number(p.extra_load, 0.0, kRangeLineLoad); break;
    case PP_LEFT_END: p.left_end = choice(p.left_end, 0, 1); break;
    case PP_SPANS: p.field_count_index = choice(p.field_count_index, 0, N_PURLIN_SPANS - 1); break;
    case PP_RIGHT_END: p.right_end = choice(p.right_end, 0, 1); break;
    // The answer can be dropped because the dialog writes the lengths only on confirmation. The
    // total length is brought up to date by the rules below.
    case PP_SPAN_DIALOG: static_cast<void>(Edit_Span_Lengths(Purlin_Span_Count(p), p.span_lengths, host)); break;
    case PP_BEARING_DIALOG:
      static_cast<void>(Edit_Bearing_Areas(Purlin_Support_Count(p), p.bearing_areas, index, host));  // cancel keeps them
      break;
    default: return false;
  }
  // Brings grade, unit weight and total length in line with the value just changed; without it
  // they would lag behind until the next event.
  Apply_Page_Rules(p, kind);
  return true;
}

}  // namespace kv
