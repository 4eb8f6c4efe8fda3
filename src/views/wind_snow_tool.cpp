// The wind-and-snow tool's sheet (see wind_snow_tool.h).
#include "views/wind_snow_tool.h"

#include <algorithm>

#include "model/input_ranges.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Runs a dialog that derives wind and snow values from a site description and shows the steps
// behind them. Run_Wind_Snow_Tool repeats one cycle: compute the values, build the sheet, let the
// host run it and read the fields back into the site. The description is the only state carried
// from round to round, so a changed field shows its effect when the sheet is built again.
constexpr int kMaxRounds = 1000;  // a sheet reopened more often than this is left
// These ranges are used twice, when a field is built and when it is read back, so the limits
// attached to the field and those applied to the input stay the same.
constexpr ValueRange kRangeToolHeight{"Gebäudehöhe z", 1.0, 300.0, "m"};
constexpr ValueRange kRangeOrographyFactor{"Orographiefaktor c_o", 1.0, 3.0, ""};
constexpr ValueRange kRangeFeatureHeight{"Höhe H", 0.0, 2000.0, "m"};
constexpr ValueRange kRangeSlope{"Neigung Φ = H/L_u", 0.0, 5.0, ""};
constexpr ValueRange kRangeCrestDistance{"Abstand x von der Kuppe", -10000.0, 10000.0, "m"};

// The page helpers are shared with the main menu's tabs; area 0 places their items directly on the
// sheet instead of in a page area.
SheetItem Dialog(SheetItem it) {
  it.area = 0;
  return it;
}

SheetItem Field(int id, const std::string& label, double value, const char* format, const char* unit,
                const ValueRange& range, int x, int y, bool active = true) {
  SheetItem it = Dialog(Within(Page_Number(id, label, value, format, unit, x, y, 72), range));
  it.active = active;
  return it;
}

SheetItem Result(int id, const std::string& label, double value, int x) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::ReadOnlyValue;
  it.text = label;
  it.format = "%.3f";
  it.value = Format_Number("%.3f", value);
  it.unit = "kN/m²";
  it.x = x; it.y = 276; it.w = 72; it.h = 24;
  return it;
}

// y is taken by reference and ends below the last line, so the snow steps continue after the wind
// steps and the buttons follow both.
void Add_Steps(const std::vector<SiteStep>& steps, int& y, std::vector<SheetItem>& items) {
  for (const SiteStep& s : steps) {
    items.push_back(Dialog(Page_Text(s.text, 20, y, 640)));
    // The clause line moves y by 16 before the common 20 is added. A step at 316 puts its clause
    // at 332 and the next step at 352; without a clause the next step is at 336.
    if (!s.clause.empty()) items.push_back(Dialog(Page_Text("    " + s.clause, 20, y += 16, 640)));
    y += 20;
  }
}

void Add_Button(int id, const char* text, int x, int y, std::vector<SheetItem>& items) {
  items.push_back(Sheet_Item(id, ItemKind::Button, text, x, y, 110, 28));
}

void Add_Wind_Fields(const SiteDescription& s, std::vector<SheetItem>& items) {
  // The site stores the list index, not the zone number, so a stored 2 selects zone 3.
  items.push_back(Dialog(Page_Choice(WT_ZONE, "Windzone:", {" 1", " 2", " 3", " 4"}, s.wind_zone, 20, 16, 80)));
  items.push_back(Dialog(Page_Choice(WT_TERRAIN, "Gelände:", Site_Terrain_Names(), s.terrain, 380, 16, 200)));
  items.push_back(Field(WT_ALTITUDE, "Geländehöhe über NN:", s.altitude, "%.0f", "m", kRangeAltitude, 20, 50));
  items.push_back(Field(WT_Z, "Gebäudehöhe z =", s.z, "%.2f", "m", kRangeToolHeight, 380, 50));
  SheetItem mode = Sheet_Item(WT_OROGRAPHY, ItemKind::RadioGroup, "Orographie:", 20, 84, 620, 24);
  mode.choices = {"keine", "c_o eingeben", "aus Hügel / Geländesprung"};
  // The enum's number serves as the choice index, and Site_From_Sheet casts it back. The order of
  // the three choices must therefore follow the values of OrographyMode.
  mode.value = std::to_string(static_cast<int>(s.orography));
  items.push_back(mode);
  items.push_back(Field(WT_C_O, "c_o =", s.c_o_typed, "%.3f", "", kRangeOrographyFactor, 20, 128,
                        s.orography == OrographyMode::Typed));
  // The hill fields remain on the sheet in the other modes, inactive but with their values, so
  // switching the mode does not lose them.
  const bool computed = s.orography == OrographyMode::Computed;
  SheetItem feature = Dialog(Page_Choice(WT_FEATURE, "Form:", {"Hügel", "Geländesprung"}, s.feature, 380, 128, 160));
  feature.active = computed;
  items.push_back(feature);
  items.push_back(Field(WT_FEATURE_H, "Höhe H =", s.feature_height, "%.1f", "m", kRangeFeatureHeight, 20, 162, computed));
  items.push_back(Field(WT_SLOPE, "Neigung Φ = H/L_u:", s.slope, "%.3f", "", kRangeSlope, 380, 162, computed));
  items.push_back(Field(WT_DISTANCE, "Abstand x von der Kuppe (luvseitig negativ):", s.distance, "%.1f", "m",
                        kRangeCrestDistance, 20, 196, computed));
}

}  // namespace

