// The utilisation panels of the result viewer (see result_panels.h).
#include "views/result_panels.h"

#include <algorithm>
#include <cmath>

#include "host/out_printf.h"
#include "views/help_keys.h"
#include "views/result_drawings.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Turns the check results of a calculation into sheet items: diagrams of the utilisation along the
// members and summary rows with bars. Add_Check_Panel is the entry; it picks the kinds that belong
// to a panel, drops those that Utilisation_Kind_Counts rejects, and stacks the rest downwards with
// a running y and id. The kind number, 0 to 6, is the common key: it selects the point values, the
// slot of the member maxima, the caption and the help text. The calculation is only read, and the
// output goes to the caller's item list.
constexpr const char* GREY_FILL = "rgb(200,200,200)";
constexpr const char* RED_FILL = "rgb(255,164,164)";
constexpr const char* GREY_LINE = "rgb(135,135,135)";
constexpr const char* RED_LINE = "rgb(255,0,0)";

// The kind's value at point p of an element; 0 where the check has no array.
double Kind_Value(const ElementChecks& c, int kind, std::size_t p) {
  // The size test is made for each point, so an array shorter than the element's point list reads
  // as 0 from its end on.
  auto at = [p](const std::vector<double>& v) { return p < v.size() ? v[p] : 0.0; };
  switch (kind) {
    case 0: return at(c.uls_util[ULS_MAIN]);
    case 1: return at(c.uls_util[ULS_SPECIAL]);
    case 4: return at(c.uls_util[ULS_FIRE]);
    case 5: return at(c.overall_util);
    case 2: case 3: case 6: {
      // The serviceability kinds are not consecutive: kinds 2, 3 and 6 read columns 0, 1 and 2 of
      // the same row.
      const std::size_t k = kind == 2 ? 0 : kind == 3 ? 1 : 2;
      return p < c.sls_util.size() ? c.sls_util[p][k] : 0.0;
    }
    default: return 0.0;
  }
}

// The table is indexed by kind, so its order must follow the kind numbers: kind 4 gives UTIL_FIRE,
// kind 6 gives UTIL_SLS_3. The kind must lie in 0 to 6, as it is used without a check.
int Max_Slot(int kind) {
  static const int kSlots[] = {UTIL_MAIN, UTIL_SPECIAL, UTIL_SLS_1, UTIL_SLS_2, UTIL_FIRE, UTIL_OVERALL, UTIL_SLS_3};
  return kSlots[kind];
}

std::string Kind_Caption(const Calculation& calc, int kind) {
  const bool ec = calc.roof.design_standard == STANDARD_EUROCODE;
  switch (kind) {
    case 0: return "ständige und vorübergehende Bemessungssituation";
    case 1: case 4: return "außergewöhnliche Bemessungssituation";
    case 2: return ec ? "Nachweis w inst" : "seltene Bemessungssituation";
    case 3: return ec ? "Nachweis w fin" : "quasi-ständige Bemessungssituation";
    case 6: return "Nachweis w net,fin";
    default: return "alle geführten Nachweise";
  }
}

std::string Two(double v) { return Utilisation_Text(v); }

