// The dead-load pages of the load tab: the overview with the load-case
// switches and the number of lining cases, the unit weight, and the layer
// editor of the outer skin and of the three linings with the roof-load
// library and, for a lining, the sketch that picks the sections it loads.
#include <algorithm>

#include "host/codec_cp850.h"
#include "views/load_library.h"
#include "views/load_pages.h"
#include "views/roof_sketch.h"
#include "views/section_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the items of the dead-load pages from the roof and writes the user's input back into it.
// Add_Dead_Page chooses the page by its node, and Handle_Dead_Event finds the layer group being
// edited from the node in the view, so both have to speak of the same page. The two sides are tied
// only by item ids; the layer editor computes its ids from row and column, and Take_Layer_Edit
// reverses that sum. Sums and line loads are shown as the record holds them and are not computed
// here, so an edit shows in them only once the record has been recomputed.
int Lining_Count(const RoofSystem& roof) {
  return (roof.switches[SW_LINING_1] != 0) + (roof.switches[SW_LINING_2] != 0) + (roof.switches[SW_LINING_3] != 0);
}

// A section through the roof build-up with the captions of the overview.
SheetItem Build_Up_Sketch(int x, int y) {
  std::vector<Shape> s;
  const double left = 20, right = 300;
  // Adds one horizontal layer from `left` to `right`. The calls below stack without gaps because
  // each top is the previous top plus height: 30 + 14 = 44, 44 + 44 = 88. Changing one height
  // means moving the bands under it and their captions too.
  auto band = [&](double top, double h, const char* fill) {
    Shape r;
    r.kind = Shape::Kind::Polygon;
    r.points = {left, top, right, top, right, top + h, left, top + h};
    r.stroke = MEMBER_COLOUR;
    r.fill = fill;
    s.push_back(r);
  };
  band(30, 14, "#d7dde4");   // outer skin
  band(44, 44, "#c9a66b");   // rafter
  band(88, 10, "#eef1f4");   // lining
  s.push_back(Sketch_Label(160, 18, "ständigen Lasten"));
  s.push_back(Sketch_Label(right + 8, 41, "Außenhaut", -1));
  s.push_back(Sketch_Label(right + 8, 70, "Eigengewicht", -1));
  s.push_back(Sketch_Label(right + 8, 97, "Innenausbau", -1));
  return Drawing_Item(0, std::move(s), x, y, 420, 110);
}

void Add_Overview(const RoofSystem& roof, std::vector<SheetItem>& items) {
  items.push_back(Page_Text("Die Einwirkung der ständigen Lasten besteht aus den Lastfällen", 16, 16, 560));
  items.push_back(Page_Check(DL_DEAD_WEIGHT, "Eigengewicht der tragenden Konstruktion,",
                             roof.switches[SW_DEAD_WEIGHT], 16, 48));
  items.push_back(Page_Check(DL_SKIN, "Gewichtslasten der Außenhaut sowie", roof.switches[SW_OUTER_SKIN], 16, 80));
  // The position in the list is the number of linings itself, so the count serves as the selected
  // index and the handler can use the chosen index as the new count.
  SheetItem n = Page_Choice(DL_LININGS, "", {" 0", " 1", " 2", " 3"}, Lining_Count(roof), 16, 112, 64);
  n.tooltip = "Anzahl der Innenausbaulastfälle";
  items.push_back(n);
  items.push_back(Page_Text("unterschiedlichen Innenausbaulastfällen.", 104, 116, 400));
  items.push_back(Build_Up_Sketch(16, 156));
}

void Add_Unit_Weight(const RoofSystem& roof, std::vector<SheetItem>& items) {
  const DeadLoadInput& d = roof.dead_loads;
  items.push_back(Page_Text("Eigengewicht der tragenden Konstruktion", 16, 16, 400));
  items.push_back(Page_Check(DL_UNIT_AUTO, "Wichte nach Material", d.unit_weight_auto, 16, 52));
  SheetItem w = Within(Page_Number(DL_UNIT_WEIGHT, "Wichte γ =", d.unit_weight, "%5.2f", "kN/m³", 16, 88),
                       kRangeUnitWeight);
  // With the automatic weight switched on the field still shows the value but takes no input.
  w.active = d.unit_weight_auto == 0;
  items.push_back(w);
}

// For drawing. Every node other than the skin is taken as a lining and turned into an array index,
// so the caller must pass the skin or one of the lining nodes.
const LayerGroup& Group_Of(const RoofSystem& roof, int node) {
  return node == NODE_SKIN ? roof.dead_loads.skin
                           : roof.dead_loads.lining[static_cast<std::size_t>(node - NODE_LINING_1)];
}

