// The check tab: navigation, the sheets "Hauptnachweis", "Sondernachweis",
// "Brandschutz", "Einstellungen" and the dispatch of the tab's events (see
// check_tab.h). The tables "Stabilität" and "Vergleichslängen" are in
// check_tables.cpp.
#include "views/check_tab.h"

#include <algorithm>

#include "calculation/calculation.h"
#include "views/check_items.h"
#include "views/check_tables.h"
#include "views/kmod_table.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Items of the coefficient rows: per action a block of 10 ids.
enum RowItem { ROW_GAMMA_SUP = 0, ROW_GAMMA_INF, ROW_PSI_DOM, ROW_PSI_SUB, ROW_KLED, ROW_KMOD };
// Item numbers from here up belong to the coefficient rows, so the sheets' own items in the enums
// below must stay under 100. Ten numbers per action leave room for the six values of RowItem.
constexpr int ROW_BASE = 100;
// For sheet 1, action 2 and item 3 the id is 20000 + 1000 + 100 + 20 + 3 = 21123. Handle_Row
// undoes the last part with a division and a remainder by 10.
constexpr int Row_Id(int sheet, int action, int item) { return Check_Id(sheet, ROW_BASE + 10 * action + item); }

// The sheet builders and the event handlers share these numbers through Check_Id, so a new control
// needs a value here, an item in the builder and a case in the handler.
enum MainItem { MAIN_GAMMA_STD = 1, MAIN_GAMMA, MAIN_SERVICE_CLASS, MAIN_RULE, MAIN_COEFF_STD, MAIN_NET_SECTION };
enum SpecialItem { SPEC_ON = 1, SPEC_TOOL, SPEC_COEFF_STD };
enum FireItem { FIRE_ON = 1, FIRE_EXPOSURE, FIRE_PARTS, FIRE_DURATION, FIRE_CHAR_STD, FIRE_CHAR, FIRE_METHOD,
                FIRE_COEFF_STD };
enum SlsItem { SLS_1 = 1, SLS_2, SLS_3, SLS_PSI_STD, SLS_SERVICE_CLASS, SLS_KDEF_STD, SLS_KDEF };

// Decides both whether the navigation lists the reference lengths and whether Shown_Check_Sheet
// lets that sheet open, so the two cannot disagree.
bool Any_Sls(const CheckSettings& c, int standard) { return Sls_Check_Count(c, standard) > 0; }

// A leaf's id is CHECK_TAB_FIRST plus its page, which Handle_Check_Tab_Event subtracts again to
// get the sheet. Group headings get id 0 and select nothing. Each entry moves y down by 24, so the
// order of the calls is the order on screen.
void Add_Navigation(const CheckSettings& checks, int standard, int sheet, std::vector<SheetItem>& items) {
  int y = 8;
  auto add = [&](ItemKind kind, int page, const char* text) {
    SheetItem it;
    it.id = kind == ItemKind::TreeLeaf ? CHECK_TAB_FIRST + page : 0;
    it.kind = kind;
    it.text = text;
    it.level = kind == ItemKind::TreeLeaf ? 1 : 0;
    it.selected = kind == ItemKind::TreeLeaf && page == sheet;
    it.area = NAV_AREA;
    it.x = 8 + 16 * it.level; it.y = y; it.w = 170; it.h = 22;
    items.push_back(it);
    y += 24;
  };
  add(ItemKind::TreeGroup, 0, "Tragfähigkeit");
  add(ItemKind::TreeLeaf, CHECK_MAIN, "Hauptnachweis");
  add(ItemKind::TreeLeaf, CHECK_STABILITY, "Stabilität");
  add(ItemKind::TreeLeaf, CHECK_SPECIAL, "Sondernachweis");
  add(ItemKind::TreeLeaf, CHECK_FIRE, "Brandschutz");
  add(ItemKind::TreeGroup, 0, "Durchbiegung");
  add(ItemKind::TreeLeaf, CHECK_SLS, "Einstellungen");
  if (Any_Sls(checks, standard)) add(ItemKind::TreeLeaf, CHECK_REF_LENGTHS, "Vergleichslängen");
}

