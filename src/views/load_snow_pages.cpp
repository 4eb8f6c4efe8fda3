// The snow pages of the load tab: the overview with zone, altitude and s_k,
// the building model, the load-case switches and the sliding switches of
// each side, and the display pages of the four snow load cases with the
// values the snow generator takes (pitches, shape coefficients, line loads,
// drift height, overhanging snow), read from the derived record.
#include <algorithm>

#include "loads/snow_load_cases.h"
#include "loads/wind_snow_info.h"
#include "report/snow_description.h"
#include "views/load_pages.h"
#include "views/roof_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// The sliding switch of a side and the mu_1 the snow cases take there.
void Add_Mu1(int id, const char* label, const SnowSideValues& side, int flag, int y,
             std::vector<SheetItem>& items) {
  items.push_back(Page_Check(id, label, flag, 16, y, 100));
  items.push_back(Page_Text("μ1 = " + Format_Number("%.2f", side.mu1), 130, y + 2, 160));
}

void Add_Overview(const RoofSystem& roof, const SnowLoadValues& values, std::vector<SheetItem>& items) {
  const SnowInput& s = roof.snow;
  const bool gable = !Is_Mono_Pitch(roof);
  const int type = roof.switches[SW_DRIFT_TYPE];
  items.push_back(Page_Choice(SL_ZONE, "Schneelastzone:", {" 1", " 1a", " 2", " 2a", " 3"}, s.zone, 16, 16, 80));
  items.push_back(Within(Page_Number(SL_ALTITUDE, "Geländehöhe über NN:", roof.site_altitude, "%5.0f", "m", 16, 52, 72),
                         kRangeAltitude));
  SheetItem automatic = Page_Check(SL_SK_AUTO, "automatisch", s.sk_auto, 300, 90, 120);
  automatic.tooltip = "automatisch";
  items.push_back(automatic);
  SheetItem sk = Within(Page_Number(SL_SK, "s_k =", s.sk, "%5.2f", "kN/m²", 16, 88, 72), kRangeSnowLoad);
  sk.active = s.sk_auto == 0;
  items.push_back(sk);
  // The building model as a picture strip: a mono-pitch roof offers the
  // freestanding house and the one with a neighbour, a gable roof all four.
  const int models = gable ? 4 : 2;
  const int model = std::clamp(type, 0, models - 1);
  items.push_back(Page_Picture_Strip(SL_MODEL, "Gebäudemodell", gable ? "building_gable_" : "building_mono_",
                                     models, model, 16, 132, 64));
  items.push_back(Page_Text(Building_Model_Text(model), 16, 236, 300));
  int y = 270;
  items.push_back(Page_Text("zu untersuchende Lastfälle:", 16, y, 300));
  items.push_back(Page_Check(SL_FULL, "Schnee voll", roof.switches[SW_SNOW_FULL], 16, y += 28, 200));
  if (type > 0) {
    items.push_back(Page_Check(SL_DRIFT, "Schneeverwehung", roof.switches[SW_DRIFT], 16, y += 28, 200));
  } else if (gable) {
    items.push_back(Page_Check(SL_DRIFT_LEFT, "Verwehung links", roof.switches[SW_DRIFT_LEFT], 16, y += 28, 200));
    items.push_back(Page_Check(SL_DRIFT_RIGHT, "Verwehung rechts", roof.switches[SW_DRIFT_RIGHT], 16, y += 28, 200));
  }
  items.push_back(Page_Text("Abrutschen des Schnees möglich:", 16, y += 40, 300));
  Add_Mu1(SL_SHAPE_LEFT, "links", values.side[0], s.pitch_shape_left, y += 28, items);
  if (gable) Add_Mu1(SL_SHAPE_RIGHT, "rechts", values.side[1], s.pitch_shape_right, y += 28, items);
  items.push_back(Page_Button(SL_TOOL, "KV-VENIX", "Wind- und Schneelasten mit KV-VENIX ermitteln", 420, 16, 160));
  items.push_back(Page_Button(SL_INFO, "Information", "Hinweise zur Schneelast", 420, 56, 160));
}

const char* Case_Name(int node) {
  switch (node) {
    case NODE_SNOW_FULL: return "Schnee voll";
    case NODE_DRIFT_LEFT: return "Verwehung links";
    case NODE_DRIFT_RIGHT: return "Verwehung rechts";
    default: return "Schneeverwehung";
  }
}

