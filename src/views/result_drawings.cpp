// Screen drawings of the result viewer (see result_drawings.h).
#include "views/result_drawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "analysis/member_results.h"
#include "host/out_printf.h"

namespace kv {
namespace {

constexpr const char* MEMBER = "#1f2933";
// Add_Diagram_Band takes the blue pair for positive stretches and the red pair for negative ones,
// the light tone as fill and the darker one as outline.
constexpr const char* POS_FILL = "rgb(166,166,255)";
constexpr const char* POS_LINE = "rgb(80,80,255)";
constexpr const char* NEG_FILL = "rgb(255,164,164)";
constexpr const char* NEG_LINE = "rgb(255,80,80)";
constexpr const char* LOAD_ARROW = "rgb(0,0,128)";

// System coordinates (m, z down) to the drawing's pixels: the nodes fitted
// into the frame with a margin for the diagrams.
struct Map {
  // The values are pixels per metre and the pixel offset of the system's origin; the defaults map
  // metres to pixels one to one.
  double s = 1, ox = 0, oz = 0;
  double X(double x) const { return ox + x * s; }
  double Y(double z) const { return oz + z * s; }
};

// One scale serves both directions so that slopes keep their angle, and the tighter direction
// decides. For a 400 x 200 frame, margin 24 and a system 8 m wide and 4 m high, the width allows
// 352 / 8 = 44 and the height (200 - 48 - 20) / 4 = 33, so s is 33. The system is centred across
// the width but hangs from the top, below 20 px kept for the title.
Map Fit(const WorkingData& work, const Frame& f, double margin) {
  double xmin = 1e9, xmax = -1e9, zmin = 1e9, zmax = -1e9;
  for (const FrameNode& n : work.nodes) {
    xmin = std::min(xmin, n.x); xmax = std::max(xmax, n.x);
    zmin = std::min(zmin, n.z); zmax = std::max(zmax, n.z);
  }
  Map m;
  // Without nodes the limits keep their start values and the default map is returned.
  if (xmin > xmax) return m;
  // The lower limits keep a system without width or height, such as a horizontal beam, from
  // dividing by zero.
  const double W = std::max(xmax - xmin, 0.1), H = std::max(zmax - zmin, 1.0);
  m.s = std::max(1.0, std::min((f.w - 2 * margin) / W, (f.h - 2 * margin - 20) / H));
  m.ox = (f.w - W * m.s) / 2 - xmin * m.s;
  m.oz = 20 + margin - zmin * m.s;
  return m;
}

// Only the item's place comes from f.x and f.y. The shapes added later use coordinates that start
// at the item's own top left corner, which is why Fit reads just the frame's width and height.
SheetItem Drawing_Item(const Frame& f, int id, const std::string& name) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::Drawing;
  it.text = name;
  it.area = 102;
  it.x = static_cast<int>(f.x); it.y = static_cast<int>(f.y);
  it.w = static_cast<int>(f.w); it.h = static_cast<int>(f.h);
  return it;
}

// Results lie load case after load case, point_count entries each: with 11 points, case 2 and
// point 3 are at index 25. Nothing is checked here, so Has_Case must hold for the element first.
const ResultPoint& Point_At(const FrameElement& e, int lc, int p) {
  return e.results[static_cast<std::size_t>(lc * e.point_count + p)];
}

// Holds when the whole block of the case is present, so that any point below point_count can be
// read. A negative case and an element without points give false.
bool Has_Case(const FrameElement& e, int lc) {
  return lc >= 0 && e.point_count > 0 && static_cast<std::size_t>((lc + 1) * e.point_count) <= e.results.size();
}

// Position along the element at point p, and the unit normal (local +z).
void Axis_Point(const WorkingData& work, const FrameElement& e, int p, double& x, double& z) {
  // Positions count from the start node in metres along the element, so its direction (cos, sin)
  // leads straight to the point.
  const FrameNode& a = work.nodes[static_cast<std::size_t>(e.node_start)];
  const double pos = e.positions[static_cast<std::size_t>(p)];
  x = a.x + pos * e.cos;
  z = a.z + pos * e.sin;
}

void Add_Skeleton(const WorkingData& work, const Map& m, double width, std::vector<Shape>& out) {
  for (const FrameElement& e : work.elements) {
    const FrameNode& a = work.nodes[static_cast<std::size_t>(e.node_start)];
    const FrameNode& b = work.nodes[static_cast<std::size_t>(e.node_end)];
    out.push_back(Sketch_Line(m.X(a.x), m.Y(a.z), m.X(b.x), m.Y(b.z), MEMBER, width));
  }
  // Each support's letter left of its symbol; a letter that would cover
  // another (two supports close together) moves further left.
  std::vector<std::array<double, 4>> placed;
  for (const FrameNode& n : work.nodes) {
    if (!n.fix_x && !n.fix_z) continue;
    const double x = m.X(n.x), y = m.Y(n.z);
    // The symbol's tip sits on the node. It is filled when x is held and white when only z is
    // held.
    out.push_back(Polygon_Shape({x, y, x - 6, y + 10, x + 6, y + 10}, MEMBER, n.fix_x ? MEMBER : "#ffffff"));
    std::string letter(1, Support_Letter(n.support_number));
    const double w = Label_Width(letter) + 2;
    double right = x - 10;
    // After a move the letter is tested against all placed letters again, since it may now cover
    // one that was clear before. Each move puts the right edge 2 px left of the letter it hit, so
    // that one cannot be hit again and the loop ends. With a letter placed from 78 to 90, a 12 px
    // wide one ending at 95 moves to end at 76.
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& b : placed)  // {x1, y1, x2, y2} of a placed letter
        if (right - w < b[2] && b[0] < right && y + 2 < b[3] && b[1] < y + 16) {
          right = b[0] - 2;
          moved = true;
        }
    }
    placed.push_back({right - w, y + 2, right, y + 16});
    out.push_back(Text_Shape(right, y + 14, letter, 1, "#52606d"));
  }
}

