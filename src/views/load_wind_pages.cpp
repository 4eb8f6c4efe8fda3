// The wind pages of the load tab: the overview with the directions, the
// site and the velocity pressures with their automatic switches, and the
// three direction pages with the zone sizes, the pressure coefficients and
// line loads of each zone (the values the wind generator takes on the roof
// as calculated, prepared with the tab) and one switch per sub-case.
#include <algorithm>
#include <cmath>

#include "loads/wind_load_cases.h"
#include "loads/wind_snow_info.h"
#include "views/load_pages.h"
#include "views/roof_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the wind overview and the three direction pages, and writes their events back into the
// roof. Add_Wind_Page chooses the page from the node; the direction pages print zone values handed
// in ready-made and calculate no wind loads themselves. Handle_Wind_Event edits the roof's wind
// input and switches in place, and it needs the current node because the direction pages share one
// block of sub-case ids. Roof_Sizes serves both sides: the overview uses it to warn about building
// sizes smaller than the roof, and the handler uses it to take the roof's sizes over.
constexpr int MONO_EAVES_SUBCASES = 4;  // sub-cases of an eaves direction on a mono-pitch roof

// A coefficient or line load in "%+.2f", or "  -" where the zone has none.
std::string Zone_Text(double c, double q) {
  // Both numbers must be exactly zero for the dash; if just one is zero, both are printed. For
  // example, c = -1.2 and q = -0.85 give "-1.20 / -0.85".
  return c == 0 && q == 0 ? "  -" : Format_Number("%+.2f", c) + " / " + Format_Number("%+.2f", q);
}

// Puts a number field and its automatic switch on one row. The field is active only while the
// switch is 0, so a value that is set automatically is shown but not open for typing. The two ids
// must differ, since the switch and the number come back as separate events.
void Add_Auto_Row(int check_id, int field_id, int automatic, const std::string& label, double value,
                  const char* format, const char* unit, const ValueRange& range, int y,
                  std::vector<SheetItem>& items) {
  SheetItem c = Page_Check(check_id, "automatisch", automatic, 300, y + 2, 120);
  c.tooltip = "automatisch";
  items.push_back(c);
  SheetItem f = Within(Page_Number(field_id, label, value, format, unit, 16, y, 72), range);
  f.active = automatic == 0;
  items.push_back(f);
}

// The building sizes the roof itself sets: its horizontal width between the
// eaves (overhangs excluded) and its ridge height above the lower eave, both
// rounded up to the centimetre shown, from the roof as calculated.
struct RoofSizes {
  double width = 0;
  double ridge_height = 0;
};

// Takes the bounding box of both end points of the segments in members 0 and 1. A member with a
// segment count of 0 adds nothing, and if neither has segments both sizes come out as zero, so
// Add_Size_Note stays silent.
RoofSizes Roof_Sizes(const RoofSystem& roof) {
  double x_min = 0, x_max = 0, z_min = 0, z_max = 0;
  // The first point seeds all four limits. Without this flag the starting zeros would count as a
  // point, and a roof lying wholly at x = 2 to 10 would measure 10 wide instead of 8.
  bool any = false;
  for (int m = 0; m < 2; ++m) {  // the rafters; the collar beam lies within them
    const Member& member = roof.members[static_cast<std::size_t>(m)];
    for (int s = 0; s < member.segment_count; ++s) {
      const Segment& seg = member.segments[static_cast<std::size_t>(s)];
      for (const auto& [x, z] : {std::pair{seg.x1, seg.z1}, std::pair{seg.x2, seg.z2}}) {
        x_min = any ? std::min(x_min, x) : x;
        x_max = any ? std::max(x_max, x) : x;
        z_min = any ? std::min(z_min, z) : z;
        z_max = any ? std::max(z_max, z) : z;
        any = true;
      }
    }
  }
  // The small deduction absorbs floating-point noise: a length of 8.40 that arrives as
  // 840.0000000001 cm stays 8.40 instead of jumping to 8.41. A real excess still rounds up, so
  // 8.403 becomes 8.41.
  const auto up_to_cm = [](double v) { return std::ceil(v * 100 - 1e-6) / 100; };
  return {up_to_cm(x_max - x_min), up_to_cm(z_max - z_min)};
}

