// Drawings of the purlin chapters (see purlin_drawings.h).
#include "report/purlin_drawings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/out_printf.h"
#include "report/result_blocks.h"

namespace kv {
namespace {

// Turns purlin results and input into drawing commands appended to a graphic block that the caller
// has already opened. Every drawing along the purlin maps metres to centimetres through a
// PurlinStrip, so drawings given the same x0 and scale line up under each other. The curve and
// envelope drawings share one path: find the largest magnitude, derive a scale, draw outline and
// hatching, then label the extremes. Colour, font and line width are settings in the command
// stream that outlast a drawing, so functions that change the colour set it back to black before
// they return.
constexpr double kSupportHalfWidth = 0.15;  // support triangle [cm]
constexpr double kSupportHeight = 0.25;
// Below this magnitude a value prints as 0.00: such a curve, scaled up to
// the full height, would suggest a result that is not there.
constexpr double kPrinted = 0.005;

void Line(OliDocument& doc, double x1, double y1, double x2, double y2) {
  Oli_Printf(doc, "1 %f %f %f %f\n", x1, y1, x2, y2);
}

void Colour(OliDocument& doc, int r, int g, int b) { Oli_Printf(doc, "50 %d %d %d\n", r, g, b); }

// A text centred on x with its baseline at y (a dimension text on a
// horizontal segment just below the baseline).
void Centred_Text(OliDocument& doc, double x, double y, const std::string& text) {
  // The text is centred on a segment 1 cm long around x; only its midpoint matters for the
  // position. The 0.07 cm puts the segment just below the wanted baseline, as y grows downward.
  Oli_Printf(doc, "9 %f %f %f %f 210 «%s»\n", x - 0.5, y + 0.07, x + 0.5, y + 0.07, text.c_str());
}

// Magnitudes below the print threshold are replaced by a plain zero, otherwise -0.003 would appear
// as "-0.00".
std::string Format_Value(const char* unit, double v) {
  std::string s;
  Out_Printf(s, "%.2f ", std::fabs(v) < kPrinted ? 0.0 : v);
  Out_Text(s, unit);
  return s;
}

// The triangle's tip touches the beam at (x, y) and its base lies below, because y grows downward.
void Support_Symbol(OliDocument& doc, double x, double y) {
  Oli_Printf(doc, "18 3 %f %f %f %f %f %f\n", x, y, x - kSupportHalfWidth, y + kSupportHeight, x + kSupportHalfWidth,
             y + kSupportHeight);
}

// Places of the supports along the purlin [m]: the left end when supported,
// every inner span end, the right end when supported.
std::vector<double> Support_Places(const Purlin& p) {
  // Spans of 3, 4 and 2 m with a supported left end and a free right end give 0, 3 and 7. A free
  // end gets no entry, so the positions in this list, not the span ends, number the supports.
  std::vector<double> out;
  const int n = Purlin_Span_Count(p);
  double x = 0;
  if (p.left_end == PURLIN_END_SUPPORTED) out.push_back(0);
  for (int j = 0; j < n; ++j) {
    x += p.span_lengths[static_cast<std::size_t>(j)];
    if (j + 1 < n || p.right_end == PURLIN_END_SUPPORTED) out.push_back(x);
  }
  return out;
}

// Returns 0 for an empty list, which the callers treat like a curve too small to draw.
double Larger_Magnitude(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// Outline and hatch lines of one curve scaled by f [cm per unit]; hatch
// lines only where `hatch_if` accepts the value.
template <class HatchIf>
void Curve(OliDocument& doc, const std::vector<double>& xs, const std::vector<double>& v, const PurlinStrip& st,
           double f, bool coloured, HatchIf hatch_if) {
  // Lists of different length are cut to the shorter one, so a missing value is never read.
  const std::size_t m = std::min(xs.size(), v.size());
  int colour = 0;  // 0 black, 1 blue, 2 red
  for (std::size_t k = 0; k < m; ++k) {
    const double X = st.x0 + st.s * xs[k], Y = st.y + f * v[k];
    if (k > 0) Line(doc, st.x0 + st.s * xs[k - 1], st.y + f * v[k - 1], X, Y);
    // This 0.005 is a length in cm on paper, not a result value: hatch lines shorter than that are
    // left out. The outline segment has already been drawn at this point.
    if (!hatch_if(v[k]) || std::fabs(f * v[k]) < 0.005) continue;
    const int want = coloured ? (v[k] >= 0 ? 1 : 2) : 0;
    // A colour command is written only when the sign changes, which keeps the command stream
    // short. The tracking starts at black, so the caller has to enter with black set.
    if (want != colour) {
      if (want == 1) Colour(doc, 0, 0, 255);
      else if (want == 2) Colour(doc, 255, 0, 0);
      else Colour(doc, 0, 0, 0);
      colour = want;
    }
    Line(doc, X, st.y, X, Y);
  }
  if (colour != 0) Colour(doc, 0, 0, 0);
}

// Labels of the maximum (below the curve) and the minimum (above it).
void Extreme_Labels(OliDocument& doc, const std::vector<double>& xs, const std::vector<double>& lo,
                    const std::vector<double>& hi, const PurlinStrip& st, double f, const char* unit) {
  // The maximum is searched in `hi` and the minimum in `lo`; a single curve passes the same list
  // for both. On equal values the first sample wins, because the comparisons are strict.
  const std::size_t m = std::min({xs.size(), lo.size(), hi.size()});
  if (m == 0) return;
  std::size_t kmax = 0, kmin = 0;
  for (std::size_t k = 1; k < m; ++k) {
    if (hi[k] > hi[kmax]) kmax = k;
    if (lo[k] < lo[kmin]) kmin = k;
  }
  Oli_Line(doc, "7 3");
  // The two offsets differ because a text is placed by its baseline: 0.3 cm leaves room for the
  // letters below the curve, while 0.08 cm is enough above it. A curve that is nowhere positive
  // gets no maximum label, and one that is nowhere negative no minimum label.
  if (hi[kmax] >= kPrinted) Centred_Text(doc, st.x0 + st.s * xs[kmax], st.y + f * hi[kmax] + 0.3, Format_Value(unit, hi[kmax]));
  if (lo[kmin] <= -kPrinted) Centred_Text(doc, st.x0 + st.s * xs[kmin], st.y + f * lo[kmin] - 0.08, Format_Value(unit, lo[kmin]));
}

}  // namespace

PurlinStrip Purlin_Strip(double x0, double width, double y, double L) {
  // A purlin without length gets scale 0 instead of a division by zero; everything then collapses
  // onto x0. With 14.6 cm for 7.3 m the scale is 2 cm per metre.
  return {x0, L > 0 ? width / L : 0.0, y};
}

void Draw_Purlin_Position(OliDocument& doc, const RoofSystem& roof, const WorkingData& work, int index, double xa,
                          double ya, double wa, double ha) {
  DrawingLayout l;
  Layout_Single(roof, wa, ha, l);
  // The layout is computed for an area starting at the origin, so it must be shifted to (xa, ya)
  // before the skeleton and the marker use it. Both read the same layout and therefore stay
  // aligned.
  l.x0[0] += xa;
  l.y0[0] += ya;
  Draw_Skeleton(doc, work, l, 0, 0.03);
  for (const FrameNode& n : work.nodes) {
    // There is no early exit: if several nodes carry this support number, each one is marked.
    if (n.support_number != index) continue;
    const double X = l.x0[0] + l.s * n.x, Y = l.y0[0] + l.s * n.z;
    Colour(doc, 255, 0, 0);
    // The square hangs below the node, its upper edge centred on the node point.
    Oli_Printf(doc, "18 4 %f %f %f %f %f %f %f %f\n", X - 0.12, Y, X + 0.12, Y, X + 0.12, Y + 0.24, X - 0.12, Y + 0.24);
    Oli_Line(doc, "7 4");
    // the letter outside the roof: right of a node left of the ridge, else left of it
    Oli_Printf(doc, "2 %f %f «%c»\n", n.x > 0 ? X - 0.45 : X + 0.2, Y + 0.25, Purlin_Letter(index));
    Colour(doc, 0, 0, 0);
  }
}

void Draw_Purlin_System(OliDocument& doc, const Purlin& p, int index, const PurlinStrip& st) {
  const double L = Purlin_Span_Sum(p);
  Oli_Line(doc, "6 0.05");
  Line(doc, st.x0, st.y, st.x0 + st.s * L, st.y);
  Oli_Line(doc, "6 0.018");
  Oli_Line(doc, "7 3");
  Oli_Line(doc, "20 0");
  Oli_Line(doc, "23 1 15");
  const std::vector<double> sup = Support_Places(p);
  for (std::size_t k = 0; k < sup.size(); ++k) {
    const double X = st.x0 + st.s * sup[k];
    Support_Symbol(doc, X, st.y);
    std::string label;
    // Supports are numbered from 1 from left to right, skipping free ends. Draw_Purlin_Axis builds
    // its names the same way, so a label means the same support in both drawings.
    Out_Printf(label, "%c%d", Purlin_Letter(index), static_cast<int>(k) + 1);
    Centred_Text(doc, X, st.y + kSupportHeight + 0.3, label);
  }
  // Dimension line with a tick at every span end, the lengths above it and
  // the span numbers in blue above the beam.
  const double yd = st.y + 1.0;
  Line(doc, st.x0, yd, st.x0 + st.s * L, yd);
  double x = 0;
  Line(doc, st.x0, yd - 0.1, st.x0, yd + 0.1);
  // `x` accumulates the span lengths, so each span starts exactly where the previous one ended.
  // Free end spans are dimensioned and numbered too, unlike the support labels, which skip their
  // outer ends.
  for (int j = 0; j < Purlin_Span_Count(p); ++j) {
    const double len = p.span_lengths[static_cast<std::size_t>(j)];
    const double a = st.x0 + st.s * x, b = st.x0 + st.s * (x + len);
    Line(doc, b, yd - 0.1, b, yd + 0.1);
    std::string t;
    Out_Printf(t, "%.2f", len);
    Oli_Printf(doc, "9 %f %f %f %f 210 «%s»\n", a, yd, b, yd, t.c_str());
    std::string num;
    Out_Printf(num, "(%d)", j + 1);
    Colour(doc, 0, 128, 255);
    Centred_Text(doc, 0.5 * (a + b), st.y - 0.12, num);
    Colour(doc, 0, 0, 0);
    x += len;
  }
}

void Draw_Purlin_Loads(OliDocument& doc, const Purlin& p, const PurlinLoadCase& c, int dir,
                       const PurlinStrip& st) {
  const double L = Purlin_Span_Sum(p);
  Oli_Line(doc, "6 0.05");
  Line(doc, st.x0, st.y, st.x0 + st.s * L, st.y);
  Oli_Line(doc, "6 0.018");
  for (double xs : Support_Places(p)) Support_Symbol(doc, st.x0 + st.s * xs, st.y);
  Oli_Line(doc, "7 3");
  // No zones means that the load case consists of the point load. It acts vertically, so the
  // horizontal sketch shows just the beam and its supports.
  if (c.zone_count == 0) {
    if (dir != PURLIN_DIR_V) return;
    const double X = st.x0 + st.s * c.x1;
    Line(doc, X, st.y - 0.7, X, st.y - 0.1);
    Oli_Printf(doc, "18 3 %f %f %f %f %f %f\n", X, st.y, X - 0.08, st.y - 0.18, X + 0.08, st.y - 0.18);
    std::string t;
    Out_Printf(t, "P = %.2f kN", c.point_load);
    Oli_Printf(doc, "2 %f %f «%s»\n", X + 0.15, st.y - 0.45, t.c_str());
    return;
  }
  const auto& q = dir == PURLIN_DIR_H ? c.h_loads : c.v_loads;
  double qm = 0;
  for (int k = 0; k < c.zone_count; ++k) qm = std::max(qm, std::fabs(q[static_cast<std::size_t>(k)]));
  // Without this exit the scale below would divide by a vanishing largest load.
  if (qm < 1e-6) return;
  // The magnitudes set the band heights: loads of 2 and -1 kN/m are drawn 0.5 and 0.25 cm high.
  // Both bands lie above the beam; the sign shows in the colour and in the printed value.
  const double f = 0.5 / qm;
  // The last zone always reaches the purlin's end: one zone covers 0 to L, two meet at x1, three
  // at x1 and x2. The array holds three ends, so zone_count must not exceed 3.
  const double ends[3] = {c.zone_count == 1 ? L : c.x1, c.zone_count == 2 ? L : c.x2, L};
  double a = 0;
  for (int k = 0; k < c.zone_count; ++k) {
    const double qk = q[static_cast<std::size_t>(k)];
    const double A = st.x0 + st.s * a, B = st.x0 + st.s * ends[k], top = st.y - 0.05 - f * std::fabs(qk);
    // The start moves on before the skip below, so a zone that is unloaded or too narrow to draw
    // still shifts the next zone to its proper place.
    a = ends[k];
    if (std::fabs(qk) < 1e-6 || B - A < 0.01) continue;
    Colour(doc, qk >= 0 ? 0 : 255, 0, qk >= 0 ? 255 : 0);
    Oli_Printf(doc, "24 %f %f %f %f\n", A, top, B, st.y - 0.05);
    Colour(doc, 0, 0, 0);
    std::string t;
    Out_Printf(t, "%.2f kN/m", qk);
    Centred_Text(doc, 0.5 * (A + B), top - 0.08, t);
  }
}

void Draw_Purlin_Curve(OliDocument& doc, const std::vector<double>& samples, const std::vector<double>& values,
                       const PurlinStrip& st, double height, const char* unit, bool coloured) {
  if (samples.empty()) return;
  Oli_Line(doc, "6 0.018");
  Line(doc, st.x0 + st.s * samples.front(), st.y, st.x0 + st.s * samples.back(), st.y);
  const double vm = Larger_Magnitude(values);
  if (vm < kPrinted) return;
  // The largest magnitude gets the full height. With values from -4 to 8 and a height of 0.5 cm
  // the scale is 0.0625, so the curve reaches 0.5 cm down and 0.25 cm up.
  const double f = height / vm;
  Curve(doc, samples, values, st, f, coloured, [](double) { return true; });
  Extreme_Labels(doc, samples, values, values, st, f, unit);
}

void Draw_Purlin_Envelope(OliDocument& doc, const std::vector<double>& samples, const std::vector<double>& lo,
                          const std::vector<double>& hi, const PurlinStrip& st, double height, const char* unit) {
  if (samples.empty()) return;
  Oli_Line(doc, "6 0.018");
  Line(doc, st.x0 + st.s * samples.front(), st.y, st.x0 + st.s * samples.back(), st.y);
  // One common scale for both curves keeps the maximum and the minimum comparable by eye.
  const double vm = std::max(Larger_Magnitude(lo), Larger_Magnitude(hi));
  if (vm < kPrinted) return;
  const double f = height / vm;
  // Each curve is hatched on its own side only. Where the maximum is negative too, as with -1 and
  // -3, just the minimum curve carries hatch lines and the maximum remains an outline.
  Curve(doc, samples, hi, st, f, true, [](double v) { return v > 0; });
  Curve(doc, samples, lo, st, f, true, [](double v) { return v < 0; });
  Extreme_Labels(doc, samples, lo, hi, st, f, unit);
}

void Draw_Purlin_Utilisation(OliDocument& doc, const std::vector<double>& samples, const std::vector<double>& util,
                             const PurlinStrip& st, double height) {
  const std::size_t m = std::min(samples.size(), util.size());
  if (m == 0) return;
  // Starting at 1.0 keeps the 100 % line inside the given height. With 1.4 cm and a maximum of 0.7
  // the band is 0.98 cm high under a line at 1.4 cm; with a maximum of 1.4 the line drops to 1.0
  // cm.
  double um = 1.0;
  std::size_t kmax = 0;
  for (std::size_t k = 0; k < m; ++k) {
    um = std::max(um, util[k]);
    if (util[k] > util[kmax]) kmax = k;
  }
  const double f = height / um;
  int colour = 0;
  for (std::size_t k = 0; k + 1 < m; ++k) {
    const double a = st.x0 + st.s * samples[k], b = st.x0 + st.s * samples[k + 1];
    // Neighbouring samples at the same place would give a band without width.
    if (b - a < 1e-6) continue;
    // The larger end value decides for the whole band between two samples, so a band that crosses
    // 100 % is red over its full width.
    const int want = std::max(util[k], util[k + 1]) > 1.0 ? 2 : 1;
    if (want != colour) {
      if (want == 1) Colour(doc, 175, 209, 243);
      else Colour(doc, 255, 132, 132);
      colour = want;
    }
    Oli_Printf(doc, "18 4 %f %f %f %f %f %f %f %f\n", a, st.y, a, st.y - f * util[k], b, st.y - f * util[k + 1], b,
               st.y);
  }
  Colour(doc, 0, 0, 0);
  Oli_Line(doc, "6 0.018");
  const double x1 = st.x0 + st.s * samples.front(), x2 = st.x0 + st.s * samples[m - 1];
  Line(doc, x1, st.y, x2, st.y);
  // The line style is switched just for the 100 % line and switched back right after it, or later
  // lines would be dashed as well.
  Oli_Line(doc, "4 2");
  Line(doc, x1, st.y - f, x2, st.y - f);
  Oli_Line(doc, "4 1");
  Oli_Line(doc, "7 3");
  Oli_Printf(doc, "2 %f %f «100%%»\n", x2 + 0.1, st.y - f + 0.08);
  std::string t;
  Out_Printf(t, "%.0f%%", util[kmax] * 100);
  Centred_Text(doc, st.x0 + st.s * samples[kmax], st.y - f * util[kmax] - 0.08, t);
}

void Draw_Purlin_Axis(OliDocument& doc, const std::vector<double>& supports, char letter, const PurlinStrip& st,
                      double length) {
  Oli_Line(doc, "6 0.018");
  Line(doc, st.x0, st.y, st.x0 + st.s * length, st.y);
  Oli_Line(doc, "7 2");
  // `supports` has to be in ascending order, because the number in the name is simply the position
  // in the list.
  for (std::size_t k = 0; k < supports.size(); ++k) {
    const double X = st.x0 + st.s * supports[k];
    Support_Symbol(doc, X, st.y);
    std::string name, x;
    Out_Printf(name, "%c%d", letter, static_cast<int>(k) + 1);
    Out_Printf(x, "%.2f", supports[k]);
    Centred_Text(doc, X, st.y + kSupportHeight + 0.22, name);
    Centred_Text(doc, X, st.y + kSupportHeight + 0.48, x);
  }
  Oli_Printf(doc, "2 %f %f «x [m]»\n", st.x0 + st.s * length + 0.45, st.y + kSupportHeight + 0.55);
}

}  // namespace kv
