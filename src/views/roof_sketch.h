// Drawing helpers shared by the drawn pages: the mapping of roof coordinates
// (m, z down) into a drawing's pixels, lines, labels, the members of the
// roof, and the drawing item itself. The pages (system and load tab) build
// their sketches from these, so every sketch of the roof looks the same.
#pragma once
#include <string>
#include <vector>

#include "host/sheet.h"
#include "model/roof_system.h"

namespace kv {

inline constexpr const char* MEMBER_COLOUR = "#1f2933";
inline constexpr const char* DIMENSION_COLOUR = "#52606d";

// Maps roof coordinates (m, z down) into the drawing's pixels.
struct View {
  double scale = 1, x0 = 0, z0 = 0, left = 0, top = 0;
  double X(double x) const { return left + (x - x0) * scale; }
  double Y(double z) const { return top + (z - z0) * scale; }
};

// The view that fits every existing member into w x h pixels with `margin` around.
View Fit(const RoofSystem& roof, double w, double h, double margin);

Shape Sketch_Line(double x1, double y1, double x2, double y2, const char* colour, double width);
// A text at (x, y); anchor -1 start, 0 middle, 1 end.
Shape Sketch_Label(double x, double y, const std::string& text, int anchor = 0);

// A text to be placed near a point of a drawing without covering another:
// tried at (x, y), then moved step by step along (nx, ny) (a unit normal
// pointing away from the member it labels).
struct PendingLabel {
  double x = 0, y = 0;     // preferred position of the text's middle baseline [px]
  double nx = 0, ny = -1;  // direction to move when it overlaps [-]
  std::string text;
};

// Approximate width of a label in the drawings' 12 px sans-serif font [px].
double Label_Width(const std::string& text);

// A label for the line (x1, y1)-(x2, y2) [px] at its middle, clear of it:
// its box (Label_Width x 14 px) lies `gap` px off the line on the upper side
// (on the lower side with `below`), and it moves further along that normal
// when it overlaps another label.
PendingLabel Label_Beside(double x1, double y1, double x2, double y2, const std::string& text, bool below,
                          double gap = 5);

// A box a label keeps clear of (a support symbol) [px].
struct LabelBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Places the labels in order, each where it overlaps none placed before
// (boxes of Label_Width x 14 px with 2 px air) and none of `clear_of`, and
// appends them as texts.
void Place_Labels(const std::vector<PendingLabel>& labels, std::vector<Shape>& out,
                  const std::vector<LabelBox>& clear_of = {});

// The existing members as thick lines.
void Draw_Members(const RoofSystem& roof, const View& v, std::vector<Shape>& out);

// A drawing item of the page area.
SheetItem Drawing_Item(int id, std::vector<Shape> shapes, int x, int y, int w, int h);

// The stretch of a rafter overhang in roof coordinates: the left overhang
// (left rafter, from its tip to the eaves support) or the right one (the
// right rafter's; on a mono-pitch roof the upper end of the one rafter).
// Returns false when that overhang does not exist.
struct Stretch {
  double x1 = 0, z1 = 0, x2 = 0, z2 = 0;
};
[[nodiscard]] bool Overhang_Stretch(const RoofSystem& roof, bool left, Stretch& out);

}  // namespace kv