// b narrower than the roof or h below its ridge: a note with the roof's
// sizes and a button that takes them over (the sizes stay inputs).
void Add_Size_Note(const RoofSystem& roof, int y, std::vector<SheetItem>& items) {
  const RoofSizes r = Roof_Sizes(roof);
  // The comparison is strict and uses the rounded-up sizes, so typing exactly the size shown in
  // the note clears it. With a roof 8.403 wide, an input of 8.40 brings the note and 8.41 does
  // not.
  const bool narrow = roof.wind.width < r.width, low = roof.wind.h < r.ridge_height;
  if (!narrow && !low) return;
  std::string note = "Das Dach ist ";
  if (narrow) note += Format_Number("%.2f m breit", r.width);
  if (narrow && low) note += " und ";
  if (low) note += Format_Number("%.2f m hoch (Traufe bis First)", r.ridge_height);
  items.push_back(Page_Text("Die Gebäudemaße passen nicht zum Dach:", 300, y + 2, 420));
  items.push_back(Page_Text(note + ".", 300, y + 24, 420));
  items.push_back(Page_Button(WL_ROOF_SIZES, "Maße des Dachs übernehmen",
                              "Gebäudehöhe und -breite aus dem Dach übernehmen", 300, y + 48, 220));
}

void Add_Overview(const RoofSystem& roof, std::vector<SheetItem>& items) {
  const WindInput& w = roof.wind;
  items.push_back(Page_Text("zu untersuchende Windrichtungen:", 16, 16, 300));
  items.push_back(Page_Check(WL_LEFT, "Wind von links", roof.switches[SW_WIND_LEFT], 16, 44, 200));
  items.push_back(Page_Check(WL_RIGHT, "Wind von rechts", roof.switches[SW_WIND_RIGHT], 16, 72, 200));
  items.push_back(Page_Check(WL_GABLE, "Wind auf Giebel", roof.switches[SW_WIND_GABLE], 16, 100, 200));
  items.push_back(Page_Choice(WL_ZONE, "Windzone:", {" 1", " 2", " 3", " 4"}, w.wind_zone, 16, 140, 80));
  items.push_back(Page_Choice(WL_TERRAIN, "Gelände:",
                              {"Nordseeinsel", "küstennah", "Geländekategorie II", "Binnenland",
                               "Geländekategorie III", "Geländekategorie IV"},
                              w.terrain, 200, 140, 200));
  // Each later row adds 36 to y within its own call, so the order of these statements is the order
  // on the page: q_b at 200, the altitude at 236, down to q(h) at 452. A new row moves everything
  // after it.
  int y = 200;
  Add_Auto_Row(WL_QB_AUTO, WL_QB, w.qb_auto, "q_b =", w.qb, "%5.2f", "kN/m²", kRangeVelocityPressure, y, items);
  items.push_back(Within(Page_Number(WL_ALTITUDE, "Geländehöhe über NN:", roof.site_altitude, "%5.0f", "m", 16,
                                     y += 36, 72),
                         kRangeAltitude));
  Add_Auto_Row(WL_ALTITUDE_AUTO, WL_ALTITUDE_FACTOR, w.altitude_factor_auto, "Höhenfaktor:", w.altitude_factor,
               "%5.3f", "", kRangeWindFactor, y += 36, items);
  Add_Auto_Row(WL_QB_EFF_AUTO, WL_QB_EFF, w.qb_eff_auto, "q_b,eff =", w.qb_eff, "%5.2f", "kN/m²",
               kRangeVelocityPressure, y += 36, items);
  items.push_back(Within(Page_Number(WL_H, "Gebäudehöhe h =", w.h, "%7.2f", "m", 16, y += 36, 72), kRangeBuildingSize));
  // Must follow the height row directly, because y is then that row's position. The note uses the
  // column at x = 300, which is free here since height, width and length have no automatic switch.
  Add_Size_Note(roof, y, items);
  items.push_back(
      Within(Page_Number(WL_WIDTH, "Gebäudebreite b =", w.width, "%7.2f", "m", 16, y += 36, 72), kRangeBuildingSize));
  items.push_back(
      Within(Page_Number(WL_LENGTH, "Gebäudelänge l =", w.length, "%7.2f", "m", 16, y += 36, 72), kRangeBuildingSize));
  Add_Auto_Row(WL_QH_AUTO, WL_QH, w.qh_auto, "q(h) =", w.qh, "%5.2f", "kN/m²", kRangeVelocityPressure, y += 36,
               items);
  items.push_back(Page_Button(WL_TOOL, "KV-VENIX", "Wind- und Schneelasten mit KV-VENIX ermitteln", 420, 200, 160));
  items.push_back(Page_Button(WL_INFO, "Information", "Hinweise zur Windlast", 420, 240, 160));
}

