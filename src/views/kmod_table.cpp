// The k_mod table of the main check sheet (see kmod_table.h).
#include "views/kmod_table.h"

#include <algorithm>
#include <string>

#include "model/roof_system.h"
#include "views/result_drawings.h"
#include "views/roof_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the k_mod table as one list of shapes, wraps it in a single drawing and places it between
// a caption above and, under one combination rule, a note below. Highlight, texts and grid lines
// are all computed from the same head width, cell width and row height, so a change to one of
// these moves them together. Names and values share the column index: the order of kDurations has
// to match the columns of the KmodTable passed in. The sixth name is reached with the Eurocode
// only.
constexpr const char* kDurations[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "k. - s.k."};
constexpr int kHeadW = 132, kCellW = 72, kRowH = 22;

}  // namespace

void Add_Kmod_Table(int standard, int service_class, int rule, const KmodTable& kmod, int x, int y,
                   std::vector<SheetItem>& items) {
  const int columns = standard == STANDARD_EUROCODE ? 6 : 5;
  // Service classes count from 0 here and from 1 in the row names. The clamp keeps one of the
  // three rows highlighted whatever comes in.
  const int sc = std::clamp(service_class, 0, 2);
  // With six columns this is 132 + 6 * 72 + 1 = 565 by 89 pixels. The extra pixel keeps the
  // closing lines at w - 1 and h - 1 inside the drawing.
  const int w = kHeadW + columns * kCellW + 1, h = 4 * kRowH + 1;
  std::vector<Shape> shapes;
  const double top = kRowH;  // the first row holds the classes of load duration
  const double chosen = top + sc * kRowH;
  shapes.push_back(Polygon_Shape({0, chosen, double(w - 1), chosen, double(w - 1), chosen + kRowH, 0, chosen + kRowH},
                                 "#2563eb", "#e3ecfd"));
  for (int c = 0; c < columns; ++c)
    shapes.push_back(Text_Shape(kHeadW + (c + 0.5) * kCellW, 15, kDurations[c], 0));
  for (int r = 0; r < 3; ++r) {
    const double row = top + r * kRowH;
    Shape name = Text_Shape(8, row + 15, "Nutzungsklasse " + std::to_string(r + 1), -1);
    name.bold = r == sc;
    shapes.push_back(name);
    for (int c = 0; c < columns; ++c) {
      Shape value = Text_Shape(kHeadW + (c + 0.5) * kCellW, row + 15,
                               Format_Number("%.2f", kmod[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]), 0);
      value.bold = r == sc;
      shapes.push_back(value);
    }
  }
  for (int r = 0; r <= 4; ++r) shapes.push_back(Sketch_Line(0, r * kRowH, w - 1, r * kRowH, "#d5d9e0", 1));
  for (int c = 0; c <= columns; ++c) {
    // The head column has its own width, so the lines stand at 0, 132, 204 and so on. The loop
    // ends at the left side of the last column; the right edge is added after it.
    const double cx = c == 0 ? 0 : kHeadW + (c - 1) * kCellW;
    shapes.push_back(Sketch_Line(cx, 0, cx, h - 1, "#d5d9e0", 1));
  }
  shapes.push_back(Sketch_Line(w - 1, 0, w - 1, h - 1, "#d5d9e0", 1));
  items.push_back(Page_Text(standard == STANDARD_EUROCODE ? "k_mod nach Eurocode 5 und nationalem Anhang"
                                                          : "k_mod nach DIN 1052",
                            x, y, 600));
  SheetItem table = Drawing_Item(0, std::move(shapes), x, y + 24, w, h);
  table.text = "k_mod-Tabelle";
  items.push_back(table);
  if (standard != STANDARD_EUROCODE && rule == 2) {
    const int below = y + 24 + h + 8;
    items.push_back(Page_Text("vereinfachend nach DIN 1052 Abs. 5.2: alle veränderlichen Einwirkungen gleichzeitig "
                              "mit ψ = 0,90,", x, below, 700));
    items.push_back(Page_Text("dazu jede veränderliche Einwirkung allein mit den ständigen Lasten.", x, below + 20, 700));
  }
}

}  // namespace kv