// A curve perpendicular to every element: `value(e, p)` scaled by `k`,
// filled between axis and curve where consecutive values share a sign; the
// closing ordinate at the element's ends and at the first point of a double
// point.
void Add_Curve(const WorkingData& work, const Map& m, double k,
               const std::function<double(const FrameElement&, int)>& value, const std::function<bool(double)>& keep,
               double side, std::vector<Shape>& out) {
  // The list is refilled for each element, so a band does not run on from one element into the
  // next.
  std::vector<DiagramPoint> points;
  for (const FrameElement& e : work.elements) {
    if (e.point_count <= 0) continue;
    points.clear();
    for (int p = 0; p < e.point_count; ++p) {
      double x, z;
      Axis_Point(work, e, p, x, z);
      // Two points less than 1 mm apart hold the values on both sides of a jump. The flag goes on
      // the later of the two, where Add_Diagram_Band then draws an ordinate.
      const bool double_point =
          p > 0 && e.positions[static_cast<std::size_t>(p)] - e.positions[static_cast<std::size_t>(p - 1)] < 0.001;
      // The normal is (-sin, cos) on a screen whose y points down, so on an element running to the
      // right a positive value goes below the axis with side 1 and above it with side -1.
      points.push_back({m.X(x), m.Y(z), -e.sin * side, e.cos * side, value(e, p), double_point});
    }
    Add_Diagram_Band(points, k, keep, out);
  }
}

// The format must hold two conversions for doubles, filled in the order a, b.
std::string Printf_Text(const char* format, double a, double b) {
  std::string text;
  Out_Printf(text, format, a, b);  // never a negative zero
  return text;
}

