// The purlin's result views: a load case opens to its loads and its
// diagrams of w, M and V per shown direction, labelled with the extremes and
// the values at the supports; the action buttons and the direction switches.
// The results are those of a simply supported beam under a uniform load,
// written out from the closed forms (M = q x (L - x) / 2, V = q (L/2 - x),
// w = q x (L³ - 2 L x² + x³) / 24 EI), so the labels have a hand oracle.
#include "views/purlin_result_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "views/purlin_diagrams.h"

namespace kv {
namespace {

constexpr double L = 4.0, EI = 2.0;  // [m], [MN·m²]

PurlinCaseDirection Simple_Beam(double q) {
  PurlinCaseDirection d;
  for (int i = 0; i <= 40; ++i) {
    const double x = L * i / 40;
    d.M.push_back(q * x * (L - x) / 2);
    d.V.push_back(q * (L / 2 - x));
    d.w.push_back(q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI));
  }
  d.reactions = {q * L / 2, q * L / 2};
  d.no_effect = q == 0;
  d.relevant = 1;
  return d;
}

PurlinResult One_Span(int mask) {
  PurlinResult r;
  r.index = 0;
  r.direction_mask = mask;
  r.points = {{0, L, 1}, {L, 0, 1}};
  r.support_point_count = 2;
  for (int i = 0; i <= 40; ++i) r.samples.push_back(L * i / 40);
  PurlinLoadCase g;
  g.action_kind = ACTION_G;
  g.name = "ständige Lasten";
  g.v_loads = {2.0, 0, 0};
  g.dir[PURLIN_DIR_V] = Simple_Beam(2.0);
  g.dir[PURLIN_DIR_H] = Simple_Beam(0.0);
  PurlinLoadCase s = g;
  s.action_kind = ACTION_S;
  s.name = "Schnee (1)";
  r.load_cases = {g, s};
  r.cases_per_action[ACTION_G] = 1;
  r.cases_per_action[ACTION_S] = 1;
  return r;
}

std::vector<std::string> Texts(const SheetItem& it) {
  std::vector<std::string> out;
  for (const Shape& s : it.shapes)
    if (s.kind == Shape::Kind::Text) out.push_back(s.text);
  return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

const SheetItem* Drawing_Named(const std::vector<SheetItem>& items, const std::string& name) {
  for (const SheetItem& it : items)
    if (it.kind == ItemKind::Drawing && it.text == name) return &it;
  return nullptr;
}

TEST(PurlinResultViews, OpenCaseShowsItsDiagramsWithTheClosedFormExtremes) {
  Calculation calc;
  const PurlinResult r = One_Span(2);
  PurlinViewState s;
  s.open_case = 0;
  std::vector<SheetItem> items;
  Add_Purlin_Result_View(calc, r, s, 0, 700, 35001, items);
  // q = 2 kN/m over 4 m: max M = qL²/8 = 4.00, V = ±qL/2 = ±4.00 at the
  // supports, max w = 5qL⁴/384EI = 5·2·256/768 = 3.33 mm; reactions qL/2.
  struct Expect { const char* name; std::vector<std::string> texts; };
  const Expect expects[] = {
      {"Biegemomente", {"max = 4.00, min = 0.00 kNm", "4.00"}},
      {"Querkräfte", {"max = 4.00, min = -4.00 kN", "4.00", "-4.00"}},
      {"Durchbiegungen", {"max = 3.33, min = 0.00 mm", "3.33"}},
      {"System, Belastung + Lagerreaktionen", {"A1", "A2", "4.00 kN", "2.00 kN/m", "Summe ständige Lasten"}},
  };
  for (const Expect& e : expects) {
    const SheetItem* d = Drawing_Named(items, e.name);
    ASSERT_NE(d, nullptr) << e.name;
    for (const std::string& t : e.texts) EXPECT_TRUE(Has(Texts(*d), t)) << e.name << ": " << t;
    EXPECT_FALSE(Has(Texts(*d), "0.00")) << e.name << ": zero values are not labelled";
  }
  // The snow case stays closed: one set of diagrams only.
  EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const SheetItem& it) { return it.text == "Biegemomente"; }), 1);
}

TEST(PurlinResultViews, DirectionsShownFollowTheSwitchesTheSupportAndTheLoad) {
  struct Case { int mask; bool vertical, horizontal; int action; int diagrams; int zero_notes; };
  const Case cases[] = {
      {2, true, true, ACTION_G, 1, 0},   // held vertically only
      {3, true, true, ACTION_G, 1, 1},   // both: the horizontal has no effect
      {3, false, true, ACTION_G, 0, 1},  // "vertikal" switched off
      {3, true, false, ACTION_G, 1, 0},  // "horizontal" switched off
      {3, true, true, ACTION_M, 1, 0},   // man loads: never horizontal
  };
  for (const Case& c : cases) {
    Calculation calc;
    PurlinResult r = One_Span(c.mask);
    r.load_cases[0].action_kind = c.action;
    r.cases_per_action = {};
    r.cases_per_action[static_cast<std::size_t>(c.action)] = 1;
    r.cases_per_action[ACTION_S] = 1;
    PurlinViewState s;
    s.open_case = 0;
    s.action = c.action;
    s.vertical = c.vertical;
    s.horizontal = c.horizontal;
    std::vector<SheetItem> items;
    Add_Purlin_Result_View(calc, r, s, 0, 700, 35001, items);
    const auto count = [&](const std::string& name) {
      return std::count_if(items.begin(), items.end(), [&](const SheetItem& it) { return it.text == name; });
    };
    EXPECT_EQ(count("Querkräfte"), c.diagrams) << c.mask << c.vertical << c.horizontal << c.action;
    EXPECT_EQ(count("alle Werte = 0"), c.zero_notes) << c.mask << c.vertical << c.horizontal << c.action;
  }
}

TEST(PurlinResultViews, ActionButtonsListOnlyActionsWithCasesAndChooseThem) {
  const PurlinResult r = One_Span(2);  // cases of the permanent and the snow action
  Calculation calc;
  std::vector<SheetItem> items;
  PurlinViewState s;
  Add_Purlin_Result_View(calc, r, s, 0, 700, 35001, items);
  const auto buttons = std::find_if(items.begin(), items.end(), [](const SheetItem& it) { return it.id == PURLIN_VIEW_ACTION; });
  ASSERT_NE(buttons, items.end());
  EXPECT_EQ(buttons->choices, (std::vector<std::string>{"ständige Lasten", "Schneelasten"}));

  Sheet sheet;
  sheet.items = items;
  Find_Item(sheet, PURLIN_VIEW_ACTION)->value = "1";
  s.open_case = 0;
  EXPECT_TRUE(Handle_Purlin_View_Event(s, &r, sheet, PURLIN_VIEW_ACTION));
  EXPECT_EQ(s.action, ACTION_S);
  EXPECT_EQ(s.open_case, -1) << "another action closes the open case";
  EXPECT_TRUE(Handle_Purlin_View_Event(s, &r, sheet, PURLIN_VIEW_CASE + 1));
  EXPECT_EQ(s.open_case, 1);
  EXPECT_TRUE(Handle_Purlin_View_Event(s, &r, sheet, PURLIN_VIEW_CASE + 1));
  EXPECT_EQ(s.open_case, -1) << "a second click closes it";
  EXPECT_FALSE(Handle_Purlin_View_Event(s, &r, sheet, 35001));
}

}  // namespace
}  // namespace kv
