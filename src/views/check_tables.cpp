// The table sheets of the check tab (see check_tables.h).
#include "views/check_tables.h"

#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "views/check_items.h"
#include "views/result_drawings.h"
#include "views/roof_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Items: 1..2 switches, 10..16 limits; per row 100 + row, 200 + row, 300 + row.
enum TableItem { TAB_SWITCH = 1, TAB_NOTCHES = 2, TAB_COLLAR_HELD = 3, TAB_LIMITS_STD = 10, TAB_LIMIT_FIRST = 11 };
// An item number is a column base plus a zero-based row, and the handlers split it again with item
// / 100 * 100 and item % 100. Item 203 is therefore the second column of row index 3, which the
// page numbers 4. With at most 99 rows the index ends at 98, so a row cannot run into the next
// column's numbers.
constexpr int COL_CHECK = 100, COL_SECOND = 200, COL_THIRD = 300, MAX_ROWS = 99;
constexpr int ROW_H = 28;

// A row of the deflection table: an overhang (side 0 left, 1 right) or a field.
struct Section {
  int overhang = -1;  // -1: a field
  FieldRef field;
};

// The order left overhang, fields, right overhang defines the row index. The sheet and its event
// handler both call this function, so an index taken from an event means the same section only
// while the roof is unchanged in between. With both overhangs and three fields, row 0 is the left
// overhang, rows 1 to 3 are the fields and row 4 is the right overhang.
std::vector<Section> Deflection_Sections(const RoofSystem& roof) {
  std::vector<Section> out;
  if (Eaves_Has_Overhang(roof.eaves_left) && roof.overhang_left > 0) out.push_back({0, {}});
  for (const FieldRef& f : Check_Fields(roof)) out.push_back({-1, f});
  if (Eaves_Has_Overhang(roof.eaves_right) && roof.overhang_right > 0) out.push_back({1, {}});
  // The cut is made at the end, so the right overhang is the first row to go.
  if (out.size() > MAX_ROWS) out.resize(MAX_ROWS);
  return out;
}

// Dividing by the cosine turns the stored overhang into its length along the slope: 0.50 at a
// pitch of 45 degrees gives about 0.71. The pitch must stay below 90 degrees, where the cosine
// reaches zero.
double Overhang_Length(const RoofSystem& roof, int side) {
  return side == 0 ? roof.overhang_left / std::cos(roof.pitch_left * kDegToRad)
                   : roof.overhang_right / std::cos(roof.pitch_right * kDegToRad);
}

// The system with the number of every row at the middle of its field.
SheetItem Sketch(const RoofSystem& roof, const std::vector<Section>& rows, int x, int y) {
  SheetItem it;
  it.kind = ItemKind::Drawing;
  it.text = "Systemskizze";
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = 320; it.h = 180;
  const View v = Fit(roof, it.w, it.h, 20);
  Draw_Members(roof, v, it.shapes);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double mx = 0, mz = 0;
    if (rows[r].overhang < 0) {
      const Field& f = Field_Of(roof, rows[r].field);
      mx = (f.x1 + f.x2) / 2; mz = (f.z1 + f.z2) / 2;
    } else {
      // The left overhang is labelled at the start of member 0, the right one at the end of member
      // 1. A mono-pitch roof uses member 0 for both ends.
      const Member& m = roof.members[static_cast<std::size_t>(rows[r].overhang == 0 || Is_Mono_Pitch(roof) ? 0 : 1)];
      mx = rows[r].overhang == 0 ? m.x1 : m.x2;
      mz = rows[r].overhang == 0 ? m.z1 : m.z2;
    }
    // The label is the row index plus one, the same number the tables print in their first column,
    // so both must be given the same row list.
    it.shapes.push_back(Text_Shape(v.X(mx), v.Y(mz) - 6, std::to_string(r + 1), 0, "#0080ff"));
  }
  return it;
}

// Stands in for the remaining cells of a row whose check is off; the callers then go straight on
// to the next row.
void Kein_Nachweis(std::vector<SheetItem>& items, int x, int y) {
  items.push_back(Red_Text("kein Nachweis", x, y + 2, 160));
}

}  // namespace

