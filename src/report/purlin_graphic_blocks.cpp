// Graphic blocks of the purlin chapters (see purlin_graphic_blocks.h).
#include "report/purlin_graphic_blocks.h"

#include <cmath>
#include <string>
#include <vector>

#include "design/material.h"
#include "host/out_printf.h"
#include "model/purlin_input.h"
#include "report/purlin_drawings.h"

namespace kv {
namespace {

// Writes the graphic and caption-table blocks of a purlin chapter: system and material values, one
// load case, the extremes per action, and the checks. Each block is opened with its height, filled
// by the drawing functions on strips of the same x0 and width, and closed again. The heights are
// fixed before anything is drawn, so they have to agree with the row offsets used afterwards.
// Print options decide which rows and blocks appear, and a direction without effect shrinks to one
// line of text. The check blocks place their numeric explanation in the caption above the diagram.
constexpr double kStripX0 = 2.4;     // start of the purlin in the diagrams [cm]
// Together with the start this ends at 17.0 cm, inside the 17.5 cm block width; the 2.4 cm on the
// left hold the row titles.
constexpr double kStripWidth = 14.6;

// The leading zeros announce a block without title and subtitle lines. Each call needs a matching
// Close_Graphic, with the drawing commands in between.
void Open_Graphic(OliDocument& doc, double height) {
  Oli_Printf(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, 17.5, height);
}

// A graphic block with a title line (none when empty) and the given
// subtitle lines.
void Open_Graphic_With_Caption(OliDocument& doc, const std::string& title, const std::vector<std::string>& lines,
                               double height) {
  // The first two numbers tell how many title and subtitle lines follow, so they must match the
  // lines written below. An empty title is counted as 0 and writes nothing.
  Oli_Printf(doc, "#SHOWGRAFIC\n%d %d 0\n", title.empty() ? 0 : 1, static_cast<int>(lines.size()));
  if (!title.empty()) Oli_Text_Line(doc, title);
  for (const std::string& l : lines) Oli_Text_Line(doc, l);
  Oli_Printf(doc, "0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, 17.5, height);
}

void Close_Graphic(OliDocument& doc) { Oli_Printf(doc, "0\n\n"); }

// A caption-only table: the title and the lines, no columns.
void Write_Caption_Table(OliDocument& doc, const std::string& title, const std::vector<std::string>& lines) {
  // The count has to equal the number of caption lines that follow the title.
  Oli_Printf(doc, "#SHOWTABLE\n1 %d 0\n", static_cast<int>(lines.size()));
  Oli_Text_Line(doc, title);
  for (const std::string& l : lines) Oli_Text_Line(doc, l);
  Oli_Line(doc, " 0 0 0 0 0");
}

void Text(OliDocument& doc, double x, double y, const std::string& text) {
  Oli_Printf(doc, "2 %f %f «%s»\n", x, y, text.c_str());
}

// EI of the vertical direction [kN·m²] from the grade (as analysed for a
// designed purlin): a property of the section, shown also for a purlin that
// is held horizontally only or whose beam cannot be solved.
double Vertical_EI(int standard, const Purlin& p, MaterialFamily family, int grade) {
  // Returns 0 when the grade has no stiffness values, which then prints as EI = 0.
  StiffnessValues ek;
  if (!Get_Stiffness_Values(standard, family, grade, ek)) return 0;
  return ek.e0_mean / 1000 * p.width_cm * p.height_cm * p.height_cm * p.height_cm / 12 * 1e-8 * 1000;
}

void Write_Values(OliDocument& doc, const RoofSystem& roof, const Purlin& p, const PurlinResult* r) {
  // With a result, its material and grade are shown rather than those of the input, so the printed
  // values belong to the section that was analysed. `r` may be null; the input then supplies both.
  const MaterialFamily family = r ? r->material_family : p.material_family;
  const int grade = r ? r->grade : p.grade;
  StrengthValues fk;
  // a grade outside the tables prints its strengths as 0
  static_cast<void>(Get_Strength_Values(roof.design_standard, family, grade, 0, fk));
  // Section modulus for bending about the horizontal axis, in cm³: 10 x 20 cm gives 666.7.
  const double W = p.width_cm * p.height_cm * p.height_cm / 6;
  std::string q, k1, k2;
  Out_Printf(q, "b = %.1f cm, h = %.1f cm", p.width_cm, p.height_cm);
  Out_Printf(k1, "fm,k = %.1f N/mm², fv,k = %.1f N/mm²", fk.fm_k / 1000, fk.fv_k / 1000);
  Out_Printf(k2, "EI = %.0f kNm², W = %.1f cm·, └ = %.2f kN/m·", Vertical_EI(roof.design_standard, p, family, grade), W,
             p.unit_weight);
  const double xl = 5.0, xv = 7.3;
  Oli_Line(doc, "7 3");
  Text(doc, xl, 0.5, "Material:");
  Text(doc, xv, 0.5, Get_Material_Name(family, grade));
  Text(doc, xl, 0.95, "Querschnitt:");
  Text(doc, xv, 0.95, q);
  Text(doc, xl, 1.4, "Kennwerte:");
  Text(doc, xv, 1.4, k1);
  Text(doc, xv, 1.85, k2);
  Text(doc, xl, 2.3, "Normen:");
  Text(doc, xv, 2.3, roof.design_standard == STANDARD_DIN ? "DIN 1055-100, DIN 1055-4+5, DIN 1052"
                                                           : "Eurocode: EN 1990, EN 1991, EN 1995");
}

const char* Direction_Line(int dir) {
  return dir == PURLIN_DIR_V ? "System, Belastung + Lagerreaktionen aus ╬_vertikalen╬r Lasten"
                             : "System, Belastung + Lagerreaktionen aus ╬_horizontalen╬r Lasten";
}

const char* Direction_Words(int dir) { return dir == PURLIN_DIR_V ? " aus vertikalen Lasten" : " aus horizontalen Lasten"; }

// The explanation lines of check k (option 25), with the chapters that hold
// its factors and limits.
std::vector<std::string> Explanation(int k, const CheckChapterRefs& refs) {
  // Starts with one empty line that the matching case fills. A check without an explanation clears
  // the list, so the caller adds no blank caption line.
  std::vector<std::string> out(1);
  std::string& l = out[0];
  switch (k) {
    case PCHECK_CAPACITY:
      Out_Printf(l, "Biegung (Doppelbiegung mit k╬\\m╬r = 0.7) und Schub je KLED-Stufe, jede Einwirkung als führende; "
                    "Beiwerte siehe Kapitel %s", Chapter_Ref(refs.main_check).c_str());
      break;
    case PCHECK_ACCIDENTAL:
      Out_Printf(l, "Beiwerte der außergewöhnlichen Bemessungssituation siehe Kapitel %s, └╬\\M╬r = 1.0",
                 Chapter_Ref(refs.special_check).c_str());
      break;
    case PCHECK_FIRE:
      Out_Printf(l, "Biegung am Restquerschnitt; Abbrand und Beiwerte siehe Kapitel %s",
                 Chapter_Ref(refs.fire_check).c_str());
      break;
    case PCHECK_W_INST: case PCHECK_W_FIN: case PCHECK_W_NET_FIN:
      // The offset from PCHECK_W_INST selects the chapter, which relies on the three deflection
      // checks being numbered consecutively.
      Out_Printf(l, "Kombinationsbeiwerte siehe Kapitel %s, Grenzwerte siehe Kapitel %s",
                 Chapter_Ref(refs.serviceability[static_cast<std::size_t>(k - PCHECK_W_INST)]).c_str(),
                 Chapter_Ref(refs.limits).c_str());
      break;
    default: out.clear();
  }
  return out;
}

std::string Verdict(int k, double max) {
  std::string s;
  // The decision uses the unrounded value: 1.004 prints as 100% and still counts as not fulfilled.
  // Only the overall check speaks of all checks.
  if (k == PCHECK_OVERALL && max <= 1.0) Out_Printf(s, "max U = %.0f%%  ê  alle Nachweise erfüllt.", max * 100);
  else if (max <= 1.0) Out_Printf(s, "max U = %.0f%%  ê  Nachweis erfüllt.", max * 100);
  else Out_Printf(s, "max U = %.0f%%  ê  Nachweis nicht erfüllt.", max * 100);
  return s;
}

}  // namespace

void Write_Purlin_System_Graphic(OliDocument& doc, const RoofSystem& roof, const WorkingData& work, const Purlin& p,
                                 int index, const PurlinResult* r) {
  const bool designed = p.action_mode == PURLIN_DESIGNED;
  // A designed purlin needs the extra 2.5 cm for its static system, whose beam lies at 3.7 cm and
  // whose dimension line lies 1 cm below that. Other purlins show just the roof section with the
  // values to its right.
  Open_Graphic(doc, designed ? 5.5 : 3.0);
  Draw_Purlin_Position(doc, roof, work, index, 0.0, 0.0, 4.6, 2.8);
  Write_Values(doc, roof, p, r);
  if (designed) Draw_Purlin_System(doc, p, index, Purlin_Strip(kStripX0, kStripWidth, 3.7, Purlin_Span_Sum(p)));
  Close_Graphic(doc);
}

void Write_Purlin_Case_Graphic(OliDocument& doc, const Purlin& p, const PurlinResult& r, const PurlinLoadCase& c,
                               int dir, const PrintOptions& o, bool caption) {
  const bool sketch = o[PO_PURLIN_LOAD_SKETCH], forces = o[PO_PURLIN_FORCES_GRAPHIC],
             deform = o[PO_PURLIN_DEFORMATION_GRAPHIC];
  // Leaves before opening a block, so that switching all three options off produces no empty
  // graphic.
  if (!sketch && !forces && !deform) return;
  const PurlinCaseDirection& d = c.dir[static_cast<std::size_t>(dir)];
  // The sum must follow the same steps by which `y` advances below: 1.5 for the sketch, 1.8 each
  // for M and V, 1.8 for w, plus 0.2 margin. With everything switched on this is 7.1 cm.
  const double h = d.no_effect ? 0.6 : (sketch ? 1.5 : 0.0) + (forces ? 3.6 : 0.0) + (deform ? 1.8 : 0.0) + 0.2;
  if (caption) Open_Graphic_With_Caption(doc, "", {Direction_Line(dir)}, h);
  else Open_Graphic(doc, h);
  if (d.no_effect) {  // one line instead of empty diagrams
    Oli_Line(doc, "7 3");
    Text(doc, 0.1, 0.4, std::string("keine Wirkung") + Direction_Words(dir));
    Close_Graphic(doc);
    return;
  }
  const double L = Purlin_Span_Sum(p);
  double y = 0.1;
  // Writes the row title and returns the strip for that row. It captures `y` by reference, so `y`
  // may be advanced only after the row is drawn. As it is called within an argument list, its
  // title and font command come before the commands of the diagram.
  const auto row = [&](const char* title, double base) {
    Oli_Line(doc, "7 3");
    Text(doc, 0.1, y + base + 0.08, title);
    return Purlin_Strip(kStripX0, kStripWidth, y + base, L);
  };
  if (sketch) {
    Draw_Purlin_Loads(doc, p, c, dir, row("Belastung", 0.95));
    y += 1.5;
  }
  if (forces) {
    Draw_Purlin_Curve(doc, r.samples, d.M, row("M [kNm]", 0.7), 0.5, "kNm", true);
    y += 1.8;
    Draw_Purlin_Curve(doc, r.samples, d.V, row("V [kN]", 0.7), 0.5, "kN", true);
    y += 1.8;
  }
  // Deflections are drawn uncoloured, and as the last row they need no further advance of `y`.
  if (deform) Draw_Purlin_Curve(doc, r.samples, d.w, row("w [mm]", 0.5), 0.6, "mm", false);
  Close_Graphic(doc);
}

void Write_Purlin_Extremes_Graphics(OliDocument& doc, const Purlin& p, const PurlinResult& r) {
  static const char* const kAction[5] = {" (ständige Lasten)", " (Mannlasten)", " (Nutzlasten)", " (Wind)", " (Schnee)"};
  const double L = Purlin_Span_Sum(p);
  for (const PurlinActionExtremes& a : r.extremes)
    for (int dir : {PURLIN_DIR_V, PURLIN_DIR_H}) {
      // One bit per direction: directions in which the purlin was not analysed are skipped
      // entirely, while an analysed one without effect still gets its line of text.
      if (!(r.direction_mask & (1 << dir))) continue;
      const PurlinEnvelope& e = a.dir[static_cast<std::size_t>(dir)];
      if (e.no_effect) {  // one line instead of three empty diagrams
        std::string t = "extremale Schnittgrößen und Verformungen";
        t += Direction_Words(dir);
        // action_kind is used directly as an index, so it must lie between 0 and 4 in the order of
        // this table.
        t += kAction[a.action_kind];
        t += ": keine Wirkung";
        Open_Graphic(doc, 0.6);
        Oli_Line(doc, "7 4");
        Text(doc, 0.1, 0.4, t);
        Close_Graphic(doc);
        continue;
      }
      Open_Graphic(doc, 6.4);
      // The rows refer to the result's vectors without copying them; `e` belongs to `r`, which
      // outlives this block.
      struct Row { const char* title; const std::vector<double>& lo; const std::vector<double>& hi; const char* unit; };
      const Row rows[3] = {{"extremale Momente", e.M_min, e.M_max, "kNm"},
                           {"extremale Querkräfte", e.V_min, e.V_max, "kN"},
                           {"extremale Verformungen", e.w_min, e.w_max, "mm"}};
      for (int k = 0; k < 3; ++k) {
        // Rows start at 0.1, 2.2 and 4.3 cm. The last base line is at 5.55 cm, and its curve plus
        // label reach about 6.35 cm, just inside the 6.4 cm block.
        const double top = 0.1 + 2.1 * k;
        std::string title = rows[k].title;
        title += Direction_Words(dir);
        title += kAction[a.action_kind];
        Oli_Line(doc, "7 4");
        Text(doc, 0.1, top + 0.3, title);
        Draw_Purlin_Envelope(doc, r.samples, rows[k].lo, rows[k].hi, Purlin_Strip(kStripX0, kStripWidth, top + 1.25, L),
                             0.5, rows[k].unit);
      }
      Close_Graphic(doc);
    }
}

namespace {

// The title of check k; the DIN mode names its two serviceability situations.
const char* Check_Title(int standard, int k) {
  // The entries must stay in the order of the check constants, since `k` indexes them directly.
  // The two overrides below replace the first two deflection titles outside the Eurocode mode.
  static const char* const kTitles[N_PURLIN_CHECKS] = {
      "Ausnutzungsgrade in der ständigen und vorübergehenden Bemessungssituation",
      "Ausnutzungsgrade in der außergewöhnlichen Bemessungssituation \"Nordeutsche Tiefebene\"",
      "Ausnutzungsgrade beim Brandschutznachweis",
      "Ausnutzungsgrade der Gebrauchstauglichkeit ohne Kriecheinfluss (w╬\\inst╬r)",
      "Ausnutzungsgrade der Gebrauchstauglichkeit mit Kriecheinfluss (w╬\\fin╬r)",
      "Ausnutzungsgrade der Gebrauchstauglichkeit mit Kriecheinfluss (w╬\\fin,net╬r)",
      "Maximale Ausnutzung aller Nachweise"};
  if (standard != STANDARD_EUROCODE && k == PCHECK_W_INST)
    return "Ausnutzungsgrade der Gebrauchstauglichkeit in der seltenen Bemessungssituation "
           "(w╬\\Q,inst╬r und w╬\\fin╬r - w╬\\G,inst╬r)";
  if (standard != STANDARD_EUROCODE && k == PCHECK_W_FIN)
    return "Ausnutzungsgrade der Gebrauchstauglichkeit in der quasi-ständigen Bemessungssituation (w╬\\fin╬r)";
  return kTitles[k];
}

// The maxima of the two quantities of the DIN rare situation.
std::string Din_Rare_Line(const PurlinResult& r) {
  std::string s;
  // The two maxima are listed separately because the check's own verdict shows a single
  // percentage.
  Out_Printf(s, "w╬\\Q,inst╬r: max U = %.0f%%,  w╬\\fin╬r - w╬\\G,inst╬r: max U = %.0f%%", r.din_rare[0] * 100,
             r.din_rare[1] * 100);
  return s;
}

// The governing values behind the percentage of an ultimate check: where,
// with which leading action and k_mod, the design forces, the stresses and
// strengths, and the two ratios whose larger is the utilisation.
std::vector<std::string> Governing_Lines(int k, int mask, const PurlinGoverningState& g) {
  // Builds up to four caption lines: place, bending stresses, bending ratio and shear. In `mask`,
  // bit 1 stands for vertical and bit 0 for horizontal bending. Without a governing state the list
  // stays empty.
  std::vector<std::string> out;
  if (!g.found) return out;
  static const char* const kLeading[N_ACTIONS] = {"", "Mannlast", "Nutzlast", "Windlast", "Schneelast"};
  std::string where;
  Out_Printf(where, "maßgebend bei x = %.2f m", g.x);
  // Index 0 has no name in the table, so a state without a leading action prints the place alone.
  if (g.leading > 0 && g.leading < N_ACTIONS) Out_Printf(where, ", führende Einwirkung: %s", kLeading[g.leading]);
  // For fire the factor is left out here, because the caption already gives it together with the
  // reduced section.
  if (k != PCHECK_FIRE) Out_Printf(where, ", k╬\\mod╬r = %.2f", g.k_mod);
  out.push_back(where);
  std::string bending;
  if (mask & 2) Out_Printf(bending, "M╬\\v,d╬r = %.2f kNm: ╠╬\\m,v,d╬r = %.2f N/mm²;  ", g.M_v, g.sigma_v);
  if (mask & 1) Out_Printf(bending, "M╬\\h,d╬r = %.2f kNm: ╠╬\\m,h,d╬r = %.2f N/mm²;  ", g.M_h, g.sigma_h);
  Out_Printf(bending, "f╬\\m,d╬r = %.2f N/mm²", g.f_m_d);
  out.push_back(bending);
  std::string ratios;
  // A strength of zero would make the ratios infinite, so they are set to 0 for printing.
  const double rv = g.f_m_d > 0 ? g.sigma_v / g.f_m_d : 0.0, rh = g.f_m_d > 0 ? g.sigma_h / g.f_m_d : 0.0;
  // With both directions the larger of two combinations counts, each reducing the other ratio by
  // 0.7. For rv = 0.6 and rh = 0.2 they are 0.62 and 0.74, so 0.74 governs. The value after the
  // equals sign is the stored result, not a recalculation, and has to come from the same rule.
  if (mask == 3)
    Out_Printf(ratios, "Biegung: max(%.3f + 0.7 × %.3f; %.3f + 0.7 × %.3f) = %.3f", rh, rv, rv, rh, g.u_bending);
  else
    Out_Printf(ratios, "Biegung: %.2f / %.2f = %.3f", mask & 2 ? g.sigma_v : g.sigma_h, g.f_m_d, g.u_bending);
  out.push_back(ratios);
  // Without a positive shear strength there is no shear result to show; the negated form also
  // catches a value that is not a number.
  if (!(g.f_v_d > 0)) return out;
  std::string shear;
  // The shear force is the resultant of both directions: 3 kN and 4 kN print as 5 kN.
  Out_Printf(shear, "Schub: V╬\\d╬r = %.2f kN, ╦╬\\d╬r = 1.5 V╬\\d╬r / (k╬\\cr╬r b h) = %.2f N/mm², "
                       "f╬\\v,d╬r = %.2f N/mm²: %.3f",
             std::hypot(g.V_h, g.V_v), g.tau, g.f_v_d, g.u_shear);
  out.push_back(shear);
  return out;
}

// The deflection behind the percentage of a deflection check.
std::string Deflection_Line(const PurlinDeflectionState& d) {
  std::string s;
  if (!d.found) return s;
  // Shows how the limit arises from span and divisor: 4.00 m / 300 gives 13.3 mm, and a deflection
  // of 10 mm then means U = 0.750. The stored limit is printed, so it has to be in mm like `w`.
  Out_Printf(s, "maßgebend bei x = %.2f m: w = %.1f mm, w╬\\zul╬r = l / %.0f = %.2f m / %.0f = %.1f mm, U = %.3f",
             d.x, d.w, d.divisor, d.span, d.divisor, d.limit, d.limit > 0 ? d.w / d.limit : 0.0);
  return s;
}

}  // namespace

void Write_Purlin_Check_Graphics(OliDocument& doc, int standard, const PurlinResult& r, const PrintOptions& o,
                                 const CheckChapterRefs& refs) {
  for (int k = 0; k < N_PURLIN_CHECKS; ++k) {
    const PurlinCheck& c = r.checks[static_cast<std::size_t>(k)];
    const bool overall = k == PCHECK_OVERALL;
    const bool graphic = overall ? o[PO_PURLIN_OVERALL] : o[PO_PURLIN_CHECK_UTILISATION];
    // The overall check depends on its own option alone. The others appear when either the
    // utilisation or the description is switched on, and the description alone leads to the
    // caption table below.
    const bool described = !overall && o[PO_PURLIN_CHECK_DESCRIPTION];
    if (!c.ran || (!graphic && !described)) continue;
    std::vector<std::string> lines;
    if (k == PCHECK_FIRE) {
      std::string f;
      Out_Printf(f, "Brandbeanspruchung: vierseitig. h╬\\red╬r = %.1f cm, b╬\\red╬r = %.1f cm, k╬\\┌╬r = %.2f, "
                    "k╬\\mod╬r = %.2f, f╬\\md╬r =  %.1f N/mm²",
                 r.fire.h_red, r.fire.b_red, r.fire.k_fi, r.fire.k_mod_fi, r.fire.f_md);
      // The order in which lines are added is the order in print: fire section, explanation,
      // further maxima, governing values, verdict.
      lines.push_back(f);
    }
    if (o[PO_PURLIN_CHECK_DESCRIPTION])
      for (const std::string& l : Explanation(k, refs)) lines.push_back(l);
    if (standard != STANDARD_EUROCODE && k == PCHECK_W_INST) lines.push_back(Din_Rare_Line(r));
    // A section that has burnt through has no stresses to explain, so the governing values are
    // left out and the last line states the failure instead of a percentage.
    if (k == PCHECK_CAPACITY || k == PCHECK_ACCIDENTAL || (k == PCHECK_FIRE && !r.fire.burnt_through))
      for (const std::string& l : Governing_Lines(k, r.direction_mask, c.governing)) lines.push_back(l);
    if ((k == PCHECK_W_INST || k == PCHECK_W_FIN || k == PCHECK_W_NET_FIN) && c.deflection.found)
      lines.push_back(Deflection_Line(c.deflection));
    const bool burnt = k == PCHECK_FIRE && r.fire.burnt_through;
    lines.push_back(burnt ? "Der Restquerschnitt ist durchgebrannt  ê  Nachweis nicht erfüllt." : Verdict(k, c.max));
    // Burnt-through fire checks land here even with the graphic switched on, since there is no
    // curve to draw.
    if (burnt || !graphic) {  // the description without utilisations along the purlin
      Write_Caption_Table(doc, Check_Title(standard, k), lines);
      continue;
    }
    // The height follows from the strip: the base line is at 2.0 cm, the bands rise 1.4 cm above
    // it with the label over them, and the axis takes 0.8 cm below.
    Open_Graphic_With_Caption(doc, Check_Title(standard, k), lines, 3.1);
    // The length is taken from the last sample, as the purlin's input is not passed in. Without
    // samples it is 0, which Purlin_Strip turns into scale 0.
    const double L = r.samples.empty() ? 0.0 : r.samples.back();
    const PurlinStrip strip = Purlin_Strip(kStripX0, kStripWidth, 2.0, L);
    Draw_Purlin_Utilisation(doc, r.samples, c.util, strip, 1.4);
    std::vector<double> supports;
    // The support places come from the result's points in their stored order, which must run from
    // left to right for the names on the axis to match the system drawing.
    for (const PurlinPoint& pt : r.points)
      if (pt.support) supports.push_back(pt.x);
    Draw_Purlin_Axis(doc, supports, Purlin_Letter(r.index), strip, L);
    Close_Graphic(doc);
  }
}

}  // namespace kv
