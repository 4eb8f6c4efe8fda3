// The chapter of support reactions and connection forces (see
// connection_force_chapter.h).
#include "report/connection_force_chapter.h"

#include "connections/combination_rules.h"
#include "connections/report_combinations.h"
#include "document/oli_blocks.h"

namespace kv {
namespace {

// A reaction record as printed: (H, V) of the roof on the support per metre.
std::array<double, 2> Printed(const std::array<double, 2>& r, double spacing) {
  // The signs turn because a stored reaction is the support's force on the roof, while the table
  // shows the roof's force on the support. With a rafter spacing of 0.8, the record (-1.6, 8.0)
  // becomes (2.0, -10.0). The division needs a spacing other than zero, which the caller has to
  // ensure.
  return {-r[0] / spacing, -r[1] / spacing};
}

// The record of the row: the printed minimum of H is the state where the
// support's own Rx is largest, and so on.
const std::array<double, 2>& Row_Record(const ReactionExtremes& x, int row) {
  // The sign change in Printed swaps the extremes: stored values of 4 and -1 at spacing 1 print as
  // -4 and 1, so the printed minimum comes from the stored maximum. The record is handed back as a
  // pair, so the H and V used together belong to the same state.
  switch (row) {
    case 0: return x.max_x;
    case 1: return x.min_x;
    case 2: return x.max_z;
    default: return x.min_z;
  }
}

// Must follow the end of the table that Side_By_Side_Start introduced. The second pair of margin
// and position commands takes the 11.0 of the first back to 0, so that blocks written later do not
// inherit the shift.
void Picture_Beside(OliDocument& doc, int width, int height, const char* picture) {
  Oli_Line(doc, "#SETMARGINS");
  Oli_Line(doc, "257 11.0 0");
  Oli_Line(doc, "#SETYPOS");
  Oli_Line(doc, "1024 1");
  Oli_Begin_Graphic_Picture(doc, OliCaption{{""}, {}, {}}, width, height);
  // The doubled percent signs survive formatting as "%%FONT%%", followed by a backslash and the
  // picture's name.
  Oli_Printf(doc, "27 0 0 %%%%FONT%%%%\\%s\n", picture);
  Oli_Line(doc, "0");
  Oli_Line(doc, "#SETMARGINS");
  Oli_Line(doc, "257 0 0");
  Oli_Line(doc, "#SETYPOS");
  Oli_Line(doc, "4 0");
}

// Call this before opening the table; Picture_Beside then completes the arrangement once the table
// is closed.
void Side_By_Side_Start(OliDocument& doc) {
  Oli_Line(doc, "#SETYPOS");
  Oli_Line(doc, "768 1");
  OLI_setFlags(doc, 256);
}

void Write_Reaction_Rows(OliDocument& doc, const FrameNode& node, const ActionTable& actions,
                         double spacing) {
  const char letter = Support_Letter(node.support_number);
  Oli_Printf(doc, " ╬{╬R0xf00}╬bLager %c╬r\n", letter);
  const auto rows = Support_Reaction_Rows(node, actions, spacing);
  for (int row = 0; row < 4; ++row) {
    const bool h_row = row < 2;
    // A direction the support does not hold carries no reaction, so its minimum and maximum rows
    // are left out: a node with only fix_z prints just the two V rows.
    if (h_row ? !node.fix_x : !node.fix_z) continue;
    const ReactionRow& r = rows[static_cast<std::size_t>(row)];
    Oli_Printf(doc, " ╬{U8.0 15.5}%s %c╬\\%c╬r %8.2f", row % 2 ? "max" : "min", letter,
               h_row ? 'H' : 'V', r.g);
    // Both branches print the same four numbers. Only the column ranges in the markup differ, so
    // that they fall on the row's own quantity, H or V, and not on its companion.
    if (h_row)
      Oli_Printf(doc, " ╬{U17.0 24.5}%8.2f %8.2f  ╬{U35.0 43.5}%8.2f %8.2f\n", r.q_h, r.q_v, r.gq_h, r.gq_v);
    else
      Oli_Printf(doc, " ╬{U26.0 33.5}%8.2f %8.2f  ╬{U45.0 52.5}%8.2f %8.2f\n", r.q_h, r.q_v, r.gq_h, r.gq_v);
  }
}

void Write_Extreme_Reactions(OliDocument& doc, const Calculation& calc) {
  Side_By_Side_Start(doc);
  Oli_Begin_Table(doc,
                  OliCaption{{"extremale Lagerreaktionen"},
                             {"auf charakteristischem Lastniveau"},
                             {"", "Positive vertikale Reaktionskräfte (V) wirken von unten nach oben.",
                              "Positive horizontale Reaktionskräfte (H) wirken von rechts nach links."}},
                  OliTableLayout{{"            G             Q                G+Q",
                                  "                     H        V         H        V"},
                                 {"           kN/m     kN/m     kN/m      kN/m     kN/m "},
                                 {7.0, 16.3, 34.3}});
  // A negative support number means the node is no support. A support held in neither direction is
  // passed over too, as it would print its name with no rows below.
  for (const FrameNode& node : calc.work.nodes)
    if (node.support_number >= 0 && (node.fix_x || node.fix_z))
      Write_Reaction_Rows(doc, node, calc.actions, calc.roof.rafter_spacing);
  Oli_End_Table(doc);
  Picture_Beside(doc, 710, 721, "ExtremLager.ocm");
}

// The per-action quantities at a point: collar-beam end 0/1, or the ridge (2).
struct PointQuantities {
  std::array<ActionQuantities, N_ACTIONS> q{};
  std::array<int, N_ACTIONS> present{};
};

PointQuantities Quantities_At(const Calculation& calc, int point) {
  PointQuantities p;
  for (int a = 0; a < N_ACTIONS; ++a) {
    const std::size_t ai = static_cast<std::size_t>(a);
    // An action without load cases keeps present at 0 and its quantities at their defaults, so the
    // combinations can tell it from an action whose forces happen to be zero.
    if (calc.actions.action[ai].load_case_count <= 0) continue;
    p.present[ai] = point == 2 ? Ridge_Quantities(calc.roof, calc.actions, calc.work, a, p.q[ai])
                               : Collar_End_Quantities(calc.work, point, a, p.q[ai]);
  }
  return p;
}

void Write_Force_Rows(OliDocument& doc, const ReportQuantities& r, char n) {
  // Printed order: min N, max N, min V, max V; columns N, V whatever the quantity.
  static constexpr int kOrder[4] = {1, 0, 3, 2};
  // The entries of r are ordered max N, min N, max V, min V, so an even index is a maximum and an
  // index below 2 belongs to N. The order 1, 0, 3, 2 puts each minimum first.
  for (int k : kOrder) {
    const ReportQuantity& x = r[static_cast<std::size_t>(k)];
    const bool n_row = k < 2;
    const char* label = k % 2 ? "min" : "max";
    // An entry stores the sought quantity and the companion acting with it. In a V row the two
    // swap places: a design value of 3.2 with companion -5.1 prints N = -5.1 and V = 3.2, which
    // keeps the columns fixed.
    const double nd = n_row ? x.design : x.design_companion;
    const double vd = n_row ? x.design_companion : x.design;
    const double nk = n_row ? x.characteristic : x.characteristic_companion;
    const double vk = n_row ? x.characteristic_companion : x.characteristic;
    if (n_row)
      Oli_Printf(doc, " ╬{U8.0 16.0}%s %c   %7.2f  %7.2f %7.2f ╬{U35.0 43.0}  %7.2f  %7.2f\n", label, n,
                 nd, vd, x.k_mod, nk, vk);
    else
      Oli_Printf(doc, " ╬{U17.0 25.0}%s V   %7.2f  %7.2f %7.2f ╬{U44.0 52.0}  %7.2f  %7.2f\n", label, nd,
                 vd, x.k_mod, nk, vk);
  }
}

OliTableLayout Force_Layout(char n) {
  std::string heading = "            N╬\\d╬r       V╬\\d╬r     k╬\\mod╬r       N╬\\k╬r       V╬\\k╬r   ";
  if (n == 'H') {
    // Twelve single-byte blanks precede the first N, so its index is known. The second has to be
    // searched for, because the markup sign before it takes several bytes and byte offsets no
    // longer equal columns. N and H are one byte each, so nothing shifts.
    heading[12] = 'H';
    heading[heading.find("N╬\\k")] = 'H';
  }
  return OliTableLayout{{heading}, {"            kN       kN       -        kN       kN"},
                        {7.0, 26.3, 33.6, 33.7}};
}

// One point's tables: persistent situation beside its picture, then the
// accidental one with the special check.
void Write_Point_Forces(OliDocument& doc, const Calculation& calc, int point, const char* subtitle,
                        const char* picture, int picture_h) {
  // Gathered once and used for both design situations; only the situation and the rule passed to
  // Report_Combinations differ.
  const PointQuantities p = Quantities_At(calc, point);
  const int rule = Effective_Combination_Rule(calc.checks, calc.roof.design_standard);
  const char n = point == 2 ? 'H' : 'N';
  Side_By_Side_Start(doc);
  Oli_Begin_Table(doc,
                  OliCaption{{"Anschlussschnittgrößen"},
                             {subtitle},
                             {"", "ständige und vorübergehende Bemessungssituation:"}},
                  Force_Layout(n));
  Write_Force_Rows(doc, Report_Combinations(calc.actions, p.q, p.present, SITUATION_PERSISTENT, rule), n);
  Oli_End_Table(doc);
  Picture_Beside(doc, 689, picture_h, picture);
  if (!calc.checks.special_check) return;
  Oli_Line(doc, "#SETYPOS");
  Oli_Line(doc, "257 -0.60");
  Oli_Begin_Table(doc, OliCaption{{}, {}, {"außergewöhnliche Bemessungssituation:"}}, Force_Layout(n));
  // The accidental situation is combined with the fixed rule 1, not with the effective rule used
  // for the table above.
  Write_Force_Rows(doc, Report_Combinations(calc.actions, p.q, p.present, SITUATION_ACCIDENTAL, 1), n);
  Oli_End_Table(doc);
}

}  // namespace

std::array<ReactionRow, 4> Support_Reaction_Rows(const FrameNode& node, const ActionTable& actions,
                                                 double rafter_spacing) {
  std::array<ReactionRow, 4> rows{};
  // A spacing of zero or less counts as 1.0, which avoids a division by zero and leaves the
  // magnitudes as they were calculated.
  const double spacing = rafter_spacing > 0 ? rafter_spacing : 1.0;
  constexpr int kVariable[] = {ACTION_N, ACTION_W, ACTION_S};  // man loads are not included
  for (int row = 0; row < 4; ++row) {
    const std::size_t q = row < 2 ? 0 : 1;  // the row's quantity: H or V
    const bool maximum = row % 2 == 1;
    ReactionRow& r = rows[static_cast<std::size_t>(row)];
    std::array<double, 2> g{};
    // The permanent action enters with whichever sign it has; the direction test below applies to
    // the variable actions only.
    if (actions.action[ACTION_G].load_case_count > 0)
      g = Printed(Row_Record(node.reaction_extremes[ACTION_G], row), spacing);
    r.g = g[q];
    for (int a : kVariable) {
      const std::size_t ai = static_cast<std::size_t>(a);
      if (actions.action[ai].load_case_count <= 0) continue;
      const auto x = Printed(Row_Record(node.reaction_extremes[ai], row), spacing);
      // Only an action pushing in the row's direction counts, and then with its whole pair, so the
      // companion may have either sign. For max V with G (1.0, 5.0), W (-0.5, 2.0) and S (0.3,
      // -1.0), S drops out: Q is (-0.5, 2.0) and G+Q is (0.5, 7.0).
      if (!(maximum ? x[q] > 0 : x[q] < 0)) continue;
      r.q_h += x[0];
      r.q_v += x[1];
    }
    r.gq_h = g[0] + r.q_h;
    r.gq_v = g[1] + r.q_v;
  }
  return rows;
}

void Write_Connection_Chapter(OliDocument& doc, const Calculation& calc, const PrintOptions& options) {
  const bool reactions = options[PO_EXTREME_REACTIONS];
  const bool forces = options[PO_CONNECTION_FORCES];
  if (!reactions && !forces) return;
  Write_Chapter_Heading(doc, "Lagerreaktionen und Anschlussschnittgrößen", 1);
  if (reactions) Write_Extreme_Reactions(doc, calc);
  if (!forces) return;
  // The collar-beam ends exist only with a collar beam, and the ridge has its own condition. A
  // roof that meets neither gets the heading without force tables.
  if (Has_Collar_Beam(calc.roof)) {
    Write_Point_Forces(doc, calc, 0, "Kehlbalken an linken Sparren", "KBAnschlussLinks.ocm", 418);
    Write_Point_Forces(doc, calc, 1, "Kehlbalken an rechten Sparren", "KBAnschlussRechts.ocm", 418);
  }
  if (Has_Ridge_Point(calc.roof))
    Write_Point_Forces(doc, calc, 2, "Firstpunkt", "FirstAnschluss.ocm", 418);
}

}  // namespace kv