// Any quantity other than M, V and N gives the deflection w.
double Case_Value(const ResultPoint& r, int quantity) {
  return quantity == DIAGRAM_M ? r.M : quantity == DIAGRAM_V ? r.V : quantity == DIAGRAM_N ? r.N : r.w;
}

// A concentrated load at (X, Y) as an arrow of its real direction: Pn along
// the element's axis (cos, sin), Pq along its normal (-sin, cos), so an
// inclined man load points the way it acts. Its length is 20 px at the
// load case's largest intensity `top`.
void Add_Load_Arrow(double X, double Y, const FrameElement& e, double Pn, double Pq, double top,
                    std::vector<Shape>& out) {
  // P and top are divisors, so the caller must skip points without a load and pass a positive top.
  const double P = std::hypot(Pn, Pq);
  // Turns the load from element axes to screen axes. With cos 0.866 and sin 0.5, Pn = 0.5 and Pq =
  // 0.866 give ux = 0 and uy = 1, an arrow straight down.
  const double ux = (Pn * e.cos - Pq * e.sin) / P, uy = (Pn * e.sin + Pq * e.cos) / P;  // unit direction
  const double len = 20 * P / top;
  out.push_back(Sketch_Line(X - ux * len, Y - uy * len, X, Y, LOAD_ARROW, 1.5));
  // The tip touches the loaded point and the shaft lies behind it. The head stays 6 px long and 6
  // px wide whatever the load's size.
  out.push_back(Polygon_Shape({X, Y, X - ux * 6 - uy * 3, Y - uy * 6 + ux * 3, X - ux * 6 + uy * 3, Y - uy * 6 - ux * 3},
                              LOAD_ARROW, LOAD_ARROW));
}

}  // namespace

// The anchor says which end of the text sits at x: -1 starts the text there, 1 ends it there. Text
// is coloured by the fill alone.
Shape Text_Shape(double x, double y, const std::string& text, int anchor, const char* colour) {
  Shape s;
  s.kind = Shape::Kind::Text;
  s.points = {x, y};
  s.text = text;
  s.anchor = anchor;
  s.stroke = "none";
  s.fill = colour;
  return s;
}

// The points are a flat list x1, y1, x2, y2 and so on.
Shape Polygon_Shape(std::vector<double> points, const char* stroke, const char* fill) {
  Shape s;
  s.kind = Shape::Kind::Polygon;
  s.points = std::move(points);
  s.stroke = stroke;
  s.fill = fill;
  s.width = 1;
  return s;
}

// Works on pairs of neighbouring points, each pair giving one filled quadrilateral and its outer
// edge. Fewer than two points draw nothing.
void Add_Diagram_Band(const std::vector<DiagramPoint>& points, double k, const std::function<bool(double)>& keep,
                      std::vector<Shape>& out) {
  const std::size_t n = points.size();
  // Ordinates close the band at both ends and at flagged points; elsewhere the fill runs on
  // without cross lines.
  auto ordinate_at = [&](std::size_t i) { return i == 0 || i + 1 == n || points[i].ordinate; };
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const DiagramPoint& a = points[i];
    const DiagramPoint& b = points[i + 1];
    // Between a positive and a negative value the quadrilateral would cross itself, so such a pair
    // is left out, as is a pair with a value that keep rejects.
    if (!keep(a.v) || !keep(b.v) || (a.v > 0) != (b.v > 0)) continue;
    // The curve point lies v * k pixels from the axis along the normal. With k = 35 / 40, a value
    // of 20 is drawn 17.5 px away.
    const double A2x = a.x + a.v * k * a.nx, A2y = a.y + a.v * k * a.ny;
    const double B2x = b.x + b.v * k * b.nx, B2y = b.y + b.v * k * b.ny;
    const bool pos = a.v + b.v > 0;
    const char* line = pos ? POS_LINE : NEG_LINE;
    out.push_back(Polygon_Shape({a.x, a.y, b.x, b.y, B2x, B2y, A2x, A2y}, "none", pos ? POS_FILL : NEG_FILL));
    out.push_back(Sketch_Line(A2x, A2y, B2x, B2y, line, 1));
    if (ordinate_at(i)) out.push_back(Sketch_Line(a.x, a.y, A2x, A2y, line, 1));
    if (ordinate_at(i + 1)) out.push_back(Sketch_Line(b.x, b.y, B2x, B2y, line, 1));
  }
}

