// Result chapter building blocks (see result_blocks.h).
#include "report/result_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/member_results.h"
#include "host/out_printf.h"
#include "report/diagram_labels.h"

namespace kv {
namespace {

// Lays out and draws the results of the roof frame and lists them in tables. A layout function
// first fills a DrawingLayout with one scale and the origins of one or three figure slots; the
// drawing functions then take that layout and a slot index i. Result points go from element
// positions through frame coordinates to sheet centimetres. Each diagram is scaled by its own
// largest magnitude, and one that is practically zero is left out. The tables need no layout.
struct Extents {
  double W, H;  // horizontal extent and largest rise of the system [m]
};

// A mono-pitch roof uses only the left span and member 0. Otherwise the spans add up and the
// larger rise counts: spans 4 and 5 with rises 3.0 and 3.5 give 9 by 3.5.
Extents System_Extents(const RoofSystem& roof) {
  if (Is_Mono_Pitch(roof)) return {roof.span_left, roof.members[0].dz};
  return {roof.span_left + roof.span_right, std::max(roof.members[0].dz, roof.members[1].dz)};
}

struct Point {
  double x, y;
};

// Slot i has its own origin but shares the scale s; z is added without a change of sign, so
// positive z runs down the sheet.
Point Drawn(const DrawingLayout& l, int i, double x, double z) {
  const std::size_t k = static_cast<std::size_t>(i);
  return {l.x0[k] + l.s * x, l.y0[k] + l.s * z};
}

// Drawn base point of result point p of an element.
Point Base(const WorkingData& work, const DrawingLayout& l, int i, const FrameElement& e, int p) {
  const FrameNode& a = work.nodes[static_cast<std::size_t>(e.node_start)];
  const double d = e.positions[static_cast<std::size_t>(p)];
  return Drawn(l, i, a.x + d * e.cos, a.z + d * e.sin);
}

// Results are stored load case by load case: with 11 points, point 3 of case 2 is entry 25.
// Callers have to pass a valid lc and p.
const ResultPoint& At(const FrameElement& e, int lc, int p) {
  return e.results[static_cast<std::size_t>(lc) * static_cast<std::size_t>(e.point_count) +
                   static_cast<std::size_t>(p)];
}

double Larger_Magnitude(const ValueRange& r) { return std::max(std::fabs(r.min), std::fabs(r.max)); }

bool Differs(Point a, Point b) { return a.x != b.x || a.y != b.y; }

constexpr std::size_t kCoordinateRoom = 400;  // "%f" of any double

// A drawn point and the text " x y" that "%f %f" gives it, formatted when
// first asked for: the end of an ordinate ends two outline segments and a
// hatch line, and is formatted once for the three.
struct PointText {
  Point at;
  std::size_t size = 0;  // 0: not formatted yet
  char text[2 * (1 + kCoordinateRoom)];  // not initialised: only text[0, size) is read
};

void Move_To(PointText& t, Point at) {
  t.at = at;
  t.size = 0;
}

const PointText& Text_Of(PointText& t) {
  if (t.size == 0) {
    char* p = t.text;
    for (const double v : {t.at.x, t.at.y}) *p++ = ' ', p = Format_Fixed(p, kCoordinateRoom, v, 6);
    t.size = static_cast<std::size_t>(p - t.text);
  }
  return t;
}

// A line command; a segment whose two ends print alike is a dot that
// nobody sees and is left out.
void Line(std::string& out, PointText& a, PointText& b) {
  const PointText& from = Text_Of(a);
  const PointText& to = Text_Of(b);
  if (from.size == to.size && std::memcmp(from.text, to.text, from.size) == 0) return;
  out += '1';
  out.append(from.text, from.size);
  out.append(to.text, to.size);
  out += '\n';
}

void Line(OliDocument& doc, Point a, Point b) {
  PointText from, to;
  Move_To(from, a), Move_To(to, b);
  Line(doc.out, from, to);
}

// The hatch lines of one curve, collected by colour and written after its
// outline: one colour bracket per colour instead of one per line.
struct Hatches {
  bool coloured = false;
  std::string blue;  // non-negative values (all of them when not coloured)
  std::string red;   // negative values
};

// A hatch line; a negative value's hatch leans (its foot moved along the
// member by 0.3 of the ordinate), so + and - differ in a black-and-white
// print as well.
void Hatch(Hatches& h, Point base, PointText& ordinate, double value) {
  const Point o = ordinate.at;
  if (!Differs(base, o)) return;
  PointText foot;
  Move_To(foot, value >= 0 ? base : Point{base.x + 0.3 * (o.y - base.y), base.y - 0.3 * (o.x - base.x)});
  Line(!h.coloured || value >= 0 ? h.blue : h.red, foot, ordinate);
}

// Each colour's lines in thin blue or red, then back to black and the solid pen.
void Write_Hatches(OliDocument& doc, const Hatches& h) {
  if (!h.coloured) return Out_Text(doc.out, h.blue);
  for (const auto& [colour, lines] : {std::pair{"50 0 0 255", &h.blue}, std::pair{"50 255 0 0", &h.red}}) {
    if (lines->empty()) continue;
    Oli_Printf(doc, "61\n%s\n4 2\n60\n", colour);
    doc.out += *lines;
    Oli_Printf(doc, "61\n50 0 0 0\n4 1\n\n60\n");
  }
}

// Text sizes of the graphic text styles 2 (labels), 3 (extremes line) and
// 4 (title) [cm].
constexpr double kLabelSize = 0.20, kCaptionSize = 0.24, kTitleSize = 0.30;

// A point of an element labelled on one side of the member.
struct LabelledPoint {
  Point base;
  double side;  // +1 the side of positive ordinates, -1 the other
};

// The texts of one drawing already set: the boxes of its caption and of the
// labels placed, and the labelled points, so that a node shared by two
// members is labelled once on each side.
struct PlacedLabels {
  std::vector<TextBox> boxes;
  std::vector<LabelledPoint> points;
};

bool Labelled(const PlacedLabels& placed, Point b, double side) {
  for (const LabelledPoint& q : placed.points)
    if (std::fabs(q.base.x - b.x) < 1e-6 && std::fabs(q.base.y - b.y) < 1e-6 && q.side == side) return true;
  return false;
}

// The anchor that puts the box of a text of the given advance width, set at
// size h, centred on c.
Point Anchor_Centred(double advance, double h, Point c) {
  const TextBox at_origin = Text_Box_Of_Advance(advance, 0, 0, h);
  return {c.x - (at_origin.left + at_origin.right) / 2, c.y - (at_origin.top + at_origin.bottom) / 2};
}

// The places tried for a label of the ordinate ending at o (n: unit normal
// towards the outside of the band, t: unit tangent of the member): first
// the usual place beside the ordinate's end, then slid along the member to
// either side of the point, then the same on the band's side of the point.
// An extreme also tries places further out and further along the member,
// so that it finds room beside neighbouring labels. `advance`: the label
// text's advance width.
std::vector<Point> Label_Places(double advance, Point usual, Point o, Point n, Point t, bool extreme) {
  const TextBox box = Text_Box_Of_Advance(advance, 0, 0, kLabelSize);
  const double w = box.right - box.left, h = box.bottom - box.top;
  const double clear = 0.1 + std::fabs(n.x) * w / 2 + std::fabs(n.y) * h / 2;  // centre off the end
  const double slide = std::fabs(t.x) * (w / 2 + 0.05) + std::fabs(t.y) * (h / 2 + 0.05);
  std::vector<Point> places;
  places.reserve(extreme ? 46 : 6);
  places.push_back(usual);
  const auto add = [&](double out, double along) {
    places.push_back(Anchor_Centred(advance, kLabelSize, {o.x + n.x * out + t.x * along, o.y + n.y * out + t.y * along}));
  };
  for (const double out : {clear, -clear})
    for (const double along : {slide, -slide}) add(out, along);
  add(-clear, 0);
  if (!extreme) return places;
  for (const double out : {clear, clear + 0.25, clear + 0.5, -clear})
    for (int step = 0; step <= 4; ++step)
      for (const double sign : {1.0, -1.0}) add(out, sign * (slide + 0.25 * step));
  return places;
}

// The signed value at point p of element e as a label beside the end of its
// ordinate (outside the band), unless the point is labelled on that side
// already or the value prints as zero. The label takes the first free place
// of Label_Places inside the drawing's room; a node's label without room
// is left out, an extreme is
// set at its usual place even then. `scale` turns the value into the
// printed unit.
void Label_Ordinate(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int i, double f,
                    const FrameElement& e, int p, double v, double scale, bool extreme, PlacedLabels& placed) {
  const Point b = Base(work, l, i, e, p);
  const double side = v >= 0 ? 1.0 : -1.0;
  if (Labelled(placed, b, side)) return;  // the cheaper test first
  std::string text;
  Out_Printf(text, scale == 1.0 ? "%+.2f" : "%+.1f", v * scale);
  if (text == "+0.00" || text == "+0.0") return;
  const Point n{-e.sin * side, e.cos * side};  // unit normal towards the ordinate
  const Point o{b.x + f * v * -e.sin, b.y + f * v * e.cos};
  const double width = 0.1 * static_cast<double>(text.size());  // 0.2 cm text
  const Point usual{o.x + 0.1 * n.x - width / 2 + n.x * width / 2, o.y + 0.1 * n.y + 0.07 + n.y * 0.08};
  const double advance = Text_Advance(text, kLabelSize);  // measured once for all places tried
  const std::vector<Point> places = Label_Places(advance, usual, o, n, {e.cos, e.sin}, extreme);
  const std::size_t k = static_cast<std::size_t>(i);
  const TextBox room{l.left[k], 0, l.right[k], l.height};
  const bool confined = l.right[k] > l.left[k] && l.height > 0;
  const auto free = std::find_if(places.begin(), places.end(), [&](Point q) {
    const TextBox box = Text_Box_Of_Advance(advance, q.x, q.y, kLabelSize);
    return (!confined || Box_Inside(box, room)) && Box_Is_Free(box, placed.boxes);
  });
  if (free == places.end() && !extreme) return;
  const Point at = free == places.end() ? usual : *free;
  placed.boxes.push_back(Text_Box_Of_Advance(advance, at.x, at.y, kLabelSize));
  placed.points.push_back({b, side});
  Oli_Printf(doc, "  7 2\n  2 %f %f «%s»\n", at.x, at.y, text.c_str());
}

// Labels of a curve where `shown` holds: in one pass the ordinate at each
// element's extreme, in the other those at both ends of every element
// (supports and nodes). The extremes go first, so that they get the room.
enum class LabelPass { extremes, ends };

template <class ValueOf, class Shown>
void Label_Curve(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int i, double f,
                 ValueOf value_of, Shown shown, double scale, LabelPass pass, PlacedLabels& placed) {
  for (const FrameElement& e : work.elements) {
    if (e.point_count <= 0) continue;
    int extreme = 0;
    for (int p = 1; p < e.point_count; ++p)
      if (std::fabs(value_of(e, p)) > std::fabs(value_of(e, extreme))) extreme = p;
    const bool extremes = pass == LabelPass::extremes;
    const std::array<int, 2> points = extremes ? std::array{extreme, extreme} : std::array{0, e.point_count - 1};
    for (const int p : std::span(points).first(extremes ? 1 : 2)) {
      const double v = value_of(e, p);
      if (shown(v)) Label_Ordinate(doc, work, l, i, f, e, p, v, scale, extremes, placed);
    }
  }
}

// One curve over every element: ordinates f * value(e, p) perpendicular to
// the element, the outline between neighbouring ordinates and a hatch line
// at every point (coloured by `hatch_if`: which values get a hatch line).
template <class ValueOf, class HatchIf>
void Draw_Curve(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int i, double f,
                ValueOf value_of, HatchIf hatch_if, bool coloured) {
  Hatches hatches{coloured, {}, {}};
  std::array<PointText, 2> ends;  // the ordinate ends of this point and the one before, by turns
  for (const FrameElement& e : work.elements) {
    Point prev_base{};
    double prev_value = 0;
    for (int p = 0; p < e.point_count; ++p) {
      PointText& o = ends[static_cast<std::size_t>(p % 2)];
      PointText& prev_ord = ends[static_cast<std::size_t>((p + 1) % 2)];
      const double v = value_of(e, p);
      const Point b = Base(work, l, i, e, p);
      Move_To(o, {b.x + f * v * -e.sin, b.y + f * v * e.cos});
      if (p > 0 && (Differs(o.at, b) || Differs(prev_ord.at, prev_base))) {
        Line(doc.out, prev_ord, o);
        if (hatch_if(prev_value)) Hatch(hatches, prev_base, prev_ord, prev_value);
      }
      const bool last = p + 1 == e.point_count;
      const bool double_point =
          !last && e.positions[static_cast<std::size_t>(p + 1)] - e.positions[static_cast<std::size_t>(p)] < 0.001;
      if ((last || double_point) && hatch_if(v)) Hatch(hatches, b, o, v);
      prev_base = b;
      prev_value = v;
    }
  }
  Write_Hatches(doc, hatches);
}

// A value as printed with two decimals: one that rounds to zero is printed
// as 0.00, never as "-0.00".
double Printed(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }

double Component(const ResultPoint& r, int i) { return i == 0 ? r.M : i == 1 ? r.N : r.V; }

}  // namespace

LayoutSize Layout_Single(const RoofSystem& roof, double wa, double ha, DrawingLayout& l) {
  Extents x = System_Extents(roof);
  if (Is_Mono_Pitch(roof)) x.H = std::max(x.H, 1.0);
  l.s = std::min((ha - 0.4 - 0.5) / x.H, (wa - 2 * 0.4) / x.W);
  l.x0[0] = l.s * roof.span_left + 0.4;
  l.y0[0] = 0.4;
  l.xt[0] = 0.5 * x.W * l.s + 0.4;
  l.yt[0] = x.H * l.s + 0.4 + 0.2;
  l.right[0] = x.W * l.s + 2 * 0.4;
  l.height = x.H * l.s + 0.9;
  return {l.right[0], l.height};
}

LayoutSize Layout_Triple(const RoofSystem& roof, double wa, double ha, DrawingLayout& l) {
  Extents x = System_Extents(roof);
  const double g = (wa - 2 * 0.4 - 2 * 0.6) / 3;
  const double h = ha - 0.2 - 0.7;
  double r = 0.2, o = 0.7;
  if (Is_Mono_Pitch(roof) && x.H < 1.5) {  // a flat system gets room for its texts
    x.H = 1.5;
    r = 0.6;
    o = 0.9;
  }
  l.s = std::min(h / x.H, g / x.W);
  const double cw = x.W * l.s;
  const double d = cw + 0.4 + 0.6, e = cw + d + 0.6;
  l.x0 = {l.s * roof.span_left + 0.4, d + l.s * roof.span_left, e + l.s * roof.span_left};
  l.xt = {0.5 * cw + 0.4, d + 0.5 * cw, e + 0.5 * cw};
  l.y0.fill(r);
  l.yt.fill(r + x.H * l.s + 0.3);
  for (std::size_t k = 0; k < 3; ++k) {  // each drawing's room reaches half way to its neighbours
    l.left[k] = l.xt[k] - (cw + 0.6) / 2;
    l.right[k] = l.xt[k] + (cw + 0.6) / 2;
  }
  l.height = x.H * l.s + r + o;
  return {2 * 0.4 + 2 * 0.6 + 3 * cw, l.height};
}

void Draw_Skeleton(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int i,
                   double width) {
  Oli_Printf(doc, "6 %.2f\n\n", width);
  for (const FrameElement& e : work.elements) {
    const FrameNode& a = work.nodes[static_cast<std::size_t>(e.node_start)];
    const FrameNode& b = work.nodes[static_cast<std::size_t>(e.node_end)];
    Line(doc, Drawn(l, i, a.x, a.z), Drawn(l, i, b.x, b.z));
  }
}

void Draw_Deformation(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int lc,
                      int i) {
  ValueRange r;
  if (!Range_Of_Load_Case(work, 2, lc, r)) return;
  const double wm = Larger_Magnitude(r);
  // Guards the division below: for a deflection under 1e-7 m neither curve nor text is written.
  if (wm < 0.0000001) return;
  const double f = 0.3 / (wm * l.s);  // the largest deflection drawn 0.3 cm long
  Oli_Printf(doc, "6 0.03\n");
  for (const FrameElement& e : work.elements) {
    Point prev{};
    for (int p = 0; p < e.point_count; ++p) {
      const Point b = Base(work, l, i, e, p);
      const ResultPoint& rp = At(e, lc, p);
      // w acts along the element's normal and u along its axis, both enlarged by the same f; on a
      // horizontal element this reduces to x + f u and y + f w.
      const Point d{b.x - f * (e.sin * rp.w - e.cos * rp.u), b.y + f * (e.cos * rp.w + e.sin * rp.u)};
      if (p > 0) Line(doc, prev, d);
      prev = d;
    }
  }
  std::string text;
  // wm is a magnitude, so a range of -12.3 to 4.0 mm prints 12.3.
  Out_Printf(text, "max w = %.1f mm", wm * 1000.0);
  const std::size_t k = static_cast<std::size_t>(i);
  Oli_Printf(doc, "  7 3\n  2 %f %f «%s»\n", l.xt[k] - 1.0, l.yt[k] + 0.15, text.c_str());
}

void Draw_Force_Diagram(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int lc,
                        int i) {
  static constexpr int kQuantity[3] = {4, 3, 5};  // M, N, V of Range_Of_Load_Case
  ValueRange r;
  if (i < 0 || i > 2 || !Range_Of_Load_Case(work, kQuantity[i], lc, r)) return;
  const double vm = Larger_Magnitude(r);
  if (vm < 0.0001) return;
  const double f = 0.45 / (l.s * vm);  // the largest value drawn 0.45 cm long
  Oli_Printf(doc, "4 1\n\n");
  const auto value = [&](const FrameElement& e, int p) { return Component(At(e, lc, p), i); };
  Draw_Curve(doc, work, l, i, f, value, [](double) { return true; }, true);
  const std::size_t k = static_cast<std::size_t>(i);
  static constexpr const char* kTitle[3] = {"Momente", "Normalkräfte", "Querkräfte"};
  static constexpr double kTitleShift[3] = {0.8, 1.1, 0.9};
  std::string text;
  if (i == 0) Out_Printf(text, "max M = %.2f kNm, min M = %.2f kNm", r.max, r.min);
  else if (i == 1) Out_Printf(text, "max N = %.2f kN, min N = %.2f kN", r.max, r.min);
  else Out_Printf(text, "max V = %.2f kN, min V = %.2f kN", r.max, r.min);
  const Point title{l.xt[k] - kTitleShift[i], l.yt[k]};
  const Point caption{l.xt[k] - (i == 0 ? 2.3 : 2.1), l.yt[k] + 0.35};
  PlacedLabels placed;  // the labels keep clear of the title and the extremes line
  placed.boxes = {Text_Box(kTitle[i], title.x, title.y, kTitleSize),
                  Text_Box(text, caption.x, caption.y, kCaptionSize)};
  const auto all = [](double) { return true; };
  for (const LabelPass pass : {LabelPass::extremes, LabelPass::ends})
    Label_Curve(doc, work, l, i, f, value, all, 1.0, pass, placed);
  Oli_Printf(doc, "  7 4\n  2 %f %f «%s»\n", title.x, title.y, kTitle[i]);
  Oli_Printf(doc, "  7 3\n  2 %f %f «%s»\n", caption.x, caption.y, text.c_str());
}

void Draw_Deformation_Figure(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int lc) {
  Draw_Skeleton(doc, work, l, 0, 0.01);
  Draw_Deformation(doc, work, l, lc, 0);
}

void Draw_Force_Diagrams(OliDocument& doc, const WorkingData& work, const DrawingLayout& l, int lc) {
  // Uses slots 0 to 2 and so needs Layout_Triple. The skeleton is written even when its diagram is
  // left out.
  for (int i = 0; i < 3; ++i) {
    Draw_Skeleton(doc, work, l, i, 0.03);
    Draw_Force_Diagram(doc, work, l, lc, i);
  }
}

void Draw_Action_Envelope(OliDocument& doc, const WorkingData& work, const DrawingLayout& l,
                          int action, int quantity, int i) {
  const int k = quantity == 2 ? 1 : quantity == 3 ? 2 : quantity == 4 ? 0 : -1;  // N 0, M 1, V 2, w -1
  ValueRange r;
  if (action < 0 || action >= N_ACTIONS || !Range_Of_Action(work, k, action, r)) return;
  if (Larger_Magnitude(r) < 0.0001) return;
  const double f = 0.45 / (l.s * Larger_Magnitude(r));
  const std::size_t a = static_cast<std::size_t>(action), kk = static_cast<std::size_t>(std::max(k, 0));
  const auto extreme = [&](const FrameElement& e, int p) -> const ActionExtremes& {
    return e.extremes[a][static_cast<std::size_t>(p)];
  };
  const bool coloured = k >= 0;
  const auto upper = [&](const FrameElement& e, int p) { return k < 0 ? extreme(e, p).w_max : extreme(e, p).max[kk][kk]; };
  const auto lower = [&](const FrameElement& e, int p) { return k < 0 ? extreme(e, p).w_min : extreme(e, p).min[kk][kk]; };
  const auto positive = [](double v) { return v > 0; };
  const auto negative = [](double v) { return v < 0; };
  Oli_Printf(doc, "4 1\n");
  Draw_Curve(doc, work, l, i, f, upper, positive, coloured);
  Draw_Curve(doc, work, l, i, f, lower, negative, coloured);
  Draw_Skeleton(doc, work, l, i, 0.03);
  std::string text;
  if (k == 0) Out_Printf(text, "max N = %.2f kN, min N = %.2f kN", r.max, r.min);
  else if (k == 1) Out_Printf(text, "max M = %.2f kNm, min M = %.2f kNm", r.max, r.min);
  else if (k == 2) Out_Printf(text, "max V = %.2f kN, min V = %.2f kN", r.max, r.min);
  else Out_Printf(text, "(max w = %.1f mm, min w = %.1f mm)", r.max * 1000.0, r.min * 1000.0);
  const std::size_t n = static_cast<std::size_t>(i);
  const Point caption{l.xt[n] - 2.1, l.yt[n] + 0.35};
  PlacedLabels placed;  // the labels keep clear of the extremes line
  placed.boxes = {Text_Box(text, caption.x, caption.y, kCaptionSize)};
  const double scale = k < 0 ? 1000.0 : 1.0;  // forces in kN, kNm; deflections in mm
  for (const LabelPass pass : {LabelPass::extremes, LabelPass::ends}) {
    Label_Curve(doc, work, l, i, f, upper, positive, scale, pass, placed);
    Label_Curve(doc, work, l, i, f, lower, negative, scale, pass, placed);
  }
  Oli_Printf(doc, "  7 3\n  2 %f %f «%s»\n", caption.x, caption.y, text.c_str());
}

void Write_Force_Table(OliDocument& doc, const RoofSystem& roof, const WorkingData& work, int lc,
                       int member_type) {
  Oli_Printf(doc, "#SHOWTABLE\n 0 1 1\n");
  switch (member_type) {
    case 0:
      Oli_Printf(doc, "%s von unten links nach oben rechts\n",
                 Is_Mono_Pitch(roof) ? " Schnittgrößen (tabellarisch)\n" : " linker Sparren\n");
      break;
    case 1: Oli_Printf(doc, " rechter Sparren\n von oben links nach unten rechts\n"); break;
    case 2: Oli_Printf(doc, " Kehlbalken\n von links nach rechts\n"); break;
    default: Oli_Printf(doc, " ????\n \n"); break;
  }
  Oli_Printf(doc, " 1 1 -1 -1 1\n 6.0\n   x       M       V       N\n   m      kNm      kN      kN\n");
  double before = 0;  // lengths of the member's preceding elements [m]
  for (const FrameElement& e : work.elements) {
    // Other members are passed over without adding to the running length, so after a 2.50 m
    // element a point at 0.75 prints as 3.25. This relies on the member's elements being stored in
    // order.
    if (e.member_type != member_type || e.point_count <= 0) continue;
    for (int p = 0; p < e.point_count; ++p) {
      const ResultPoint& rp = At(e, lc, p);
      bool row = p == 0 || p + 1 == e.point_count;
      if (!row) {
        const ResultPoint& a = At(e, lc, p - 1);
        const ResultPoint& b = At(e, lc, p + 1);
        // An inner point needs both conditions: V of 1.2 before and -0.9 after, with M of 3.0, 3.4
        // and 3.1, gives a row. A moment extreme without a change of sign in V does not.
        const bool sign_change = (a.V < 0 && b.V > 0) || (a.V > 0 && b.V < 0);
        const bool extreme = (rp.M >= a.M && rp.M >= b.M) || (rp.M <= a.M && rp.M <= b.M);
        row = sign_change && extreme;
      }
      if (row)
        Oli_Printf(doc, "%6.2f %7.2f %7.2f %7.2f\n", before + e.positions[static_cast<std::size_t>(p)],
                   Printed(rp.M), Printed(rp.V), Printed(rp.N));
    }
    before += e.length;
  }
  Oli_Printf(doc, "#END_OF_TEXT\n");
}

void Write_Reaction_Table(OliDocument& doc, const WorkingData& work, int lc) {
  Oli_Printf(doc, "#SHOWTABLE\n 0 1 0\n Auflagerreaktionen in kN\n 1 0 -1 -1 1\n 6.0\n Lager     H      V\n");
  const std::size_t k = static_cast<std::size_t>(lc);
  for (const FrameNode& n : work.nodes) {
    if (!n.fix_x && !n.fix_z) continue;
    Oli_Printf(doc, "   ╬b%c╬r   ", Support_Letter(n.support_number));
    // Negated: the force of the roof on the support, not of the support on the roof.
    if (n.fix_x && k < n.reactions_x.size()) Oli_Printf(doc, "%7.2f", Printed(-n.reactions_x[k]));
    else Oli_Printf(doc, "    -  ");
    if (n.fix_z && k < n.reactions_z.size()) Oli_Printf(doc, "%7.2f", Printed(-n.reactions_z[k]));
    else Oli_Printf(doc, "    -  ");
    Oli_Printf(doc, "\n");
  }
  Oli_Printf(doc, "#END_OF_TEXT\n");
}

}  // namespace kv