void Add_Stability_Sheet(const CheckTabView& v, std::vector<SheetItem>& items) {
  const CheckSettings& c = v.checks;
  items.push_back(Check_Box(Check_Id(2, TAB_SWITCH), "Stabilitätsnachweis führen", c.stability_check, 16, 16));
  // While the check is off, its switch is the only item on the sheet, so no row or option can be
  // edited.
  if (!c.stability_check) return;
  items.push_back(Check_Box(Check_Id(2, TAB_NOTCHES), "nicht im Bereich von Einkerbungen", c.no_stability_in_notches,
                            16, 44));
  if (Has_Collar_Beam(v.roof)) {
    items.push_back(Check_Box(Check_Id(2, TAB_COLLAR_HELD), "Kehlbalken seitlich gehalten", c.collar_laterally_held,
                              16, 72));
    items.back().tooltip = c.collar_laterally_held
                               ? "Knicken des Kehlbalkens nur in der Tragwerksebene"
                               : "Knicken des Kehlbalkens auch aus der Ebene: Knicklänge = Kehlbalkenlänge";
  }
  // These rows are fields only, without overhangs, in the order of Check_Fields. Handle_Stability
  // indexes that same list directly, so adding other rows here would shift its edits to the wrong
  // field.
  std::vector<Section> rows;
  for (const FieldRef& f : Check_Fields(v.roof)) rows.push_back({-1, f});
  if (rows.size() > MAX_ROWS) rows.resize(MAX_ROWS);
  items.push_back(Sketch(v.roof, rows, 380, 8));
  int y = 200;
  const char* heads[] = {"Nr.", "Nachweis", "Länge [m]", "β", "lef [m]", "kc"};
  const int cols[] = {16, 60, 140, 230, 330, 420};
  for (int k = 0; k < 6; ++k) items.push_back(Page_Text(heads[k], cols[k], y, 90));
  y += 24;
  // The y step sits in the loop header so that rows left early through continue still take up
  // their height.
  for (std::size_t r = 0; r < rows.size(); ++r, y += ROW_H) {
    const int row = static_cast<int>(r);
    const Field& f = Field_Of(v.roof, rows[r].field);
    items.push_back(Page_Text(std::to_string(row + 1), cols[0], y + 2, 40));
    items.push_back(Check_Box(Check_Id(2, COL_CHECK + row), "", f.buckling_check, cols[1], y));
    items.back().tooltip = "Knicknachweis Feld " + std::to_string(row + 1);
    items.back().w = 24;
    // The length is shown read-only; Handle_Stability has no branch for this column.
    items.push_back(Check_Number(Check_Id(2, COL_SECOND + row), "", f.length, "%.2f", cols[2], y, false));
    if (!f.buckling_check) {
      Kein_Nachweis(items, cols[3], y);
      continue;
    }
    items.push_back(Within(Check_Number(Check_Id(2, COL_THIRD + row), "", f.buckling_coefficient, "%4.2f", cols[3], y,
                                        true),
                           kRangeBucklingCoefficient));
    items.back().tooltip = "β Feld " + std::to_string(row + 1);
    // Id 0 lies outside the tab's event range. The effective length and kc are shown from the
    // field as they stand, not computed here.
    items.push_back(Check_Number(0, "", f.effective_length, "%.2f", cols[4], y, false));
    items.push_back(Check_Number(0, "", f.kc, "%.4f", cols[5], y, false));
  }
}

