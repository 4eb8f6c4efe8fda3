// The utilisation strip (see utilisation_strip.h).
#include "views/utilisation_strip.h"

#include <algorithm>

#include "calculation/failure_reason.h"
#include "host/out_printf.h"
#include "report/verification_summary.h"
#include "views/result_drawings.h"

namespace kv {
namespace {

// Turns a finished calculation into a row of utilisation bars, or into one line of text when its
// results are invalid. Utilisation_Strip_Entries gathers the data in a fixed order, taking the
// governing text from the verification summary, and Utilisation_Strip_Item lays the entries out in
// cells. Add_Bar draws each bar as if it stood in the first row; the layout then moves its shapes
// down to the row they belong to.
constexpr const char* GOOD = "#2e7d32";
constexpr const char* BAD = "#c62828";
constexpr int BAR_W = 100, STRIP_H = 30, LABEL_W = 120, VALUE_W = 44;

// The summary row of a bar: member `index` or purlin `index`.
const SummaryRow* Row_Of(const std::vector<SummaryRow>& rows, int kind, int index) {
  for (const SummaryRow& r : rows)
    if (r.kind == kind && r.index == index) return &r;
  return nullptr;
}

// A missing summary row becomes an empty text, and Add_Bar then leaves the governing part out of
// the tooltip.
std::string Governing_Text(const SummaryRow* row) { return row ? Summary_Governing_Text(*row) : std::string(); }

Shape Box(double x, double y, double w, double h, const char* stroke, const char* fill) {
  Shape s;
  s.kind = Shape::Kind::Polygon;
  // The corners are stored as alternating x and y values. Utilisation_Strip_Item relies on this
  // when it shifts every second number to move a bar down.
  s.points = {x, y, x + w, y, x + w, y + h, x, y + h};
  s.stroke = stroke;
  s.fill = fill;
  return s;
}

std::string Value_Text(double u) { return Utilisation_Text(u); }

// One bar at x: name, box with the filled part, value; the box is the
// clickable part and names the governing check.
void Add_Bar(const StripEntry& e, double x, std::vector<Shape>& out) {
  // Exactly 1.0 still counts as good; only a larger value or a failed entry turns red.
  const bool bad = e.failed || e.utilisation > 1.0;
  out.push_back(Text_Shape(x, 19, e.name, -1, "#1f2933"));
  const double bx = x + LABEL_W;
  out.push_back(Box(bx, 8, BAR_W, 14, "#9aa5b1", "#ffffff"));
  // A utilisation of 0.62 fills 62 of the 100 pixels, and 1.35 stops at the full box. A failed
  // entry is filled completely, so its unused number has no effect on the picture.
  const double filled = e.failed ? BAR_W : BAR_W * std::clamp(e.utilisation, 0.0, 1.0);
  if (filled > 0) out.push_back(Box(bx, 8, filled, 14, "none", bad ? BAD : GOOD));
  // The unfilled frame comes after the coloured part and spans the whole box, so the hit value and
  // tooltip also cover the part that is not filled.
  Shape hit = Box(bx, 8, BAR_W, 14, "#9aa5b1", "none");
  hit.hit = e.hit;
  hit.tooltip = e.name + ": " + (e.failed ? std::string("nicht berechenbar")
                                          : Value_Text(e.utilisation) + (e.governing.empty() ? "" : ", maßgebend: " + e.governing));
  out.push_back(hit);
  out.push_back(Text_Shape(bx + BAR_W + VALUE_W, 19, e.failed ? "n. b." : Value_Text(e.utilisation), 1, bad ? BAD : GOOD));
}

// The switched-on collar-beam joints: the connection program's utilisation
// with its fastener, or "n. b." when it gave none.
void Add_Joint_Entries(const Calculation& calc, std::vector<StripEntry>& out) {
  if (!Has_Collar_Beam(calc.roof)) return;
  for (int joint = 1; joint <= 2; ++joint) {
    if (!(joint == 1 ? calc.checks.connection_left : calc.checks.connection_right)) continue;
    const ConnectionResult& r = calc.connection_results[static_cast<std::size_t>(joint - 1)];
    // The entry starts as failed and is cleared only when a result exists and its utilisation is
    // not negative. Its hit value follows the member indices: N_MEMBERS + 1 for the left joint,
    // N_MEMBERS + 2 for the right.
    StripEntry e{joint == 1 ? "Anschluss links" : "Anschluss rechts", 0, "", N_MEMBERS + joint, true};
    if (r.result_available && r.utilisation >= 0) {
      e.utilisation = r.utilisation;
      e.failed = false;
      if (r.has_figures) Out_Printf(e.governing, "%d %s d = %.0f mm", r.figures.n, r.figures.fastener.c_str(), r.figures.d);
    }
    out.push_back(e);
  }
}

}  // namespace

std::vector<StripEntry> Utilisation_Strip_Entries(const Calculation& calc) {
  std::vector<StripEntry> out;
  if (calc.results_invalid) return out;
  const std::vector<SummaryRow> rows = Verification_Summary(calc);
  for (int m = 0; m < N_MEMBERS; ++m) {
    if (!Member_Is_Present(calc.roof, m)) continue;
    const MemberChecks& mc = calc.results.members[static_cast<std::size_t>(m)];
    out.push_back({Member_Name(calc.roof, m), mc.max_util[UTIL_OVERALL],
                   Governing_Text(Row_Of(rows, SUMMARY_MEMBER, m)), m, false});
  }
  Add_Joint_Entries(calc, out);
  for (const PurlinResult& r : calc.purlins.purlins) {
    // Letter, summary row and hit value all come from the purlin's own index, not its place in the
    // list, so a gap in the designed purlins does not shift them.
    StripEntry e{std::string("Pfette ") + Purlin_Letter(r.index), r.checks[PCHECK_OVERALL].max,
                 Governing_Text(Row_Of(rows, SUMMARY_PURLIN, r.index)), STRIP_PURLIN_HIT + r.index,
                 r.status != PURLIN_SOLVED};
    out.push_back(e);
  }
  return out;
}

SheetItem Utilisation_Strip_Item(const Calculation& calc, int width) {
  SheetItem it;
  it.id = UTILISATION_STRIP;
  it.kind = ItemKind::Drawing;
  it.text = "Ausnutzung";
  it.w = width;
  it.h = STRIP_H;
  if (calc.results_invalid) {
    // the headline and the reason on the one row
    const std::string reason = calc.failure.empty() ? std::string() : " " + calc.failure;
    it.shapes.push_back(Text_Shape(8, 19, kNoResultsHeadline + reason, -1, BAD));
    return it;
  }
  const auto entries = Utilisation_Strip_Entries(calc);
  constexpr int CELL = LABEL_W + BAR_W + VALUE_W + 16;
  // A cell is 120 + 100 + 44 + 16 = 280 pixels wide, so a width of 1000 holds 992 / 280 = 3 bars
  // per row, and seven entries need 3 rows. The lower limit of 1 prevents a division by zero on a
  // narrow strip.
  const int per_row = std::max(1, (width - 8) / CELL);
  const int rows = std::max(1, (static_cast<int>(entries.size()) + per_row - 1) / per_row);
  it.h = STRIP_H * rows;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int row = static_cast<int>(i) / per_row, col = static_cast<int>(i) % per_row;
    std::vector<Shape> bar;
    Add_Bar(entries[i], 8 + col * CELL, bar);
    for (Shape& s : bar) {
      // Only the odd positions, the y values, are shifted. With three bars per row, entry 4 is in
      // row 1 and moves down by 30.
      for (std::size_t k = 1; k < s.points.size(); k += 2) s.points[k] += row * STRIP_H;
      it.shapes.push_back(std::move(s));
    }
  }
  return it;
}

}  // namespace kv
