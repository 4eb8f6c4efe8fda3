// The purlin page and its dialogs: what the page shows for each action and
// position kind, the material rules, and the two dialogs' copy-back rules.
#include "model/input_clamps.h"
#include "views/purlin_pages.h"

#include <gtest/gtest.h>

#include "design/material.h"
#include "host/headless_host.h"
#include "model/purlin_positions.h"
#include "range_expectations.h"

namespace kv {
namespace {

// The ids are offsets from the page's first id, so a renumbering of the page has to be repeated
// here and at the bare offsets 1 and 6 used further down.
constexpr int ACTION = PURLIN_PAGE_ID_FIRST, FAMILY = PURLIN_PAGE_ID_FIRST + 3, SPAN_DIALOG = PURLIN_PAGE_ID_FIRST + 13,
              BEARING_DIALOG = PURLIN_PAGE_ID_FIRST + 14, UNIT_WEIGHT = PURLIN_PAGE_ID_FIRST + 8;

// Builds one scripted answer for a dialog: the field texts to change, as id and text, and the id
// of the event that follows. In the dialogs here event 2 confirms and event 1 cancels.
SheetEvent Event(int id, std::vector<std::pair<int, std::string>> edits = {}) {
  SheetEvent e;
  e.id = id;
  e.edits = std::move(edits);
  return e;
}

// Field k of the dialog has id 10 + k and receives 100 + k, so the eleventh support is field 20
// and must come back as 110. The starting value 500 lies outside the typed values, so an area that
// was not copied back stands out.
TEST(PurlinDialogs, BearingAreasOfElevenSupportsAreAllKeptOnConfirm) {
  HeadlessHost host;
  std::array<double, N_PURLIN_SUPPORTS> areas{};
  areas.fill(500);
  std::vector<std::pair<int, std::string>> edits;
  for (int k = 0; k < N_PURLIN_SUPPORTS; ++k) edits.push_back({10 + k, std::to_string(100 + k)});
  host.sheet_script.push_back(Event(2, edits));  // "bestätigen" with every field changed
  Purlin p;
  // Index 9 stands for ten fields; with both ends supported that makes eleven supports.
  p.field_count_index = 9;
  p.left_end = p.right_end = PURLIN_END_SUPPORTED;
  ASSERT_EQ(Purlin_Support_Count(p), 11);
  EXPECT_TRUE(Edit_Bearing_Areas(Purlin_Support_Count(p), areas, 0, host));
  for (int k = 0; k < N_PURLIN_SUPPORTS; ++k) EXPECT_DOUBLE_EQ(areas[static_cast<std::size_t>(k)], 100 + k) << k;
}

// No field is edited, so the 1.6 comes from the dialog's own replacement of a zero length. It
// reaches the caller's array on confirm, while cancel returns false and leaves the 0.0 in place.
TEST(PurlinDialogs, ZeroSpanShowsAsOnePointSixAndCancelKeepsEverything) {
  struct Case { int end_event; double expected; };
  for (const Case c : {Case{2, 1.6}, Case{1, 0.0}}) {
    HeadlessHost host;
    host.sheet_script.push_back(Event(c.end_event));
    std::array<double, N_PURLIN_SPANS> spans{};
    spans.fill(4.0);
    spans[1] = 0.0;
    EXPECT_EQ(Edit_Span_Lengths(3, spans, host), c.end_event == 2);
    EXPECT_DOUBLE_EQ(spans[1], c.expected);
    EXPECT_DOUBLE_EQ(spans[0], 4.0);
  }
}

struct Page {
  RoofSystem roof;
  HeadlessHost host;
  int index = 0;
  Page() {
    Set_System_Defaults(roof);
    Validate_System(roof);
  }
  Purlin& P() { return roof.purlins.purlin[static_cast<std::size_t>(index)]; }
  std::vector<SheetItem> Items() const {
    std::vector<SheetItem> items;
    Add_Purlin_Page(roof, index, items);
    return items;
  }
  // The last position held both ways, or -1.
  int Held_Both_Ways() const {
    const auto positions = Collect_Purlin_Positions(roof);
    int both = -1;
    for (std::size_t i = 0; i < positions.size(); ++i)
      if (positions[i].kind == 3) both = static_cast<int>(i);
    return both;
  }
  bool Has(int id) const {
    for (const SheetItem& it : Items())
      if (it.id == id) return true;
    return false;
  }
  // The page's item `id`; a page that does not show it fails the test.
  SheetItem Item(int id) const {
    for (const SheetItem& it : Items())
      if (it.id == id) return it;
    ADD_FAILURE() << "the page shows no item " << id;
    return SheetItem{};
  }
  int Edit(int id, const std::string& value) {
    Sheet s;
    s.items = Items();
    SheetItem* it = Find_Item(s, id);
    EXPECT_NE(it, nullptr) << id;
    if (!it) return 0;
    it->value = value;
    return Handle_Purlin_Page_Event(roof, index, host, s, id);
  }
};

TEST(PurlinPage, WhatEachActionShows) {
  Page pg;
  const auto positions = Collect_Purlin_Positions(pg.roof);
  ASSERT_FALSE(positions.empty());
  pg.index = -1;
  for (std::size_t i = 0; i < positions.size(); ++i)
    if (positions[i].kind & 2) pg.index = static_cast<int>(i);  // a position held vertically
  ASSERT_GE(pg.index, 0) << "the default roof has a purlin held vertically";
  pg.P().action_mode = PURLIN_IGNORE;
  EXPECT_FALSE(pg.Has(FAMILY));
  EXPECT_EQ(pg.Edit(ACTION, "1"), 1);  // "konstruktiv": material and the explanation, no system
  EXPECT_TRUE(pg.Has(FAMILY));
  EXPECT_TRUE(pg.Has(PURLIN_PAGE_ID_FIRST + 6));
  EXPECT_FALSE(pg.Has(SPAN_DIALOG));
  EXPECT_EQ(pg.Edit(ACTION, "2"), 1);  // "berechnen": the system with both dialogs
  EXPECT_TRUE(pg.Has(SPAN_DIALOG));
  EXPECT_TRUE(pg.Has(BEARING_DIALOG));
  std::vector<std::string> bold;  // the page title and the system's caption
  for (const SheetItem& it : pg.Items())
    if (it.bold) bold.push_back(it.text);
  EXPECT_EQ(bold, (std::vector<std::string>{std::string("Pfette ") + static_cast<char>('A' + pg.index), "System:"}));
}

TEST(PurlinPage, AutomaticUnitWeightIsReadOnlyAndFollowsTheRule) {
  Page pg;
  pg.P().action_mode = PURLIN_DESIGNED;
  pg.P().auto_unit_weight = 1;
  pg.P().material_family = FAMILY_SOFTWOOD;
  pg.P().unit_weight = 9.9;
  const SheetItem weight = pg.Item(UNIT_WEIGHT);
  EXPECT_FALSE(weight.active);
  EXPECT_EQ(weight.value, " 5.00");  // softwood: 5.0 kN/m3
}

TEST(PurlinPage, FamilyOutsideTheOfferedEntriesFallsBackToTheFirst) {
  Page pg;
  pg.P().action_mode = PURLIN_DESIGNED;
  const int both = pg.Held_Both_Ways();
  ASSERT_GE(both, 0) << "the default roof has a purlin held both ways";
  pg.index = both;
  pg.P().action_mode = PURLIN_DESIGNED;
  pg.P().material_family = FAMILY_KERTO;
  EXPECT_EQ(pg.Edit(PURLIN_PAGE_ID_FIRST + 1, "30"), 1);  // any edit applies the rules
  EXPECT_EQ(pg.P().material_family, FAMILY_SOFTWOOD);
  EXPECT_EQ(pg.Item(FAMILY).choices.size(), 4u);
}

// Drawing the page applies the same rules before any edit: the page never
// shows an entry its list does not hold, and the record follows.
TEST(PurlinPage, DrawingThePageAppliesTheMaterialRules) {
  Page pg;
  const int both = pg.Held_Both_Ways();
  ASSERT_GE(both, 0) << "the default roof has a purlin held both ways";
  pg.index = both;
  pg.P().action_mode = PURLIN_DESIGNED;
  // Kerto is not among the four families offered where the purlin is held
  // both ways: the page shows what the analysis takes for it, softwood C24
  // (grade 5), and the typed family stays in the input until the user picks one.
  pg.P().material_family = FAMILY_KERTO;
  pg.P().grade = 1;
  EXPECT_EQ(pg.Item(FAMILY).value, "0");
  EXPECT_EQ(pg.Item(FAMILY + 1).value, "5");
  EXPECT_EQ(pg.P().material_family, FAMILY_KERTO);
  pg.P().material_family = FAMILY_GLULAM_DIN;  // offered: kept
  pg.P().grade = 99;                           // beyond the family's list: the first grade
  EXPECT_EQ(pg.Item(FAMILY).value, "2");
  EXPECT_EQ(pg.Item(FAMILY + 1).value, "0");
  EXPECT_EQ(pg.P().grade, 99);
}

// Every number field of the designed purlin's page with the range its input
// is held to in the component file.
TEST(PurlinPage, NumberFieldsCarryTheRangesOfTheirInputs) {
  Page pg;
  pg.P().action_mode = PURLIN_DESIGNED;
  pg.P().auto_unit_weight = 0;
  Sheet s;
  s.items = pg.Items();
  EXPECT_EQ(kv_test::Unranged_Fields(s), "");
  const std::pair<int, const ValueRange*> fields[] = {{PURLIN_PAGE_ID_FIRST + 1, &kRangeSection},
                                                      {PURLIN_PAGE_ID_FIRST + 2, &kRangeSection},
                                                      {UNIT_WEIGHT, &kRangeUnitWeight},
                                                      {UNIT_WEIGHT + 1, &kRangeLineLoad}};
  for (const auto& [id, range] : fields) {
    kv_test::Expect_Ranged_Field(s, id, *range);
    for (const std::string& text : kv_test::Beyond(*range)) {
      kv_test::Expect_Refused(s, id, text, *range);
      const Purlin before = pg.P();
      EXPECT_EQ(pg.Edit(id, text), 1);  // reaching the page unchecked, it keeps the input
      EXPECT_EQ(pg.P().height_cm, before.height_cm);
      EXPECT_EQ(pg.P().width_cm, before.width_cm);
      EXPECT_EQ(pg.P().unit_weight, before.unit_weight);
      EXPECT_EQ(pg.P().extra_load, before.extra_load);
    }
  }
}

TEST(PurlinDialogs, SpanOrAreaBeyondItsRangeIsRefusedAndTheOthersTaken) {
  HeadlessHost host;
  // A span of 60 m is refused (the dialog stays, the old value kept); then 5.5 m is taken.
  host.sheet_script.push_back(Event(2, {{10, "60"}}));
  host.sheet_script.push_back(Event(2, {{10, "5,5"}}));
  std::array<double, N_PURLIN_SPANS> spans{};
  spans.fill(4.0);
  EXPECT_TRUE(Edit_Span_Lengths(3, spans, host));
  EXPECT_DOUBLE_EQ(spans[0], 5.5);
  ASSERT_EQ(host.refused_edits.size(), 1u);
  EXPECT_NE(host.refused_edits[0].find("0 bis 50 m"), std::string::npos) << host.refused_edits[0];

  HeadlessHost areas_host;
  areas_host.sheet_script.push_back(Event(2, {{10, "20000"}}));
  areas_host.sheet_script.push_back(Event(2, {{10, "750"}}));
  std::array<double, N_PURLIN_SUPPORTS> areas{};
  areas.fill(500);
  EXPECT_TRUE(Edit_Bearing_Areas(2, areas, 0, areas_host));
  EXPECT_DOUBLE_EQ(areas[0], 750);
  ASSERT_EQ(areas_host.refused_edits.size(), 1u);
  EXPECT_NE(areas_host.refused_edits[0].find("0 bis 10000"), std::string::npos) << areas_host.refused_edits[0];
}

}  // namespace
}  // namespace kv