// The utilisation of one kind along the members, the largest value 35 pixels
// from the axis (rafters to one side, the collar beam to the other), with the
// member maxima beside it.
SheetItem Utilisation_Diagram(const Calculation& calc, int kind, int x, int y, int w, int id) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::Drawing;
  it.text = Kind_Caption(calc, kind);
  it.area = 102;
  it.x = x; it.y = y; it.w = w; it.h = 200;
  const WorkingData& work = calc.work;
  // The largest value over the points of all elements is needed before anything is drawn, because
  // it sets the scale of the curves.
  double top = 0;
  for (std::size_t e = 0; e < work.elements.size() && e < calc.results.elements.size(); ++e)
    for (int p = 0; p < work.elements[e].point_count; ++p)
      top = std::max(top, Kind_Value(calc.results.elements[e], kind, static_cast<std::size_t>(p)));
  double xmin = 1e9, xmax = -1e9, zmin = 1e9, zmax = -1e9;
  for (const FrameNode& n : work.nodes) {
    xmin = std::min(xmin, n.x); xmax = std::max(xmax, n.x); zmin = std::min(zmin, n.z); zmax = std::max(zmax, n.z);
  }
  // The right 230 pixels are kept for the box of maxima, and 40 pixels stay free on either side of
  // the system. For w = 600, a span of 10 and a height of 5 the candidates are 290 / 10 = 29 and
  // 110 / 5 = 22; the smaller one serves both directions, so the roof angles stay true. The lower
  // limits 0.1 and 0.5 prevent a division by zero for a system without extent.
  const double dw = w - 230.0;
  const double s = std::min((dw - 80) / std::max(xmax - xmin, 0.1), 110 / std::max(zmax - zmin, 0.5));
  auto X = [&](double v) { return 40 + (v - xmin) * s; };
  auto Y = [&](double v) { return 50 + (v - zmin) * s; };
  it.shapes.push_back(Text_Shape(8, 16, Kind_Caption(calc, kind), -1));
  it.shapes.back().help = Utilisation_Kind_Help(kind);
  // Pixels per unit of utilisation: a top of 0.7 gives 50, so a value of 0.35 lies 17.5 pixels off
  // the axis. With a top of 0 the factor is 0 and the division is avoided.
  const double k = top > 0 ? 35 / top : 0;
  for (std::size_t ei = 0; ei < work.elements.size() && ei < calc.results.elements.size(); ++ei) {
    const FrameElement& e = work.elements[ei];
    const FrameNode& a = work.nodes[static_cast<std::size_t>(e.node_start)];
    // The normal is the element's direction turned by a right angle, with its sign set by side.
    // For a horizontal element (cos = 1, sin = 0) a collar beam gets (0, 1) and a rafter (0, -1).
    const double side = e.member_type == 2 ? 1 : -1;
    const double nx = -e.sin * side, nz = e.cos * side;
    for (int p = 0; p + 1 < e.point_count; ++p) {
      const double u0 = Kind_Value(calc.results.elements[ei], kind, static_cast<std::size_t>(p));
      const double u1 = Kind_Value(calc.results.elements[ei], kind, static_cast<std::size_t>(p + 1));
      const double p0 = e.positions[static_cast<std::size_t>(p)], p1 = e.positions[static_cast<std::size_t>(p + 1)];
      const double X0 = X(a.x + p0 * e.cos), Y0 = Y(a.z + p0 * e.sin), X1 = X(a.x + p1 * e.cos), Y1 = Y(a.z + p1 * e.sin);
      const double C0x = X0 + u0 * k * nx, C0y = Y0 + u0 * k * nz, C1x = X1 + u1 * k * nx, C1y = Y1 + u1 * k * nz;
      const bool over = u1 > 1.0;
      // The area is filled only when both ends are above zero or neither is; otherwise just the
      // line of the curve is drawn.
      if ((u0 > 0) == (u1 > 0))
        it.shapes.push_back(Polygon_Shape({X0, Y0, X1, Y1, C1x, C1y, C0x, C0y}, "none", over ? RED_FILL : GREY_FILL));
      it.shapes.push_back(Sketch_Line(C0x, C0y, C1x, C1y, over ? RED_LINE : GREY_LINE, 1.5));
    }
    // The axis comes after the element's own bands so that their fill does not cover it.
    const FrameNode& b = work.nodes[static_cast<std::size_t>(e.node_end)];
    it.shapes.push_back(Sketch_Line(X(a.x), Y(a.z), X(b.x), Y(b.z), "#1f2933", 2));
  }
  // The member maxima.
  const double bx = w - 210;
  it.shapes.push_back(Polygon_Shape({bx, 30, bx + 200, 30, bx + 200, 110, bx, 110}, "#d5d9e0", "#ffffff"));
  double ty = 52;
  for (int m = 0; m < N_MEMBERS; ++m) {
    if (!Member_Is_Present(calc.roof, m)) continue;
    // These maxima come from the stored member results, not from the points drawn above, so the
    // kind has to be translated to a slot first.
    const double u = calc.results.members[static_cast<std::size_t>(m)].max_util[static_cast<std::size_t>(Max_Slot(kind))];
    it.shapes.push_back(Text_Shape(bx + 8, ty, Member_Name(calc.roof, m), -1));
    it.shapes.push_back(Text_Shape(bx + 192, ty, Two(u), 1, u > 1.0 ? "#c62828" : "#1f2933"));
    ty += 22;
  }
  return it;
}