// The planned case of the page on the roof as calculated, whatever the
// switches say.
PlannedLoadCase Case_Of(const RoofSystem& roof, int node) {
  // The planner looks at the switches, so the wanted one is set in a copy and the roof itself
  // stays as the user left it.
  RoofSystem copy = roof;
  const int sw = node == NODE_SNOW_FULL ? SW_SNOW_FULL : node == NODE_DRIFT_LEFT ? SW_DRIFT_LEFT
               : node == NODE_DRIFT_RIGHT ? SW_DRIFT_RIGHT : SW_DRIFT;
  copy.switches[static_cast<std::size_t>(sw)] = 1;
  // Other switches may be on as well and yield further cases, so the wanted one is found by its
  // name. The texts in Case_Name therefore have to equal the names the planner gives; a changed
  // text on one side would empty the page.
  for (PlannedLoadCase& c : Plan_Snow_Load_Cases(copy))
    if (c.name == Case_Name(node)) return c;
  // Without a match the result is a case with no loads; the page then shows its headings and the
  // bare roof.
  return {};
}

// The load picture: the rafters with the snow as a band of the line loads above them.
SheetItem Snow_Sketch(const RoofSystem& roof, const PlannedLoadCase& c, int x, int y) {
  // The roof in the lower part; the band and its values need ~60 px above it.
  View v = Fit(roof, 520, 200, 40);
  // Shifts the drawing down after fitting, which frees the strip for the band without changing the
  // scale.
  v.top += 60;
  std::vector<Shape> shapes;
  Draw_Members(roof, v, shapes);
  // The tiny start value avoids a division by zero when the loads are all 0; the band heights then
  // come out as 0.
  double q_max = 1e-9;
  for (const PlannedLoad& l : c.loads)
    if (l.kind == LOAD_DISTRIBUTED) q_max = std::max({q_max, l.qa, l.qe});
  for (const PlannedLoad& l : c.loads) {
    if (l.kind != LOAD_DISTRIBUTED || l.target != TARGET_MEMBER) continue;
    const Member& m = roof.members[static_cast<std::size_t>(l.member)];
    // a and e shorten the band at the start and the end of the member, measured horizontally
    // because they are added to x coordinates.
    const double xa = v.X(m.x1 + l.a), xe = v.X(m.x2 - l.e);
    const double top = std::min(v.Y(m.z1), v.Y(m.z2)) - 8;
    // Heights are scaled to the largest line load, which gets 36 px: with q_max = 2.40 a load of
    // 1.20 is drawn 18 px high.
    const double ha = 36 * l.qa / q_max, he = 36 * l.qe / q_max;
    Shape band;
    band.kind = Shape::Kind::Polygon;
    band.points = {xa, top, xa, top - ha, xe, top - he, xe, top};
    band.stroke = "#1565c0";
    band.fill = "#dce8f7";
    shapes.push_back(band);
    shapes.push_back(Sketch_Label(xa, top - ha - 6, Format_Number("%.2f", l.qa), -1));
    // A uniform load is labelled once; the second value appears only for a trapezoidal band.
    if (l.qe != l.qa) shapes.push_back(Sketch_Label(xe, top - he - 6, Format_Number("%.2f", l.qe), 1));
  }
  return Drawing_Item(0, std::move(shapes), x, y, 520, 260);
}

std::string Member_Side(const RoofSystem& roof, int member) {
  if (Is_Mono_Pitch(roof)) return "Sparren";
  return member == MEMBER_LEFT_RAFTER ? "linker Sparren" : "rechter Sparren";
}

