// The result viewer's rules: percentage bars, the selected load case found
// again after a recalculation only by its number with the same name, the
// utilisation strip against the member maxima, and the error page.
#include "model/input_clamps.h"
#include "views/result_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../installed_data.h"
#include "calculation/calculation.h"
#include "views/result_drawings.h"
#include "views/result_panels.h"
#include "host/out_printf.h"
#include "report/verification_summary.h"
#include "views/utilisation_strip.h"

namespace kv {
namespace {

TEST(ResultViewer, PercentageIsTheIntegerPartOfUTimes100Point7AndNeverGreenAboveOne) {
  struct Case { double u; int shown; };
  const Case cases[] = {
      {0.0, 0},    {0.5, 50},  {0.9, 90},    // 90.63
      {0.995, 100},                          // 100.19: green, full bar
      {1.0, 100},                            // 100.7
      {1.003, 101},                          // 101.0
      {1.0005, 101},                         // 100.75 would read 100 %: not met is never green
      {1.01, 101},                           // 101.707
      {2.0, 201},                            // 201.4
  };
  for (const Case& c : cases) EXPECT_EQ(Shown_Percentage(c.u), c.shown) << c.u;
}

// Makes a calculation that holds nothing but the given load cases, in the given order. Number and
// position are independent, which the reselection test uses by listing number 2 first.
Calculation With_Cases(std::vector<std::pair<int, std::string>> cases) {
  Calculation calc;
  for (const auto& [number, name] : cases) {
    LoadCase lc;
    lc.number = number;
    lc.name = name;
    calc.work.load_cases.push_back(lc);
  }
  return calc;
}

// The index of a selected load case is its number, not its position: in the last row number 2
// stands first in the list and the index still stays 2. When number and name no longer match, the
// node changes and the index becomes -1.
TEST(ResultViewer, SelectedLoadCaseIsKeptOnlyWhenItsNumberStillCarriesItsName) {
  struct Case { std::vector<std::pair<int, std::string>> after; bool kept; };
  const Case cases[] = {
      {{{1, "Eigengewicht"}, {2, "Schnee voll"}}, true},          // unchanged
      {{{1, "Eigengewicht"}, {2, "Wind links"}}, false},          // number 2 now another case
      {{{1, "Eigengewicht"}}, false},                             // number 2 gone
      {{{2, "Schnee voll"}, {1, "Eigengewicht"}}, true},          // order does not matter
  };
  for (const Case& c : cases) {
    ResultViewerState v;
    v.node = NODE_LOAD_CASE;
    v.index = 2;
    v.load_case_name = "Schnee voll";
    Reselect_After_Calculation(v, With_Cases(c.after));
    EXPECT_EQ(v.node == NODE_LOAD_CASE, c.kept);
    EXPECT_EQ(v.index, c.kept ? 2 : -1);
  }
}

TEST(ResultViewer, FailedCalculationShowsOnlyTheErrorPage) {
  // The load case is present so that a single item on the page proves the results are held back,
  // not merely absent.
  Calculation calc = With_Cases({{1, "Eigengewicht"}});
  calc.results_invalid = true;
  calc.failure = "Solve: Gleichungssystem singulär";
  ResultViewerState v;
  std::vector<SheetItem> items;
  Add_Result_Viewer_Items(calc, ActionTable{}, v, 900, items);
  ASSERT_EQ(items.size(), 1u);
  bool named = false;
  // On the error page one shape must consist of exactly the failure text; the strip below may wrap
  // it in other words, hence the search there.
  for (const Shape& s : items[0].shapes) named = named || s.text == calc.failure;
  EXPECT_TRUE(named);
  // The strip says why instead of numbers.
  const SheetItem strip = Utilisation_Strip_Item(calc, 900);
  ASSERT_EQ(strip.shapes.size(), 1u);
  EXPECT_NE(strip.shapes[0].text.find(calc.failure), std::string::npos);
  EXPECT_TRUE(Utilisation_Strip_Entries(calc).empty());
}

TEST(ResultViewer, StripShowsEveryPresentMemberWithItsOverallMaximum) {
  struct Case { RoofType roof_type; std::vector<std::string> names; };
  const Case cases[] = {{ROOF_MONO_PITCH, {"Sparren"}},
                        {ROOF_GABLE, {"Sparren (links)", "Sparren (rechts)"}},
                        {ROOF_COLLAR, {"Sparren (links)", "Sparren (rechts)", "Kehlbalken"}}};
  for (const Case& c : cases) {
    Calculation calc;
    calc.roof.roof_type = c.roof_type;
    for (int m = 0; m < N_MEMBERS; ++m) {
      calc.results.members[static_cast<std::size_t>(m)].max_util[UTIL_MAIN] = 0.4 + 0.3 * m;
      calc.results.members[static_cast<std::size_t>(m)].max_util[UTIL_OVERALL] = 0.4 + 0.3 * m;
    }
    const auto entries = Utilisation_Strip_Entries(calc);
    ASSERT_EQ(entries.size(), c.names.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].name, c.names[i]);
      EXPECT_DOUBLE_EQ(entries[i].utilisation, 0.4 + 0.3 * static_cast<double>(i));
      // The hover names the summary's governing check and utilisation (no
      // governing point set here, so neither location nor combination).
      const char* const kU[] = {"0.40", "0.70", "1.00"};
      EXPECT_EQ(entries[i].governing, std::string("Tragfähigkeit, U = ") + kU[i]);
    }
    // Red above 1.0: the collar beam at 1.0 is green, nothing here is above.
    const SheetItem strip = Utilisation_Strip_Item(calc, 1200);
    for (const Shape& s : strip.shapes) EXPECT_NE(s.fill, "#c62828");
  }
}