Sheet Build_Wind_Snow_Tool_Sheet(const SiteDescription& s, const SiteValues& v) {
  Sheet sheet;
  sheet.title = WIND_SNOW_TOOL_TITLE;
  sheet.w = 760;
  sheet.h = 640;
  sheet.ok_id = WT_TAKE_OVER;
  sheet.cancel_id = WT_CLOSE;
  sheet.unattended_id = WT_CLOSE;
  Add_Wind_Fields(s, sheet.items);
  sheet.items.push_back(Dialog(Page_Choice(WT_SNOW_ZONE, "Schneelastzone:", Site_Snow_Zone_Names(), s.snow_zone, 20, 236, 80)));
  SheetItem lowland = Sheet_Item(WT_LOWLAND, ItemKind::CheckBox, "Norddeutsches Tiefland", 380, 236, 220, 22);
  lowland.value = s.lowland ? "1" : "0";
  sheet.items.push_back(lowland);
  sheet.items.push_back(Result(WT_QP, "q_p(z) =", v.qp, 20));
  sheet.items.push_back(Result(WT_SK, "s_k =", v.sk, 260));
  // This result appears only when the site has an exceptional snow load, so the sheet may lack the
  // item WT_SAD.
  if (v.exceptional_snow) sheet.items.push_back(Result(WT_SAD, "s_Ad =", v.s_ad, 480));
  int y = 316;
  Add_Steps(v.wind_steps, y, sheet.items);
  Add_Steps(v.snow_steps, y, sheet.items);
  Add_Button(WT_TAKE_OVER, "übernehmen", 300, y + 10, sheet.items);
  Add_Button(WT_CLOSE, "Schließen", 420, y + 10, sheet.items);
  Add_Button(WT_HELP, "Hilfe", 540, y + 10, sheet.items);
  return sheet;
}

SiteDescription Site_From_Sheet(const Sheet& sheet, const SiteDescription& old) {
  SiteDescription s = old;
  // List indices are forced into the length of their lists, so 7 becomes 3 here. Numeric fields
  // are treated differently: a value outside its range is dropped in favour of the old one.
  s.wind_zone = std::clamp(Item_Index(sheet, WT_ZONE, old.wind_zone), 0, 3);
  s.terrain = std::clamp(Item_Index(sheet, WT_TERRAIN, old.terrain), 0, 5);
  s.altitude = Item_Number_Within(sheet, WT_ALTITUDE, old.altitude, kRangeAltitude);
  s.z = Item_Number_Within(sheet, WT_Z, old.z, kRangeToolHeight);
  // Clamping comes before the cast, so the result is one of the three modes offered on the sheet.
  s.orography = static_cast<OrographyMode>(std::clamp(Item_Index(sheet, WT_OROGRAPHY, static_cast<int>(old.orography)), 0, 2));
  s.c_o_typed = Item_Number_Within(sheet, WT_C_O, old.c_o_typed, kRangeOrographyFactor);
  s.feature = std::clamp(Item_Index(sheet, WT_FEATURE, old.feature), 0, 1);
  s.feature_height = Item_Number_Within(sheet, WT_FEATURE_H, old.feature_height, kRangeFeatureHeight);
  s.slope = Item_Number_Within(sheet, WT_SLOPE, old.slope, kRangeSlope);
  s.distance = Item_Number_Within(sheet, WT_DISTANCE, old.distance, kRangeCrestDistance);
  s.snow_zone = std::clamp(Item_Index(sheet, WT_SNOW_ZONE, old.snow_zone), 0, 4);
  s.lowland = Item_Index(sheet, WT_LOWLAND, old.lowland ? 1 : 0) != 0;
  return s;
}

bool Run_Wind_Snow_Tool(SiteDescription& site, Host& host) {
  for (int round = 0; round < kMaxRounds; ++round) {
    Sheet sheet = Build_Wind_Snow_Tool_Sheet(site, Site_Wind_Snow_Values(site));
    const int event = host.Run_Sheet(sheet);
    // The fields are read before the event is examined. Taking over therefore returns the latest
    // input, and closing or asking for help keeps it as well.
    site = Site_From_Sheet(sheet, site);
    if (event == WT_TAKE_OVER) return true;
    // Help does not end the tool; the next round opens the sheet again. The same holds for field
    // events from WT_ZONE to WT_LOWLAND, while any other event, such as WT_CLOSE, ends it with
    // false.
    if (event == WT_HELP) host.Show_Help(WIND_SNOW_TOOL_HELP);
    else if (event < WT_ZONE || event > WT_LOWLAND) return false;
  }
  // Reaching the round limit counts as closing: nothing is taken over, but the site holds the last
  // description.
  return false;
}

}  // namespace kv
