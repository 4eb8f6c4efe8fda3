// Utilisation diagrams (see utilisation_diagram.h).
#include "report/utilisation_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checks/overall_utilisation.h"
#include "document/oli_blocks.h"
#include "host/out_printf.h"
#include "report/result_blocks.h"

namespace kv {
namespace {

// Draws the roof with the utilisation of one kind of check as a strip along each member, then
// writes the roof maximum and a table of member maxima. Write_Utilisation_Diagram sets the layout
// and one ordinate factor for the whole roof, so strips of different members can be compared.
// Draw_Element_Strip reads its values through Point_Utilisation and records the peak of each
// member in a shared array. Draw_Supports_And_Peaks uses that array afterwards, so it has to run
// after all strips.
constexpr double DIAGRAM_WIDTH = 17.0;   // cm
constexpr double DIAGRAM_HEIGHT = 6.0;   // cm available for the drawing
constexpr double LARGEST_ORDINATE = 0.6; // cm: the largest utilisation drawn this long

struct Point2 {
  double x = 0, y = 0;
};

// The largest utilisation of a member in the drawing and the curve point
// where it stands.
struct MemberPeak {
  // Starts at 0 and is replaced by larger values only. A member still at 0 has no valid position,
  // and its label is skipped.
  double u = 0;
  Point2 at;
};

// The strip between axis and curve of one element, filled per interval; the
// member's peak is updated.
void Draw_Element_Strip(OliDocument& doc, const Calculation& calc, const DrawingLayout& l, int e,
                        int kind, double f, MemberPeak& peak) {
  const FrameElement& el = calc.work.elements[static_cast<std::size_t>(e)];
  const FrameNode& a = calc.work.nodes[static_cast<std::size_t>(el.node_start)];
  // Collar beam below its axis, rafters above theirs (outside the roof).
  const double side = el.member_type == MEMBER_COLLAR_BEAM ? 1.0 : -1.0;
  std::vector<Point2> base, curve;
  std::vector<double> u;
  // Bounded by the stored positions as well as by the point count, so a shorter list cannot be
  // overrun.
  for (int p = 0; p < el.point_count && p < static_cast<int>(el.positions.size()); ++p) {
    const double d = el.positions[static_cast<std::size_t>(p)];
    // The point on the axis: from the start node the distance d along the element's direction,
    // then scaled and shifted into the drawing.
    const Point2 b{l.x0[0] + l.s * (a.x + d * el.cos), l.y0[0] + l.s * (a.z + d * el.sin)};
    const double up = Point_Utilisation(calc.results, kind, e, p);
    base.push_back(b);
    // Offset at right angles to the axis by f * up cm. On a horizontal collar beam (sin 0, cos 1)
    // only y grows, so the curve lies below; the factor -1 turns it upwards for rafters. With f =
    // 0.75 a utilisation of 0.4 is 0.3 cm long.
    curve.push_back({b.x - side * f * up * el.sin, b.y + side * f * up * el.cos});
    u.push_back(up);
    // With equal values the first point met keeps the label. The peak is carried on from one
    // element of the member to the next.
    if (up > peak.u) peak = {up, curve.back()};
  }
  for (std::size_t i = 1; i < base.size(); ++i) {
    const bool over = u[i] > 1.0;
    if (over) Oli_G_Color(doc, 255, 132, 132);
    else Oli_G_Color(doc, 175, 209, 243);
    // The corners run up at the earlier point, along the curve and back down at the later one;
    // another order would make the sides cross.
    Oli_G_Polygon(doc, {{base[i - 1].x, base[i - 1].y}, {curve[i - 1].x, curve[i - 1].y},
                        {curve[i].x, curve[i].y}, {base[i].x, base[i].y}});
    if (over) Oli_G_Color(doc, 255, 0, 0);
    else Oli_G_Color(doc, 135, 135, 135);
    // Drawn after the fill of its interval, so that the outline stays visible on top.
    Oli_G_Line(doc, curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y);
  }
  // Back to black, because the skeleton, supports and labels that follow are drawn without a
  // colour set here.
  Oli_G_Color(doc, 0, 0, 0);
}

// The supports as small triangles under their nodes with their letters, and
// each member's largest utilisation written at its peak, so the strip reads
// without the table beside it.
void Draw_Supports_And_Peaks(OliDocument& doc, const Calculation& calc, const DrawingLayout& l,
                             const std::array<MemberPeak, N_MEMBERS>& peaks) {
  for (const FrameNode& n : calc.work.nodes) {
    // A held node without a support number has no letter and is left out.
    if (!(n.fix_x || n.fix_z) || n.support_number < 0) continue;
    const double X = l.x0[0] + l.s * n.x, Y = l.y0[0] + l.s * n.z;
    // The tip touches the node and the base lies 0.22 cm lower; the letter follows beneath it.
    Oli_G_Polygon(doc, {{X, Y}, {X - 0.12, Y + 0.22}, {X + 0.12, Y + 0.22}});
    Oli_G_Text_Style(doc, 3);
    Oli_G_Text(doc, X - 0.08, Y + 0.5, std::string(1, Support_Letter(n.support_number)));
  }
  Oli_G_Text_Style(doc, 2);
  for (const MemberPeak& p : peaks) {
    if (!(p.u > 0)) continue;
    std::string t;
    Out_Printf(t, "%.2f", p.u);
    Oli_G_Text(doc, p.at.x - 0.25, p.at.y - 0.08, t);
  }
}

// Any index that is neither collar beam nor right rafter is labelled as the left rafter, which
// includes the single rafter of a mono-pitch roof.
void Write_Member_Row(OliDocument& doc, int m, double u) {
  if (m == MEMBER_COLLAR_BEAM) Oli_Printf(doc, " Kehlbalken       %5.2f\n", u);
  else if (m == MEMBER_RIGHT_RAFTER) Oli_Printf(doc, " rechter Sparren  %5.2f\n", u);
  else Oli_Printf(doc, " linker Sparren   %5.2f\n", u);
}

}  // namespace

double Point_Utilisation(const CheckResults& r, int kind, int e, int p) {
  // Indices outside the results give 0 rather than an error, so the strip simply lies on the axis
  // there.
  if (e < 0 || e >= static_cast<int>(r.elements.size()) || p < 0) return 0;
  const ElementChecks& c = r.elements[static_cast<std::size_t>(e)];
  const auto at = [p](const std::vector<double>& v) {
    return p < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(p)] : 0.0;
  };
  // The nesting is the reverse of the ultimate-limit-state values: first the point, then the
  // check. The point index is therefore the one tested against the size.
  const auto sls = [&c, p](std::size_t i) {
    return p < static_cast<int>(c.sls_util.size()) ? c.sls_util[static_cast<std::size_t>(p)][i] : 0.0;
  };
  switch (kind) {
    case KIND_MAIN: return at(c.uls_util[ULS_MAIN]);
    case KIND_SPECIAL: return at(c.uls_util[ULS_SPECIAL]);
    case KIND_FIRE: return at(c.uls_util[ULS_FIRE]);
    case KIND_SLS_1: return sls(0);
    case KIND_SLS_2: return sls(1);
    case KIND_SLS_3: return sls(2);
    case KIND_OVERALL: return at(c.overall_util);
    default: return 0;
  }
}