// The position in the list is the value stored in the action. Standards other than Eurocode lose
// the last class, and Handle_Row must clamp with the same count, or a choice could be stored that
// the list does not show.
std::vector<std::string> Kled_Choices(int standard) {
  std::vector<std::string> out;
  const int n = standard == STANDARD_EUROCODE ? N_KLED : N_KLED - 1;
  for (int k = 0; k < n; ++k) out.push_back(Kled_Name(k, false));
  return out;
}

// The factor rows of one design situation: the block's four values per action
// with loads (psi only for the variable actions), editable only with the
// standard switch off; the main check adds KLED and k_mod.
struct FactorBlock {
  // Pointers to members let the same code show and edit the factors of three design situations.
  // Their order is the column order 0 to 3 and has to match the first four values of RowItem.
  double Action::*gamma_sup, Action::*gamma_inf, Action::*psi_dom, Action::*psi_sub;
};
constexpr FactorBlock MAIN_BLOCK{&Action::gamma_sup, &Action::gamma_inf, &Action::psi_dom, &Action::psi_sub};
constexpr FactorBlock ACC_BLOCK{&Action::acc_gamma_sup, &Action::acc_gamma_inf, &Action::acc_psi_dom,
                                &Action::acc_psi_sub};
constexpr FactorBlock FIRE_BLOCK{&Action::fire_gamma_sup, &Action::fire_gamma_inf, &Action::fire_psi_dom,
                                 &Action::fire_psi_sub};

// Columns 0, 1 of a factor row are partial factors, 2, 3 combination factors.
const ValueRange& Factor_Range(int column) { return column < 2 ? kRangePartialFactor : kRangeCombinationFactor; }

// Returns the y below the last row so that the caller can go on from there. Starting at 144 with
// three loaded actions, the heading takes 24 and the rows 3 times 30, which gives 258.
int Add_Factor_Rows(const CheckTabView& v, int sheet, const FactorBlock& b, bool standard, bool with_kled, int y,
                    std::vector<SheetItem>& items) {
  const char* heads[] = {"γ,sup", "γ,inf", "ψ,dom", "ψ,sub"};
  for (int c = 0; c < 4; ++c) items.push_back(Page_Text(heads[c], 200 + 80 * c, y, 70));
  if (with_kled) {
    items.push_back(Page_Text("KLED", 520, y, 80));
    items.push_back(Page_Text("kmod", 680, y, 60));
  }
  y += 24;
  for (int a = 0; a < N_ACTIONS; ++a) {
    // A skipped action leaves no gap because y stays put. The ids are built from the action
    // number, not from the visible row, so they stay the same when loads come and go.
    if (!Action_Has_Loads(v.roof, a)) continue;
    const Action& act = v.actions.action[static_cast<std::size_t>(a)];
    items.push_back(Page_Text(act.name, 16, y + 2, 180));
    const double Action::*fields[] = {b.gamma_sup, b.gamma_inf, b.psi_dom, b.psi_sub};
    // The column number c doubles as the item number in the id, so an event on column 2 leads
    // Handle_Row to the same psi field that is shown here.
    for (int c = 0; c < (a == ACTION_G ? 2 : 4); ++c)
      items.push_back(Within(Check_Number(Row_Id(sheet, a, c), std::string(heads[c]) + " " + Action_Letter(a),
                                          act.*fields[c], "%5.2f", 200 + 80 * c, y, !standard),
                             Factor_Range(c)));
    // The fields are already in the list, so they are found again by id. The range ends at column
    // 3, which limits the clearing to this action's four factors.
    for (SheetItem& it : items)
      if (it.id >= Row_Id(sheet, a, 0) && it.id <= Row_Id(sheet, a, 3)) it.text.clear();  // captions are the heads
    // k_mod is shown read-only whatever the standard switch says, while the load duration class
    // can be changed once the switch is off.
    if (with_kled) {
      SheetItem kled = Page_Choice(Row_Id(sheet, a, ROW_KLED), "", Kled_Choices(v.roof.design_standard), act.kled,
                                   520, y, 130);
      kled.tooltip = std::string("KLED ") + Action_Letter(a);  // the column heading names it
      kled.active = !standard;  // the standard block sets the load duration class too
      items.push_back(kled);
      items.push_back(Check_Number(Row_Id(sheet, a, ROW_KMOD), "", act.k_mod, "%5.2f", 680, y, false));
    }
    y += 30;
  }
  return y;
}