// The heading sits at y and the zones follow in steps of 24, so n zones end with a row at y + 24 *
// n. Callers place the next block by that: five zones from 128 put the last row at 248, and the
// eaves page continues at 272.
void Add_Zone_Rows(const std::vector<std::pair<const char*, ZoneValue>>& zones, int y,
                   std::vector<SheetItem>& items) {
  items.push_back(Page_Text("Bereich", 16, y, 80));
  items.push_back(Page_Text("cpe (1) / q [kN/m]", 100, y, 200));
  items.push_back(Page_Text("cpe (2) / q [kN/m]", 320, y, 200));
  for (const auto& [name, z] : zones) {
    y += 24;
    items.push_back(Page_Text(name, 16, y, 80));
    items.push_back(Page_Text(Zone_Text(z.c1, z.q1), 100, y, 200));
    items.push_back(Page_Text(Zone_Text(z.c2, z.q2), 320, y, 200));
  }
}

// Lays the switches out in two columns, with the label counting from 1 and the id from 0. For k =
// 3 that is "(4)" in the right column of the second row, with id WL_CASE + 3. Both arrays must
// hold at least count entries. A sub-case that does not exist is inactive but still shows its
// stored switch.
void Add_Subcase_Switches(const std::string& name, int count, const int* exists, const int* on, int y,
                          std::vector<SheetItem>& items) {
  items.push_back(Page_Text("zu untersuchende Lastfälle:", 16, y, 300));
  for (int k = 0; k < count; ++k) {
    SheetItem c = Page_Check(WL_CASE + k, name + " (" + std::to_string(k + 1) + ")", on[k], 16 + 280 * (k % 2),
                             y + 28 + 28 * (k / 2), 260);
    c.active = exists[k] != 0;
    items.push_back(c);
  }
}

const char* const kNoValues = "Die Windlasten sind nicht ermittelbar: Beiwerttabelle fehlt.";

// "e = 4.00 m,  Randstreifen e/10 = 0.40 m,  h/d = 0.50".
std::string Strips_Text(const WindStrips& strips, const char* strip_name) {
  // The strip name is just a caption, "e/10" on the eaves pages and "e/4" on the gable page. The
  // width printed after it comes from the strips record and is not worked out from e here.
  return Format_Number("e = %.2f m", strips.e_w) + ",  Randstreifen " + strip_name +
         Format_Number(" = %.2f m", strips.strip) + Format_Number(",  h/d = %.2f", strips.h_d);
}