// The limits are fractions, across of the page width and down of a fixed height of 534. On a page
// 1000 wide, 0.5 to 1 across and 0 to 0.5 down give x 500, y 0, width 500 and height 267.
Frame Page_Frame(int page_width, double fx0, double fx1, double fy0, double fy1) {
  return {fx0 * page_width, fy0 * 534, (fx1 - fx0) * page_width, (fy1 - fy0) * 534};
}

SheetItem Load_Picture_Drawing(const WorkingData& work, int lc, const Frame& f, int id) {
  SheetItem it = Drawing_Item(f, id, "System und Belastung");
  const Map m = Fit(work, f, 24);
  ValueRange r;
  // A load case without a range leaves top at 0; then no load is drawn and the picture shows the
  // bare system.
  const double top = Range_Of_Load_Case(work, -1, lc, r) ? std::max(std::fabs(r.min), std::fabs(r.max)) : 0;
  if (top > 0) {
    const double k = 20 / top;
    // The loop only looks for an element that has the case; a single Add_Curve call then draws the
    // line loads of all elements. That call reads the case from every element with points, so the
    // results of a case must be filled for all of them together.
    for (const FrameElement& e : work.elements) {
      if (!Has_Case(e, lc)) continue;
      Add_Curve(work, m, k, [&](const FrameElement& el, int p) { return Point_At(el, lc, p).q; },
                [](double v) { return v != 0; }, -1, it.shapes);
      break;  // Add_Curve walks every element
    }
    for (const FrameElement& e : work.elements) {
      if (!Has_Case(e, lc)) continue;
      for (int p = 0; p < e.point_count; ++p) {
        // This r is the result point and hides the value range r declared above.
        const ResultPoint& r = Point_At(e, lc, p);
        if (r.Pn == 0 && r.Pq == 0) continue;
        double x, z;
        Axis_Point(work, e, p, x, z);
        Add_Load_Arrow(m.X(x), m.Y(z), e, r.Pn, r.Pq, top, it.shapes);
      }
    }
  }
  // Drawn last so that members and supports lie on top of the load bands and arrows.
  Add_Skeleton(work, m, 3, it.shapes);
  return it;
}

SheetItem Deformation_Drawing(const WorkingData& work, int lc, const Frame& f, int id) {
  SheetItem it = Drawing_Item(f, id, "Verformungen (qualitativ)");
  it.shapes.push_back(Text_Shape(8, 14, "Verformungen (qualitativ)", -1));
  const Map m = Fit(work, f, 24);
  Add_Skeleton(work, m, 1, it.shapes);
  double top = 0;
  for (const FrameElement& e : work.elements)
    if (Has_Case(e, lc))
      for (int p = 0; p < e.point_count; ++p) top = std::max(top, std::fabs(Point_At(e, lc, p).w));
  // Deflections below 0.0001 mm count as none. The system stays undeformed, and the division by
  // top is avoided.
  if (top < 1e-7) return it;
  // The largest deflection w is drawn 15 px long: with 10 mm as the largest, k is 1500 px per
  // metre and 5 mm shift the line by 7.5 px. The displacement u along the axis uses the same
  // factor but does not take part in finding it.
  const double k = 15 / top;
  for (const FrameElement& e : work.elements) {
    if (!Has_Case(e, lc)) continue;
    Shape line;
    line.kind = Shape::Kind::Polyline;
    line.stroke = POS_LINE;
    line.width = 2;
    for (int p = 0; p < e.point_count; ++p) {
      const ResultPoint& r = Point_At(e, lc, p);
      double x, z;
      Axis_Point(work, e, p, x, z);
      // u acts along the element and w along its normal; both are turned to screen axes before
      // they are added to the undeformed point.
      line.points.push_back(m.X(x) + (r.u * e.cos - r.w * e.sin) * k);
      line.points.push_back(m.Y(z) + (r.u * e.sin + r.w * e.cos) * k);
    }
    it.shapes.push_back(line);
  }
  return it;
}