void Write_Utilisation_Diagram(OliDocument& doc, const Calculation& calc, int kind) {
  const double roof_max = Roof_Max_Of_Kind(calc.checks, calc.results, calc.roof.design_standard, kind);
  Write_Chapter_Heading(doc, "maximale Ausnutzung", 3, "nicht ausgewiesen");
  DrawingLayout l;
  const LayoutSize size = Layout_Single(calc.roof, DIAGRAM_WIDTH, DIAGRAM_HEIGHT, l);
  // Room of the largest ordinate around the system.
  const double margin = LARGEST_ORDINATE + 0.2;
  // All three origins move by 0.8 cm and the frame grows by twice that, so the longest ordinate
  // still fits on any side.
  for (std::size_t i = 0; i < 3; ++i) {
    l.x0[i] += margin;
    l.y0[i] += margin;
  }
  Oli_Begin_Graphic_Cm(doc, OliCaption{}, std::max(size.width + 2 * margin, 1.0),
                       std::max(size.height + 2 * margin, 1.0));
  // Scaled to the roof's maximum: 1.2 gives f = 0.5 and draws that value 0.6 cm long. Without any
  // utilisation f is 0, which avoids the division and leaves the curve on the axis.
  const double f = roof_max > 0 ? LARGEST_ORDINATE / roof_max : 0;
  std::array<MemberPeak, N_MEMBERS> peaks{};
  for (int e = 0; e < static_cast<int>(calc.work.elements.size()); ++e) {
    const int m = calc.work.elements[static_cast<std::size_t>(e)].member_type;
    MemberPeak ignored;
    // An element of unknown member type is still drawn, but its peak goes into a throwaway
    // variable instead of outside the array.
    Draw_Element_Strip(doc, calc, l, e, kind, f, m >= 0 && m < N_MEMBERS ? peaks[static_cast<std::size_t>(m)] : ignored);
  }
  // After the strips, so that the member axes are not covered by the fills.
  Draw_Skeleton(doc, calc.work, l, 0, 0.03);
  Draw_Supports_And_Peaks(doc, calc, l, peaks);
  Oli_End_Graphic(doc);
  Oli_Printf(doc, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 0\n   max U = %5.2f\n#END_OF_TEXT\n", roof_max);
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Line(doc, " 0 0 0");
  Oli_Line(doc, " 1 1 -1 -1 1");
  Oli_Line(doc, " 16.0");
  Oli_Line(doc, " Träger           max U");
  Oli_Line(doc, "                    -");
  // The rows take their maxima from the check results, not from the peaks collected while drawing.
  for (int m = 0; m < N_MEMBERS; ++m)
    if (Member_Is_Present(calc.roof, m))
      Write_Member_Row(doc, m, Member_Max_Of_Kind(calc.results, m, kind));
  Oli_Line(doc, "#END_OF_TEXT");
}

}  // namespace kv
