// The wind pages of the load tab: the overview with the directions, the
// site and the velocity pressures with their automatic switches, and the
// three direction pages with the zone sizes, the pressure coefficients and
// line loads of each zone (as the wind generator takes them) and one switch
// per sub-case.
#include <algorithm>

#include "host/logger.h"
#include "loads/wind_coefficients.h"
#include "loads/wind_load_cases.h"
#include "loads/wind_pressure.h"
#include "loads/wind_snow_info.h"
#include "loads/wind_table_set.h"
#include "views/load_pages.h"
#include "views/roof_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

constexpr int MONO_EAVES_SUBCASES = 4;  // sub-cases of an eaves direction on a mono-pitch roof

// A coefficient or line load in "%+.2f", or "  -" where the zone has none.
std::string Zone_Text(double c, double q) {
  return c == 0 && q == 0 ? "  -" : Format_Number("%+.2f", c) + " / " + Format_Number("%+.2f", q);
}

void Add_Auto_Row(int check_id, int field_id, int automatic, const std::string& label, double value,
                  const char* format, const char* unit, const ValueRange& range, int y,
                  std::vector<SheetItem>& items) {
  SheetItem c = Page_Check(check_id, "", automatic, 300, y + 2, 24);
  c.tooltip = "automatisch";
  items.push_back(c);
  SheetItem f = Within(Page_Number(field_id, label, value, format, unit, 16, y, 72), range);
  f.active = automatic == 0;
  items.push_back(f);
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
  items.push_back(
      Within(Page_Number(WL_WIDTH, "Gebäudebreite b =", w.width, "%7.2f", "m", 16, y += 36, 72), kRangeBuildingSize));
  items.push_back(
      Within(Page_Number(WL_LENGTH, "Gebäudelänge l =", w.length, "%7.2f", "m", 16, y += 36, 72), kRangeBuildingSize));
  Add_Auto_Row(WL_QH_AUTO, WL_QH, w.qh_auto, "q(h) =", w.qh, "%5.2f", "kN/m²", kRangeVelocityPressure, y += 36,
               items);
  items.push_back(Page_Button(WL_TOOL, "KV-VENIX", "Wind- und Schneelasten mit KV-VENIX ermitteln", 420, 200, 160));
  items.push_back(Page_Button(WL_INFO, "Information", "Hinweise zur Windlast", 420, 240, 160));
}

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

void Add_Eaves_Page(const RoofSystem& roof, const WindTables& tables, bool from_left, std::vector<SheetItem>& items) {
  const char* name = from_left ? "Wind von links" : "Wind von rechts";
  const WindStrips strips = Eaves_Zone_Sizes(roof.wind);
  items.push_back(Page_Text(name, 16, 16, 300));
  items.push_back(Page_Text(Format_Number("e = %.2f m", strips.e_w) + Format_Number(",  Randstreifen e/10 = %.2f m", strips.strip) +
                                Format_Number(",  h/d = %.2f", strips.h_d),
                            16, 44, 600));
  const std::string pitches = Is_Mono_Pitch(roof)
                                  ? Format_Number("Dachneigung %.0f°", roof.pitch_left)
                                  : Format_Number("Dachneigung links %.0f°", roof.pitch_left) +
                                        Format_Number(", rechts %.0f°", roof.pitch_right);
  items.push_back(Page_Text(pitches, 16, 68, 600));
  WindZoneValues v;
  const Logger quiet;
  if (!Wind_Eaves_Values(roof, tables, from_left, v, quiet)) {
    items.push_back(Page_Text("Die Windlasten sind nicht ermittelbar: Beiwerttabelle fehlt.", 16, 100, 600));
    return;
  }
  items.push_back(Page_Text("Wand D: " + Zone_Text(v.D.c, v.D.q) + "     Wand E: " + Zone_Text(v.E.c, v.E.q), 16, 96, 600));
  std::vector<std::pair<const char*, ZoneValue>> zones = {{"F", v.F}, {"G", v.G}, {"H", v.H}};
  if (!Is_Mono_Pitch(roof)) zones.insert(zones.end(), {{"I", v.I}, {"J", v.J}});
  Add_Zone_Rows(zones, 128, items);
  const auto& on = from_left ? roof.wind.left_case_on : roof.wind.right_case_on;
  Add_Subcase_Switches(name, Is_Mono_Pitch(roof) ? MONO_EAVES_SUBCASES : N_EAVES_SUBCASES, v.exists.data(),
                       on.data(), 272, items);
}

void Add_Gable_Page(const RoofSystem& roof, const WindTables& tables, std::vector<SheetItem>& items) {
  const WindStrips strips = Gable_Zone_Sizes(roof.wind, Is_Mono_Pitch(roof), roof.members[0].dx);
  items.push_back(Page_Text("Wind auf Giebel", 16, 16, 300));
  items.push_back(Page_Text(Format_Number("e = %.2f m", strips.e_w) + Format_Number(",  Randstreifen e/4 = %.2f m", strips.strip) +
                                Format_Number(",  h/d = %.2f", strips.h_d),
                            16, 44, 600));
  WindGableValues g;
  const Logger quiet;
  if (!Wind_Gable_Values(roof, tables, g, quiet)) {
    items.push_back(Page_Text("Die Windlasten sind nicht ermittelbar: Beiwerttabelle fehlt.", 16, 80, 600));
    return;
  }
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

int& Switch_Of(RoofSystem& roof, int event) {
  return roof.switches[static_cast<std::size_t>(event == WL_LEFT ? SW_WIND_LEFT : event == WL_RIGHT ? SW_WIND_RIGHT
                                                                                                      : SW_WIND_GABLE)];
}

}  // namespace

void Add_Wind_Page(const RoofSystem& roof, const WindSnowBlock& block, int node, std::vector<SheetItem>& items) {
  const WindTables tables = Get_Wind_Tables(block);
  if (node == NODE_WIND_LEFT || node == NODE_WIND_RIGHT) Add_Eaves_Page(roof, tables, node == NODE_WIND_LEFT, items);
  else if (node == NODE_WIND_GABLE) Add_Gable_Page(roof, tables, items);
  else Add_Overview(roof, items);
}

LoadTabResult Handle_Wind_Event(RoofSystem& roof, Host& host, const Sheet& sheet, int event, int node) {
  WindInput& w = roof.wind;
  auto number = [&](double& value, const ValueRange& range) {
    value = Item_Number_Within(sheet, event, value, range);
  };
  auto flag = [&](int& value) { value = Item_Flag(sheet, event, value); };
  switch (event) {
    case WL_LEFT: case WL_RIGHT: case WL_GABLE: flag(Switch_Of(roof, event)); break;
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
    default: {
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