// The percentage bar of one summary row.
void Add_Bar(double u, double x, double y, std::vector<Shape>& out) {
  static const char* const kGreens[] = {"rgb(0,89,0)",   "rgb(0,108,0)", "rgb(0,128,0)", "rgb(0,164,0)",
                                        "rgb(0,187,0)",  "rgb(0,230,0)", "rgb(0,187,0)", "rgb(0,164,0)",
                                        "rgb(0,128,0)",  "rgb(0,108,0)"};
  // Colour and length both follow the shown percentage and not u itself, so the bar and the number
  // beside it cannot disagree.
  const int pct = Shown_Percentage(u);
  if (pct > 100) {
    out.push_back(Polygon_Shape({x, y, x + 100, y, x + 100, y + 10, x, y + 10}, "#9aa5b1", "rgb(255,0,0)"));
    out.push_back(Text_Shape(x + 50, y + 9, "xxxxxxxxxxxx", 0, "#ffffff"));
    out.push_back(Text_Shape(x + 108, y + 10, std::to_string(pct) + "%", -1, "#c62828"));
    return;
  }
  out.push_back(Polygon_Shape({x, y, x + 100, y, x + 100, y + 10, x, y + 10}, "#9aa5b1", "#ffffff"));
  // One pixel stands for one percent, so 75 % gives ten stacked lines of 75 pixels. The shades run
  // from dark to light and back, which makes the bar look rounded. At 0 no line is drawn and the
  // frame stays empty.
  for (int k = 0; k < 10 && pct > 0; ++k) out.push_back(Sketch_Line(x, y + 0.5 + k, x + pct, y + 0.5 + k, kGreens[k], 1));
  out.push_back(Text_Shape(x + 108, y + 10, std::to_string(pct) + "%", -1, "#2e7d32"));
}

// Takes a slot as returned by Max_Slot, not a kind. Members that the roof does not have are passed
// over, and the result is never below 0.
double Member_Max(const Calculation& calc, int slot) {
  double u = 0;
  for (int m = 0; m < N_MEMBERS; ++m)
    if (Member_Is_Present(calc.roof, m))
      u = std::max(u, calc.results.members[static_cast<std::size_t>(m)].max_util[static_cast<std::size_t>(slot)]);
  return u;
}

SheetItem Summary_Rows(const Calculation& calc, int x, int y, int w, int id) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::Drawing;
  it.text = "Zusammenfassung";
  it.area = 102;
  it.x = x; it.y = y; it.w = w;
  struct Row { const char* text; int kind; };
  // Add_Check_Panel counts on exactly six rows of 24 pixels here when it places the connection
  // buttons; adding or removing a row means changing its offset too.
  const Row rows[] = {{"Hauptnachweis (ständige und vorübergehende Bemessungssituation)", 0},
                      {"Sondernachweis (Norddeutsche Tiefebene)", 1},
                      {"Brandschutznachweis (außergewöhnliche Bemessungssituation)", 4},
                      {"Gebrauchstauglichkeitsnachweis (seltene Kombination)", 2},
                      {"Gebrauchstauglichkeitsnachweis (Wfin)", 3},
                      {"Gebrauchstauglichkeitsnachweis (Wnet,fin)", 6}};
  double ty = 16;
  for (const Row& r : rows) {
    const bool counts = Utilisation_Kind_Counts(calc, r.kind);
    it.shapes.push_back(Text_Shape(8, ty, r.text, -1, counts ? "#1f2933" : "#9aa5b1"));
    it.shapes.back().bold = counts;  // the checks that count stand out
    it.shapes.back().help = Utilisation_Kind_Help(r.kind);
    // The bar is 10 pixels high, so starting it at ty - 10 puts its lower edge on the text's
    // baseline.
    if (counts) Add_Bar(Member_Max(calc, Max_Slot(r.kind)), w - 170, ty - 10, it.shapes);
    else it.shapes.push_back(Text_Shape(w - 170, ty, "nicht geführt", -1, "#9aa5b1"));
    ty += 24;
  }
  const bool joints[] = {calc.checks.connection_left, calc.checks.connection_right};
  const char* names[] = {"Kehlbalkenanschluss (links)", "Kehlbalkenanschluss (rechts)"};
  for (int j = 0; j < 2 && Has_Collar_Beam(calc.roof); ++j) {
    const ConnectionResult& r = calc.connection_results[static_cast<std::size_t>(j)];
    // A joint's result is shown only if its check is switched on and a result is available.
    const bool shown = joints[j] && r.result_available;
    it.shapes.push_back(Text_Shape(8, ty, names[j], -1, shown ? "#1f2933" : "#9aa5b1"));
    it.shapes.back().bold = shown;
    it.shapes.back().help = kConnectionHelp;
    // The order of the cases matters: a check that is switched on but failed names its reason, any
    // other joint without a result counts as not run, and a negative utilisation shows the message
    // in place of a bar.
    if (!shown && joints[j] && !r.failure.empty())
      it.shapes.push_back(Text_Shape(w - 170, ty, "keine gültige Ausnutzung (" + r.failure + ")", -1, "#c62828"));
    else if (!shown) it.shapes.push_back(Text_Shape(w - 170, ty, "nicht geführt", -1, "#9aa5b1"));
    else if (r.utilisation < 0) it.shapes.push_back(Text_Shape(w - 170, ty, r.message, -1, "#c62828"));
    else Add_Bar(r.utilisation, w - 170, ty - 10, it.shapes);
    ty += 24;
  }
  // The height is known only after the rows: 16 + 6 x 24 = 160 without a collar beam, 208 with the
  // two joint rows.
  it.h = static_cast<int>(ty);
  return it;
}

}  // namespace