// For editing. The handler also runs on pages that have no layers, such as the overview; these
// give nullptr, which has to be tested before the group is used.
LayerGroup* Group_Of(RoofSystem& roof, int node) {
  if (node == NODE_SKIN) return &roof.dead_loads.skin;
  if (node >= NODE_LINING_1 && node <= NODE_LINING_3)
    return &roof.dead_loads.lining[static_cast<std::size_t>(node - NODE_LINING_1)];
  return nullptr;
}

// The four layers, the library button and the sums; from `y` down. `spacing`
// is the rafter spacing the line load was taken with [m].
void Add_Layer_Editor(double spacing, const LayerGroup& g, int y, std::vector<SheetItem>& items) {
  items.push_back(Page_Button(DL_LIBRARY, "Dachlasten speichern und laden", "Dachlasten speichern und laden",
                              16, y, 260));
  y += 40;
  for (int i = 0; i < N_LAYERS; ++i) {
    const Layer& l = g.layers[static_cast<std::size_t>(i)];
    // Each layer owns three consecutive ids: check box, text, value. The third layer (i = 2) has
    // DL_LAYER + 6, + 7 and + 8. Another field per layer would need the factor 3 changed here, in
    // Take_Layer_Edit and in the range test of Handle_Dead_Event.
    const int id = DL_LAYER + 3 * i;
    SheetItem on = Page_Check(id, "", l.active, 16, y + 2, 24);
    on.tooltip = "Schicht " + std::to_string(i + 1) + " aktiv";
    items.push_back(on);
    SheetItem text;
    text.id = id + 1;
    text.kind = ItemKind::TextField;
    text.value = l.text;
    // Take_Layer_Edit cuts the text to the same limit when it is taken over, so the two have to
    // stay equal.
    text.max_length = LAYER_TEXT_MAX;
    text.tooltip = "Schicht " + std::to_string(i + 1);
    text.area = PAGE_AREA;
    text.x = 48; text.y = y; text.w = 420; text.h = 24;
    items.push_back(text);
    SheetItem value = Within(Page_Number(id + 2, "", l.value, "%6.3f", "kN/m²", 488, y, 72), kRangeSurfaceLoad);
    value.tooltip = "Flächenlast der Schicht " + std::to_string(i + 1);
    items.push_back(value);
    y += 34;
  }
  items.push_back(Page_Value("Lastsumme =", g.load_sum, "%6.3f", "kN/m²", 360, y + 4, 72));
  y += 40;
  items.push_back(Page_Text("Lastordinate q = Lastsumme * Sparrenabstand", 16, y, 500));
  // Writes the product out with its numbers, for instance a sum of 0.950 and a spacing of 0.800 m;
  // the result in the next line is the stored line load, not a product formed here.
  items.push_back(Page_Text(Format_Number("= %.3f kN/m²", g.load_sum) + Format_Number(" * %.3f m", spacing),
                            16, y + 24, 500));
  items.push_back(Page_Text(Format_Number("=  %.3f  kN/m", g.line_load), 16, y + 48, 500));
}

// Shows the layer editor for the skin or for one lining. The layers come from the roof as shown,
// the spacing from the derived roof. The skin page returns early, since it has a picture of the
// whole roof in place of the section sketch.
void Add_Group_Page(const RoofSystem& roof, const DerivedInputs& derived, int node, std::vector<SheetItem>& items) {
  const int lining = node - NODE_LINING_1 + 1;
  if (node == NODE_SKIN) {
    items.push_back(Page_Text("Eigengewicht", 16, 16, 200));
    items.push_back(Page_Text("der Außenhaut", 16, 36, 200));
    const View v = Fit(roof, 300, 120, 16);
    std::vector<Shape> shapes;
    Draw_Members(roof, v, shapes);
    // The skin along the rafters, drawn a few pixels above them.
    for (int m = 0; m < 2; ++m) {
      // A member without segments gets no skin line.
      const Member& r = roof.members[static_cast<std::size_t>(m)];
      if (r.segment_count > 0)
        shapes.push_back(Sketch_Line(v.X(r.x1), v.Y(r.z1) - 6, v.X(r.x2), v.Y(r.z2) - 6, "#1565c0", 3));
    }
    items.push_back(Drawing_Item(0, std::move(shapes), 260, 8, 300, 120));
    Add_Layer_Editor(derived.roof.rafter_spacing, Group_Of(roof, node), 140, items);
    return;
  }
  items.push_back(Page_Text("Eigengewicht des", 16, 16, 200));
  items.push_back(Page_Text("Innenausbaus (" + std::to_string(lining) + ")", 16, 36, 200));
  // Started at 72, the editor with its four rows puts its last line at y = 336, above the hint at
  // 440. Each further layer would push it down by 34.
  Add_Layer_Editor(derived.roof.rafter_spacing, Group_Of(roof, node), 72, items);
  items.push_back(Page_Text("Klicken Sie einen Balkenabschnitt an, um die zugehörige Abschnittslast zu (de)aktivieren!",
                            16, 440, 640));
  // The flag set is counted from SECTION_LINING by the lining's index. The handler forms the same
  // number from the node, so a click toggles the flags that this sketch was given.
  items.push_back(Section_Sketch(DL_SKETCH, roof, SECTION_LINING + lining - 1, 16, 468, 560, 200));
}

