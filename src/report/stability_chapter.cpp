// Stability, reference lengths and deflection limits (see stability_chapter.h).
#include "report/stability_chapter.h"

#include <algorithm>

#include "document/oli_blocks.h"
#include "report/formal_sheet.h"
#include "report/result_blocks.h"

namespace kv {
namespace {

// A sketch of the system with a number in a small square at the middle of
// each listed element (element index, number).
void Write_Numbered_Sketch(OliDocument& doc, const Calculation& calc, const char* title,
                           const std::vector<std::pair<int, int>>& numbers) {
  DrawingLayout l;
  // The layout may use less than the 12 x 5 cm offered, so the graphic is opened with the size
  // returned. The lower limit of 1 cm keeps it from collapsing when the system has almost no
  // extent in one direction.
  const LayoutSize size = Layout_Single(calc.roof, 12.0, 5.0, l);
  OliCaption caption;
  caption.titles.push_back(title);
  Oli_Begin_Graphic_Cm(doc, caption, std::max(size.width, 1.0), std::max(size.height, 1.0));
  // The lines are drawn before the squares and numbers, which sit on top of them.
  Draw_Skeleton(doc, calc.work, l, 0, 0.03);
  Oli_G_Text_Style(doc, 3);
  for (const auto& [e, n] : numbers) {
    // An index outside the element list is skipped before it is used for access; its number is
    // then missing in the sketch but still stands in the table.
    if (e < 0 || e >= static_cast<int>(calc.work.elements.size())) continue;
    const FrameElement& el = calc.work.elements[static_cast<std::size_t>(e)];
    const FrameNode& a = calc.work.nodes[static_cast<std::size_t>(el.node_start)];
    // The middle is the start node plus half the length along the element's direction, scaled into
    // the drawing. With x0 = 1, s = 1.5, a.x = 2, length 4 and cos = 0.8 this gives 1 + 1.5 (2 +
    // 1.6) = 6.4 cm.
    const double x = l.x0[0] + l.s * (a.x + 0.5 * el.length * el.cos);
    const double y = l.y0[0] + l.s * (a.z + 0.5 * el.length * el.sin);
    Oli_G_Macro(doc, x, y, "QUADRAT");
    // The text starts left of the middle by an amount that depends on the digits, 0.07 cm for "7"
    // and 0.14 cm for "12", so that it sits centred in the square. Three digits would need a
    // further step.
    Oli_G_Text(doc, x - (n < 10 ? 0.07 : 0.14), y + 0.09, std::to_string(n));
  }
  Oli_End_Graphic(doc);
}

// One line-table without heading: a statement of the chapter.
void Write_Statement(OliDocument& doc, const std::vector<std::string>& lines) {
  Oli_Line(doc, "#SHOWTABLE");
  // The zeros announce neither caption nor heading lines, so the statement follows directly.
  // Tables that do have such a line give a 1 in that place.
  Oli_Line(doc, " 0 0 0");
  Oli_Line(doc, " 0 0 -1 -1 0");
  for (const std::string& line : lines) Oli_Line(doc, " " + line);
  Oli_End_Table(doc);
}

// The collar beam's buckling out of the frame plane: taken as held
// laterally, or checked over its length with its width.
void Write_Collar_Lateral_Statement(OliDocument& doc, const Calculation& calc) {
  // A roof without a collar beam gets no statement. Otherwise exactly one of the two texts is
  // written, and the one for the unheld beam shows the beam's full length as its effective length.
  if (!Has_Collar_Beam(calc.roof)) return;
  const Member& collar = calc.roof.members[MEMBER_COLLAR_BEAM];
  if (calc.checks.collar_laterally_held) {
    Write_Statement(doc, {"Kehlbalken seitlich gehalten: er knickt nur in der Tragwerksebene."});
    return;
  }
  Write_Statement(doc, {"Kehlbalken seitlich nicht gehalten: Knicken aus der Tragwerksebene mit",
                        Format_Text("l╬\\ef╬r = %.2f m (Kehlbalkenlänge), b = %.1f cm, k╬\\c╬r = %.4f",
                                    collar.length, collar.b, collar.kc_lateral)});
}

}  // namespace

void Write_Stability_Chapter(OliDocument& doc, const Calculation& calc) {
  const CheckSettings& s = calc.checks;
  Write_Chapter_Heading(doc, "Stabilität", 3);
  // With the check switched off the chapter ends after this sentence, without table or sketch.
  if (!s.stability_check) {
    Write_Statement(doc, {"Die Stabilität des Systems wird nicht überprüft."});
    return;
  }
  OliCaption caption;
  caption.titles = {"Die Stabilität des Systems wird im Rahmen des Tragfähigkeits-",
                    "nachweises mit Hilfe des Ersatzstabverfahrens nachgewiesen"};
  if (s.no_stability_in_notches) caption.titles.push_back("(nicht jedoch im Bereich von Einkerbungen)");
  // The design standard changes only the clause cited in this note; the table has the same columns
  // either way.
  caption.notes.push_back(calc.roof.design_standard == STANDARD_EUROCODE
                              ? "╗ = Knicklängenbeiwert, l╬\\ef╬r = Ersatzstablänge, k╬\\c╬r = Knickbeiwert nach EC5(1) 6.3.2."
                              : "╗ = Knicklängenbeiwert, l╬\\ef╬r = Ersatzstablänge, k╬\\c╬r = Knickbeiwert nach DIN 1052 10.3");
  OliTableLayout layout;
  layout.headings.push_back("Abschnitt  Länge    ╗     l╬\\ef╬r      k╬\\c╬r");
  layout.units.push_back("    -        m      -      m        -");
  Oli_Begin_Table(doc, caption, layout);
  std::vector<std::pair<int, int>> numbers;
  // Counts the fields through all members present, never restarting: with two fields in the left
  // rafter, the right rafter begins at 3. The same number goes into the table row and into the
  // sketch.
  int n = 0;
  for (int m = 0; m < N_MEMBERS; ++m) {
    const Member& mem = calc.roof.members[static_cast<std::size_t>(m)];
    if (!Member_Is_Present(calc.roof, m)) continue;
    // The second condition stops at the size of the segment array even if the stored count is
    // larger.
    for (int sg = 0; sg < mem.segment_count && sg < N_SEGMENTS; ++sg) {
      const Segment& seg = mem.segments[static_cast<std::size_t>(sg)];
      for (int k = 0; k < seg.field_count; ++k) {
        const Field& f = seg.fields[static_cast<std::size_t>(k)];
        ++n;
        // The pair is element index first, printed number second, as the sketch expects. The two
        // differ in general, since n counts fields while the index points into the frame's
        // elements.
        numbers.emplace_back(Field_Element_Index(calc.work, m, sg, k), n);
        // A field without a check still has its row and its number, otherwise the later rows would
        // no longer match the sketch.
        if (f.buckling_check)
          Oli_Printf(doc, " %6d %8.2f %6.2f %6.2f %8.4f\n", n, f.length, f.buckling_coefficient,
                     f.effective_length, f.kc);
        else
          Oli_Printf(doc, " %6d     kein Nachweis für diesen Abschnitt\n", n);
      }
    }
  }
  // The table has to be ended before the collar beam statement and the sketch, which open blocks
  // of their own.
  Oli_End_Table(doc);
  Write_Collar_Lateral_Statement(doc, calc);
  Write_Numbered_Sketch(doc, calc, "           Abschnitte", numbers);
}

void Write_Reference_Length_Chapter(OliDocument& doc, const Calculation& calc) {
  Write_Chapter_Heading(doc, "Vergleichslängen", 3);
  OliCaption caption;
  caption.titles.push_back("zur Ermittlung des Ausnutzungsgrades");
  OliTableLayout layout;
  layout.headings.push_back("Abschnitt  Länge    l╬\\v╬r");
  layout.units.push_back("    -        m      m");
  Oli_Begin_Table(doc, caption, layout);
  std::vector<std::pair<int, int>> numbers;
  for (int e = 0; e < static_cast<int>(calc.work.elements.size()); ++e) {
    const FrameElement& el = calc.work.elements[static_cast<std::size_t>(e)];
    // Here the elements themselves are numbered, index 0 as 1, which is also the numbering
    // Sls_Governing_Place uses for its sections. These numbers need not agree with the field
    // numbers of the stability chapter.
    numbers.emplace_back(e, e + 1);
    // A reference length of zero or less means that the element has no deflection check; its row
    // says so and keeps its number.
    if (el.ref_length > 0) Oli_Printf(doc, " %5d    %7.2f %6.2f\n", e + 1, el.length, el.ref_length);
    else Oli_Printf(doc, " %5d       kein Nachweis\n", e + 1);
  }
  Oli_End_Table(doc);
  Write_Numbered_Sketch(doc, calc, "           Abschnitte", numbers);
}

void Write_Limits_Chapter(OliDocument& doc, const Calculation& calc) {
  const CheckSettings& s = calc.checks;
  Write_Chapter_Heading(doc, "Grenzwerte", 3);
  // Under the Eurocode one table holds a row for each active check, and the return keeps the
  // tables of the other standard from following. Each limit is the divisor of the reference
  // length, so a setting of 300 prints as l_v/300.
  if (calc.roof.design_standard == STANDARD_EUROCODE) {
    Oli_Line(doc, "#SHOWTABLE");
    Oli_Line(doc, " 0 0 0");
    Oli_Line(doc, " 1 0 -1 -1 0");
    Oli_Line(doc, " Verformung       (im Feld)  (am Kragarm)");
    if (s.sls_check_1)
      Oli_Printf(doc, " w╬\\inst╬r             l╬\\v╬r/%.0f       l╬\\v╬r/%.0f\n", s.limit_inst, s.limit_inst_cantilever);
    if (s.sls_check_2)
      Oli_Printf(doc, " w╬\\fin╬r              l╬\\v╬r/%.0f       l╬\\v╬r/%.0f\n", s.limit_fin, s.limit_fin_cantilever);
    if (s.sls_check_3)
      Oli_Printf(doc, " w╬\\net,fin╬r          l╬\\v╬r/%.0f       l╬\\v╬r/%.0f\n", s.limit_net_fin, s.limit_net_fin_cantilever);
    Oli_End_Table(doc);
    return;
  }
  // For the other standard the first switch governs two rows, taken from limit_inst and limit_fin
  // together.
  if (s.sls_check_1) {
    Oli_Line(doc, "#SHOWTABLE");
    Oli_Line(doc, " 1 0 0");
    Oli_Line(doc, " in der seltenen Bemessungssituation");
    Oli_Line(doc, " 1 0 -1 -1 0");
    Oli_Line(doc, " Verformung       (im Feld)  (am Kragarm)");
    Oli_Printf(doc, " w╬\\Q,inst╬r           l╬\\v╬r/%.0f       l╬\\v╬r/%.0f\n", s.limit_inst, s.limit_inst_cantilever);
    Oli_Printf(doc, " w╬\\fin╬r - w╬\\G,inst╬r    l╬\\v╬r/%.0f       l╬\\v╬r/%.0f\n", s.limit_fin, s.limit_fin_cantilever);
    Oli_End_Table(doc);
  }
  // The second switch prints limit_net_fin here, although under the Eurocode it belongs to
  // limit_fin. The third switch is not read in this branch.
  if (s.sls_check_2) {
    Oli_Line(doc, "#SHOWTABLE");
    Oli_Line(doc, " 1 0 0");
    Oli_Line(doc, " in der quasi-ständigen Bemessungssituation");
    Oli_Line(doc, " 1 0 -1 -1 0");
    Oli_Line(doc, " Verformung    (im Feld)  (am Kragarm)");
    Oli_Printf(doc, " w╬\\fin╬r           l╬\\v╬r/%.0f       l╬\\v╬r/%.0f\n", s.limit_net_fin, s.limit_net_fin_cantilever);
    Oli_End_Table(doc);
  }
}

}  // namespace kv
