// The live-load pages of the load tab: the overview with the switches of
// the man loads and of the collar-beam live load, the man load with the
// sketch that places it on the rafter sections, and the collar-beam live
// load with its category, free lengths, loaded length and line load.
#include <algorithm>

#include "loads/live_load.h"
#include "views/load_pages.h"
#include "views/roof_sketch.h"
#include "views/section_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the items of the live-load pages and takes their input back into the roof. The builders
// only read the roof, while Handle_Live_Event writes one switch, field or section flag per event
// and computes nothing that depends on it. Builder and handler meet in the item ids, in the
// section flag set of the sketch and in the permitted ranges, so a change to one of these is
// needed on both sides. Fields that a standard value governs stay visible but take no input.
void Add_Overview(const RoofSystem& roof, std::vector<SheetItem>& items) {
  items.push_back(Page_Text("Als Nutzlasten werden untersucht:", 16, 16, 400));
  items.push_back(Page_Check(LL_MAN, "Mannlasten auf Außenhaut nach DIN 1055-3 Abs. 6.2 / Tab. 2",
                             roof.switches[SW_MAN_LOAD], 16, 48, 560));
  // Without a collar beam neither this switch nor the caption in the picture below is added, and
  // the beam's member entry is not read.
  if (Has_Collar_Beam(roof))
    items.push_back(Page_Check(LL_COLLAR, "Nutzlasten auf Kehlbalken nach DIN 1055-3 Abs. 6.1 / Tab. 1",
                               roof.switches[SW_COLLAR_LIVE_LOAD], 16, 80, 560));
  // The captions of the overview picture: the two kinds of live load on the roof.
  const View v = Fit(roof, 360, 150, 24);
  std::vector<Shape> s;
  Draw_Members(roof, v, s);
  const Member& r = roof.members[0];
  // The caption is tied to the middle of the rafter and shifted by a fixed number of pixels, so it
  // follows the roof's shape at any scale.
  s.push_back(Sketch_Label(v.X((r.x1 + r.x2) / 2) - 12, v.Y((r.z1 + r.z2) / 2) - 10, "Mannlasten", 1));
  if (Has_Collar_Beam(roof)) {
    const Member& c = roof.members[2];
    s.push_back(Sketch_Label(v.X((c.x1 + c.x2) / 2), v.Y(c.z1) + 20, "auf Kehlbalken"));
  }
  s.push_back(Sketch_Label(180, 14, "Nutzlasten"));
  items.push_back(Drawing_Item(0, std::move(s), 16, 120, 360, 170));
}

void Add_Man_Load(const RoofSystem& roof, std::vector<SheetItem>& items) {
  const LiveLoadInput& l = roof.live_loads;
  items.push_back(Page_Text("Mannlast auf der Außenhaut", 16, 16, 400));
  items.push_back(Page_Check(LL_MAN_STANDARD, "Normwert nach DIN 1055-3 Abs. 6.2 / Tab. 2", l.man_load_standard,
                             16, 48, 400));
  SheetItem q = Within(Page_Number(LL_MAN_LOAD, "Mannlast Q =", l.man_load, "%5.2f", "kN", 16, 84), kRangePointLoad);
  // The load can be typed in only while the standard value is switched off.
  q.active = l.man_load_standard == 0;
  items.push_back(q);
  items.push_back(Page_Text("Klicken Sie einen Balkenabschnitt an, um die zugehörige Mannlast zu (de)aktivieren!",
                            16, 124, 640));
  // SECTION_MAN_LOAD selects the set of flags shown; the handler toggles the same set with the
  // section index the click returns.
  items.push_back(Section_Sketch(LL_MAN_SKETCH, roof, SECTION_MAN_LOAD, 16, 152, 560, 240));
}