// The service class and the combination rule are stored in other places (roof and check settings)
// but edited on this one page. The lower part has no fixed position: it follows the y that
// Add_Factor_Rows returns.
void Add_Main_Sheet(const CheckTabView& v, std::vector<SheetItem>& items) {
  const CheckSettings& c = v.checks;
  items.push_back(Check_Box(Check_Id(1, MAIN_GAMMA_STD), "γM nach Norm", c.gamma_m_standard, 16, 16));
  // The value stays visible while the standard switch is on, but can be edited only after it is
  // turned off. The other pairs of switch and field on these sheets work the same way.
  items.push_back(Within(Check_Number(Check_Id(1, MAIN_GAMMA), "γM =", c.gamma_m, "%5.2f", 220, 16, !c.gamma_m_standard),
                         kRangeGammaM));
  items.push_back(Page_Choice(Check_Id(1, MAIN_SERVICE_CLASS), "Nutzungsklasse", {" 1", " 2", " 3"},
                              v.roof.service_class, 420, 16, 60));
  // With Eurocode there is no rule to choose, so two lines of text take the place of the radio
  // group and no item with the MAIN_RULE id exists.
  if (v.roof.design_standard == STANDARD_EUROCODE) {
    items.push_back(Page_Text("Die Schnittgrößenkombination", 16, 56, 300));
    items.push_back(Page_Text("erfolgt nach Eurocode", 16, 76, 300));
  } else {
    SheetItem rule;
    rule.id = Check_Id(1, MAIN_RULE);
    rule.kind = ItemKind::RadioGroup;
    rule.text = "Schnittgrößenkombination";
    rule.choices = {"nach DIN 1055-100", "vereinfachend nach DIN 1052 Abs. 5.2"};
    // The setting counts from 1 and the radio group from 0: rule 2 selects the second choice, any
    // other value the first. Handle_Main converts back.
    rule.value = std::to_string(c.combination_rule == 2 ? 1 : 0);
    rule.area = PAGE_AREA;
    rule.x = 16; rule.y = 56; rule.w = 640; rule.h = 40;
    items.push_back(rule);
  }
  items.push_back(Check_Box(Check_Id(1, MAIN_COEFF_STD), "Teilsicherheits- und Kombinationsbeiwerte nach Norm",
                            c.main_coefficients_standard, 16, 112));
  const int y = Add_Factor_Rows(v, 1, MAIN_BLOCK, c.main_coefficients_standard, true, 144, items);
  items.push_back(Check_Box(Check_Id(1, MAIN_NET_SECTION), "Nettoquerschnitt infolge Einkerbungen verwenden",
                            c.use_net_section, 16, y + 16));
  // The k_mod table is optional; a null pointer just leaves it out, and nothing below depends on
  // its height.
  if (v.kmod_table)
    Add_Kmod_Table(v.roof.design_standard, v.roof.service_class, c.combination_rule, *v.kmod_table, 16, y + 56,
                   items);
}