void Add_Reference_Length_Sheet(const CheckTabView& v, std::vector<SheetItem>& items) {
  const RoofSystem& roof = v.roof;
  const CheckSettings& c = v.checks;
  const auto rows = Deflection_Sections(roof);
  items.push_back(Sketch(roof, rows, 380, 8));
  int y = 200;
  const char* heads[] = {"Nr.", "Nachweis", "Länge [m]", "auto", "Vergleichslänge [m]"};
  const int cols[] = {16, 60, 140, 230, 290};
  for (int k = 0; k < 5; ++k) items.push_back(Page_Text(heads[k], cols[k], y, 150));
  y += 24;
  for (std::size_t r = 0; r < rows.size(); ++r, y += ROW_H) {
    const int row = static_cast<int>(r);
    const Section& s = rows[r];
    // A field keeps its check flag, automatic flag and reference length in itself. For an overhang
    // the check and the length are in the roof, but the automatic flag is in the check settings,
    // so each value is picked separately.
    const bool overhang = s.overhang >= 0;
    const bool checked = overhang ? (s.overhang == 0 ? roof.overhang_check_left : roof.overhang_check_right)
                                  : Field_Of(roof, s.field).deflection_check;
    const double length = overhang ? Overhang_Length(roof, s.overhang) : Field_Of(roof, s.field).length;
    const bool automatic = overhang ? (s.overhang == 0 ? c.ref_length_standard_1 : c.ref_length_standard_2)
                                    : Field_Of(roof, s.field).ref_length_auto;
    const double ref = overhang ? (s.overhang == 0 ? roof.overhang_ref_length_left : roof.overhang_ref_length_right)
                                : Field_Of(roof, s.field).ref_length;
    items.push_back(Page_Text(std::to_string(row + 1), cols[0], y + 2, 40));
    items.push_back(Check_Box(Check_Id(6, COL_CHECK + row), "", checked, cols[1], y));
    items.back().tooltip = "Durchbiegungsnachweis " + std::to_string(row + 1);
    items.back().w = 24;
    if (!checked) {
      Kein_Nachweis(items, cols[2], y);
      continue;
    }
    items.push_back(Check_Number(0, "", length, "%.2f", cols[2], y, false));
    items.push_back(Check_Box(Check_Id(6, COL_SECOND + row), "", automatic, cols[3], y));
    items.back().tooltip = "Vergleichslänge automatisch " + std::to_string(row + 1);
    items.back().w = 24;
    // The reference length can be typed only while the automatic box is off; otherwise the cell
    // just shows the stored value.
    items.push_back(
        Within(Check_Number(Check_Id(6, COL_THIRD + row), "", ref, "%5.2f", cols[4], y, !automatic), kRangeRefLength));
    items.back().tooltip = "Vergleichslänge " + std::to_string(row + 1);
  }
  // The block of limits follows the last row, so it moves down as the table grows. With three rows
  // y is 224 + 3 * 28 = 308, which puts the switch at 324 and the first limits at 360.
  y += 16;
  items.push_back(Check_Box(Check_Id(6, TAB_LIMITS_STD), "Grenzwerte nach Norm", c.deflection_limits_standard, 16, y));
  y += 36;
  // The position in this list is the offset of the item number, so it must match the names below
  // and the pointer list in Handle_Deflection. Index 3 is item 14, limit_fin_cantilever, drawn in
  // the right column of the second line.
  const double limits[] = {c.limit_inst, c.limit_inst_cantilever, c.limit_fin, c.limit_fin_cantilever,
                           c.limit_net_fin, c.limit_net_fin_cantilever};
  const char* names[] = {"winst: l /", "Kragarm l /", "wfin: l /", "Kragarm l /", "wnet,fin: l /", "Kragarm l /"};
  for (int k = 0; k < 6; ++k)
    items.push_back(Within(Check_Number(Check_Id(6, TAB_LIMIT_FIRST + k), names[k], limits[k], "%3.0f",
                                        16 + 220 * (k % 2), y + 36 * (k / 2), !c.deflection_limits_standard),
                           kRangeDeflectionDivisor));
}

