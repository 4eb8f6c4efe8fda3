// Drawings of a purlin in the result viewer (see purlin_diagrams.h).
#include "views/purlin_diagrams.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/out_printf.h"
#include "views/result_drawings.h"
#include "views/roof_sketch.h"

namespace kv {
namespace {

// Builds drawings of a purlin as sheet items whose shapes are given in pixels. Both public
// drawings start from Drawing_Of, fix the height of the beam axis, and let Purlin_Axis turn metres
// along the purlin into pixels. They then append shapes and set the item's height last, once the
// extent of the content is known. Loads and values are scaled to the largest magnitude within one
// drawing, so lengths can't be compared between drawings. Nothing is kept from one call to the
// next.
constexpr const char* LOAD_ARROW = "rgb(0,0,128)";
constexpr const char* SUPPORT_MARK = "#9aa5b1";
constexpr double kMargin = 48;     // room for labels left and right of the purlin [px]
constexpr double kOrdinate = 35;   // the largest value's length [px]
constexpr double kLoadBand = 20;   // the largest line load's height [px]

// x along the purlin [m] -> pixels.
struct Axis {
  double left = kMargin, scale = 1, y = 0;
  double X(double x) const { return left + x * scale; }
};

Axis Purlin_Axis(const PurlinResult& r, int w, double y) {
  const double L = r.points.empty() ? 1.0 : std::max(r.points.back().x, 0.1);
  return {kMargin, (w - 2 * kMargin) / L, y};
}

// Magnitudes below 0.005 would print as 0.00 with two decimals, and a negative one would keep its
// sign. Replacing them by 0.0 turns -0.003 into "0.00". The limit fits formats with two decimals
// only.
double Printed(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }

std::string Fmt(const char* format, double v) {
  std::string text;
  Out_Printf(text, format, Printed(v));
  return text;
}

// The height of 40 is provisional; both callers replace it when their content is placed.
SheetItem Drawing_Of(const std::string& name, int y, int w, int id) {
  SheetItem it = Drawing_Item(id, {}, 16, y, w, 40);
  it.text = name;
  return it;
}

void Add_Beam(const Axis& a, double L, double width, std::vector<Shape>& out) {
  out.push_back(Sketch_Line(a.X(0), a.y, a.X(L), a.y, MEMBER_COLOUR, width));
}

// The line-load zones of a case: ends and loads of each zone in direction `dir`.
struct Zone {
  double x1 = 0, x2 = 0, q = 0;
};

// The zones join without gaps from 0 to the purlin's end, and the last one always ends at L
// whatever x1 or x2 hold. With L = 12, two zones and x1 = 4 the ends are {4, 12, 12}, giving 0 to
// 4 and 4 to 12. A case with zone_count 0 yields no zones.
std::vector<Zone> Zones(const PurlinResult& r, const PurlinLoadCase& c, int dir) {
  const double L = r.points.empty() ? 0.0 : r.points.back().x;
  const double ends[3] = {c.zone_count == 1 ? L : c.x1, c.zone_count == 2 ? L : c.x2, L};
  const auto& q = dir == PURLIN_DIR_H ? c.h_loads : c.v_loads;
  std::vector<Zone> zones;
  double start = 0;
  for (int k = 0; k < c.zone_count && k < 3; ++k) {
    zones.push_back({start, ends[k], q[static_cast<std::size_t>(k)]});
    start = ends[k];
  }
  return zones;
}

void Add_Loads(const PurlinResult& r, const PurlinLoadCase& c, int dir, const Axis& a, std::vector<Shape>& out) {
  const std::vector<Zone> zones = Zones(r, c, dir);
  double top = 0;
  // One scale for all zones of the case: loads of 2.0 and -0.5 give bands 20 and 5 px high.
  for (const Zone& z : zones) top = std::max(top, std::fabs(z.q));
  std::vector<PendingLabel> labels;
  for (const Zone& z : zones) {
    // The test on `top` comes first because the height below divides by it. Unloaded and empty
    // stretches get neither band nor label.
    if (top <= 0 || z.q == 0 || z.x2 <= z.x1) continue;
    // Bands stand above the beam for either sign; the direction of the load shows only in the
    // colour and in the sign of the label.
    const double h = kLoadBand * std::fabs(z.q) / top, x1 = a.X(z.x1), x2 = a.X(z.x2), y = a.y - 2;
    const bool down = z.q > 0;
    out.push_back(Polygon_Shape({x1, y, x2, y, x2, y - h, x1, y - h}, down ? "rgb(80,80,255)" : "rgb(255,80,80)",
                                down ? "rgb(166,166,255)" : "rgb(255,164,164)"));
    labels.push_back({(x1 + x2) / 2, y - h - 4, 0, -1, Fmt("%.2f kN/m", z.q)});
  }
  // A case without zones carries a point load instead, and then x1 is its position rather than a
  // zone end.
  if (c.zone_count == 0 && dir == PURLIN_DIR_V && c.point_load != 0) {
    const double x = a.X(c.x1), y = a.y - 3, dir_y = c.point_load > 0 ? 1 : -1;
    const double tail = y - 26 * dir_y, tip = c.point_load > 0 ? y : y - 26;
    out.push_back(Sketch_Line(x, tail, x, y, LOAD_ARROW, 1.5));
    out.push_back(Polygon_Shape({x, tip, x - 4, tip - 8 * dir_y, x + 4, tip - 8 * dir_y}, LOAD_ARROW, LOAD_ARROW));
    labels.push_back({x, y - 30, 0, -1, Fmt("P = %.2f kN", c.point_load)});
  }
  Place_Labels(labels, out);
}

// Support triangles with their names and, when given, the reactions below.
void Add_Supports(const PurlinResult& r, const Axis& a, const std::vector<double>* reactions, std::vector<Shape>& out) {
  // Counts supports, not points, so it indexes `reactions` and, plus one, gives the printed
  // number. Points that are not supports are skipped without advancing it.
  std::size_t s = 0;
  for (const PurlinPoint& p : r.points) {
    if (!p.support) continue;
    const double x = a.X(p.x), y = a.y + 2;
    out.push_back(Polygon_Shape({x, y, x - 6, y + 10, x + 6, y + 10}, MEMBER_COLOUR, "#ffffff"));
    out.push_back(Sketch_Label(x, y + 24, std::string(1, Purlin_Letter(r.index)) + std::to_string(s + 1)));
    // Without reactions, or with fewer than there are supports, only the name is drawn.
    if (reactions && s < reactions->size())
      out.push_back(Text_Shape(x, y + 40, Fmt("%.2f kN", (*reactions)[s]), 0));
    ++s;
  }
}

}  // namespace

std::string Max_Min_Text(double max, double min, const char* unit) {
  return Fmt("max = %.2f", max) + Fmt(", min = %.2f ", min) + unit;
}

SheetItem Purlin_Load_Drawing(const PurlinResult& r, const PurlinLoadCase& c, int dir,
                              const std::vector<PurlinLoadLine>& lines, int y, int w, int id) {
  SheetItem it = Drawing_Of("System, Belastung + Lagerreaktionen", y, w, id);
  it.shapes.push_back(Text_Shape(8, 14, "System, Belastung + Lagerreaktionen", -1));
  const Axis a = Purlin_Axis(r, w, 82);
  Add_Loads(r, c, dir, a, it.shapes);
  Add_Beam(a, r.points.empty() ? 0.0 : r.points.back().x, 3, it.shapes);
  Add_Supports(r, a, &c.dir[static_cast<std::size_t>(dir)].reactions, it.shapes);
  // The first row lies at 150, below the reactions written at 124.
  double row = a.y + 68;
  for (const PurlinLoadLine& l : lines) {
    it.shapes.push_back(Text_Shape(8, row, l.text, -1));
    if (!l.detail.empty()) it.shapes.push_back(Text_Shape(w - 120.0, row, l.detail, 1, DIMENSION_COLOUR));
    it.shapes.push_back(Text_Shape(w - 8.0, row, l.value, 1));
    row += 17;
  }
  // Three derivation rows leave `row` at 201 and the item 197 px high, 13 px below the last row's
  // baseline.
  it.h = static_cast<int>(row - 4);
  return it;
}

namespace {

// Labels at the extremes (first) and at the supports, beyond the curve; at
// a support the larger of the envelope's two values on each side.
void Add_Value_Labels(const PurlinResult& r, const std::vector<double>& lo, const std::vector<double>& hi,
                      const Axis& a, double k, std::vector<Shape>& out) {
  const std::size_t n = std::min({r.samples.size(), lo.size(), hi.size()});
  std::vector<std::pair<std::size_t, double>> at;  // sample and value
  if (n > 0) {
    const auto i_max = static_cast<std::size_t>(std::max_element(hi.begin(), hi.begin() + static_cast<long>(n)) - hi.begin());
    const auto i_min = static_cast<std::size_t>(std::min_element(lo.begin(), lo.begin() + static_cast<long>(n)) - lo.begin());
    // The extremes go in ahead of the supports so that, where both give the same text at nearly
    // the same place, the extreme keeps its label.
    at.emplace_back(i_max, hi[i_max]);
    at.emplace_back(i_min, lo[i_min]);
  }
  // A support matches every sample within 1 mm of it, so both sides of a jump are considered, such
  // as 5.20 and -4.80 in a shear curve.
  for (const PurlinPoint& p : r.points)
    for (std::size_t i = 0; p.support && i < n; ++i)
      if (std::fabs(r.samples[i] - p.x) < 0.001) at.emplace_back(i, std::fabs(hi[i]) >= std::fabs(lo[i]) ? hi[i] : lo[i]);
  std::vector<PendingLabel> labels;
  std::vector<std::pair<double, std::string>> done;  // x and text of the labels so far
  for (const auto& [i, v] : at) {
    const std::string text = Fmt("%.2f", v);
    const double x = a.X(r.samples[i]);
    if (Printed(v) == 0 || std::any_of(done.begin(), done.end(), [&](const auto& d) {
          return d.second == text && std::fabs(d.first - x) < 40;
        }))
      continue;
    done.emplace_back(x, text);
    // Labels sit outside the curve: 14 px below a positive ordinate and 4 px above a negative one.
    labels.push_back({x, a.y + v * k + (v > 0 ? 14 : -4), 0, v > 0 ? 1.0 : -1.0, text});
  }
  Place_Labels(labels, out);
}

}  // namespace

SheetItem Purlin_Result_Drawing(const PurlinResult& r, const std::vector<double>& lo, const std::vector<double>& hi,
                                const std::string& title, const char* unit, int y, int w, int id) {
  SheetItem it = Drawing_Of(title, y, w, id);
  const std::size_t n = std::min({r.samples.size(), lo.size(), hi.size()});
  // Starting both at 0 counts the unloaded state, so a curve running from 2 to 5 is titled with
  // min = 0.00.
  double max = 0, min = 0;
  for (std::size_t i = 0; i < n; ++i) {
    max = std::max(max, hi[i]);
    min = std::min(min, lo[i]);
  }
  const double top = std::max(max, -min);
  // A result that is practically zero gets k = 0, which avoids the division and leaves out curve
  // and labels; beam and supports are still drawn.
  const double k = top >= 0.0001 ? kOrdinate / top : 0;
  // The axis moves down to make room for the negative part and its labels. With max = 5 and min =
  // -2, k is 7 and the axis lies at 24 + 16 + 14 + 16 = 70; the final height is then 70 + 35 + 32
  // = 137.
  const Axis a = Purlin_Axis(r, w, 24 + 16 + std::max(0.0, -min) * k + (min < 0 ? 16 : 0));
  it.shapes.push_back(Text_Shape(8, 14, title, -1));
  it.shapes.push_back(Text_Shape(w - 8.0, 14, Max_Min_Text(max, min, unit), 1, DIMENSION_COLOUR));
  if (k > 0) {
    std::vector<DiagramPoint> upper, lower;
    for (std::size_t i = 0; i < n; ++i) {
      // Inner points appear twice: a jump of the curve closes the band on both sides.
      const bool jump = (i > 0 && r.samples[i] - r.samples[i - 1] < 0.001) ||
                        (i + 1 < n && r.samples[i + 1] - r.samples[i] < 0.001);
      upper.push_back({a.X(r.samples[i]), a.y, 0, 1, hi[i], jump});
      lower.push_back({a.X(r.samples[i]), a.y, 0, 1, lo[i], jump});
    }
    // Each band keeps one sign only. When a load case passes the same array as `lo` and `hi`, its
    // positive and negative parts are therefore each drawn once.
    Add_Diagram_Band(upper, k, [](double v) { return v > 0; }, it.shapes);
    Add_Diagram_Band(lower, k, [](double v) { return v < 0; }, it.shapes);
  }
  Add_Beam(a, r.points.empty() ? 0.0 : r.points.back().x, 1.5, it.shapes);
  for (const PurlinPoint& p : r.points)
    if (p.support) it.shapes.push_back(Polygon_Shape({a.X(p.x), a.y, a.X(p.x) - 4, a.y + 6, a.X(p.x) + 4, a.y + 6},
                                                     SUPPORT_MARK, SUPPORT_MARK));
  if (k > 0) Add_Value_Labels(r, lo, hi, a, k, it.shapes);
  it.h = static_cast<int>(a.y + max * k + 32);
  return it;
}

}  // namespace kv