void Add_Special_Sheet(const CheckTabView& v, std::vector<SheetItem>& items) {
  const CheckSettings& c = v.checks;
  items.push_back(Check_Box(Check_Id(3, SPEC_ON), "Nachweis aktivieren", c.special_check, 16, 16));
  SheetItem tool;
  tool.id = Check_Id(3, SPEC_TOOL);
  tool.kind = ItemKind::Button;
  tool.text = "Wind- und Schneelasten";
  tool.tooltip = "Wind- und Schneelasten";
  tool.area = PAGE_AREA;
  tool.x = 420; tool.y = 14; tool.w = 200; tool.h = 26;
  items.push_back(tool);
  // With the check off, only its switch and the button for the wind and snow tool remain. Hiding
  // the rest changes no stored value, so earlier factors reappear when the check is turned on
  // again.
  if (!c.special_check) return;
  items.push_back(Check_Box(Check_Id(3, SPEC_COEFF_STD), "Teilsicherheits- und Kombinationsbeiwerte nach Norm",
                            c.special_coefficients_standard, 16, 56));
  const int y = Add_Factor_Rows(v, 3, ACC_BLOCK, c.special_coefficients_standard, false, 88, items);
  const bool ec = v.roof.design_standard == STANDARD_EUROCODE;
  // The sentence is split over two text items, this one and the next, so both have to be changed
  // together. The number is the accidental factor from the settings with Eurocode and 1.00
  // otherwise.
  items.push_back(Page_Text(std::string("Die Überlagerung erfolgt stets nach ") + (ec ? "Eurocode" : "DIN 1055-100") +
                                ". Die Materialsicherheit wird mit " +
                                Format_Number("%.2f", ec ? c.gamma_m_accidental : 1.0),
                            16, y + 16, 700));
  items.push_back(Page_Text("angesetzt. Alle anderen Optionen werden vom Hauptnachweis übernommen.", 16, y + 36, 700));
}

// The red warning of a fire step that could not give a section.
SheetItem Fire_Warning(int status, int x, int y) {
  // Red_Text supplies the first line and its drawing style. Its item must contain at least one
  // shape, because the loop below copies the first one for each further line.
  SheetItem it = Red_Text("Warnung:", x, y, 260);
  it.h = 100;
  const char* lines[] = {"Der Querschnitt brennt", "vollständig ab!"};
  const char* reserve[] = {"Die Querschnittsfestigkeit", "hat keine Reserven mehr!"};
  const char* const* first = status == FIRE_BURNT_AWAY ? lines : reserve;
  const char* texts[] = {first[0], first[1], "Der Nachweis kann", "nicht geführt werden."};
  // The four lines land at 35, 53, 71 and 89, all within the item height of 100 set above. Another
  // line would need a greater height.
  double ty = 35;
  for (const char* t : texts) {
    // This has to be a copy: push_back may move the vector's storage, which would leave a
    // reference to its first shape dangling.
    Shape s = it.shapes.front();
    s.points = {0, ty};
    s.text = t;
    it.shapes.push_back(s);
    ty += 18;
  }
  it.text = "Warnung";
  return it;
}