SheetItem Force_Diagram_Drawing(const WorkingData& work, int lc, int quantity, const Frame& f, int id) {
  // The quantity is the index into both lists, so it must be the constant of the moment, the shear
  // force or the normal force.
  static const char* const kTitles[] = {"Momente", "Querkräfte", "Normalkräfte"};
  static const char* const kUnits[] = {"kNm", "kN", "kN"};
  SheetItem it = Drawing_Item(f, id, kTitles[quantity]);
  const Map m = Fit(work, f, 40);
  // Both limits start at zero, so the printed maximum is at least 0 and the minimum at most 0:
  // values from -8 to -3 give max = 0.00 and min = -8.00.
  double lo = 0, hi = 0;
  for (const FrameElement& e : work.elements)
    if (Has_Case(e, lc))
      for (int p = 0; p < e.point_count; ++p) {
        const double v = Case_Value(Point_At(e, lc, p), quantity);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
  const double top = std::max(std::fabs(lo), std::fabs(hi));
  // When all values are practically zero, the title, curve and extremes are left out and only the
  // system is drawn.
  if (top >= 0.0001) {
    it.shapes.push_back(Text_Shape(8, 14, kTitles[quantity], -1));
    Add_Curve(work, m, 35 / top, [&](const FrameElement& e, int p) { return Case_Value(Point_At(e, lc, p), quantity); },
              [](double) { return true; }, 1, it.shapes);
    it.shapes.push_back(Text_Shape(f.w - 8, 14, Printf_Text("max = %.2f, min = %.2f ", hi, lo) + kUnits[quantity], 1,
                                   "#52606d"));
  }
  Add_Skeleton(work, m, 1.5, it.shapes);
  return it;
}

SheetItem Envelope_Drawing(const WorkingData& work, int action, int quantity, const Frame& f, int id) {
  static const char* const kTitles[] = {"Momente", "Querkräfte", "Normalkräfte",
                                        "Verformungen senkrecht zur Stabachse"};
  SheetItem it = Drawing_Item(f, id, kTitles[quantity]);
  const Map m = Fit(work, f, 40);
  // The rows of ActionExtremes are ordered differently from the diagram quantities, hence this
  // translation. For the deflection k stays 0 and is not used, because w_max and w_min are read
  // instead.
  const int k = quantity == DIAGRAM_M ? 1 : quantity == DIAGRAM_V ? 2 : 0;  // ActionExtremes rows: N, M, V
  ValueRange r;
  if (!Range_Of_Action(work, quantity == DIAGRAM_W ? -1 : k, action, r)) {
    Add_Skeleton(work, m, 1.5, it.shapes);
    return it;
  }
  const double top = std::max(std::fabs(r.min), std::fabs(r.max));
  // Deflections are in metres, so their limit of 0.001 mm is smaller than the one for forces.
  const double least = quantity == DIAGRAM_W ? 0.000001 : 0.0001;
  if (top >= least) {
    // Stands in for points beyond the end of an element's list, which then count as zero. It is
    // static because ext returns a reference to it.
    static const ActionExtremes none{};
    auto ext = [&](const FrameElement& e, int p) -> const ActionExtremes& {
      // The action is used as an index without a check, so each element needs an entry for it.
      const auto& list = e.extremes[static_cast<std::size_t>(action)];
      return static_cast<std::size_t>(p) < list.size() ? list[static_cast<std::size_t>(p)] : none;
    };
    const bool w = quantity == DIAGRAM_W;
    const std::size_t kk = static_cast<std::size_t>(k);
    // The maxima are drawn only where positive and the minima only where negative, so the two
    // bands lie on opposite sides of the axis. Where an action gives 12 and 3 at a point, only the
    // 12 appears. Both bands share one scale and can be compared.
    Add_Curve(work, m, 35 / top, [&](const FrameElement& e, int p) { return w ? ext(e, p).w_max : ext(e, p).max[kk][kk]; },
              [](double v) { return v > 0; }, 1, it.shapes);
    Add_Curve(work, m, 35 / top, [&](const FrameElement& e, int p) { return w ? ext(e, p).w_min : ext(e, p).min[kk][kk]; },
              [](double v) { return v < 0; }, 1, it.shapes);
    it.shapes.push_back(Text_Shape(8, 14, kTitles[quantity], -1));
    const std::string extremes = w ? Printf_Text("(max w = %.1f mm, min w = %.1f mm)", r.max * 1000, r.min * 1000)
                                   : Printf_Text("max = %.2f, min = %.2f", r.max, r.min);
    it.shapes.push_back(Text_Shape(f.w - 8, f.h - 6, extremes, 1, "#52606d"));
  }
  Add_Skeleton(work, m, 1.5, it.shapes);
  return it;
}

namespace {

// A box of text rows (a table drawn as texts with right-aligned columns).
struct TextBox {
  SheetItem item;
  // Height of the next text row; Close_Box takes the value left at the end as the box's height.
  double y = 18;
  // A cell's x below 40 is the left edge of its text, any other x the right edge, which keeps the
  // decimals of a number column in line.
  void Row(const std::vector<std::pair<double, std::string>>& cells, const char* colour = "#1f2933") {
    for (const auto& [x, text] : cells) item.shapes.push_back(Text_Shape(x, y, text, x < 40 ? -1 : 1, colour));
    y += 17;
  }
};

// The height of 40 is provisional. Rows are to be added next and Close_Box called last. The first
// row starts at 34, below the title.
TextBox New_Box(const std::string& title, int x, int y, int w, int id) {
  TextBox b;
  b.item = Drawing_Item(Frame{static_cast<double>(x), static_cast<double>(y), static_cast<double>(w), 40}, id, title);
  b.item.shapes.push_back(Text_Shape(8, 14, title, -1, "#52606d"));
  b.y = 34;
  return b;
}

// The height follows from the rows: a heading and three rows give 34 + 4 * 17 = 102. Only then can
// the background be sized, and it goes in front of the other shapes in the list so that it is
// painted under the texts.
void Close_Box(TextBox& b) {
  b.item.h = static_cast<int>(b.y);
  const double w = b.item.w, h = b.item.h;
  b.item.shapes.insert(b.item.shapes.begin(), Polygon_Shape({0.5, 0.5, w - 0.5, 0.5, w - 0.5, h - 0.5, 0.5, h - 0.5},
                                                            "#d5d9e0", "#ffffff"));
}

std::string Signed(double v) {
  char buf[32];
  // Values that would round to zero are replaced by 0.0, so -0.003 prints as +0.00.
  std::snprintf(buf, sizeof buf, "%+.2f", std::fabs(v) < 0.005 ? 0.0 : v);  // no "-0.00"
  return buf;
}

std::string Letter(const FrameNode& n) { return std::string(1, Support_Letter(n.support_number)); }

}  // namespace

SheetItem Reaction_Box(const WorkingData& work, int lc, int x, int y, int id) {
  TextBox b = New_Box("Lagerreaktionen [kN]", x, y, 200, id);
  b.Row({{8, "Lager"}, {120, "H"}, {190, "V"}}, "#52606d");
  // A negative load case is read as case 0.
  const std::size_t k = static_cast<std::size_t>(std::max(lc, 0));
  for (const FrameNode& n : work.nodes) {
    // Free nodes get no row. At a support, a dash marks a direction that is not held or has no
    // result for this case.
    if (!n.fix_x && !n.fix_z) continue;
    // Negated: the force of the roof on the support.
    const std::string h = n.fix_x && k < n.reactions_x.size() ? Signed(-n.reactions_x[k]) : "-";
    const std::string v = n.fix_z && k < n.reactions_z.size() ? Signed(-n.reactions_z[k]) : "-";
    b.Row({{8, Letter(n)}, {120, h}, {190, v}});
  }
  Close_Box(b);
  return b.item;
}

SheetItem Extreme_Reaction_Box(const WorkingData& work, int action, int x, int y, int id) {
  TextBox b = New_Box("extremale Lagerreaktionen [kN]", x, y, 250, id);
  b.Row({{8, "Lager"}, {130, "H"}, {240, "V"}}, "#52606d");
  // The action indexes each support's extremes unchecked, so it must be one for which they are
  // stored.
  const std::size_t a = static_cast<std::size_t>(action);
  for (const FrameNode& n : work.nodes) {
    if (!n.fix_x && !n.fix_z) continue;
    const ReactionExtremes& r = n.reaction_extremes[a];
    b.Row({{8, Letter(n) + " max"}, {130, n.fix_x ? Signed(-r.max_x[0]) : "-"}, {240, n.fix_z ? Signed(-r.max_z[1]) : "-"}});
    // Action 0 gets a single row per support, without a minimum.
    if (action != 0)
      b.Row({{8, Letter(n) + " min"}, {130, n.fix_x ? Signed(-r.min_x[0]) : "-"}, {240, n.fix_z ? Signed(-r.min_z[1]) : "-"}});
  }
  Close_Box(b);
  return b.item;
}

SheetItem Force_Table_Box(const WorkingData& work, int lc, int member_type, const std::string& title, int x, int y,
                          int id) {
  TextBox b = New_Box(title, x, y, 240, id);
  b.Row({{60, "x [m]"}, {120, "M [kNm]"}, {175, "V [kN]"}, {230, "N [kN]"}}, "#52606d");
  // Length of the listed elements already passed, so x runs on from one to the next. After an
  // element of 3 m, the point at 1.5 m of the next is listed at 4.5 m. This relies on the elements
  // being stored in order along the member.
  double before = 0;
  auto fmt = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%6.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    return std::string(buf);
  };
  for (const FrameElement& e : work.elements) {
    if (e.member_type != member_type || !Has_Case(e, lc)) continue;
    for (int p = 0; p < e.point_count; ++p) {
      const ResultPoint& r = Point_At(e, lc, p);
      // The first and last point of an element are listed in any case, so a node between two
      // listed elements appears twice, once with the values of each side. It also means the
      // neighbours read below exist.
      bool row = p == 0 || p + 1 == e.point_count;
      if (!row) {
        const ResultPoint& a = Point_At(e, lc, p - 1);
        const ResultPoint& c = Point_At(e, lc, p + 1);
        // An inner point is listed where the moment peaks: V changes sign between its neighbours
        // and M is not exceeded, or not undercut, by either. V = 2, 0, -2 with M = 9, 10, 9 lists
        // the middle point.
        const bool sign_change = (a.V < 0 && c.V > 0) || (a.V > 0 && c.V < 0);
        const bool extreme = (r.M >= a.M && r.M >= c.M) || (r.M <= a.M && r.M <= c.M);
        row = sign_change && extreme;
      }
      if (row)
        b.Row({{60, fmt(before + e.positions[static_cast<std::size_t>(p)])}, {120, fmt(r.M)}, {175, fmt(r.V)},
               {230, fmt(r.N)}});
    }
    // Elements of another member type or without the case were skipped above and add nothing to x.
    before += e.length;
  }
  Close_Box(b);
  return b.item;
}

}  // namespace kv
