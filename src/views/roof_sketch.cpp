// Drawing helpers of the drawn pages (see roof_sketch.h).
#include "views/roof_sketch.h"

#include <algorithm>
#include <cmath>

#include "host/codec_cp850.h"
#include "views/sheet_items.h"

namespace kv {

// Turns roof geometry and label texts into shapes for the drawn pages. Fit computes one View, and
// Draw_Members and a page's own lines must go through that same View to line up. Labels take two
// passes: Label_Beside yields a preferred spot and a direction, then Place_Labels resolves
// overlaps in list order and appends the texts. No state is kept between calls; results are
// returned or written to the caller's output argument.
View Fit(const RoofSystem& roof, double w, double h, double margin) {
  double xmin = 1e9, xmax = -1e9, zmin = 1e9, zmax = -1e9;
  for (const Member& m : roof.members) {
    if (m.segment_count == 0) continue;
    xmin = std::min({xmin, m.x1, m.x2});
    xmax = std::max({xmax, m.x1, m.x2});
    zmin = std::min({zmin, m.z1, m.z2});
    zmax = std::max({zmax, m.z1, m.z2});
  }
  // Without a member that has segments the limits stay crossed (1e9 > -1e9), and a 1 x 1 box
  // stands in for the roof.
  if (xmin > xmax) xmin = zmin = 0, xmax = zmax = 1;
  // The floor of 0.1 keeps the divisions below finite when the extent is zero in one direction.
  const double dx = std::max(xmax - xmin, 0.1), dz = std::max(zmax - zmin, 0.1);
  View v;
  // The tighter direction sets the scale, the other is centred: 10 x 4 m in 520 x 300 px with
  // margin 10 gives min(50, 70) = 50, left 10, top 50.
  v.scale = std::min((w - 2 * margin) / dx, (h - 2 * margin) / dz);
  v.x0 = xmin;
  v.z0 = zmin;
  v.left = (w - dx * v.scale) / 2;
  v.top = (h - dz * v.scale) / 2;
  return v;
}

Shape Sketch_Line(double x1, double y1, double x2, double y2, const char* colour, double width) {
  Shape s;
  s.kind = Shape::Kind::Line;
  s.points = {x1, y1, x2, y2};
  s.stroke = colour;
  s.width = width;
  return s;
}

Shape Sketch_Label(double x, double y, const std::string& text, int anchor) {
  Shape s;
  s.kind = Shape::Kind::Text;
  s.points = {x, y};
  s.text = text;
  s.anchor = anchor;
  s.stroke = "none";
  s.fill = DIMENSION_COLOUR;
  return s;
}

double Label_Width(const std::string& text) {
  return 7.0 * static_cast<double>(Utf8_Length(text));  // characters, not UTF-8 bytes
}

PendingLabel Label_Beside(double x1, double y1, double x2, double y2, const std::string& text, bool below,
                          double gap) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  double nx = 0, ny = -1;  // a point: straight up
  if (len > 0) {
    nx = (y2 - y1) / len;
    ny = -(x2 - x1) / len;
  }
  // Pixel y grows downwards, so ny > 0 points below the line. Without `below`, a vertical line
  // gets its label on the left.
  if ((ny > 0) != below || (ny == 0 && nx > 0)) nx = -nx, ny = -ny;
  // Distance of the box's middle from the line that keeps every corner off it.
  constexpr double kHalfHeight = 7;
  // Half the box projected onto the normal, plus the gap. Over a horizontal line this is 0 + 7 + 5
  // = 12, which puts the baseline 5 px above the line.
  const double d = Label_Width(text) / 2 * std::fabs(nx) + kHalfHeight * std::fabs(ny) + gap;
  const double cx = (x1 + x2) / 2 + nx * d, cy = (y1 + y2) / 2 + ny * d;
  return {cx, cy + kHalfHeight, nx, ny, text};  // the baseline lies half a box below the middle
}

void Place_Labels(const std::vector<PendingLabel>& labels, std::vector<Shape>& out,
                  const std::vector<LabelBox>& clear_of) {
  using Box = LabelBox;
  std::vector<Box> placed = clear_of;
  constexpr double kHeight = 14, kAir = 2, kStep = 15;
  for (const PendingLabel& l : labels) {
    const double half = Label_Width(l.text) / 2;
    Box b{};
    // A handful of steps is enough for the densest field layout (10 fields).
    for (int step = 0; step < 12; ++step) {
      const double x = l.x + l.nx * kStep * step, y = l.y + l.ny * kStep * step;
      b = {x - half - kAir, y - kHeight - kAir, x + half + kAir, y + kAir};
      const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Box& p) {
        // Strict comparisons: boxes that merely touch do not overlap.
        return b.x1 < p.x2 && p.x1 < b.x2 && b.y1 < p.y2 && p.y1 < b.y2;
      });
      if (clear) break;
    }
    // If no step was clear, the last box tried (11 * 15 = 165 px along the normal) is kept, so a
    // label is placed rather than dropped. Later labels then avoid it.
    placed.push_back(b);
    out.push_back(Sketch_Label((b.x1 + b.x2) / 2, b.y2 - kAir, l.text));
  }
}

void Draw_Members(const RoofSystem& roof, const View& v, std::vector<Shape>& out) {
  for (const Member& m : roof.members)
    if (m.segment_count > 0)
      out.push_back(Sketch_Line(v.X(m.x1), v.Y(m.z1), v.X(m.x2), v.Y(m.z2), MEMBER_COLOUR, 4));
}

SheetItem Drawing_Item(int id, std::vector<Shape> shapes, int x, int y, int w, int h) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::Drawing;
  it.shapes = std::move(shapes);
  it.area = PAGE_AREA;
  it.x = x; it.y = y; it.w = w; it.h = h;
  return it;
}

bool Overhang_Stretch(const RoofSystem& roof, bool left, Stretch& out) {
  const bool exists = left ? Eaves_Has_Overhang(roof.eaves_left) && roof.overhang_left > 0
                           : Eaves_Has_Overhang(roof.eaves_right) && roof.overhang_right > 0;
  const Member& m = roof.members[left || Is_Mono_Pitch(roof) ? 0 : 1];
  // Must come before the segment access: with a count of 0 the index segment_count - 1 would wrap
  // around. `out` stays untouched on false.
  if (!exists || m.segment_count == 0) return false;
  // The tip is the member's start on the left and its end on the right; the
  // support is the end of the nearest segment next to it.
  const double tx = left ? m.x1 : m.x2, tz = left ? m.z1 : m.z2;
  const Segment& s = m.segments[left ? 0 : static_cast<std::size_t>(m.segment_count - 1)];
  const double d1 = std::hypot(s.x1 - tx, s.z1 - tz), d2 = std::hypot(s.x2 - tx, s.z2 - tz);
  out = {tx, tz, d1 < d2 ? s.x1 : s.x2, d1 < d2 ? s.z1 : s.z2};
  return true;
}

}  // namespace kv