// The steps build on one viewer state and must keep their order: choose a load case, pick view 2,
// change to another load case, then to an action.
TEST(ResultViewer, ListKindSurvivesMovingBetweenNodesOfTheSameKindAndActionsShowAtMostTwoViews) {
  Calculation calc = With_Cases({{1, "Eigengewicht"}, {2, "Schnee voll"}});
  calc.actions.action[ACTION_G].load_case_count = 1;
  ResultViewerState v;
  ActionTable actions;
  Sheet s;
  SheetItem list;
  list.id = 103;
  list.kind = ItemKind::ChoiceList;
  // This item plays the view list; its id 103 is also passed as the last argument so the handler
  // can find the list in the sheet.
  s.items.push_back(list);
  EXPECT_EQ(Handle_Result_Viewer_Event(v, actions, calc, s, RESULT_FIRST + 1000, 103), 1);  // first load case
  EXPECT_EQ(v.view_list_kind, LIST_LOAD_CASE);
  s.items[0].value = "2";
  EXPECT_EQ(Handle_Result_Viewer_Event(v, actions, calc, s, 103, 103), 1);
  EXPECT_EQ(v.result_view, 2);
  // Tree ids from RESULT_FIRST + 1000 count positions from 0, so 1001 is the second load case, and
  // its number 2 and name are stored for later reselection.
  EXPECT_EQ(Handle_Result_Viewer_Event(v, actions, calc, s, RESULT_FIRST + 1001, 103), 1);
  EXPECT_EQ(v.result_view, 2);  // same kind: the view stays
  EXPECT_EQ(v.index, 2);
  EXPECT_EQ(v.load_case_name, "Schnee voll");
  // Moving from a load case to an action changes the list kind, so the view falls back from 2 to
  // 1.
  EXPECT_EQ(Handle_Result_Viewer_Event(v, actions, calc, s, RESULT_FIRST + 10 + ACTION_G, 103), 1);
  EXPECT_EQ(v.view_list_kind, LIST_ACTION);
  EXPECT_EQ(v.result_view, 1);
  EXPECT_EQ(actions.action[ACTION_G].expanded, 1);  // the action's open mark toggles
}