// The page is laid out from top to bottom with a running y, because the collar beam block is
// optional. Without a collar beam the duration field sits at 88, with one at 88 + 64 = 152.
void Add_Fire_Sheet(const CheckTabView& v, std::vector<SheetItem>& items) {
  const CheckSettings& c = v.checks;
  items.push_back(Check_Box(Check_Id(4, FIRE_ON), "Brandschutzbemessung aktivieren", c.fire_check, 16, 16));
  if (!c.fire_check) return;
  const bool ec = v.roof.design_standard == STANDARD_EUROCODE;
  items.push_back(Page_Text(ec ? "nach EC5 1-2" : "nach DIN 4102-22 Abs 5.5.2", 320, 18, 260));
  items.push_back(Page_Choice(Check_Id(4, FIRE_EXPOSURE), "Brandbeanspruchung", {"4-seitig", "3-seitig"},
                              c.fire_exposure, 16, 52, 120));
  int y = 88;
  if (Has_Collar_Beam(v.roof)) {
    SheetItem parts;
    parts.id = Check_Id(4, FIRE_PARTS);
    parts.kind = ItemKind::RadioGroup;
    parts.text = "Ausbildung des Kehlbalkens";
    parts.choices = {"einteilig (   )", "zweiteilig (   )"};
    // Parts are stored as 1 or 2 but the group's choices count from 0, so two parts give "1".
    // Handle_Fire makes the reverse step.
    parts.value = c.collar_beam_parts == 2 ? "1" : "0";
    parts.area = PAGE_AREA;
    parts.x = 16; parts.y = y; parts.w = 520; parts.h = 24;
    items.push_back(parts);
    items.push_back(Page_Text("Brandbeanspruchung des Kehlbalkens: stets allseitig", 16, y + 28, 420));
    y += 64;
  }
  items.push_back(Within(Check_Number(Check_Id(4, FIRE_DURATION), "Feuerwiderstandsdauer", c.fire_duration, "%4.0f",
                                      16, y, true),
                         kRangeFireDuration));
  // Sets the unit on the item just added, so nothing may be pushed between the field and this
  // line. The charring depth below depends on the same order.
  items.back().unit = "min";
  y += 36;
  items.push_back(Check_Box(Check_Id(4, FIRE_CHAR_STD), "Abbrandtiefe nach Norm", c.charring_standard, 16, y));
  items.push_back(Within(Check_Number(Check_Id(4, FIRE_CHAR), "dchar =", c.charring_depth, "%5.2f", 260, y,
                                      !c.charring_standard),
                         kRangeCharringDepth));
  items.back().unit = "cm";
  y += 36;
  // Only the labels depend on the standard. The setting keeps the position 0 or 1, so after a
  // change of standard the same position is shown under its other name.
  const std::vector<std::string> methods =
      ec ? std::vector<std::string>{"reduziertem Querschnitt", "reduzierten Eigenschaften"}
         : std::vector<std::string>{"vereinfacht", "genauer"};
  items.push_back(Page_Choice(Check_Id(4, FIRE_METHOD), ec ? "Bemessungsverfahren mit" : "Bemessungsverfahren",
                              methods, c.fire_method, 16, y, 220));
  const char* reference = ec ? (c.fire_method ? "nach EC5 1-2 (4.2.3.)" : "nach EC5 1-2 (4.2.2.)")
                             : (c.fire_method ? "nach DIN 4102-22 Abs. 5.5.2 b)" : "nach DIN 4102-22 Abs. 5.5.2 a)");
  items.push_back(Page_Text(reference, 470, y + 2, 260));
  y += 44;
  items.push_back(Check_Box(Check_Id(4, FIRE_COEFF_STD), "Teilsicherheits- und Kombinationsbeiwerte nach Norm",
                            c.fire_coefficients_standard, 16, y));
  y = Add_Factor_Rows(v, 4, FIRE_BLOCK, c.fire_coefficients_standard, false, y + 32, items);
  // The warning depends on the status kept in the settings, not on the inputs above. It has a
  // fixed place on the right, so it does not shift the fields.
  if (c.fire_status == FIRE_BURNT_AWAY || c.fire_status == FIRE_NO_RESERVE)
    items.push_back(Fire_Warning(c.fire_status, 600, 48));
}