void Add_Eaves_Page(const RoofSystem& roof, const std::optional<WindEavesLoadValues>& values, bool from_left,
                    std::vector<SheetItem>& items) {
  const char* name = from_left ? "Wind von links" : "Wind von rechts";
  items.push_back(Page_Text(name, 16, 16, 300));
  if (values) items.push_back(Page_Text(Strips_Text(values->strips, "e/10"), 16, 44, 600));
  const std::string pitches = Is_Mono_Pitch(roof)
                                  ? Format_Number("Dachneigung %.0f°", roof.pitch_left)
                                  : Format_Number("Dachneigung links %.0f°", roof.pitch_left) +
                                        Format_Number(", rechts %.0f°", roof.pitch_right);
  items.push_back(Page_Text(pitches, 16, 68, 600));
  // Without values the page ends here, after heading and pitch, so neither zones nor sub-case
  // switches are offered and the reads below can rely on a filled optional.
  if (!values) {
    items.push_back(Page_Text(kNoValues, 16, 100, 600));
    return;
  }
  const WindZoneValues& v = values->zones;
  items.push_back(Page_Text("Wand D: " + Zone_Text(v.D.c, v.D.q) + "     Wand E: " + Zone_Text(v.E.c, v.E.q), 16, 96, 600));
  std::vector<std::pair<const char*, ZoneValue>> zones = {{"F", v.F}, {"G", v.G}, {"H", v.H}};
  if (!Is_Mono_Pitch(roof)) zones.insert(zones.end(), {{"I", v.I}, {"J", v.J}});
  Add_Zone_Rows(zones, 128, items);
  const auto& on = from_left ? roof.wind.left_case_on : roof.wind.right_case_on;
  Add_Subcase_Switches(name, Is_Mono_Pitch(roof) ? MONO_EAVES_SUBCASES : N_EAVES_SUBCASES, v.exists.data(),
                       on.data(), 272, items);
}

void Add_Gable_Page(const RoofSystem& roof, const std::optional<WindGableLoadValues>& values,
                    std::vector<SheetItem>& items) {
  items.push_back(Page_Text("Wind auf Giebel", 16, 16, 300));
  if (values) items.push_back(Page_Text(Strips_Text(values->strips, "e/4"), 16, 44, 600));
  if (!values) {
    items.push_back(Page_Text(kNoValues, 16, 80, 600));
    return;
  }
  const WindGableValues& g = values->zones;
  // A mono-pitch roof has one set of zones, with F split into an upper and a lower value. Other
  // roofs have a set for each side, side[0] on the left and side[1] on the right, which makes
  // eight rows; from 100 the last one lies at 292, clear of the switches at 340.
  if (Is_Mono_Pitch(roof)) {
    items.push_back(Page_Text(Format_Number("Dachneigung %.0f°", roof.pitch_left), 16, 68, 600));
    Add_Zone_Rows({{"F oben", g.F_up}, {"F unten", g.F_low}, {"G", g.G}, {"H", g.H}, {"I", g.I}}, 100, items);
  } else {
    items.push_back(Page_Text(Format_Number("Dachneigung links %.0f°", roof.pitch_left) +
                                  Format_Number(", rechts %.0f°", roof.pitch_right), 16, 68, 600));
    Add_Zone_Rows({{"F links", g.side[0].F}, {"G links", g.side[0].G}, {"H links", g.side[0].H},
                   {"I links", g.side[0].I}, {"F rechts", g.side[1].F}, {"G rechts", g.side[1].G},
                   {"H rechts", g.side[1].H}, {"I rechts", g.side[1].I}}, 100, items);
  }
  Add_Subcase_Switches("Wind auf Giebel", N_GABLE_SUBCASES, roof.wind.gable_case_exists.data(),
                       roof.wind.gable_case_on.data(), 340, items);
}

// Returns a reference into the roof's switches so that the caller can change the entry in place.
// Whatever is neither WL_LEFT nor WL_RIGHT falls to the gable switch, so call it with the three
// direction ids only.
int& Switch_Of(RoofSystem& roof, int event) {
  return roof.switches[static_cast<std::size_t>(event == WL_LEFT ? SW_WIND_LEFT : event == WL_RIGHT ? SW_WIND_RIGHT
                                                                                                      : SW_WIND_GABLE)];
}

}  // namespace

