// The summary page of the results tab (see summary_page.h).
#include "views/summary_page.h"

#include <algorithm>

#include "host/out_printf.h"
#include "report/verification_summary.h"
#include "views/result_drawings.h"
#include "views/roof_sketch.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the summary page as three items: a heading, one drawing that holds the whole table, and a
// closing sentence. Verification_Summary supplies the rows, and Add_Row turns each into text
// shapes at a running y. That y finally gives the drawing its height and the sentence its place.
// The items take the ids first_id to first_id + 2, so the caller must keep these free.
constexpr const char* GOOD = "#2e7d32";
constexpr const char* BAD = "#c62828";
constexpr const char* MUTED = "#52606d";
constexpr double ROW_H = 54, HEAD_H = 28;

// Left edges of the columns as fractions of the table width: member,
// utilisation (right-aligned at the check column), check and location,
// combination, verdict.
struct Columns {
  double member, util, check, combination, verdict;
};

// At the least width of 560 the columns lie at 8, 128.8, 140, 324.8 and 481.6. The utilisation
// ends at its position, 11.2 px before the check column starts.
Columns Columns_For(double w) { return {8, 0.23 * w, 0.25 * w, 0.58 * w, 0.86 * w}; }

void Add_Row(const SummaryRow& row, const Columns& c, double y, std::vector<Shape>& out) {
  const bool bad = !row.met;
  out.push_back(Text_Shape(c.member, y, row.member));
  out.push_back(Text_Shape(c.util, y, row.checked ? Utilisation_Text(row.utilisation) : "–", 1, bad ? BAD : "#1f2933"));
  // The check, its detail and the location on lines of their own, so that
  // none runs into the combination's column.
  out.push_back(Text_Shape(c.check, y, row.checked ? row.check : row.note));
  // A row without a check shows a dash and its note instead, and leaves the combination empty.
  if (row.checked) {
    out.push_back(Text_Shape(c.check, y + 16, row.detail, -1, MUTED));
    out.push_back(Text_Shape(c.check, y + 32, Summary_Location_Text(row), -1, MUTED));
    out.push_back(Text_Shape(c.combination, y, row.combination));
  }
  // `checked` is tested before `met`, so a check that was not carried out reads neither as met nor
  // as failed.
  Shape verdict = Text_Shape(c.verdict, y, !row.checked ? "nicht geführt" : row.met ? "erfüllt" : "nicht erfüllt", -1,
                             !row.checked ? MUTED : bad ? BAD : GOOD);
  verdict.bold = bad;
  out.push_back(verdict);
}

}  // namespace

void Add_Summary_Page(const Calculation& calc, int page_width, int first_id, std::vector<SheetItem>& items) {
  items.push_back(Page_Text("Zusammenstellung der Nachweise", 16, 8, 700));
  items.back().id = first_id;
  items.back().bold = true;
  const std::vector<SummaryRow> rows = Verification_Summary(calc);
  // 32 is the 16 px margin on both sides: a page of 900 gives 868. Below 592 the table stays at
  // 560 and reaches past that width.
  const double w = std::max(560, page_width - 32);
  const Columns c = Columns_For(w);
  std::vector<Shape> shapes;
  shapes.push_back(Polygon_Shape({0, 0, w, 0, w, HEAD_H, 0, HEAD_H}, "none", "#eef1f5"));
  const std::pair<double, const char*> heads[] = {{c.member, "Bauteil"},
                                                  {c.check, "maßgebender Nachweis und Ort"},
                                                  {c.combination, "Kombination"},
                                                  {c.verdict, "Ergebnis"}};
  for (const auto& [x, text] : heads) shapes.push_back(Text_Shape(x, 18, text, -1, MUTED));
  shapes.push_back(Text_Shape(c.util, 18, "max U", 1, MUTED));
  // y is the position of a row's first text line, not its top edge.
  double y = HEAD_H + 18;
  for (const SummaryRow& row : rows) {
    Add_Row(row, c, y, shapes);
    y += ROW_H;
    Shape rule;
    // y has already moved on by ROW_H, so the rule lies 54 - 13 = 41 px below the row's first line
    // and 9 px below its third.
    rule.points = {0, y - 13, w, y - 13};
    rule.stroke = "#d5d9e0";
    shapes.push_back(rule);
  }
  // With 3 rows y ends at 46 + 3 * 54 = 208, which puts the closing sentence at 40 + 208 + 12 =
  // 260.
  const int h = static_cast<int>(y);
  items.push_back(Drawing_Item(first_id + 1, std::move(shapes), 16, 40, static_cast<int>(w), h));
  std::string verdict = "Alle geführten Nachweise sind erfüllt.";
  std::string failed;
  for (const SummaryRow& row : rows)
    if (!row.met) failed += (failed.empty() ? "" : ", ") + row.member;
  if (!failed.empty()) verdict = "Nicht erfüllt: " + failed + ".";
  items.push_back(Page_Text(verdict, 16, 40 + h + 12, 700));
  items.back().id = first_id + 2;
}

}  // namespace kv