// Eurocode offers three deflection checks, the other standards two. The combination factors and
// kdef follow only when at least one check counts as switched on.
void Add_Sls_Sheet(const CheckTabView& v, std::vector<SheetItem>& items) {
  const CheckSettings& c = v.checks;
  const bool ec = v.roof.design_standard == STANDARD_EUROCODE;
  if (ec) {
    items.push_back(Check_Box(Check_Id(5, SLS_1), "Nachweis winst", c.sls_check_1, 16, 16));
    items.push_back(Check_Box(Check_Id(5, SLS_2), "Nachweis wfin", c.sls_check_2, 16, 44));
    items.push_back(Check_Box(Check_Id(5, SLS_3), "Nachweis wnet,fin", c.sls_check_3, 16, 72));
  } else {
    items.push_back(Check_Box(Check_Id(5, SLS_1), "Nachweis mit seltener Bemessungssituation", c.sls_check_1, 16, 16));
    items.push_back(Check_Box(Check_Id(5, SLS_2), "Nachweis mit quasi-ständiger Bemessungssituation", c.sls_check_2,
                              16, 44));
  }
  // The switches above must be added before this exit, otherwise a user with all checks off could
  // not turn one on again.
  if (!Any_Sls(c, v.roof.design_standard)) return;
  items.push_back(Check_Box(Check_Id(5, SLS_PSI_STD), "Kombinationsbeiwerte nach Norm", c.sls_psi_standard, 16, 112));
  items.push_back(Page_Text("ψ0", 200, 144, 60));
  items.push_back(Page_Text("ψ2", 280, 144, 60));
  int y = 168;
  // Starts at ACTION_M, so actions numbered below it get no row on this sheet. As in
  // Add_Factor_Rows, an action without loads takes up no space.
  for (int a = ACTION_M; a < N_ACTIONS; ++a) {
    if (!Action_Has_Loads(v.roof, a)) continue;
    const Action& act = v.actions.action[static_cast<std::size_t>(a)];
    items.push_back(Page_Text(act.name, 16, y + 2, 180));
    // On this sheet columns 0 and 1 stand for psi 0 and psi 2, not for partial factors as in
    // RowItem. Handle_Row therefore treats this page before it looks at any factor block.
    items.push_back(Within(Check_Number(Row_Id(5, a, 0), "", act.sls_psi0, "%5.2f", 200, y, !c.sls_psi_standard),
                           kRangeCombinationFactor));
    items.push_back(Within(Check_Number(Row_Id(5, a, 1), "", act.sls_psi2, "%5.2f", 280, y, !c.sls_psi_standard),
                           kRangeCombinationFactor));
    y += 30;
  }
  y += 16;
  // This edits the same roof value as the field on the main sheet, so a change in one place shows
  // in the other.
  items.push_back(Page_Choice(Check_Id(5, SLS_SERVICE_CLASS), "Nutzungsklasse", {" 1", " 2", " 3"},
                              v.roof.service_class, 16, y, 60));
  items.push_back(Check_Box(Check_Id(5, SLS_KDEF_STD), "kdef nach Norm", c.kdef_standard, 16, y + 40));
  items.push_back(
      Within(Check_Number(Check_Id(5, SLS_KDEF), "kdef =", c.kdef, "%4.2f", 220, y + 40, !c.kdef_standard), kRangeKdef));
}

}  // namespace

// Turns a requested sheet into one that can be shown. An unknown number opens the main check. The
// reference lengths give way to the deflection settings when no deflection check is on, for
// example when that sheet was still stored from before.
int Shown_Check_Sheet(const CheckSettings& checks, int design_standard, int sheet) {
  if (sheet < CHECK_MAIN || sheet > CHECK_REF_LENGTHS) return CHECK_MAIN;
  if (sheet == CHECK_REF_LENGTHS && !Any_Sls(checks, design_standard)) return CHECK_SLS;
  return sheet;
}

void Add_Check_Tab_Items(const CheckTabView& view, int sheet, std::vector<SheetItem>& items) {
  // This comes before the navigation and the switch so that the highlighted entry and the page
  // built are the same sheet.
  sheet = Shown_Check_Sheet(view.checks, view.roof.design_standard, sheet);
  Add_Navigation(view.checks, view.roof.design_standard, sheet, items);
  switch (sheet) {
    case CHECK_MAIN: Add_Main_Sheet(view, items); break;
    case CHECK_STABILITY: Add_Stability_Sheet(view, items); break;
    case CHECK_SPECIAL: Add_Special_Sheet(view, items); break;
    case CHECK_FIRE: Add_Fire_Sheet(view, items); break;
    case CHECK_SLS: Add_Sls_Sheet(view, items); break;
    // After the correction above, the reference lengths are the one sheet left for this branch. A
    // new sheet needs its own case, or it would show this page.
    default: Add_Reference_Length_Sheet(view, items); break;
  }
}