void Add_Wind_Page(const RoofSystem& roof, const WindLoadValues& values, int node, std::vector<SheetItem>& items) {
  if (node == NODE_WIND_LEFT) Add_Eaves_Page(roof, values.from_left, true, items);
  else if (node == NODE_WIND_RIGHT) Add_Eaves_Page(roof, values.from_right, false, items);
  else if (node == NODE_WIND_GABLE) Add_Gable_Page(roof, values.on_gable, items);
  else Add_Overview(roof, items);
}

LoadTabResult Handle_Wind_Event(RoofSystem& roof, Host& host, const Sheet& sheet, int event, int node) {
  WindInput& w = roof.wind;
  // Both helpers read the item whose id is the event itself, hand in the present value and write
  // the result back. Each case therefore has to name the field that was drawn under the same id.
  auto number = [&](double& value, const ValueRange& range) {
    value = Item_Number_Within(sheet, event, value, range);
  };
  auto flag = [&](int& value) { value = Item_Flag(sheet, event, value); };
  switch (event) {
    case WL_LEFT: case WL_RIGHT: case WL_GABLE: flag(Switch_Of(roof, event)); break;
    // The stored zone is a zero-based list index, so the entry " 1" is 0. The clamp keeps an index
    // from outside the list from reaching the roof; terrain is treated alike.
    case WL_ZONE: w.wind_zone = std::clamp(Item_Index(sheet, event, w.wind_zone), 0, N_WIND_ZONES - 1); break;
    case WL_TERRAIN: w.terrain = std::clamp(Item_Index(sheet, event, w.terrain), 0, N_TERRAINS - 1); break;
    case WL_QB_AUTO: flag(w.qb_auto); break;
    case WL_ALTITUDE_AUTO: flag(w.altitude_factor_auto); break;
    case WL_QB_EFF_AUTO: flag(w.qb_eff_auto); break;
    case WL_QH_AUTO: flag(w.qh_auto); break;
    case WL_QB: number(w.qb, kRangeVelocityPressure); break;
    case WL_ALTITUDE: number(roof.site_altitude, kRangeAltitude); break;
    case WL_ALTITUDE_FACTOR: number(w.altitude_factor, kRangeWindFactor); break;
    case WL_QB_EFF: number(w.qb_eff, kRangeVelocityPressure); break;
    case WL_H: number(w.h, kRangeBuildingSize); break;
    case WL_WIDTH: number(w.width, kRangeBuildingSize); break;
    case WL_LENGTH: number(w.length, kRangeBuildingSize); break;
    case WL_QH: number(w.qh, kRangeVelocityPressure); break;
    case WL_TOOL: return LoadTabResult::StartWindSnowTool;
    case WL_INFO: host.Show_Message(Wind_Info_Message()); break;
    case WL_ROOF_SIZES: {
      // Only the size that disagrees changes; a larger typed size stays.
      const RoofSizes r = Roof_Sizes(roof);
      // Taking the larger value repeats the test of the note without asking which size was short.
      // With inputs b = 7.50 and h = 9.00 and a roof of 8.41 by 3.20, b becomes 8.41 and h stays
      // 9.00.
      w.width = std::max(w.width, r.width);
      w.h = std::max(w.h, r.ridge_height);
      break;
    }
    default: {
      // Sub-case ids are the same on all three direction pages, so the node decides which array
      // changes: 2352 is k = 2, the third case of the page on display. Ids below 2350 that have no
      // case above give a negative k and are ignored. The first bound covers the two eaves arrays,
      // the gable array has its own, and on the overview node nothing changes.
      const int k = event - WL_CASE;
      if (k < 0 || k >= N_EAVES_SUBCASES) return LoadTabResult::Done;
      if (node == NODE_WIND_LEFT) flag(w.left_case_on[static_cast<std::size_t>(k)]);
      else if (node == NODE_WIND_RIGHT) flag(w.right_case_on[static_cast<std::size_t>(k)]);
      else if (node == NODE_WIND_GABLE && k < N_GABLE_SUBCASES) flag(w.gable_case_on[static_cast<std::size_t>(k)]);
    }
  }
  return LoadTabResult::Done;  // the velocity pressure follows in the derived record
}

}  // namespace kv