// A man load acts vertically; on the pitched rafter the frame holds it as
// Pn = F sin(alpha) along and Pq = F cos(alpha) across the axis. The load
// picture draws it as one arrow of the real direction: straight down.
TEST(ResultViewer, LoadPictureDrawsAManLoadOnThePitchedRafterStraightDown) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  ASSERT_EQ(Calculate_Results(s), 1) << s.calc.failure;
  int lc = -1;
  for (std::size_t i = 0; i < s.calc.work.load_cases.size(); ++i)
    if (s.calc.work.load_cases[i].name == "Mannlast(1)") lc = static_cast<int>(i);
  ASSERT_GE(lc, 0);
  const SheetItem it = Load_Picture_Drawing(s.calc.work, lc, Frame{0, 0, 600, 300}, 1);
  int arrows = 0;
  for (const Shape& sh : it.shapes) {
    if (sh.kind != Shape::Kind::Line || sh.stroke != "rgb(0,0,128)") continue;
    ++arrows;
    const double dx = sh.points[2] - sh.points[0], dy = sh.points[3] - sh.points[1];
    EXPECT_NEAR(dx, 0.0, 1e-9 * std::fabs(dy));
    EXPECT_GT(dy, 0);  // towards the tip at the load point, down the page
  }
  EXPECT_EQ(arrows, 1);
}


// The summary rows of the checks that count are bold, the others grey and
// plain: on a new component the main check counts, the special one does not.
TEST(ResultViewer, SummaryRowsOfTheChecksThatCountAreBold) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  s.checks.special_check = 0;
  ASSERT_EQ(Calculate_Results(s), 1) << s.calc.failure;
  std::vector<SheetItem> items;
  Add_Check_Panel(s.calc, PANEL_SUMMARY, 900, 1, items);
  std::vector<std::pair<std::string, bool>> rows;  // (first word, bold) of the two rows
  for (const SheetItem& it : items)
    for (const Shape& sh : it.shapes)
      for (const char* word : {"Hauptnachweis", "Sondernachweis"})
        if (sh.text.rfind(word, 0) == 0) rows.emplace_back(word, sh.bold);
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{{"Hauptnachweis", true}, {"Sondernachweis", false}}));
}


// With nothing selected the results tab opens on the summary of the
// verifications; its rows and the strip's hover read the same record.
TEST(ResultViewer, FirstPageIsTheSummaryAndTheHoverSaysWhy) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  ASSERT_EQ(Calculate_Results(s), 1) << s.calc.failure;
  std::vector<SheetItem> items;
  Add_Result_Viewer_Items(s.calc, ActionTable{}, ResultViewerState{}, 900, items);
  std::vector<std::string> texts;
  bool current = false;
  for (const SheetItem& it : items) {
    texts.push_back(it.text);
    current = current || (it.kind == ItemKind::TreeLeaf && it.text == "Zusammenstellung" && it.selected);
    for (const Shape& sh : it.shapes) texts.push_back(sh.text);
  }
  const auto shown = [&texts](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(current);
  const std::vector<SummaryRow> rows = Verification_Summary(s.calc);
  ASSERT_FALSE(rows.empty());
  for (const SummaryRow& r : rows) {
    EXPECT_TRUE(shown(r.member));
    EXPECT_TRUE(shown(Utilisation_Text(r.utilisation)));
    EXPECT_TRUE(shown(r.check)) << r.check;
    EXPECT_TRUE(shown(r.detail)) << r.detail;
    EXPECT_TRUE(shown(Summary_Location_Text(r))) << Summary_Location_Text(r);
    EXPECT_TRUE(shown(r.combination)) << r.combination;
  }
  const StripEntry bar = Utilisation_Strip_Entries(s.calc).at(0);
  EXPECT_NE(bar.governing.find(Summary_Location_Text(rows[0])), std::string::npos) << bar.governing;
  EXPECT_NE(bar.governing.find(rows[0].combination), std::string::npos) << bar.governing;
}

}  // namespace
}  // namespace kv