// The values the snow generator takes; `roof` is the roof as shown, `derived`
// the record of it as calculated.
void Add_Case_Page(const RoofSystem& roof, const DerivedInputs& derived, int node, std::vector<SheetItem>& items) {
  const PlannedLoadCase c = Case_Of(derived.roof, node);
  const SnowLoadValues& v = derived.snow_values;
  const bool gable = !Is_Mono_Pitch(roof);
  items.push_back(Page_Text(Case_Name(node), 16, 16, 300));
  items.push_back(Page_Text(Format_Number("s_k = %.2f kN/m²", v.sk), 16, 40, 300));
  std::string pitch = Format_Number("α = %.0f°", v.side[0].pitch);
  if (gable) pitch += Format_Number("   /   %.0f°", v.side[1].pitch);
  items.push_back(Page_Text(pitch, 16, 64, 300));
  int y = 88;
  if (node == NODE_DRIFT) {
    const SnowDriftValues& d = v.drift;
    items.push_back(Page_Text(Format_Number("μ1 = %.2f", d.mu1) + Format_Number("   μ2 = %.2f", d.mu2_used) +
                                  Format_Number("   (mittlere Dachneigung %.0f°)", d.pitch), 16, y, 500));
    items.push_back(Page_Text(Format_Number("h = %.2f m", d.h), 16, y += 24, 300));
  } else {
    std::string mu = Format_Number("μ1 = %.2f", v.side[0].mu1);
    if (gable) mu += Format_Number("   /   %.2f", v.side[1].mu1);
    items.push_back(Page_Text(mu, 16, y, 400));
  }
  y += 32;
  for (const PlannedLoad& l : c.loads) {
    if (l.target != TARGET_MEMBER) continue;
    std::string text = Member_Side(roof, l.member) + Format_Number(":  q = %.2f", l.qa);
    if (l.qe != l.qa) text += Format_Number(" ... %.2f", l.qe);
    items.push_back(Page_Text(text + " kN/m", 16, y, 400));
    y += 24;
  }
  if (node == NODE_SNOW_FULL) {
    for (int side = 0; side < (gable ? 2 : 1); ++side) {
      const int target = side == 0 ? TARGET_LEFT_OVERHANG : TARGET_RIGHT_OVERHANG;
      std::string text = "0.0 kN   (kein Dachüberstand)";
      for (const PlannedLoad& l : c.loads)
        if (l.target == target) text = Format_Number("%.2f kN", l.qa);
      items.push_back(Page_Text(std::string(side == 0 ? "Dachüberstand links: " : "Dachüberstand rechts: ") + text,
                                16, y, 400));
      y += 24;
    }
  }
  items.push_back(Snow_Sketch(roof, c, 16, y + 8));
}

}  // namespace

void Add_Snow_Page(const RoofSystem& roof, const DerivedInputs& derived, int node, std::vector<SheetItem>& items) {
  if (node == NODE_SNOW) Add_Overview(roof, derived.snow_values, items);
  else Add_Case_Page(roof, derived, node, items);
}

LoadTabResult Handle_Snow_Event(RoofSystem& roof, Host& host, const Sheet& sheet, int event) {
  SnowInput& s = roof.snow;
  auto flag = [&](int& value) { value = Item_Flag(sheet, event, value); };
  switch (event) {
    case SL_ZONE: s.zone = std::clamp(Item_Index(sheet, event, s.zone), 0, N_SNOW_ZONES - 1); break;
    case SL_ALTITUDE: roof.site_altitude = Item_Number_Within(sheet, event, roof.site_altitude, kRangeAltitude); break;
    case SL_SK_AUTO: flag(s.sk_auto); break;
    case SL_SK: s.sk = Item_Number_Within(sheet, event, s.sk, kRangeSnowLoad); break;
    case SL_MODEL:
      roof.switches[SW_DRIFT_TYPE] = std::clamp(Item_Index(sheet, event, roof.switches[SW_DRIFT_TYPE]), 0,
                                                Is_Mono_Pitch(roof) ? 1 : 3);
      break;
    case SL_FULL: flag(roof.switches[SW_SNOW_FULL]); break;
    case SL_DRIFT: flag(roof.switches[SW_DRIFT]); break;
    case SL_DRIFT_LEFT: flag(roof.switches[SW_DRIFT_LEFT]); break;
    case SL_DRIFT_RIGHT: flag(roof.switches[SW_DRIFT_RIGHT]); break;
    case SL_SHAPE_LEFT: flag(s.pitch_shape_left); break;
    case SL_SHAPE_RIGHT: flag(s.pitch_shape_right); break;
    case SL_TOOL: return LoadTabResult::StartWindSnowTool;
    case SL_INFO: host.Show_Message(Snow_Info_Message()); break;
    default: break;
  }
  return LoadTabResult::Done;  // the snow values of the site follow in the derived record
}

}  // namespace kv