// Switches the linings on from the first one: n = 2 gives 1, 1, 0. A selection with a gap, such as
// the first and third, becomes the first and second when 2 is chosen. The layers of a lining that
// is switched off keep their values.
void Set_Lining_Count(RoofSystem& roof, int n) {
  n = std::clamp(n, 0, N_LININGS);
  for (int i = 1; i <= N_LININGS; ++i) roof.switches[static_cast<std::size_t>(SW_LINING_1 + i - 1)] = n > i - 1 ? 1 : 0;
}

// Splits the event back into row and field: DL_LAYER + 7 gives row 2, column 1, the text of the
// third layer. The caller lets through only events from DL_LAYER upwards, which the integer
// division relies on because it rounds negative numbers towards zero.
void Take_Layer_Edit(LayerGroup& g, const Sheet& sheet, int event) {
  const int row = (event - DL_LAYER) / 3, column = (event - DL_LAYER) % 3;
  if (row < 0 || row >= N_LAYERS) return;
  Layer& l = g.layers[static_cast<std::size_t>(row)];
  // The current value is the fallback, so an item that is not in the sheet leaves the layer as it
  // was; the text likewise changes only when its item is found.
  if (column == 0) l.active = Item_Flag(sheet, event, l.active);
  else if (column == 2) l.value = Item_Number_Within(sheet, event, l.value, kRangeSurfaceLoad);
  else
    for (const SheetItem& it : sheet.items)
      if (it.id == event) l.text = Utf8_Prefix(it.value, LAYER_TEXT_MAX);
}

}  // namespace

// Whatever is neither the overview nor the unit weight goes to the group page, so `node` has to be
// one of the dead-load nodes.
void Add_Dead_Page(const RoofSystem& roof, const DerivedInputs& derived, int node, std::vector<SheetItem>& items) {
  if (node == NODE_DEAD) Add_Overview(roof, items);
  else if (node == NODE_UNIT_WEIGHT) Add_Unit_Weight(roof, items);
  else Add_Group_Page(roof, derived, node, items);
}

// Returns true for each id that belongs to these pages, even if nothing was changed, and false for
// foreign ids so that the caller can tell them apart. A layer id counts as foreign when the page
// has no group.
bool Handle_Dead_Event(LoadTabContext& ctx, Host& host, const Sheet& sheet, int event) {
  RoofSystem& roof = ctx.roof;
  DeadLoadInput& d = roof.dead_loads;
  LayerGroup* group = Group_Of(roof, ctx.view.node);
  switch (event) {
    case DL_DEAD_WEIGHT: roof.switches[SW_DEAD_WEIGHT] = Item_Flag(sheet, event, 1); break;  // set back on drawing
    case DL_SKIN: roof.switches[SW_OUTER_SKIN] = Item_Flag(sheet, event, roof.switches[SW_OUTER_SKIN]); break;
    case DL_LININGS: Set_Lining_Count(roof, Item_Index(sheet, event, Lining_Count(roof))); break;
    case DL_UNIT_AUTO: d.unit_weight_auto = Item_Flag(sheet, event, d.unit_weight_auto); break;
    case DL_UNIT_WEIGHT: d.unit_weight = Item_Number_Within(sheet, event, d.unit_weight, kRangeUnitWeight); break;
    case DL_LIBRARY:
      if (group) static_cast<void>(Library_Dialog(*group, ctx.library_file, host));  // sums follow on drawing
      break;
    case DL_SKETCH:
      // The three lining pages share one sketch id; only the node of the view tells whose section
      // flags the click is meant for.
      if (ctx.view.node >= NODE_LINING_1 && ctx.view.node <= NODE_LINING_3)
        static_cast<void>(Toggle_Section_Flag(roof, SECTION_LINING + ctx.view.node - NODE_LINING_1,
                                              Item_Index(sheet, event, -1)));  // a miss changes nothing
      break;
    default:
      if (event >= DL_LAYER && event < DL_LAYER + 3 * N_LAYERS && group) Take_Layer_Edit(*group, sheet, event);
      else return false;
  }
  return true;
}

}  // namespace kv
