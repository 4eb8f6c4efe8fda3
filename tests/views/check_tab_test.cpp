// The check tab: dependent activation (standard switches make fields
// read-only and switching them off keeps the shown value), the navigation
// that follows the serviceability checks, and the Eurocode/DIN differences.
#include "model/input_clamps.h"
#include "calculation/derived_inputs.h"
#include "views/check_tab.h"

#include <gtest/gtest.h>

#include "calculation/calculation.h"
#include "host/headless_host.h"
#include "host/sheet_edit.h"
#include "views/check_items.h"
#include "views/sheet_items.h"
#include "range_expectations.h"

namespace kv {
namespace {

// The inputs replaced by the inputs as shown, as the main menu does after
// every event of the tab and before drawing it.
void Show(RoofSystem& roof, ActionTable& actions, CheckSettings& checks, NadStore& nad) {
  Nad_Make_Ready(nad);
  const InputsAsShown shown = Shown_Inputs(roof, actions, Derive_Inputs(roof, actions, checks, nad));
  roof = shown.roof;
  actions = shown.actions;
  checks = shown.checks;
}

struct Tab {
  RoofSystem roof;
  ActionTable actions;
  CheckSettings checks;
  NadStore nad;
  int sheet = CHECK_MAIN;
  HeadlessHost host;
  Tab(int standard = STANDARD_DIN) {
    Set_System_Defaults(roof);
    roof.design_standard = standard;
    Show(roof, actions, checks, nad);
  }
  Sheet Current() const {
    Sheet s;
    Add_Check_Tab_Items(CheckTabView{roof, actions, checks}, sheet, s.items);
    return s;
  }
  const SheetItem* Item(const Sheet& s, int id) const {
    for (const SheetItem& it : s.items)
      if (it.id == id) return &it;
    return nullptr;
  }
  CheckTabResult Edit(int id, const std::string& value) {
    Sheet s = Current();
    SheetItem* it = Find_Item(s, id);
    EXPECT_NE(it, nullptr) << id;
    if (!it) return CheckTabResult::NotMine;
    it->value = value;
    CheckTabContext ctx{roof, actions, checks, sheet};
    const CheckTabResult taken = Handle_Check_Tab_Event(ctx, host, s, id);
    Show(roof, actions, checks, nad);
    return taken;
  }
  std::vector<std::string> Leaves() const {
    std::vector<std::string> out;
    for (const SheetItem& it : Current().items)
      if (it.kind == ItemKind::TreeLeaf) out.push_back(it.text);
    return out;
  }
};

constexpr int GAMMA_STD = Check_Id(1, 1), GAMMA = Check_Id(1, 2), RULE = Check_Id(1, 4);

TEST(CheckTab, StandardSwitchMakesTheFieldReadOnlyAndKeepsTheValueWhenSwitchedOff) {
  Tab t;
  const Sheet before = t.Current();
  ASSERT_NE(t.Item(before, GAMMA), nullptr);
  EXPECT_EQ(t.Item(before, GAMMA)->kind, ItemKind::ReadOnlyValue);
  const std::string shown = t.Item(before, GAMMA)->value;
  EXPECT_EQ(t.Edit(GAMMA_STD, "0"), CheckTabResult::Done);
  const Sheet after = t.Current();
  EXPECT_EQ(t.Item(after, GAMMA)->kind, ItemKind::NumberField);
  EXPECT_EQ(t.Item(after, GAMMA)->value, shown);  // the standard value stays
  EXPECT_EQ(t.Edit(GAMMA, "1,7"), CheckTabResult::Done);
  EXPECT_DOUBLE_EQ(t.checks.gamma_m, 1.7);
  EXPECT_EQ(t.Edit(GAMMA_STD, "1"), CheckTabResult::Done);  // back to the standard: the refresh sets it again
  EXPECT_EQ(t.Item(t.Current(), GAMMA)->value, shown);
}

TEST(CheckTab, KmodIsNeverEditableAndFollowsTheLoadDurationClass) {
  Tab t;
  const int kled = Check_Id(1, 100 + 10 * ACTION_G + 4), kmod = Check_Id(1, 100 + 10 * ACTION_G + 5);
  EXPECT_EQ(t.Item(t.Current(), kmod)->kind, ItemKind::ReadOnlyValue);
  EXPECT_FALSE(t.Item(t.Current(), kled)->active);  // the standard block sets the class
  const double permanent = t.actions.action[ACTION_G].k_mod;
  EXPECT_EQ(t.Edit(Check_Id(1, 5), "0"), CheckTabResult::Done);  // coefficients no longer from the standard
  EXPECT_TRUE(t.Item(t.Current(), kled)->active);
  EXPECT_EQ(t.Edit(kled, std::to_string(KLED_SHORT)), CheckTabResult::Done);
  EXPECT_EQ(t.actions.action[ACTION_G].kled, KLED_SHORT);
  EXPECT_EQ(t.Item(t.Current(), kmod)->kind, ItemKind::ReadOnlyValue);
  // Service class 1, solid timber: k_mod 0.6 permanent, 0.9 short.
  EXPECT_DOUBLE_EQ(permanent, 0.6);
  EXPECT_DOUBLE_EQ(t.actions.action[ACTION_G].k_mod, 0.9);
}

TEST(CheckTab, CombinationRuleRadioOnlyInDinMode) {
  struct Case { int standard; bool radio; };
  for (const Case c : {Case{STANDARD_DIN, true}, Case{STANDARD_EUROCODE, false}}) {
    Tab t(c.standard);
    t.checks.combination_rule = 2;
    const Sheet s = t.Current();
    EXPECT_EQ(t.Item(s, RULE) != nullptr, c.radio) << c.standard;
    EXPECT_EQ(Effective_Combination_Rule(t.checks, c.standard), c.radio ? 2 : 1);
    Show(t.roof, t.actions, t.checks, t.nad);  // as before the tab is drawn: the Eurocode setting becomes rule 1
    EXPECT_EQ(t.checks.combination_rule, c.radio ? 2 : 1);
  }
}

TEST(CheckTab, ReferenceLengthsEntryFollowsTheServiceabilityChecks) {
  Tab t(STANDARD_EUROCODE);
  auto has = [&](const std::string& leaf) {
    const auto l = t.Leaves();
    return std::find(l.begin(), l.end(), leaf) != l.end();
  };
  EXPECT_TRUE(has("Vergleichslängen"));
  t.sheet = CHECK_SLS;
  for (int item : {1, 2, 3}) EXPECT_EQ(t.Edit(Check_Id(CHECK_SLS, item), "0"), CheckTabResult::Done);
  EXPECT_FALSE(has("Vergleichslängen"));
  t.sheet = CHECK_REF_LENGTHS;  // the sheet shown last is gone: the settings sheet shows
  EXPECT_EQ(Shown_Check_Sheet(t.checks, t.roof.design_standard, t.sheet), CHECK_SLS);
  // Out of range falls back to the first sheet.
  for (int bad : {0, 7, -3}) EXPECT_EQ(Shown_Check_Sheet(t.checks, t.roof.design_standard, bad), CHECK_MAIN);
}

TEST(CheckTab, FireSheetShowsOnlyItsSwitchWhileOff) {
  Tab t;
  t.sheet = CHECK_FIRE;
  int page_items = 0;
  for (const SheetItem& it : t.Current().items) page_items += it.area == 102;
  EXPECT_EQ(page_items, 1);
  EXPECT_EQ(t.Edit(Check_Id(CHECK_FIRE, 1), "1"), CheckTabResult::Done);
  EXPECT_TRUE(t.checks.fire_check);
  page_items = 0;
  for (const SheetItem& it : t.Current().items) page_items += it.area == 102;
  EXPECT_GT(page_items, 5);
}

TEST(CheckTab, FireWarningIsDrawnWhenTheSectionBurnsAway) {
  Tab t;
  t.sheet = CHECK_FIRE;
  t.checks.fire_check = true;
  t.checks.charring_standard = false;
  t.checks.charring_depth = 50;  // [cm]: more than half of any section
  // The status is given by hand and no edit follows, so no refresh runs and the test covers the
  // drawing alone.
  t.checks.fire_status = FIRE_BURNT_AWAY;
  bool warned = false;
  for (const SheetItem& it : t.Current().items)
    for (const Shape& s : it.shapes) warned = warned || s.text == "vollständig ab!";
  EXPECT_TRUE(warned);
}

TEST(CheckTab, StabilityTableHasOneRowPerFieldAndBetaOnlyWhenChecked) {
  Tab t;
  t.sheet = CHECK_STABILITY;
  const auto fields = Check_Fields(t.roof);
  ASSERT_FALSE(fields.empty());
  const Sheet s = t.Current();
  for (std::size_t r = 0; r < fields.size(); ++r)
    EXPECT_NE(t.Item(s, Check_Id(2, 100 + static_cast<int>(r))), nullptr) << r;
  EXPECT_EQ(t.Edit(Check_Id(2, 100), "0"), CheckTabResult::Done);  // first field: no buckling check
  EXPECT_FALSE(Field_Of(t.roof, fields[0]).buckling_check);
  EXPECT_EQ(t.Item(t.Current(), Check_Id(2, 300)), nullptr);  // no beta for it
  EXPECT_EQ(t.Edit(Check_Id(2, 100), "1"), CheckTabResult::Done);
  EXPECT_EQ(t.Edit(Check_Id(2, 300), "0.8"), CheckTabResult::Done);
  const Field& f = Field_Of(t.roof, fields[0]);
  EXPECT_DOUBLE_EQ(f.buckling_coefficient, 0.8);
  EXPECT_NEAR(f.effective_length, 0.8 * f.length, 1e-9);  // the refresh ran: l_ef = beta x l
}

// "Kehlbalken seitlich gehalten": only on a roof with a collar beam, on by
// default, and switching it off reaches the check settings.
TEST(CheckTab, CollarBeamLateralRestraintSwitchOnlyWithACollarBeam) {
  Tab mono;
  mono.sheet = CHECK_STABILITY;
  EXPECT_EQ(mono.Item(mono.Current(), Check_Id(2, 3)), nullptr);
  Tab t;
  t.roof.roof_type = ROOF_COLLAR;
  Validate_System(t.roof);
  Show(t.roof, t.actions, t.checks, t.nad);
  t.sheet = CHECK_STABILITY;
  const Sheet sheet = t.Current();
  const SheetItem* box = t.Item(sheet, Check_Id(2, 3));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "Kehlbalken seitlich gehalten");
  EXPECT_TRUE(t.checks.collar_laterally_held);
  EXPECT_EQ(t.Edit(Check_Id(2, 3), "0"), CheckTabResult::Done);
  EXPECT_FALSE(t.checks.collar_laterally_held);
}

constexpr int Row(int sheet, int action, int column) { return Check_Id(sheet, 100 + 10 * action + column); }

// Every kind of number field of the check sheets with the range its input is
// held to in the component file, and a plausible value the sheet takes as typed.
struct RangedCheckField {
  int sheet;
  int id;
  const ValueRange* range;
  double inside;
};
const RangedCheckField CHECK_FIELDS[] = {
    {CHECK_MAIN, GAMMA, &kRangeGammaM, 1.3},
    {CHECK_MAIN, Row(1, ACTION_G, 0), &kRangePartialFactor, 1.4},
    {CHECK_MAIN, Row(1, ACTION_S, 3), &kRangeCombinationFactor, 0.7},
    {CHECK_STABILITY, Check_Id(2, 300), &kRangeBucklingCoefficient, 0.8},
    {CHECK_SPECIAL, Row(3, ACTION_S, 0), &kRangePartialFactor, 1.1},
    {CHECK_FIRE, Check_Id(4, 4), &kRangeFireDuration, 60},
    {CHECK_FIRE, Check_Id(4, 6), &kRangeCharringDepth, 2.5},
    {CHECK_FIRE, Row(4, ACTION_S, 2), &kRangeCombinationFactor, 0.2},
    {CHECK_SLS, Row(5, ACTION_S, 0), &kRangeCombinationFactor, 0.5},
    {CHECK_SLS, Check_Id(5, 7), &kRangeKdef, 0.8},
    {CHECK_REF_LENGTHS, Check_Id(6, 300), &kRangeRefLength, 4.5},
    {CHECK_REF_LENGTHS, Check_Id(6, 11), &kRangeDeflectionDivisor, 250},
    {CHECK_REF_LENGTHS, Check_Id(6, 16), &kRangeDeflectionDivisor, 150},
};

// Every sheet with every field editable: the checks on, the standard values off.
void Open_Every_Field(Tab& t) {
  CheckSettings& c = t.checks;
  c.gamma_m_standard = c.main_coefficients_standard = c.special_coefficients_standard = false;
  c.fire_coefficients_standard = c.charring_standard = c.sls_psi_standard = c.kdef_standard = false;
  c.deflection_limits_standard = c.ref_length_standard_1 = c.ref_length_standard_2 = false;
  c.stability_check = c.special_check = c.fire_check = c.sls_check_1 = true;
  Field& first = t.roof.members[0].segments[0].fields[0];
  first.buckling_check = first.deflection_check = true;
  first.ref_length_auto = false;
  Show(t.roof, t.actions, t.checks, t.nad);
}

TEST(CheckTab, EveryNumberFieldCarriesTheRangeOfItsInput) {
  Tab t;
  Open_Every_Field(t);
  for (int sheet = CHECK_MAIN; sheet <= CHECK_REF_LENGTHS; ++sheet) {
    t.sheet = sheet;
    EXPECT_EQ(kv_test::Unranged_Fields(t.Current()), "") << "sheet " << sheet;
  }
  for (const RangedCheckField& f : CHECK_FIELDS) {
    t.sheet = f.sheet;
    Sheet s = t.Current();
    kv_test::Expect_Ranged_Field(s, f.id, *f.range);
  }
}

TEST(CheckTab, PlausibleValueIsTakenAndOneBeyondTheRangeRefusedKeepingTheInput) {
  for (const RangedCheckField& f : CHECK_FIELDS) {
    Tab t;
    Open_Every_Field(t);
    t.sheet = f.sheet;
    Sheet s = t.Current();
    ASSERT_NE(t.Item(s, f.id), nullptr) << f.id;
    const std::string shown = t.Item(s, f.id)->value, format = t.Item(s, f.id)->format;
    for (const std::string& text : kv_test::Beyond(*f.range)) {
      kv_test::Expect_Refused(s, f.id, text, *f.range);
      // A value that reaches the sheet unchecked keeps the input too.
      t.Edit(f.id, text);
      EXPECT_EQ(t.Item(t.Current(), f.id)->value, shown) << f.id << " " << text;
    }
    // A text that is no number is refused with its own reason.
    Sheet edited = s;
    std::string why;
    ASSERT_EQ(Apply_Edits(edited, {{f.id, "abc"}}, why), EditVerdict::Refused) << f.id;
    EXPECT_EQ(t.Item(edited, f.id)->error, "keine gültige Zahl");
    const std::string typed = Format_Number("%g", f.inside);
    ASSERT_EQ(Apply_Edits(s, {{f.id, typed}}, why), EditVerdict::Applied) << f.id << " " << why;
    EXPECT_EQ(t.Edit(f.id, typed), CheckTabResult::Done);
    EXPECT_EQ(t.Item(t.Current(), f.id)->value, Format_Number(format.c_str(), f.inside)) << f.id;
  }
}

}  // namespace
}  // namespace kv