namespace {

// The fixed items are tested before the rows because item % 100 would also read 1 to 3 as row
// indexes. Only inputs are stored here; the effective length and kc are left untouched.
void Handle_Stability(RoofSystem& roof, CheckSettings& c, const Sheet& sheet, int item, int event) {
  const auto fields = Check_Fields(roof);
  const int row = item % 100;
  if (item == TAB_SWITCH) c.stability_check = Item_Index(sheet, event, 1) != 0;
  else if (item == TAB_NOTCHES) c.no_stability_in_notches = Item_Index(sheet, event, 1) != 0;
  else if (item == TAB_COLLAR_HELD) c.collar_laterally_held = Item_Index(sheet, event, 1) != 0;
  else if (row < static_cast<int>(fields.size())) {
    Field& f = Field_Of(roof, fields[static_cast<std::size_t>(row)]);
    if (item / 100 * 100 == COL_CHECK) f.buckling_check = Item_Index(sheet, event, 1) != 0;
    // The lower bound of 0.01 keeps the coefficient above zero whatever the range allows.
    if (item / 100 * 100 == COL_THIRD)
      f.buckling_coefficient =
          std::max(0.01, Item_Number_Within(sheet, event, f.buckling_coefficient, kRangeBucklingCoefficient));
  }
}

// Stores one edited cell, writing to the same places the sheet reads from. The switch state is
// read for every column but used only by the two check box columns.
void Handle_Deflection_Row(RoofSystem& roof, CheckSettings& c, const Section& s, int column, const Sheet& sheet,
                           int event) {
  const bool on = Item_Index(sheet, event, 1) != 0;
  if (s.overhang >= 0) {
    const bool left = s.overhang == 0;
    if (column == COL_CHECK) (left ? roof.overhang_check_left : roof.overhang_check_right) = on;
    if (column == COL_SECOND) (left ? c.ref_length_standard_1 : c.ref_length_standard_2) = on;
    // The reference serves as both the current value handed to the reader and the target of the
    // new one.
    double& ref = left ? roof.overhang_ref_length_left : roof.overhang_ref_length_right;
    if (column == COL_THIRD) ref = std::max(0.01, Item_Number_Within(sheet, event, ref, kRangeRefLength));
    return;
  }
  Field& f = Field_Of(roof, s.field);
  if (column == COL_CHECK) f.deflection_check = on;
  if (column == COL_SECOND) f.ref_length_auto = on;
  if (column == COL_THIRD)
    f.ref_length = std::max(0.01, Item_Number_Within(sheet, event, f.ref_length, kRangeRefLength));
}

void Handle_Deflection(RoofSystem& roof, CheckSettings& c, const Sheet& sheet, int item, int event) {
  if (item == TAB_LIMITS_STD) {
    c.deflection_limits_standard = Item_Index(sheet, event, 1) != 0;
    return;
  }
  // Items 11 to 16 map to indexes 0 to 5, in the order in which the sheet draws the limits.
  if (item >= TAB_LIMIT_FIRST && item < TAB_LIMIT_FIRST + 6) {
    double* limits[] = {&c.limit_inst, &c.limit_inst_cantilever, &c.limit_fin, &c.limit_fin_cantilever,
                        &c.limit_net_fin, &c.limit_net_fin_cantilever};
    double& v = *limits[item - TAB_LIMIT_FIRST];
    v = Item_Number_Within(sheet, event, v, kRangeDeflectionDivisor);
    return;
  }
  const auto rows = Deflection_Sections(roof);
  const int row = item % 100;
  // The lower bound keeps small unassigned numbers from passing as rows: item 5 would otherwise
  // give row 5. The upper bound drops an index beyond the current list. Item 204 reaches row 4
  // with column 200.
  if (item >= COL_CHECK && row < static_cast<int>(rows.size()))
    Handle_Deflection_Row(roof, c, rows[static_cast<std::size_t>(row)], item / 100 * 100, sheet, event);
}

}  // namespace

// Every page other than the stability sheet is treated as the deflection sheet, so the caller has
// to filter the page first.
void Handle_Check_Table_Event(RoofSystem& roof, CheckSettings& checks, const Sheet& sheet, int page, int item,
                              int event) {
  if (page == CHECK_STABILITY) Handle_Stability(roof, checks, sheet, item, event);
  else Handle_Deflection(roof, checks, sheet, item, event);
}

}  // namespace kv