// Decides for the diagrams as well as for the summary rows, so both agree on which checks count.
// The main and the overall kind do not depend on any setting, and an unknown kind does not count.
bool Utilisation_Kind_Counts(const Calculation& calc, int kind) {
  const CheckSettings& c = calc.checks;
  switch (kind) {
    case 0: case 5: return true;
    case 1: return c.special_check;
    case 2: return c.sls_check_1;
    case 3: return c.sls_check_2;
    case 4: return c.fire_check && c.fire_status == FIRE_OK;
    case 6: return Sls_Check_3_Counts(c, calc.roof.design_standard);
    default: return false;
  }
}

int Shown_Percentage(double u) {
  // For example 0.5 gives 50.35 and shows 50, and 1.0 gives 100.7 and shows 100. A u of 1.001
  // gives 100.8, which would also show 100 without the lift to 101.
  const int pct = static_cast<int>(std::floor(u * 100.7));
  return u > 1.0 ? std::max(pct, 101) : pct;
}

void Add_Check_Panel(const Calculation& calc, int panel, int page_width, int first_id, std::vector<SheetItem>& items) {
  static const char* const kTitles[] = {"Tragfähigkeitsnachweis:", "Brandschutznachweis:",
                                        "Gebrauchstauglichkeitsnachweis:", "Zusammenfassung:"};
  // The width never falls below 600, which leaves the diagram room beside its box of maxima on a
  // narrow page.
  const int w = std::max(600, page_width - 32);
  items.push_back(Page_Text(kTitles[panel], 16, 8, 300));
  items.back().id = first_id;
  items.push_back(Page_Text(panel == PANEL_SUMMARY ? "extremale Ausnutzungen aller geführten Nachweise"
                                                   : "maximale Ausnutzungen",
                            w - 400, 8, 400));
  std::vector<int> kinds;
  if (panel == PANEL_ULS) kinds = {0, 1};
  else if (panel == PANEL_FIRE) kinds = {4};
  else if (panel == PANEL_SLS) kinds = {2, 3, 6};
  else kinds = {5};
  int y = 36, id = first_id + 1;
  for (int kind : kinds) {
    // A kind that does not count takes neither an id nor space, so the next diagram moves up. Each
    // diagram is 200 pixels high with a gap of 8.
    if (!Utilisation_Kind_Counts(calc, kind)) continue;
    items.push_back(Utilisation_Diagram(calc, kind, 16, y, w, id++));
    y += 208;
  }
  if (panel != PANEL_SUMMARY) return;
  items.push_back(Summary_Rows(calc, 16, y, w, id));
  if (!Has_Collar_Beam(calc.roof)) return;
  // The overall diagram always counts, so y is 244 here and the buttons lie at 392 and 416, level
  // with the joint rows.
  const int rows_y = y + 6 + 6 * 24;  // the joint rows follow the six check rows
  for (int j = 0; j < 2; ++j) {
    SheetItem b;
    b.id = j == 0 ? SUMMARY_CONNECTION_LEFT : SUMMARY_CONNECTION_RIGHT;
    b.kind = ItemKind::Button;
    b.text = "Anschluss bemessen";
    b.tooltip = j == 0 ? "Kehlbalkenanschluss (links)" : "Kehlbalkenanschluss (rechts)";
    b.area = 102;
    // The button's right edge ends 40 pixels before the column of bars, which starts at w - 170
    // within the rows.
    b.x = 16 + w - 40 - 140 - 170; b.y = rows_y + 24 * j - 2; b.w = 140; b.h = 22;
    items.push_back(b);
  }
}

}  // namespace kv