namespace {

// A box is read as an index, where anything but 0 means ticked. The old state is handed over as 0
// or 1.
bool Box_Value(const Sheet& sheet, int id, bool old) { return Item_Index(sheet, id, old ? 1 : 0) != 0; }


// Splits the item number back into action and column: item 123 gives (123 - 100) / 10 = 2 and
// remainder 3. The caller passes only items from ROW_BASE up, so the remainder is not negative.
void Handle_Row(CheckTabContext& ctx, const Sheet& sheet, int page, int item, int event) {
  const int a = (item - ROW_BASE) / 10, c = (item - ROW_BASE) % 10;
  if (a < 0 || a >= N_ACTIONS) return;
  Action& act = ctx.actions.action[static_cast<std::size_t>(a)];
  if (page == CHECK_SLS) {
    // The reference picks psi 2 for every column but 0, which is harmless because the next line
    // writes only for columns 0 and 1.
    double& v = c == 0 ? act.sls_psi0 : act.sls_psi2;
    if (c <= 1) v = Item_Number_Within(sheet, event, v, kRangeCombinationFactor);
    return;
  }
  // Must come before the factor block, whose last line accepts only columns 0 to 3 and would drop
  // the load duration class.
  if (page == CHECK_MAIN && c == ROW_KLED) {
    // The same count as in Kled_Choices, so an index beyond the list of the current standard is
    // pulled back to its last class.
    const int n = ctx.roof.design_standard == STANDARD_EUROCODE ? N_KLED : N_KLED - 1;
    act.kled = std::clamp(Item_Index(sheet, event, act.kled), 0, n - 1);
    return;
  }
  const FactorBlock& b = page == CHECK_MAIN ? MAIN_BLOCK : page == CHECK_SPECIAL ? ACC_BLOCK : FIRE_BLOCK;
  double Action::*fields[] = {b.gamma_sup, b.gamma_inf, b.psi_dom, b.psi_sub};
  // Columns from 4 up change nothing, so an event on the read-only k_mod field has no effect.
  // Writing goes through the same member pointers that Add_Factor_Rows reads.
  if (c >= 0 && c < 4) act.*fields[c] = Item_Number_Within(sheet, event, act.*fields[c], Factor_Range(c));
}

// Changes one setting per event. Turning a standard switch on or off stores only the flag; the
// numbers it governs are not touched here.
void Handle_Main(CheckTabContext& ctx, const Sheet& sheet, int item, int event) {
  CheckSettings& c = ctx.checks;
  switch (item) {
    case MAIN_GAMMA_STD: c.gamma_m_standard = Box_Value(sheet, event, c.gamma_m_standard); break;
    // The extra lower bound of 0.01 keeps the partial factor above zero whatever the range
    // permits.
    case MAIN_GAMMA: c.gamma_m = std::max(0.01, Item_Number_Within(sheet, event, c.gamma_m, kRangeGammaM)); break;
    // Stored from 0: the entry " 2" is index 1. The clamp keeps the value within the three classes
    // offered.
    case MAIN_SERVICE_CLASS: ctx.roof.service_class = std::clamp(Item_Index(sheet, event, 0), 0, 2); break;
    case MAIN_RULE: c.combination_rule = Item_Index(sheet, event, 0) == 1 ? 2 : 1; break;
    case MAIN_COEFF_STD: c.main_coefficients_standard = Box_Value(sheet, event, c.main_coefficients_standard); break;
    case MAIN_NET_SECTION: c.use_net_section = Box_Value(sheet, event, c.use_net_section); break;
    default: break;
  }
}

// The only page handler with a result of its own: the button changes no setting but asks the
// caller to start the wind and snow tool.
CheckTabResult Handle_Special(CheckTabContext& ctx, const Sheet& sheet, int item, int event) {
  CheckSettings& c = ctx.checks;
  if (item == SPEC_TOOL) return CheckTabResult::StartWindSnowTool;
  if (item == SPEC_ON) c.special_check = Box_Value(sheet, event, c.special_check);
  if (item == SPEC_COEFF_STD) c.special_coefficients_standard = Box_Value(sheet, event, c.special_coefficients_standard);
  return CheckTabResult::Done;
}

// The choices come back as positions, so their order in Add_Fire_Sheet fixes their meaning:
// exposure 0 is four-sided, 1 three-sided. The number fields keep to the same ranges the sheet
// attaches to them.
void Handle_Fire(CheckTabContext& ctx, const Sheet& sheet, int item, int event) {
  CheckSettings& c = ctx.checks;
  switch (item) {
    case FIRE_ON: c.fire_check = Box_Value(sheet, event, c.fire_check); break;
    case FIRE_EXPOSURE: c.fire_exposure = std::clamp(Item_Index(sheet, event, 0), 0, 1); break;
    case FIRE_PARTS: c.collar_beam_parts = Item_Index(sheet, event, 0) == 1 ? 2 : 1; break;
    case FIRE_DURATION: c.fire_duration = Item_Number_Within(sheet, event, c.fire_duration, kRangeFireDuration); break;
    case FIRE_CHAR_STD: c.charring_standard = Box_Value(sheet, event, c.charring_standard); break;
    case FIRE_CHAR: c.charring_depth = Item_Number_Within(sheet, event, c.charring_depth, kRangeCharringDepth); break;
    case FIRE_METHOD: c.fire_method = std::clamp(Item_Index(sheet, event, 0), 0, 1); break;
    case FIRE_COEFF_STD: c.fire_coefficients_standard = Box_Value(sheet, event, c.fire_coefficients_standard); break;
    default: break;
  }
}

// The third check has a box only with Eurocode. With another standard its stored flag simply stays
// as it was.
void Handle_Sls(CheckTabContext& ctx, const Sheet& sheet, int item, int event) {
  CheckSettings& c = ctx.checks;
  switch (item) {
    case SLS_1: c.sls_check_1 = Box_Value(sheet, event, c.sls_check_1); break;
    case SLS_2: c.sls_check_2 = Box_Value(sheet, event, c.sls_check_2); break;
    case SLS_3: c.sls_check_3 = Box_Value(sheet, event, c.sls_check_3); break;
    case SLS_PSI_STD: c.sls_psi_standard = Box_Value(sheet, event, c.sls_psi_standard); break;
    case SLS_SERVICE_CLASS: ctx.roof.service_class = std::clamp(Item_Index(sheet, event, 0), 0, 2); break;
    case SLS_KDEF_STD: c.kdef_standard = Box_Value(sheet, event, c.kdef_standard); break;
    case SLS_KDEF: c.kdef = Item_Number_Within(sheet, event, c.kdef, kRangeKdef); break;
    default: break;
  }
}

}  // namespace