void Add_Collar_Load(const RoofSystem& roof, std::vector<SheetItem>& items) {
  const LiveLoadInput& l = roof.live_loads;
  const double length = roof.members[MEMBER_COLLAR_BEAM].length;
  items.push_back(Page_Text("Nutzlast auf dem Kehlbalken", 16, 16, 400));
  // The position in this list is stored as the category, so the order has to agree with the
  // COLLAR_ constants and the handler's limit of 2.
  items.push_back(Page_Choice(LL_CATEGORY, "Nutzungsart:", {"Spitzboden", "Aufenthaltsraum", "benutzerdefiniert"},
                              l.collar_category, 16, 48));
  SheetItem p = Within(Page_Number(LL_COLLAR_LOAD, "Nutzlast p =", l.collar_live_load, "%5.2f", "kN/m²", 16, 88),
                       kRangeSurfaceLoad);
  p.active = l.collar_category == COLLAR_USER;
  items.push_back(p);
  items.push_back(Within(Page_Number(LL_FREE_START, "unbelastet am Anfang:", l.collar_free_start, "%5.2f", "m", 16, 122),
                         kRangeLength));
  items.push_back(Within(Page_Number(LL_FREE_END, "unbelastet am Ende:", l.collar_free_end, "%5.2f", "m", 16, 156),
                         kRangeLength));
  // A beam of 4.00 m with 1.50 m and 1.00 m left free shows 1.500 m. If the free lengths add up to
  // more than the beam, 0 is shown, not a negative length.
  const double loaded = std::max(length - l.collar_free_start - l.collar_free_end, 0.0);
  items.push_back(Page_Value("belastete Länge:", loaded, "%.3f", "m", 16, 196, 72));
  // The surface load times the rafter spacing: 1.50 kN/m² at 0.80 m gives 1.200 kN/m.
  items.push_back(Page_Value("Streckenlast p * e =", l.collar_live_load * roof.rafter_spacing, "%.3f", "kN/m",
                             16, 226, 72));
  // A load chosen by the user has no passage of the standard to quote, so the page ends here.
  // Items meant for every category have to be added above this line.
  if (l.collar_category == COLLAR_USER) return;
  // Only the attic is tested for; what remains after the return above is the living-room category.
  const std::vector<const char*> lines =
      l.collar_category == COLLAR_ATTIC
          ? std::vector<const char*>{"nach DIN 1055-3 Abs. 6.1 - Tab. 1 / Zeile 1:",
                                     "Für Wohnzwecke nicht geeigneter, aber zugänglicher",
                                     "Dachraum bis 1,80 m lichter Höhe."}
          : std::vector<const char*>{"nach DIN 1055-3 Abs. 6.1 - Tab. 1 / Zeile 3:",
                                     "Räume und Flure in Wohngebäuden, Bettenräume in",
                                     "Krankenhäusern, Hotelzimmer einschließlich",
                                     "zugehöriger Küchen und Bäder ohne ausreichende",
                                     "Querverteilung der Lasten."};
  // The framed box of the explaining lines.
  Shape frame;
  frame.kind = Shape::Kind::Polygon;
  // The frame grows with the text: 22 pixels a line plus 12 for the margins, so three lines give
  // 78 and five give 122. The 22 must equal the step of y in the loop below, or the text runs out
  // of the frame.
  const double h = 12.0 + 22.0 * static_cast<double>(lines.size());
  frame.points = {1, 1, 439, 1, 439, h, 1, h};
  frame.stroke = DIMENSION_COLOUR;
  // Two pixels more than the frame's lower edge, so that its line lies inside the drawing.
  items.push_back(Drawing_Item(0, {frame}, 16, 266, 440, static_cast<int>(h) + 2));
  int y = 274;
  for (const char* line : lines) {
    items.push_back(Page_Text(line, 28, y, 420));
    y += 22;
  }
}

}  // namespace

void Add_Live_Page(const RoofSystem& roof, int node, std::vector<SheetItem>& items) {
  if (node == NODE_MAN) Add_Man_Load(roof, items);
  else if (node == NODE_COLLAR) Add_Collar_Load(roof, items);
  else Add_Overview(roof, items);
}

// Returns true for the ids of these pages, whether or not a value changed, and false for all
// others. The stored value is the fallback of each read, so an item missing from the sheet leaves
// its field unchanged.
bool Handle_Live_Event(RoofSystem& roof, const Sheet& sheet, int event) {
  LiveLoadInput& l = roof.live_loads;
  switch (event) {
    case LL_MAN: roof.switches[SW_MAN_LOAD] = Item_Flag(sheet, event, roof.switches[SW_MAN_LOAD]); break;
    case LL_COLLAR:
      roof.switches[SW_COLLAR_LIVE_LOAD] = Item_Flag(sheet, event, roof.switches[SW_COLLAR_LIVE_LOAD]);
      break;
    case LL_MAN_STANDARD: l.man_load_standard = Item_Flag(sheet, event, l.man_load_standard); break;
    // The range is the one the page gave the field; the two have to stay the same.
    case LL_MAN_LOAD: l.man_load = Item_Number_Within(sheet, event, l.man_load, kRangePointLoad); break;
    case LL_MAN_SKETCH:
      static_cast<void>(Toggle_Section_Flag(roof, SECTION_MAN_LOAD, Item_Index(sheet, event, -1)));  // a miss changes nothing
      break;
    // Keeps the stored category within the three entries of the list.
    case LL_CATEGORY: l.collar_category = std::clamp(Item_Index(sheet, event, l.collar_category), 0, 2); break;
    case LL_COLLAR_LOAD:
      l.collar_live_load = Item_Number_Within(sheet, event, l.collar_live_load, kRangeSurfaceLoad);
      break;
    case LL_FREE_START:
      // Each free length is checked only against the general length range, not against the beam or
      // the other free length.
      l.collar_free_start = Item_Number_Within(sheet, event, l.collar_free_start, kRangeLength);
      break;
    case LL_FREE_END: l.collar_free_end = Item_Number_Within(sheet, event, l.collar_free_end, kRangeLength); break;
    default: return false;
  }
  // The page is redrawn from the derived record: the input as the generator
  // takes it (standard man load, category load, free lengths scaled to leave
  // 0.2 m loaded).
  return true;
}

}  // namespace kv
