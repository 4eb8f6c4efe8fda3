// The check chapters (see check_chapters.h).
#include "report/check_chapters.h"

#include "checks/overall_utilisation.h"
#include "document/oli_blocks.h"
#include "host/out_printf.h"
#include "report/fire_chapter.h"
#include "report/formal_sheet.h"
#include "report/formal_verification.h"
#include "report/stability_chapter.h"
#include "report/utilisation_diagram.h"

namespace kv {
namespace {

// Label and value are drawn as two independent texts, labels at 0.1 cm and values at 5.5 cm, so a
// label wider than about 5.4 cm would run into its value.
constexpr double SETTINGS_VALUE_X = 5.5;  // cm
constexpr double SETTINGS_ROW_STEP = 0.5; // cm

// Stops at the first node that is a support (support_number of 0 or more) and has a notch; a notch
// on a node without a support number does not count.
bool Has_Notched_Support(const WorkingData& work) {
  for (const FrameNode& n : work.nodes)
    if (n.support_number >= 0 && n.notch_depth > 0) return true;
  return false;
}

// The title and label/value rows of an ultimate-limit-state description.
void Write_Settings_Rows(OliDocument& doc, const char* title,
                         const std::vector<std::pair<std::string, std::string>>& rows) {
  // The height follows the row count, with one extra step for the title. Four rows give 0.4 + 0.5
  // * 5 = 2.9 cm, while the last row sits at 2.4 cm, so half a centimetre stays free below it.
  Oli_Begin_Graphic_Cm(doc, OliCaption{}, 17.5,
                       0.4 + SETTINGS_ROW_STEP * static_cast<double>(rows.size() + 1));
  Oli_G_Text_Style(doc, 4);
  Oli_G_Text(doc, 0.1, 0.4, std::string("╬b") + title + "╬r");
  double y = 0.4 + SETTINGS_ROW_STEP;
  for (const auto& [label, value] : rows) {
    Oli_G_Text(doc, 0.1, y, label);
    Oli_G_Text(doc, SETTINGS_VALUE_X, y, value);
    y += SETTINGS_ROW_STEP;
  }
  Oli_End_Graphic(doc);
}

// The coefficient table of a design situation: per action with loads its
// partial factors, combination coefficients, load-duration class and k_mod.
void Write_Coefficient_Table(OliDocument& doc, const Calculation& calc, bool accidental, int rule) {
  OliCaption caption;
  caption.titles.push_back("Sicherheits- und Kombinationsbeiwerte, Klassen der Lasteinwirkungsdauer");
  OliTableLayout layout;
  // Only the symbols of the two combination-coefficient columns depend on the rule; the rows below
  // print the same fields either way. The spacing is set by hand to match the row formats, so
  // change both together.
  layout.headings.push_back(
      rule == 2 ? "Einwirkung            └╬\\sup╬r   └╬\\inf╬r  ©╬\\NK ╬r   ©╬\\HK ╬r   KLED        k╬\\mod╬r"
                : "Einwirkung            └╬\\sup╬r   └╬\\inf╬r  ©╬\\dom╬r   ©╬\\sub╬r   KLED        k╬\\mod╬r");
  Oli_Begin_Table(doc, caption, layout);
  // Each text is padded by hand to nine characters because the row format prints it with a plain
  // %s; an entry of another length would shift the k_mod column.
  static const char* const kKled[6] = {"  ständig", "     lang", "   mittel", "     kurz", "sehr kurz", "  k.-s.k."};
  for (const Action& a : calc.actions.action) {
    if (!Action_Has_Loads(calc.roof, a.index)) continue;
    // A class outside 0..5 prints as empty text instead of reading beyond the array.
    const char* kled = a.kled >= 0 && a.kled < 6 ? kKled[a.kled] : "";
    if (accidental)
      Oli_Printf(doc, " %s %5.2f  %5.2f %5.2f  %5.2f   %s  %5.2f\n", Left_Aligned(a.name, 20).c_str(), a.acc_gamma_sup,
                 a.acc_gamma_inf, a.acc_psi_dom, a.acc_psi_sub, kled, a.k_mod);
    else
      Oli_Printf(doc, " %s %5.2f  %5.2f %5.2f  %5.2f   %s  %5.2f\n", Left_Aligned(a.name, 20).c_str(), a.gamma_sup,
                 a.gamma_inf, a.psi_dom, a.psi_sub, kled, a.k_mod);
  }
  Oli_End_Table(doc);
}

void Write_Main_Description(OliDocument& doc, const Calculation& calc, bool accidental) {
  const CheckSettings& s = calc.checks;
  const bool ec = calc.roof.design_standard == STANDARD_EUROCODE;
  // The accidental situation is fixed to rule 1, so the headings and the wording for rule 2 can
  // appear only for the persistent situation.
  const int rule = accidental ? 1 : Effective_Combination_Rule(s, calc.roof.design_standard);
  Write_Chapter_Heading(doc, accidental ? "Sondernachweis \"Norddeutsche Tiefebene\"" : "Hauptnachweis", 3);
  std::vector<std::pair<std::string, std::string>> rows;
  // The service class is stored from 0 and printed from 1: a stored 1 appears as "2".
  rows.emplace_back("Nutzungsklasse des Bauwerks", Format_Text("%d", calc.roof.service_class + 1));
  rows.emplace_back("Materialsicherheitsbeiwert",
                    Format_Text("%.2f", accidental ? s.gamma_m_accidental : s.gamma_m));
  // The net-section setting is listed only when a support is notched, so the block has three or
  // four rows.
  if (Has_Notched_Support(calc.work))
    rows.emplace_back("Nettoquerschnitte", s.use_net_section ? "Einkerbungen werden berücksichtigt"
                                                             : "Einkerbungen bleiben unberücksichtigt");
  // The design standard is tested first; the rule number affects this text only outside the
  // Eurocode, whereas the coefficient table looks at the rule alone.
  std::string rule_text = ec ? (accidental ? "nach Eurocode EN 1990" : "nach Eurocode")
                             : (rule == 2 ? "vereinfacht nach DIN 1052 Abs. 5.2" : "nach DIN 1055-100");
  rows.emplace_back("Schnittgrößenkombination", rule_text);
  Write_Settings_Rows(doc, accidental ? "Nachweis der Tragfähigkeit für außergewöhnliche Bemessungssituationen"
                                      : "Nachweis der Tragfähigkeit für ständige und vorübergehende Bemessungssituationen",
                      rows);
  Write_Coefficient_Table(doc, calc, accidental, rule);
}

// `check` counts from 0. Outside the Eurocode, 1 and 2 share the quasi-permanent heading.
const char* Sls_Heading(bool ec, int check) {
  if (ec)
    return check == 0 ? "Bemessungssituation w╬\\inst╬r"
           : check == 1 ? "Bemessungssituation w╬\\fin╬r" : "Bemessungssituation w╬\\net,fin╬r";
  return check == 0 ? "Nachweis in der seltenen Bemessungssituation"
                    : "Nachweis in der quasi-ständigen Bemessungssituation";
}

// Description of serviceability check 0, 1, 2 (checks 1, 2, 3).
void Write_Sls_Description(OliDocument& doc, const Calculation& calc, int check) {
  const bool ec = calc.roof.design_standard == STANDARD_EUROCODE;
  Write_Chapter_Heading(doc, Sls_Heading(ec, check), 3);
  // Which psi values the check uses: DIN 1 both, DIN 2 psi_2; Eurocode 1
  // psi_0, 2 both, 3 psi_2.
  const bool psi0 = ec ? check <= 1 : check == 0;
  // At least one of the two flags is true for every check: under the Eurocode psi0 drops out only
  // at check 2, where psi2 holds, and otherwise psi2 is always on. The last alternative of the
  // heading and of the row can therefore assume psi_0 alone.
  const bool psi2 = ec ? check >= 1 : true;
  OliCaption caption;
  caption.titles.push_back("Kombinationsbeiwerte");
  OliTableLayout layout;
  layout.headings.push_back(psi0 && psi2 ? "Einwirkung             ©╬\\0╬r     ©╬\\2╬r"
                            : psi2       ? "Einwirkung             ©╬\\2╬r"
                                         : "Einwirkung             ©╬\\0╬r");
  Oli_Begin_Table(doc, caption, layout);
  // Starts at ACTION_M, so actions with a lower index get no row here, unlike in the coefficient
  // table, which goes through all actions.
  for (int f = ACTION_M; f < N_ACTIONS; ++f) {
    const Action& a = calc.actions.action[static_cast<std::size_t>(f)];
    if (!Action_Has_Loads(calc.roof, f)) continue;
    if (psi0 && psi2) Oli_Printf(doc, " %s %6.2f %6.2f\n", Left_Aligned(a.name, 20).c_str(), a.sls_psi0, a.sls_psi2);
    else Oli_Printf(doc, " %s %6.2f\n", Left_Aligned(a.name, 20).c_str(), psi2 ? a.sls_psi2 : a.sls_psi0);
  }
  Oli_End_Table(doc);
  // This second table is opened by raw lines instead of Oli_Begin_Table, so its layout lines must
  // directly follow the keyword, and the Oli_End_Table below closes it.
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Line(doc, " 0 0 0");
  Oli_Line(doc, " 0 0 -1 -1 0");
  Oli_Printf(doc, " Nutzungsklasse %d\n", calc.roof.service_class + 1);
  Oli_Printf(doc, " k╬\\def╬r = %.2f\n", calc.checks.kdef);
  Oli_End_Table(doc);
}

struct Switches {
  bool description, diagram, formal;
  CheckChapterRefs* refs;  // numbers of the described chapters, for later references (may be null)
};

// Notes the number of the level-3 chapter just written.
void Note_Chapter(const OliDocument& doc, const Switches& o, std::string CheckChapterRefs::*which) {
  // Reads the document's current level-3 number, so it has to be called before another level-3
  // heading is written. The member pointer lets one function fill any plain string field of the
  // references.
  if (o.refs) o.refs->*which = Get_Chapter_Number(doc, 3);
}

// Writes one design situation as description, diagram and formal verification, each under its own
// switch. References are noted only along with a description; with descriptions off they keep
// their previous content.
void Write_Uls_Situation(OliDocument& doc, const Calculation& calc, const Switches& o, UlsMode mode) {
  if (o.description) {
    if (mode == MODE_MAIN) {
      // The stability chapter goes first and is not noted itself; the number is taken after the
      // main description, so that main_check refers to that one.
      Write_Stability_Chapter(doc, calc);
      Write_Main_Description(doc, calc, false);
      Note_Chapter(doc, o, &CheckChapterRefs::main_check);
    } else if (mode == MODE_SPECIAL) {
      Write_Main_Description(doc, calc, true);
      Note_Chapter(doc, o, &CheckChapterRefs::special_check);
    } else {
      Write_Fire_Chapter(doc, calc);
      Note_Chapter(doc, o, &CheckChapterRefs::fire_check);
    }
  }
  // As in the branches above, every mode other than main and special is treated as fire.
  const int kind = mode == MODE_MAIN ? KIND_MAIN : mode == MODE_SPECIAL ? KIND_SPECIAL : KIND_FIRE;
  if (o.diagram) Write_Utilisation_Diagram(doc, calc, kind);
  if (o.formal) Write_Formal_Uls_Chapter(doc, calc, mode);
}

void Write_Serviceability(OliDocument& doc, const Calculation& calc, const Switches& o) {
  const int standard = calc.roof.design_standard;
  static const int kKinds[3] = {KIND_SLS_1, KIND_SLS_2, KIND_SLS_3};
  bool any = false;
  // This pass only finds out whether any deflection check counts; without it the level-2 heading
  // could stand with nothing below it.
  for (int kind : kKinds) any = any || Kind_Counts(calc.checks, standard, kind);
  if (!any) return;
  Write_Chapter_Heading(doc, "Gebrauchstauglichkeitsnachweise", 2);
  if (o.description) {
    Write_Reference_Length_Chapter(doc, calc);
    Write_Limits_Chapter(doc, calc);
    // Noted after the second of the two chapters, so the reference points to the limits and not to
    // the reference lengths.
    Note_Chapter(doc, o, &CheckChapterRefs::limits);
  }
  for (int check = 0; check < 3; ++check) {
    // The index selects the kind, the description, the formal chapter and the reference slot
    // alike, so their order must agree. A skipped check leaves its slot untouched, and if that is
    // empty, Chapter_Ref shows "nicht ausgewiesen".
    if (!Kind_Counts(calc.checks, standard, kKinds[check])) continue;
    if (o.description) {
      Write_Sls_Description(doc, calc, check);
      // Written out here because an array element cannot be passed to Note_Chapter as a member
      // pointer.
      if (o.refs) o.refs->serviceability[static_cast<std::size_t>(check)] = Get_Chapter_Number(doc, 3);
    }
    if (o.diagram) Write_Utilisation_Diagram(doc, calc, kKinds[check]);
    if (o.formal) Write_Formal_Sls_Chapter(doc, calc, check);
  }
}

}  // namespace

// Writes the ultimate-limit-state situations first (main, then special and fire if switched on)
// and the deflection checks last. `refs` may be null; otherwise it is filled along the way, so
// chapters that quote these numbers must be written afterwards.
void Write_Check_Chapters(OliDocument& doc, const Calculation& calc, const PrintOptions& options,
                          CheckChapterRefs* refs) {
  // Filled by position: the three flags have the same type, so swapping two of them would still
  // compile and print the wrong parts.
  const Switches o{options[PO_CHECK_DESCRIPTION], options[PO_CHECK_UTILISATION_GRAPHIC],
                   options[PO_CHECK_FORMAL], refs};
  // Leaves before the first heading, so with all three options off the document gets no empty
  // "Nachweise" chapter and `refs` stays unchanged.
  if (!o.description && !o.diagram && !o.formal) return;
  const CheckSettings& s = calc.checks;
  Write_Chapter_Heading(doc, "Nachweise", 1);
  Write_Chapter_Heading(doc, "Tragfähigkeitsnachweise", 2);
  Write_Uls_Situation(doc, calc, o, MODE_MAIN);
  if (s.special_check) Write_Uls_Situation(doc, calc, o, MODE_SPECIAL);
  if (s.fire_check) {
    // Diagram and formal verification need a completed fire check. With any other status only the
    // description is written, and with descriptions off nothing about fire appears.
    if (s.fire_status == FIRE_OK) Write_Uls_Situation(doc, calc, o, MODE_FIRE);
    else if (o.description) {
      Write_Fire_Chapter(doc, calc);  // says why the check was not made
      Note_Chapter(doc, o, &CheckChapterRefs::fire_check);
    }
  }
  Write_Serviceability(doc, calc, o);
}

}  // namespace kv