// Events outside the tab's range are left to others. Anything inside counts as handled, so Done
// comes back even for an id that no page knows and does not prove that a value changed.
CheckTabResult Handle_Check_Tab_Event(CheckTabContext& ctx, Host& host, const Sheet& sheet, int event) {
  static_cast<void>(host);
  if (event < CHECK_TAB_FIRST || event > CHECK_TAB_LAST) return CheckTabResult::NotMine;
  CheckTabResult result = CheckTabResult::Done;
  // The lowest ids are the navigation leaves, and the offset is the sheet number itself. It is
  // stored unchecked, since Shown_Check_Sheet corrects it when the page is built.
  if (event <= CHECK_TAB_FIRST + CHECK_REF_LENGTHS) {
    ctx.sheet = event - CHECK_TAB_FIRST;
  } else {
    // Reverses Check_Id, which works only if CHECK_TAB_FIRST equals the 20000 used there: 21123
    // has the offset 1123, so page 1 and item 123.
    const int page = (event - CHECK_TAB_FIRST) / 1000, item = (event - CHECK_TAB_FIRST) % 1000;
    // The two table pages are tested before the row range, so their item numbers of 100 and above
    // reach their own handler instead of being taken for factor rows.
    if (page == CHECK_STABILITY || page == CHECK_REF_LENGTHS) Handle_Check_Table_Event(ctx.roof, ctx.checks, sheet, page, item, event);
    else if (item >= ROW_BASE && item < ROW_BASE + 10 * N_ACTIONS) Handle_Row(ctx, sheet, page, item, event);
    else if (page == CHECK_MAIN) Handle_Main(ctx, sheet, item, event);
    else if (page == CHECK_SPECIAL) result = Handle_Special(ctx, sheet, item, event);
    else if (page == CHECK_FIRE) Handle_Fire(ctx, sheet, item, event);
    else if (page == CHECK_SLS) Handle_Sls(ctx, sheet, item, event);
  }
  return result;
}

}  // namespace kv
