// The fire chapter (see fire_chapter.h).
#include "report/fire_chapter.h"

#include <algorithm>

#include "checks/ultimate_limit_state.h"
#include "document/oli_blocks.h"
#include "host/out_printf.h"
#include "model/check_settings.h"
#include "report/formal_sheet.h"

namespace kv {
namespace {

constexpr double FIRE_VALUE_X = 6.6;   // cm: column of the values
constexpr double FIRE_ROW_STEP = 0.45; // cm

// Any fire_method other than 1 counts as the reduced cross-section method. The section and notch
// tables make the same test, so the method named here agrees with their columns and symbols.
const char* Method_Text(const CheckSettings& s, bool eurocode) {
  if (s.fire_method == 1)
    return eurocode ? "mit reduzierten Eigenschaften nach EC5 1-2 (4.2.3)"
                    : "genauer nach DIN 4102-22 Abs. 5.5.2.1 b)";
  return eurocode ? "mit reduziertem Querschnitt nach EC5 1-2 (4.2.2)"
                  : "vereinfacht nach DIN 4102-22 Abs. 5.5.2.1 a)";
}

void Write_Settings_Block(OliDocument& doc, const Calculation& calc) {
  const CheckSettings& s = calc.checks;
  const bool ec = calc.roof.design_standard == STANDARD_EUROCODE;
  // The rows are collected before anything is drawn, because the graphic needs its height at the
  // start and the collar beam adds two rows.
  std::vector<std::pair<std::string, std::string>> rows;
  rows.emplace_back("Brandbeanspruchung der Sparren", s.fire_exposure == 1 ? "dreiseitig" : "vierseitig");
  if (Has_Collar_Beam(calc.roof)) {
    rows.emplace_back("Brandbeanspruchung des Kehlbalkens", "vierseitig");
    rows.emplace_back("Ausbildung des Kehlbalkens", s.collar_beam_parts == 2 ? "zweiteilig" : "einteilig");
  }
  rows.emplace_back("geforderte Widerstandsdauer", Format_Text("%.0f Minuten", s.fire_duration));
  rows.emplace_back("Abbrandtiefe", Format_Text("%.2f cm", s.charring_depth));
  rows.emplace_back("Nachweisverfahren", Method_Text(s, ec));
  // The material factor is a constant 1.0 here and is not read from the settings.
  rows.emplace_back("Materialsicherheitsbeiwert", Format_Text("%.2f", 1.0));
  rows.emplace_back("Schnittgrößenkombination", ec ? "nach Eurocode EN 1990" : "nach DIN 1055-100");
  OliCaption caption;
  caption.titles.push_back("Brandschutznachweis");
  // Six rows without a collar beam give a height of 0.3 + 6 x 0.45 = 3.0 cm, with the last
  // baseline at 2.65 cm; eight rows give 3.9 cm and 3.55 cm. A row added above enlarges the frame
  // by itself.
  Oli_Begin_Graphic_Cm(doc, caption, 17.5, 0.3 + FIRE_ROW_STEP * static_cast<double>(rows.size()));
  Oli_G_Text_Style(doc, 4);
  double y = 0.4;
  for (const auto& [label, value] : rows) {
    Oli_G_Text(doc, 0.1, y, label);
    Oli_G_Text(doc, FIRE_VALUE_X, y, value);
    y += FIRE_ROW_STEP;
  }
  Oli_End_Graphic(doc);
}

// The faces the fire chars, as the fire step takes them.
std::string Charring_Faces_Text(const Calculation& calc) {
  const CheckSettings& s = calc.checks;
  std::string text = s.fire_exposure == 1
                         ? "Abbrand der Sparren an beiden Seiten und unten (Oberseite geschützt)"
                         : "Abbrand der Sparren an allen vier Seiten";
  // The collar beam is described as charred on all sides whatever the rafters' exposure; only the
  // number of its parts changes the wording. The full stop is added last because this clause is
  // optional.
  if (Has_Collar_Beam(calc.roof))
    text += s.collar_beam_parts == 2 ? ", des Kehlbalkens an allen Seiten beider Teile"
                                     : ", des Kehlbalkens an allen vier Seiten";
  return text + ".";
}

// A rafter support whose notch the checks take.
struct FireNotch {
  int member = 0;
  // Index into the nodes of the working data, not the support number; the table looks that number
  // up from it.
  int node = 0;
  double depth = 0;  // t_v [cm]
};

// The notched supports of the rafters as the checks take them, in element
// order, each member and node once.
std::vector<FireNotch> Fire_Notches(const Calculation& calc) {
  std::vector<FireNotch> out;
  for (const FrameElement& el : calc.work.elements) {
    // Only rafters are listed, so the collar beam is skipped before its nodes are examined.
    if (el.member_type == MEMBER_COLLAR_BEAM) continue;
    for (const int node : {el.node_start, el.node_end}) {
      const double t = Notch_Depth_In_Check(calc.roof, calc.checks, calc.work, el.member_type, node);
      // Neighbouring elements share a node: elements 3-4 and 4-5 of one rafter both report node 4,
      // which must give one row. The member is compared as well, so two rafters meeting at a node
      // each keep their entry.
      const auto same = [&](const FireNotch& n) { return n.member == el.member_type && n.node == node; };
      if (t > 0 && std::none_of(out.begin(), out.end(), same)) out.push_back({el.member_type, node, t});
    }
  }
  return out;
}

// The net residual sections at the notched supports: the residual section
// less the notch depth (the notch seat rests on the support and does not
// char), with the area and the section modulus the fire check divides by.
void Write_Notch_Table(OliDocument& doc, const Calculation& calc) {
  // Without a notch the whole table is dropped, caption included.
  const std::vector<FireNotch> notches = Fire_Notches(calc);
  if (notches.empty()) return;
  // The symbol carries the subscript of the section table for the same method, so the reader can
  // find the height there.
  const char* h = calc.checks.fire_method == 1 ? "h╬\\r╬r" : "h╬\\i╬r";
  OliCaption caption;
  caption.titles.push_back("Nettoquerschnitte an den Einkerbungen");
  caption.notes.push_back(Format_Text("Die Auflagerfläche der Einkerbung liegt auf der Pfette auf und brennt nicht ab: "
                                      "h╬\\n╬r = %s - t╬\\v╬r.", h));
  OliTableLayout layout;
  layout.headings.push_back(
      Format_Text("                  Lager      %s      t╬\\v╬r      h╬\\n╬r       b      A╬\\n╬r      W╬\\n╬r", h));
  layout.units.push_back("                             cm      cm      cm      cm     cm²     cm³");
  Oli_Begin_Table(doc, caption, layout);
  for (const FireNotch& n : notches) {
    const FireSection& f = calc.checks.fire_sections[static_cast<std::size_t>(n.member)];
    const int support = calc.work.nodes[static_cast<std::size_t>(n.node)].support_number;
    // Only the height is reduced; the width stays that of the residual section. With h = 16, t_v =
    // 3 and b = 6 cm, the net height is 13 cm, the area 78 cm² and the section modulus 6 x 13² / 6
    // = 169 cm³.
    const double h_net = f.h - n.depth;
    Oli_Printf(doc, " %s   %c  %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f\n",
               Left_Aligned(Member_Name(calc.roof, n.member), 18).c_str(),
               support >= 0 ? Support_Letter(support) : '-', f.h, n.depth, h_net, f.b, h_net * f.b,
               f.b * h_net * h_net / 6.0);
  }
  Oli_End_Table(doc);
}

void Write_Section_Table(OliDocument& doc, const Calculation& calc) {
  const CheckSettings& s = calc.checks;
  // This flag selects the headings here and the cells of each row below. The two must change
  // together, or the values slip under the wrong headings.
  const bool reduced_properties = s.fire_method == 1;
  OliCaption caption;
  OliTableLayout layout;
  if (reduced_properties) {
    caption.titles.push_back("reduzierte Querschnitte und Festigkeitswerte");
    layout.headings.push_back("                    h╬\\r╬r     b╬\\r╬r     u╬\\r╬r     A╬\\r╬r    f╬\\m,d╬r  f╬\\c0,d╬r  f╬\\t,d╬r");
    layout.units.push_back("                    cm      cm      cm     cm²    N/mm²   N/mm²   N/mm²");
  } else {
    caption.titles.push_back("ideelle Querschnitte und Festigkeitswerte (vereinfachtes Verfahren)");
    layout.headings.push_back("                    h╬\\i╬r     b╬\\i╬r    f╬\\m,d╬r  f╬\\c0,d╬r  f╬\\t,d╬r");
    layout.units.push_back("                    cm      cm    N/mm²   N/mm²   N/mm²");
  }
  caption.notes.push_back(Charring_Faces_Text(calc));
  Oli_Begin_Table(doc, caption, layout);
  // The names are picked by member index, so their order has to match the member numbering. They
  // are padded to equal width to keep the columns in line.
  static const char* const kNames[N_MEMBERS] = {" Sparren (links)  ", " Sparren (rechts) ", " Kehlbalken       "};
  for (int m = 0; m < N_MEMBERS; ++m) {
    if (!Member_Is_Present(calc.roof, m)) continue;
    const FireSection& f = s.fire_sections[static_cast<std::size_t>(m)];
    std::string row = kNames[m];
    row += Format_Text("%7.2f %7.2f", f.h, f.b);
    // u and A stand between the dimensions and the strengths, as in the seven-column heading; the
    // simplified method has five columns and omits them.
    if (reduced_properties) row += Format_Text(" %7.2f %7.2f", f.u, f.A);
    // The strengths are stored a thousand times larger than printed: 24000 appears as 24.00 N/mm².
    row += Format_Text(" %7.2f %7.2f %7.2f", f.f_m / 1000, f.f_c0 / 1000, f.f_t0 / 1000);
    Oli_Line(doc, row);
  }
  Oli_End_Table(doc);
}

void Write_Factor_Table(OliDocument& doc, const Calculation& calc) {
  OliCaption caption;
  caption.titles.push_back("Teilsicherheits- und Kombinationsbeiwerte");
  OliTableLayout layout;
  layout.headings.push_back("Einwirkung            └╬\\sup╬r   └╬\\inf╬r  ©╬\\dom╬r   ©╬\\sub╬r");
  Oli_Begin_Table(doc, caption, layout);
  // Actions that carry no loads on this roof get no row, so the table lists just the factors that
  // matter to it.
  for (const Action& a : calc.actions.action)
    if (Action_Has_Loads(calc.roof, a.index))
      Oli_Printf(doc, " %s %5.2f  %5.2f %5.2f  %5.2f\n", Left_Aligned(a.name, 20).c_str(), a.fire_gamma_sup,
                 a.fire_gamma_inf, a.fire_psi_dom, a.fire_psi_sub);
  Oli_End_Table(doc);
}

}  // namespace

// The pointers refer to string literals and stay valid after the call. Other statuses yield four
// empty strings, never null pointers, so callers can print the entries without a test.
std::array<const char*, 4> Fire_Status_Lines(int fire_status) {
  if (fire_status == FIRE_BURNT_AWAY)
    return {"Der Querschnitt brennt", "vollständig ab!", "Der Nachweis kann", "nicht geführt werden."};
  if (fire_status == FIRE_NO_RESERVE)
    return {"Die Querschnittsfestigkeit", "hat keine Reserven mehr!", "Der Nachweis kann",
            "nicht geführt werden."};
  return {"", "", "", ""};
}

void Write_Fire_Chapter(OliDocument& doc, const Calculation& calc) {
  Write_Chapter_Heading(doc, "Brandschutznachweis", 3, "nicht ausgewiesen");
  // Written before the status is examined, so that the duration and charring depth behind a failed
  // check still appear in the document.
  Write_Settings_Block(doc, calc);
  if (calc.checks.fire_status != FIRE_OK) {
    // The residual section is not usable: say why instead of its values.
    const auto lines = Fire_Status_Lines(calc.checks.fire_status);
    Oli_Line(doc, "#SHOWTABLE");
    Oli_Line(doc, " 0 0 0");
    Oli_Line(doc, " 0 0 -1 -1 0");
    // The four texts are joined in pairs, giving two printed lines: first the reason, then the
    // consequence.
    Oli_Printf(doc, " ╬{╬R0xf00}╬b%s %s╬r\n", lines[0], lines[1]);
    Oli_Printf(doc, " ╬{╬R0xf00}╬b%s %s╬r\n", lines[2], lines[3]);
    Oli_End_Table(doc);
    // Leaving here keeps the section, notch and factor tables from presenting values of a section
    // that cannot be used.
    return;
  }
  Write_Section_Table(doc, calc);
  Write_Notch_Table(doc, calc);
  Write_Factor_Table(doc, calc);
  // The closing picture depends on the stability check alone, not on the fire method.
  if (calc.checks.stability_check) {
    Oli_Begin_Graphic_Picture(doc, OliCaption{}, 2000, 300);
    Oli_G_Picture(doc, 0, 0, "BrandBem");
    Oli_End_Graphic(doc);
  }
}

}  // namespace kv
