// Purlin chapters (see purlin_chapters.h).
#include "report/purlin_chapters.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/material.h"
#include "model/purlin_input.h"
#include "model/purlin_positions.h"
#include "host/out_printf.h"
#include "purlins/bearing_pressure.h"
#include "purlins/purlin_analysis.h"
#include "report/purlin_graphic_blocks.h"

namespace kv {
namespace {

const char* Kled_Text(int kled) {
  static const char* const kTexts[6] = {"  ständig", "     lang", "   mittel", "     kurz", "sehr kurz", "  k.-s.k."};
  return kled >= 0 && kled < 6 ? kTexts[kled] : "";
}

// `r` may be null: the caller passes null for a purlin that is not designed and for a designed one
// without a result. It is handed on to the graphic and not read here.
void Write_System_Block(OliDocument& doc, const RoofSystem& roof, const WorkingData& work, const Purlin& p, int i,
                        const PurlinResult* r) {
  const bool designed = p.action_mode == PURLIN_DESIGNED;
  Write_Chapter_Heading(doc, designed ? "Lage, Kennwerte und statisches System" : "Lage, Kennwerte, Erläuterungen", 2);
  Write_Purlin_System_Graphic(doc, roof, work, p, i, r);
  if (!designed && p.explanation) Write_Free_Text(doc, *p.explanation);
}

// A value as printed with two decimals: one that rounds to zero is printed
// as 0.00, never as "-0.00".
double Printed(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }

// What the block writers share about one designed purlin. It holds references, so it must not
// outlive the roof, result and chapter references it was built from. `i` counts from 0 and gives
// the purlin's letter.
struct CaseContext {
  const RoofSystem& roof;
  const Purlin& p;
  const PurlinResult& r;
  int i;
  const CheckChapterRefs& refs;
};

// Turns the rafter reactions of the permanent load cases into line loads on the purlin, one rafter
// standing every `spacing` metres: 4.5 kN at 0.9 m gives 5.000 kN/m. The closing sum comes from
// the result and is not added up from the printed lines, so a new load line here does not change
// it.
void Write_Permanent_Loads(OliDocument& doc, const CaseContext& x, int dir) {
  const auto& R = dir == PURLIN_DIR_H ? x.r.permanent_h : x.r.permanent_v;
  const double spacing = x.roof.rafter_spacing;
  int n = 0;
  // A negative index marks an unused slot. `n` advances with the printed lines, so q1, q2, ...
  // stay consecutive even when a slot in between is empty. A spacing of 0 prints a line load of 0
  // instead of dividing by it.
  for (std::size_t k = 0; k < 5; ++k)
    if (x.r.permanent_case[k] >= 0)
      Oli_Printf(doc, " q%d aus Lagerkraft (Lager %c) in Sparrenlastfall %d  %7.3f kN / %5.3f m   %9.3f kN/m\n", ++n,
                 Purlin_Letter(x.i), x.r.permanent_case[k] + 1, R[k], spacing, spacing > 0 ? R[k] / spacing : 0.0);
  // Self-weight and extra load act downwards, so the horizontal table leaves them out. Width and
  // height are held in cm and divided by 100 for the product in metres.
  if (dir == PURLIN_DIR_V) {
    Oli_Printf(doc, " Eigengewicht Pfette (%.3f kN/m· * %.3f m * %.3f m)   %9.3f kN/m\n", x.p.unit_weight,
               x.p.width_cm / 100, x.p.height_cm / 100, x.r.self_weight);
    Oli_Printf(doc, " Zusatzlast auf Pfette   %9.3f kN/m\n", x.p.extra_load);
  }
  Oli_Printf(doc, " ╬bSumme ständige Lasten   %9.3f kN/m╬r\n",
             dir == PURLIN_DIR_H ? x.r.permanent_line_load_h : x.r.permanent_line_load_v);
}

// Writes one load case in one direction as a text table: first its loads, then the support
// reactions, then the extremes of the internal forces and the deflection. The loads take one of
// three forms, chosen by action kind and zone count.
void Write_Case_Loads(OliDocument& doc, const CaseContext& x, const PurlinLoadCase& c, int dir) {
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Line(doc, " 0 1 0");
  Oli_Line(doc, dir == PURLIN_DIR_V ? " System, Belastung + Lagerreaktionen aus ╬_vertikalen╬r Lasten"
                                    : " System, Belastung + Lagerreaktionen aus ╬_horizontalen╬r Lasten");
  Oli_Line(doc, " 0 0 -1 -1 0");
  const auto& q = dir == PURLIN_DIR_H ? c.h_loads : c.v_loads;
  if (c.action_kind == ACTION_G) {
    Write_Permanent_Loads(doc, x, dir);
  } else if (c.zone_count == 0) {
    // A case other than the permanent one that has no zones is a man load, a single force at `x1`.
    // It acts vertically, so the horizontal table shows it as 0.000 kN.
    Oli_Printf(doc, " Mannlast P = %.3f kN bei x = %.3f m\n", dir == PURLIN_DIR_V ? c.point_load : 0.0, c.x1);
  } else {
    // Each zone with its bounds along the purlin, so zones of equal load
    // still read as the stretches they are.
    for (int k = 0; k < c.zone_count; ++k) {
      // Case indices count from 0 and are printed from 1, matching the numbers in the rafter
      // calculation. `q` was chosen by direction above, while the zone bounds are the same for
      // both directions.
      double a = 0, b = 0;
      Purlin_Zone_Bounds(c, k, Purlin_Span_Sum(x.p), a, b);
      Oli_Printf(doc, " x = %.2f ... %.2f m: aus Lagerkraft (Lager %c) in Sparrenlastfall %d   %9.3f kN/m\n", a, b,
                 Purlin_Letter(x.i), c.rafter_case[static_cast<std::size_t>(k)] + 1, q[static_cast<std::size_t>(k)]);
    }
  }
  const auto& d = c.dir[static_cast<std::size_t>(dir)];
  for (std::size_t s = 0; s < d.reactions.size(); ++s)
    Oli_Printf(doc, " Lager %c%d: R = %9.3f kN\n", Purlin_Letter(x.i), static_cast<int>(s) + 1, d.reactions[s]);
  // The largest magnitude is the greater of the negated minimum and the maximum: V from -7.20 to
  // 5.10 kN prints max |V| = 7.20. The deflection is treated the same way, so its sign is not
  // shown.
  Oli_Printf(doc, " max M = %.2f kNm, min M = %.2f kNm, max |V| = %.2f kN, max w = %.2f mm\n", Printed(d.ext.M_max),
             Printed(d.ext.M_min), Printed(std::max(-d.ext.V_min, d.ext.V_max)),
             Printed(std::max(-d.ext.w_min, d.ext.w_max)));
  Oli_Line(doc, "#END_OF_TEXT");
}

// Without the filter every case is shown. With it, the permanent case always stays, and another
// case stays when it is relevant in at least one direction; it is then written in both directions
// the purlin is loaded in.
bool Case_Shown(const PurlinLoadCase& c, const PrintOptions& o) {
  return !o[PO_PURLIN_RELEVANT_ONLY] || c.action_kind == ACTION_G || c.dir[0].relevant || c.dir[1].relevant;
}

void Write_Loads_Block(OliDocument& doc, const CaseContext& x, const PrintOptions& o) {
  Write_Chapter_Heading(doc, "Belastung", 2);
  // The hint about relevant cases makes sense when the filter is on and at least one output per
  // load case follows; otherwise no case would be listed below it.
  const bool note = o[PO_PURLIN_RELEVANT_ONLY] && (o[PO_PURLIN_LOAD_CASES] || o[PO_PURLIN_LOAD_SKETCH] ||
                                                   o[PO_PURLIN_FORCES_GRAPHIC] || o[PO_PURLIN_DEFORMATION_GRAPHIC]);
  Oli_Line(doc, "#SHOWTABLE");
  // The second number is the count of text lines up to the closing line: the blank line and three
  // lines of text make 4, the hint adds 2. It must be changed together with the text.
  Oli_Printf(doc, " 0 %d 0\n", note ? 6 : 4);
  Oli_Line(doc, " ");
  Oli_Line(doc, " Die Struktur der Belastung entspricht der der Sparrenberechnung. Ausnahme: Die ständigen Lasten werden zu einem");
  Oli_Printf(doc, " Lastfall zusammengefasst.Die Lasten rekrutieren sich im Wesentlichen aus den Lagerreaktionskräften (Lager %c) der\n",
             Purlin_Letter(x.i));
  Oli_Line(doc, x.r.direction_mask == 3
                    ? " Sparrenberechnung. Ausnahme: Mannlasten. Die Pfette wird auf Doppelbiegung beansprucht."
                    : " Sparrenberechnung. Ausnahme: Mannlasten.");
  if (note) {
    Oli_Line(doc, " Es werden hier nur die relevanten Lastfälle protokolliert, die einen signifikanten Beitrag zu den Extremalen der");
    Oli_Line(doc, " zugeordneten Einwirkung leisten.");
  }
  Oli_Line(doc, " 0 0 0 0 0");
  const bool table = o[PO_PURLIN_LOAD_CASES];
  // With all four outputs per case off, the chapter ends after the introduction, so no empty case
  // headings appear.
  if (!table && !o[PO_PURLIN_LOAD_SKETCH] && !o[PO_PURLIN_FORCES_GRAPHIC] && !o[PO_PURLIN_DEFORMATION_GRAPHIC]) return;
  for (const PurlinLoadCase& c : x.r.load_cases) {
    if (!Case_Shown(c, o)) continue;
    // The description is appended when it says more than the name; an empty or identical one would
    // give "name: " or the name twice.
    Write_Chapter_Heading(doc, c.description.empty() || c.description == c.name ? c.name : c.name + ": " + c.description, 3);
    for (int dir : {PURLIN_DIR_V, PURLIN_DIR_H}) {
      // The mask holds one bit per loaded direction, `1 << dir`; 3 means both, which is biaxial
      // bending.
      if (!(x.r.direction_mask & (1 << dir))) continue;
      if (table) Write_Case_Loads(doc, x, c, dir);
      // The last argument is true when no table was written ahead of the graphic.
      Write_Purlin_Case_Graphic(doc, x.p, x.r, c, dir, o, !table);
    }
  }
}

void Write_Extremes_Block(OliDocument& doc, const Purlin& p, const PurlinResult& r) {
  Write_Chapter_Heading(doc, "Extremale der Einwirkungen", 2);
  Write_Purlin_Extremes_Graphics(doc, p, r);
}

void Write_Checks_Block(OliDocument& doc, const CaseContext& x, const PrintOptions& o) {
  Write_Chapter_Heading(doc, "Nachweise", 2);
  if (x.r.direction_mask == 3) {
    // The biaxial check pairs the extremes of both directions, which may come
    // from different load cases: on the safe side of any one combination.
    Oli_Line(doc, "#SHOWTABLE");
    Oli_Line(doc, " 0 1 0");
    Oli_Line(doc, " Doppelbiegung: die Extremalwerte beider Richtungen werden zusammengesetzt, auch aus verschiedenen Lastfällen (sichere Seite).");
    Oli_Line(doc, " 0 0 0 0 0");
  }
  Write_Purlin_Check_Graphics(doc, x.roof.design_standard, x.r, o, x.refs);
}

// What the bearing rows rest on: A_ef as contact width (the purlin's width)
// times effective contact length, and the condition of k_c,90 for a member
// on discrete supports (supports at least 2 h apart; glulam also a contact
// length of at most 400 mm).
// Source: EN 1995-1-1, 6.1.5
void Write_Bearing_Basis(OliDocument& doc, const Purlin& p, const PurlinResult& r) {
  if (r.bearing.empty()) return;
  double shortest = 0;
  const int n = Purlin_Span_Count(p);
  // Finds the shortest distance between two supports; 0 stands for "none found yet". Spans of 1.0
  // m as left cantilever, 4.0 m and 3.5 m give 3.5 m.
  for (int j = 0; j < n; ++j) {
    const bool cantilever = (j == 0 && p.left_end == PURLIN_END_CANTILEVER) ||
                            (j == n - 1 && p.right_end == PURLIN_END_CANTILEVER);
    if (cantilever) continue;  // not a distance between supports
    const double l = p.span_lengths[static_cast<std::size_t>(j)];
    if (shortest == 0 || l < shortest) shortest = l;
  }
  // `front()` relies on the return above for an empty list. The text takes its factor from this
  // first row, whereas the pressure table prints the factor of each row.
  const double kc90 = r.bearing.front().kc90;
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Line(doc, " 0 2 0");
  Oli_Printf(doc, " A╬\\ef╬r = b × l╬\\ef╬r: Auflagerbreite b = Pfettenbreite = %.1f cm, wirksame Auflagerlänge "
                  "l╬\\ef╬r = A╬\\ef╬r / b (je Lager unten)\n", p.width_cm);
  // A factor above 1 is tied to a support spacing of at least twice the height: 24 cm needs 0.48
  // m, so a shortest span of 3.50 m prints "(erfüllt)". That remark compares the spacing alone;
  // the contact length for glulam is stated as a condition. Either branch writes one line, which
  // keeps the count of 2 announced above.
  if (kc90 > 1.0)
    Oli_Printf(doc, " k╬\\c,90╬r = %.2f (Einzelauflager): Voraussetzung Lagerabstand l╬\\1╬r mindestens 2 h = %.2f m%s; "
                    "kleinste Stützweite %.2f m%s\n",
               kc90, 2 * p.height_cm / 100, Is_Glulam(r.material_family) ? " und Auflagerlänge l höchstens 400 mm" : "",
               shortest, shortest >= 2 * p.height_cm / 100 ? " (erfüllt)" : " (nicht erfüllt)");
  else
    Oli_Printf(doc, " k╬\\c,90╬r = %.2f (ohne Erhöhung für diesen Baustoff)\n", kc90);
  Oli_Line(doc, " 0 0 0 0 0");
}

void Write_Designed(OliDocument& doc, const CaseContext& x, const PrintOptions& o) {
  // An unsolved purlin gets this notice in place of all result blocks, whatever options are on,
  // because the blocks below read solved load cases.
  if (x.r.status != PURLIN_SOLVED) {
    Oli_Line(doc, "#SHOWTABLE");
    Oli_Line(doc, " 0 2 0");
    Oli_Line(doc, " Die Pfette ist nicht berechenbar: ihr statisches System ist verschieblich");
    Oli_Line(doc, " (weniger als zwei Lager oder kein Auflagerknoten im Sparrensystem). Es werden keine Nachweise geführt.");
    Oli_Line(doc, " 0 0 0 0 0");
    return;
  }
  if (o[PO_PURLIN_LOADS]) Write_Loads_Block(doc, x, o);
  if (o[PO_PURLIN_ACTION_EXTREMES]) Write_Extremes_Block(doc, x.p, x.r);
  if (o[PO_PURLIN_CHECKS]) Write_Checks_Block(doc, x, o);
  if (o[PO_PURLIN_REACTIONS]) {
    Write_Chapter_Heading(doc, "extremale Lagerreaktionen", 2);
    Write_Purlin_Reaction_Table(doc, x.r);
  }
  if (o[PO_PURLIN_BEARING_PRESSURE] && x.r.support_point_count > 0) {
    Write_Chapter_Heading(doc, "Nachweis der Lagerpressung", 2);
    Write_Bearing_Basis(doc, x.p, x.r);
    Write_Bearing_Pressure_Table(doc, x.r);
  }
}

// Extreme reaction of each action at support s in one direction.
std::array<double, N_ACTIONS> Reaction_Row(const PurlinResult& r, int dir, bool max, std::size_t s,
                                           std::array<bool, N_ACTIONS>& present) {
  // Both rows start at 0, so a maximum is never negative and a minimum never positive for M, N, W
  // and S. `present` records whether an action has a case at all, which a value of 0 could not
  // tell.
  std::array<double, N_ACTIONS> v{};
  present.fill(false);
  for (const PurlinLoadCase& c : r.load_cases) {
    const auto& R = c.dir[static_cast<std::size_t>(dir)].reactions;
    if (s >= R.size()) continue;
    const std::size_t a = static_cast<std::size_t>(c.action_kind);
    present[a] = true;
    // G enters both rows with its actual value. N cases can act together, so those of the wanted
    // sign are added: 2.0, -0.5 and 1.5 give 3.5 and -0.5. The remaining actions exclude their own
    // cases, so one counts: wind of -3.2 and 1.5 gives 1.5 and -3.2.
    if (a == ACTION_G) v[a] = R[s];
    else if (a == ACTION_N) v[a] += max ? std::max(0.0, R[s]) : std::min(0.0, R[s]);
    else v[a] = max ? std::max(v[a], R[s]) : std::min(v[a], R[s]);
  }
  return v;
}

}  // namespace

// One group of rows for each loaded direction and extreme, one row per support. The last column
// adds the extremes of the actions as they stand, without any factors, and they may stem from
// different load cases.
void Write_Purlin_Reaction_Table(OliDocument& doc, const PurlinResult& r) {
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Line(doc, " 0 1 0");
  Oli_Line(doc, " Abkürzungen: G: ständige Lasten, M: Mannlasten, N: Nutzlasten, W: Windlasten, S: Schneelasten");
  Oli_Line(doc, " 1 1 -1 -1 2");
  Oli_Line(doc, " 6.0 52.5");
  Oli_Line(doc, " Lager      G        M        N        W        S         ▓");
  Oli_Line(doc, "            kN       kN       kN       kN       kN        kN");
  struct Group { int dir; bool max; const char* title; } groups[] = {
      {PURLIN_DIR_V, true, "maximal vertikal:"}, {PURLIN_DIR_V, false, "minimal vertikal:"},
      {PURLIN_DIR_H, true, "maximal horizontal:"}, {PURLIN_DIR_H, false, "minimal horizontal:"}};
  for (const Group& g : groups) {
    if (!(r.direction_mask & (1 << g.dir))) continue;
    Oli_Printf(doc, " ╬b%s╬r\n", g.title);
    for (std::size_t s = 0; s < static_cast<std::size_t>(r.support_point_count); ++s) {
      std::array<bool, N_ACTIONS> present{};
      const auto v = Reaction_Row(r, g.dir, g.max, s, present);
      std::string line;
      Out_Printf(line, "   %c%d  ", Purlin_Letter(r.index), static_cast<int>(s) + 1);
      double sum = 0;
      for (std::size_t a = 0; a < N_ACTIONS; ++a) {
        // The dashes fill nine characters like "%9.3f", so the columns stay aligned. G is printed
        // even without a case, as 0.000.
        if (!present[a] && a != ACTION_G) {
          Out_Text(line, "     --- ");
          continue;
        }
        Out_Printf(line, "%9.3f", v[a]);
        sum += v[a];
      }
      Out_Printf(line, "%10.3f", sum);
      Oli_Line(doc, line);
    }
  }
  Oli_Line(doc, "#END_OF_TEXT");
}

// Expects the rows of one support to follow each other: a heading is written whenever the support
// changes, so mixed rows would repeat headings.
void Write_Bearing_Pressure_Table(OliDocument& doc, const PurlinResult& r) {
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Line(doc, " 0 1 1");
  Oli_Printf(doc, " f╬\\c,90,k╬r = %.2f N/mm²   └╬\\M╬r = %.1f\n", r.fc90k, r.bearing_gamma_m);
  Oli_Line(doc, " Es wird der Ausnutzungsgrad U für die jeweils ungünstigste Kombination einer jeden KLED-Stufe ausgewiesen.");
  Oli_Line(doc, " 1 1 -1 -1 3");
  Oli_Line(doc, " 10.0 29.0 51.0");
  Oli_Line(doc, "    KLED       F╬\\d╬r     ╠╬\\c,90,d╬r   k╬\\mod╬r  f╬\\c,90,d╬r  k╬\\c90╬r    U");
  Oli_Line(doc, "               kN      N/mm²     -     N/mm²    -      %");
  // No support has index -1, so the first row opens a group.
  int last = -1;
  for (const BearingRow& b : r.bearing) {
    if (b.support != last) {
      // The area is held in mm² and the width in cm, so dividing by 100 gives cm² and the length
      // follows from it: 24000 mm² at 16 cm reads 240.0 cm² = 16.0 cm × 15.0 cm. A width of 0
      // prints a length of 0.
      Oli_Printf(doc, " ╬{╬R0xf00} ╬bLager %c%d╬r mit A╬\\ef╬r = %.1f cm² = %.1f cm × %.1f cm\n", Purlin_Letter(r.index),
                 b.support + 1, b.A / 100, b.contact_width, b.contact_width > 0 ? b.A / 100 / b.contact_width : 0.0);
      last = b.support;
    }
    Oli_Printf(doc, " %s%9.3f %7.3f %8.2f %7.3f %6.2f %6.1f\n", Kled_Text(b.kled), b.F_d, b.sigma, b.k_mod, b.f_d,
               b.kc90, b.U * 100);
  }
  Oli_Line(doc, "#END_OF_TEXT");
}

void Write_Purlin_Chapters(OliDocument& doc, const RoofSystem& roof, const WorkingData& work,
                           const PurlinResults& purlins, const PrintOptions& options, const CheckChapterRefs& refs) {
  bool written = false;  // a purlin chapter
  // The letter follows the position, so an ignored purlin leaves a gap in the letters and does not
  // rename those after it. The second bound keeps the index inside the purlin array.
  for (int i = 0; i < purlins.position_count && i < N_PURLINS; ++i) {
    const Purlin& p = roof.purlins.purlin[static_cast<std::size_t>(i)];
    if (p.action_mode == PURLIN_IGNORE) continue;
    std::string title = "Pfette ";
    title += Purlin_Letter(i);
    Write_Chapter_Heading(doc, title, 1);
    // A designed purlin whose result is not found keeps its heading and, if switched on, its
    // system block; the result blocks are skipped.
    const PurlinResult* r = p.action_mode == PURLIN_DESIGNED ? Find_Purlin_Result(purlins, i) : nullptr;
    if (options[PO_PURLIN_SYSTEM]) Write_System_Block(doc, roof, work, p, i, r);
    if (p.action_mode == PURLIN_DESIGNED && r) Write_Designed(doc, {roof, p, *r, i, refs}, options);
    written = true;
  }
  // Supports beyond the 20th carry no purlin: said once after the purlins.
  if (written && purlins.supports_without_purlin > 0) {
    // The function receives the total number of supports: 2 beyond the 20 possible purlins gives
    // 22.
    const std::string none = Supports_Without_Purlin_Text(N_PURLINS + purlins.supports_without_purlin);
    Oli_Line(doc, "#SHOWTABLE");
    Oli_Line(doc, " 0 1 0");
    Oli_Printf(doc, " %s: es gibt höchstens %d Pfetten, weitere Auflager erhalten keine.\n", none.c_str(), N_PURLINS);
    Oli_Line(doc, " 0 0 0 0 0");
  }
}

}  // namespace kv
