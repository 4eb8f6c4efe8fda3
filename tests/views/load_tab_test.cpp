// The load tab: the tree follows the switches, each page's edit changes the
// roof as the page says, the derived values shown follow the load rules,
// and the roof-load library dialog saves and loads layer groups.
#include "model/input_clamps.h"
#include "calculation/derived_inputs.h"
#include "views/load_tab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/headless_host.h"
#include "model/roof_load_library.h"
#include "../loads/wind_test_support.h"
#include "../test_support.h"
#include "views/load_library.h"
#include "views/section_sketch.h"
#include "views/sheet_items.h"
#include "range_expectations.h"

namespace kv {
namespace {

struct Tab {
  RoofSystem roof;
  NadStore nad;
  LoadTabView view;
  DerivedInputs derived;  // the record of the inputs, as the main menu keeps it
  HeadlessHost host;
  kv_test::TempDir dram;
  explicit Tab(RoofType roof_type = ROOF_COLLAR) {
    // The shipped national-annex data, so the wind pages find their tables.
    Nad_Configure(nad, std::string(KV_SOURCE_DIR) + "/data", dram.path, dram.path, Logger{});
    EXPECT_TRUE(Nad_Set(nad, host, std::string(NAD_GERMANY_NAME)));
    Set_System_Defaults(roof);
    roof.roof_type = roof_type;
    Validate_System(roof);
  }
  // As the main menu draws the tab: the inputs as shown, the standard's tables.
  void Show() {
    Nad_Make_Ready(nad);
    derived = Derive_Inputs(roof, ActionTable{}, CheckSettings{}, nad);
    roof = Shown_Inputs(roof, ActionTable{}, derived).roof;
  }
  Sheet Current() {
    Show();
    WindTableChoice wind;
    static_cast<void>(Wind_Table_Block(nad, roof.design_standard, wind));
    Prepare_Load_Tab(wind, derived, view);
    Sheet s;
    Add_Load_Tab_Items(roof, derived, view, s.items);
    return s;
  }
  std::vector<std::string> Tree() {
    std::vector<std::string> out;
    for (const SheetItem& it : Current().items)
      if (it.kind == ItemKind::TreeLeaf || it.kind == ItemKind::TreeGroup) out.push_back(it.text);
    return out;
  }
  LoadTabResult Edit(int id, const std::string& value) {
    Sheet s = Current();
    SheetItem* it = Find_Item(s, id);
    EXPECT_NE(it, nullptr) << id;
    if (!it) return LoadTabResult::NotMine;
    it->value = value;
    LoadTabContext ctx{roof, view, Library_File(dram.path)};
    const LoadTabResult r = Handle_Load_Tab_Event(ctx, host, s, id);
    Show();  // the main menu takes the edit and redraws the page
    return r;
  }
  void Open(int node) {
    Sheet s = Current();
    LoadTabContext ctx{roof, view, Library_File(dram.path)};
    ASSERT_EQ(Handle_Load_Tab_Event(ctx, host, s, LOAD_TREE + node), LoadTabResult::Done);
  }
};

TEST(LoadTab, TreeFollowsTheSwitchesAndTheRoofType) {
  struct Case {
    const char* what;
    RoofType roof_type;
    int drift_type;
    int linings;  // the overview's choice
    std::vector<std::string> tree;
  };
  const Case cases[] = {
      {"collar roof, free-standing, two linings", ROOF_COLLAR, 0, 2,
       {"ständige Lasten", "Eigengewicht", "Außenhaut", "Innenausbau(1)", "Innenausbau(2)", "Nutzlasten",
        "Mannlasten", "auf Kehlbalken", "Windlasten", "Wind von links", "Wind von rechts", "Wind auf Giebel",
        "Schneelasten", "Schnee voll", "Verwehung links", "Verwehung rechts"}},
      {"gable roof, row house, no lining", ROOF_GABLE, 2, 0,
       {"ständige Lasten", "Eigengewicht", "Außenhaut", "Nutzlasten", "Mannlasten", "Windlasten",
        "Wind von links", "Wind von rechts", "Wind auf Giebel", "Schneelasten", "Schnee voll",
        "Schneeverwehung"}},
      {"mono-pitch roof, three linings", ROOF_MONO_PITCH, 0, 3,
       {"ständige Lasten", "Eigengewicht", "Außenhaut", "Innenausbau(1)", "Innenausbau(2)", "Innenausbau(3)",
        "Nutzlasten", "Mannlasten", "Windlasten", "Wind von links", "Wind von rechts", "Wind auf Giebel",
        "Schneelasten", "Schnee voll"}},
  };
  for (const Case& c : cases) {
    Tab t(c.roof_type);
    t.roof.switches[SW_DRIFT_TYPE] = c.drift_type;
    t.Edit(DL_LININGS, std::to_string(c.linings));
    EXPECT_EQ(t.Tree(), c.tree) << c.what;
    for (int i = 0; i < N_LININGS; ++i)
      EXPECT_EQ(t.roof.switches[static_cast<std::size_t>(SW_LINING_1 + i)], c.linings > i ? 1 : 0) << c.what << i;
  }
  // A mono-pitch roof shows no one-sided drift, but keeps the switches as
  // typed: made a gable roof, it has its drift cases again.
  Tab mono(ROOF_MONO_PITCH);
  mono.Current();
  EXPECT_EQ(mono.roof.switches[SW_DRIFT_LEFT], 1);
  EXPECT_EQ(mono.roof.switches[SW_DRIFT_RIGHT], 1);
  mono.roof.roof_type = ROOF_GABLE;
  const std::vector<std::string> gable = mono.Tree();
  EXPECT_EQ(std::count(gable.begin(), gable.end(), "Verwehung links"), 1);
  EXPECT_EQ(std::count(gable.begin(), gable.end(), "Verwehung rechts"), 1);
}

TEST(LoadTab, NodesOutsideTheTreeAndTheDeadWeightSwitch) {
  Tab t;
  t.view.node = 22;
  t.Current();
  EXPECT_EQ(t.view.node, NODE_DEAD) << "outside 1..21 falls back to 1";
  t.view.node = 20;
  t.Current();
  EXPECT_EQ(t.view.node, 20) << "19..21 are kept";
  t.view.node = NODE_DEAD;
  t.Edit(DL_DEAD_WEIGHT, "0");
  EXPECT_EQ(t.roof.switches[SW_DEAD_WEIGHT], 1) << "the self weight stays a load case: the page shows it on again";
  // A hidden node keeps its page until another is chosen.
  t.Open(NODE_LINING_2);
  t.roof.switches[SW_LINING_2] = 0;
  const std::vector<std::string> tree = t.Tree();
  EXPECT_EQ(std::count(tree.begin(), tree.end(), "Innenausbau(2)"), 0);
  EXPECT_EQ(t.view.node, NODE_LINING_2);
  bool editor = false;
  for (const SheetItem& it : t.Current().items) editor |= it.id == DL_LAYER;
  EXPECT_TRUE(editor);
}

TEST(LoadTab, LayerEditsGiveTheSumAndTheLineLoad) {
  Tab t;
  t.Open(NODE_SKIN);
  // Layer fields are numbered 3 x row + column, with column 0 for the switch, 1 for the text and 2
  // for the load. Row 3 is thus at offsets 9, 10 and 11.
  t.Edit(DL_LAYER + 3 * 3 + 0, "1");
  t.Edit(DL_LAYER + 3 * 3 + 1, "Solarmodule");
  t.Edit(DL_LAYER + 3 * 3 + 2, "0,25");
  t.Edit(DL_LAYER + 3 * 1 + 0, "0");  // the vapour barrier (0.02) no longer counts
  // Brings the sum and the line load up to date after the last edit.
  t.Current();
  const LayerGroup& g = t.roof.dead_loads.skin;
  EXPECT_EQ(g.layers[3].text, "Solarmodule");
  // 0.55 + 0.06 + 0.25 = 0.86 kN/m²; q = 0.86 x 0.70 m = 0.602 kN/m.
  EXPECT_NEAR(g.load_sum, 0.86, 1e-12);
  EXPECT_NEAR(g.line_load, 0.602, 1e-12);
  bool shown = false;
  for (const SheetItem& it : t.Current().items) shown |= it.text == "=  0.602  kN/m";
  EXPECT_TRUE(shown);
  // A text longer than 59 characters is cut.
  t.Edit(DL_LAYER + 1, std::string(70, 'x'));
  EXPECT_EQ(t.roof.dead_loads.skin.layers[0].text, std::string(59, 'x'));
}

TEST(LoadTab, LiningSketchTogglesTheSectionClicked) {
  Tab t(ROOF_GABLE);
  t.Edit(DL_LININGS, "3");
  t.Open(NODE_LINING_2);
  // A reference into the roof, so it shows each toggle without being fetched again.
  const Field& first = t.roof.members[0].segments[0].fields[0];
  const int before = first.lining[1];
  // A click on the sketch arrives as a number in the item's value. SECTION_FIELD_HIT itself is the
  // first field of member 0, and higher numbers are further fields.
  t.Edit(DL_SKETCH, std::to_string(SECTION_FIELD_HIT));
  EXPECT_EQ(first.lining[1], 1 - before);
  EXPECT_EQ(t.roof.members[0].segments[0].fields[0].lining[0], 1) << "other linings untouched";
  // The right overhang belongs to member 1, the left one to member 0.
  const int overhang = t.roof.members[1].lining_on_overhang[1];
  t.Edit(DL_SKETCH, std::to_string(SECTION_RIGHT_OVERHANG));
  EXPECT_EQ(t.roof.members[1].lining_on_overhang[1], 1 - overhang);
  // Sections that do not exist change nothing.
  const RoofSystem kept = t.roof;
  for (int hit : {0, 3, SECTION_FIELD_HIT + 9, SECTION_FIELD_HIT + 2 * N_SEGMENTS * N_FIELDS})
    EXPECT_FALSE(Toggle_Section_Flag(t.roof, SECTION_LINING + 1, hit)) << hit;
  // Hits run through the fields member by member, so two members' worth of fields further on is
  // the first field of the collar beam, which a gable roof does not have.
  EXPECT_FALSE(Toggle_Section_Flag(t.roof, SECTION_MAN_LOAD, SECTION_FIELD_HIT + 2 * N_SEGMENTS * N_FIELDS))
      << "no collar beam here";
  EXPECT_EQ(t.roof.members[0].segments[0].fields[0].lining, kept.members[0].segments[0].fields[0].lining);
  t.roof.eaves_left = EAVES_HELD;  // no left overhang
  // The held eaves take effect on the overhang through the validation, so it must run before the
  // hit is tried.
  Validate_System(t.roof);
  EXPECT_FALSE(Toggle_Section_Flag(t.roof, SECTION_LINING, SECTION_LEFT_OVERHANG));
}

TEST(LoadTab, ManLoadAndCollarLiveLoadFollowTheirRules) {
  Tab t;
  t.Open(NODE_MAN);
  // The standard is switched off first so that a value of one's own can be entered; switching it
  // on again replaces the 1.5.
  t.Edit(LL_MAN_STANDARD, "0");
  t.Edit(LL_MAN_LOAD, "1,5");
  EXPECT_DOUBLE_EQ(t.roof.live_loads.man_load, 1.5);
  t.Edit(LL_MAN_STANDARD, "1");
  EXPECT_DOUBLE_EQ(t.roof.live_loads.man_load, 1.0) << "the standard value";
  const bool flag = t.roof.members[0].man_load_on_overhang;
  t.Edit(LL_MAN_SKETCH, std::to_string(SECTION_LEFT_OVERHANG));
  EXPECT_EQ(t.roof.members[0].man_load_on_overhang, !flag);

  t.Open(NODE_COLLAR);
  t.Edit(LL_CATEGORY, "1");
  EXPECT_DOUBLE_EQ(t.roof.live_loads.collar_live_load, 2.0) << "Aufenthaltsraum";
  // Free lengths that leave less than 0.2 m loaded are scaled down together.
  const double L = t.roof.members[MEMBER_COLLAR_BEAM].length;
  // Guards the numbers below: 1.0 + 5.0 = 6.0 must exceed the length less 0.2 m, or nothing would
  // be scaled.
  ASSERT_LT(L, 6.0);
  t.Edit(LL_FREE_START, "1.0");
  EXPECT_DOUBLE_EQ(t.roof.live_loads.collar_free_start, 1.0) << "1.0 + 0.0 leaves enough loaded";
  t.Edit(LL_FREE_END, "5.0");
  // Both lengths take the same factor, so their ratio of 1 to 5 stays and exactly 0.2 m remains
  // loaded. With a length of 4.1 m the factor would be 3.9 / 6 = 0.65, giving 0.65 and 3.25 m.
  EXPECT_NEAR(t.roof.live_loads.collar_free_start, 1.0 * (L - 0.2) / 6.0, 1e-9);
  EXPECT_NEAR(t.roof.live_loads.collar_free_end, 5.0 * (L - 0.2) / 6.0, 1e-9);
  // q = 2.0 kN/m² x 0.70 m = 1.400 kN/m, loaded length 0.200 m.
  std::vector<std::string> values;
  for (const SheetItem& it : t.Current().items)
    if (it.kind == ItemKind::ReadOnlyValue) values.push_back(it.value);
  // The order is that of the page: first the loaded length, then the line load.
  EXPECT_EQ(values, (std::vector<std::string>{"0.200", "1.400"}));
}

TEST(LoadTab, SnowAndWindSwitchesAndTheirButtons) {
  Tab t(ROOF_GABLE);
  t.Open(NODE_SNOW);
  t.Edit(SL_MODEL, "3");
  EXPECT_EQ(t.roof.switches[SW_DRIFT_TYPE], 3);
  // The automatic value is switched off before a value is typed in; the wind pressure further down
  // follows the same order.
  t.Edit(SL_SK_AUTO, "0");
  t.Edit(SL_SK, "0");
  EXPECT_DOUBLE_EQ(t.roof.snow.sk, 0.01) << "a manual s_k is raised to 0.01";
  t.Edit(SL_SHAPE_LEFT, "0");
  bool fixed_mu = false;
  for (const SheetItem& it : t.Current().items) fixed_mu |= it.text == "μ1 = 0.80";
  EXPECT_TRUE(fixed_mu);
  // The handler does not start the tool but asks its caller to, through the result; the button
  // needs no value.
  EXPECT_EQ(t.Edit(SL_TOOL, ""), LoadTabResult::StartWindSnowTool);
  t.Edit(SL_INFO, "");
  // One message in all, so none of the edits before it raised one.
  ASSERT_EQ(t.host.messages.size(), 1u);
  EXPECT_EQ(t.host.messages[0].lines.back(), "Lösen Sie hierzu zunächst den Automatikschalter!");

  t.Open(NODE_WIND);
  t.Edit(WL_GABLE, "0");
  EXPECT_EQ(t.roof.switches[SW_WIND_GABLE], 0);
  t.Edit(WL_QH_AUTO, "0");
  t.Edit(WL_QH, "0.8");
  EXPECT_DOUBLE_EQ(t.roof.wind.qh, 0.8);
  EXPECT_EQ(t.Edit(WL_TOOL, ""), LoadTabResult::StartWindSnowTool);
  // A sub-case switch of "Wind von rechts" belongs to that direction only.
  t.Open(NODE_WIND_RIGHT);
  // Kept in a variable because the item pointers below lead into it.
  Sheet s = t.Current();
  int switches = 0;
  for (int k = 0; k < N_EAVES_SUBCASES; ++k) switches += Find_Item(s, WL_CASE + k) != nullptr;
  EXPECT_EQ(switches, N_EAVES_SUBCASES) << "eight sub-cases on a gable roof";
  const SheetItem* second = Find_Item(s, WL_CASE + 1);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(second->active) << "sub-case 2 exists at 42.5 degrees";
  // Index 1 is the second sub-case. Only the array of the right-hand direction may change.
  t.Edit(WL_CASE + 1, "0");
  EXPECT_EQ(t.roof.wind.right_case_on[1], 0);
  EXPECT_EQ(t.roof.wind.left_case_on[1], 1);
}

// The three gable sub-cases always exist (the generator creates each one
// that is switched on), whatever existence flags an older file stored; the
// direction pages give the pitches in whole degrees.
TEST(LoadTab, WindDirectionPagesShowPitchesInDegreesAndEveryGableSubCase) {
  Tab t(ROOF_GABLE);
  t.roof.pitch_left = 37.6;
  t.roof.pitch_right = 40.2;
  Validate_System(t.roof);
  t.roof.wind.gable_case_exists = {1, 0, 0};  // as read from an older file
  t.Open(NODE_WIND_GABLE);
  Sheet s = t.Current();
  for (int k = 0; k < N_GABLE_SUBCASES; ++k) {
    const SheetItem* sw = Find_Item(s, WL_CASE + k);
    ASSERT_NE(sw, nullptr) << k;
    EXPECT_TRUE(sw->active) << "sub-case " << k + 1 << " exists";
  }
  const auto shows = [](const Sheet& sheet, const std::string& text) {
    return std::any_of(sheet.items.begin(), sheet.items.end(),
                       [&](const SheetItem& it) { return it.text == text; });
  };
  // 37.6 and 40.2 degrees rounded to whole degrees: 38 and 40.
  EXPECT_TRUE(shows(s, "Dachneigung links 38°, rechts 40°"));
  t.Open(NODE_WIND_LEFT);
  EXPECT_TRUE(shows(t.Current(), "Dachneigung links 38°, rechts 40°"));
  Tab mono(ROOF_MONO_PITCH);
  mono.roof.pitch_left = 12.4;
  Validate_System(mono.roof);
  mono.Open(NODE_WIND_GABLE);
  EXPECT_TRUE(shows(mono.Current(), "Dachneigung 12°"));
}

// The page of the drift case shows the factors of the derived record, at
// the pitch the roof is calculated with: a gable roof typed with 1° on the
// left is calculated with 3°. By hand (EN 1991-1-3, Table 5.2): mean pitch
// (3° + 20°) / 2 = 11.5°, mu_1 = 0.8, mu_2 = 0.8 + 0.8 x 11.5 / 30 = 1.107;
// the typed pitch would give 10.5° and 1.080.
TEST(LoadTab, DriftPageShowsTheFactorsOfTheRoofAsCalculated) {
  Tab t(ROOF_GABLE);
  t.roof.pitch_left = 1;
  t.roof.pitch_right = 20;
  t.roof.switches[SW_DRIFT_TYPE] = 2;
  t.roof.switches[SW_DRIFT] = 1;
  t.Open(NODE_DRIFT);
  const Sheet s = t.Current();
  ASSERT_DOUBLE_EQ(t.derived.roof.pitch_left, 3.0);
  const SnowDriftValues& d = t.derived.snow_values.drift;
  ASSERT_LT(0.8 + 0.8 * 11.5 / 30, d.limit) << "mu_2 is not held by the roof's height here";
  const auto shows = [&s](const std::string& text) {
    return std::any_of(s.items.begin(), s.items.end(), [&](const SheetItem& it) { return it.text == text; });
  };
  EXPECT_TRUE(shows("μ1 = 0.80   μ2 = 1.11   (mittlere Dachneigung 12°)"));
  char h[32];
  std::snprintf(h, sizeof h, "h = %.2f m", d.h);
  EXPECT_TRUE(shows(h)) << h;
}

// The pages show the line loads with the rafter spacing the roof is
// calculated with (at least 0.25 m), not the one typed (0.1 m): the wind
// direction page c_pe q(h) e, read in the pressure set of the windward zones
// F and H (c_pe about +0.7 and +0.6 at 42.5°); the collar-beam page p e;
// the outer-skin page the spacing of its line load.
TEST(LoadTab, PagesTakeTheRafterSpacingAsCalculated) {
  Tab t(ROOF_COLLAR);
  t.roof.rafter_spacing = 0.1;
  t.Open(NODE_WIND_LEFT);
  Sheet s = t.Current();
  ASSERT_DOUBLE_EQ(t.derived.roof.rafter_spacing, 0.25);
  const double qh = t.derived.roof.wind.qh;
  int rows = 0;
  for (std::size_t i = 0; i + 2 < s.items.size(); ++i) {
    if (s.items[i].text != "F" && s.items[i].text != "H") continue;
    const std::string& pressure = s.items[i + 2].text;  // "cpe (2) / q [kN/m]"
    double c = 0, q = 0;
    ASSERT_EQ(std::sscanf(pressure.c_str(), "%lf / %lf", &c, &q), 2) << pressure;
    ASSERT_GT(c, 0.3) << s.items[i].text;
    EXPECT_NEAR(q, c * qh * 0.25, 0.006) << s.items[i].text;
    ++rows;
  }
  EXPECT_EQ(rows, 2);

  t.roof.switches[SW_COLLAR_LIVE_LOAD] = 1;
  t.roof.live_loads.collar_category = COLLAR_LIVING;  // p = 2.0 kN/m²
  t.Open(NODE_COLLAR);
  s = t.Current();
  const auto line = std::find_if(s.items.begin(), s.items.end(),
                                 [](const SheetItem& it) { return it.text == "Streckenlast p * e ="; });
  ASSERT_NE(line, s.items.end());
  EXPECT_EQ(line->value, "0.500");

  t.Open(NODE_SKIN);
  s = t.Current();
  char factors[64];
  std::snprintf(factors, sizeof factors, "= %.3f kN/m² * 0.250 m", t.roof.dead_loads.skin.load_sum);
  EXPECT_TRUE(std::any_of(s.items.begin(), s.items.end(), [&](const SheetItem& it) { return it.text == factors; }))
      << factors;
}

TEST(LoadTab, EveryNodeDrawsItsPage) {
  for (RoofType type : {ROOF_MONO_PITCH, ROOF_GABLE, ROOF_COLLAR}) {
    Tab t(type);
    for (int node = 1; node <= N_LOAD_NODES; ++node) {
      t.view.node = node;
      const Sheet s = t.Current();
      int page_items = 0;
      for (const SheetItem& it : s.items) page_items += it.area == 102;
      EXPECT_GT(page_items, 2) << Enum_Int(type) << " node " << node;
    }
  }
}

// The value item `id` of the current page shows ("" when it is missing).
std::string Shown(Tab& t, int id) {
  Sheet s = t.Current();
  const SheetItem* it = Find_Item(s, id);
  return it ? it->value : std::string();
}

TEST(LoadTab, BuildingModelIsAPictureStripBoundToTheDriftType) {
  struct Case {
    RoofType roof_type;
    std::vector<std::string> pictures;
  };
  const Case cases[] = {
      {ROOF_MONO_PITCH, {"building_mono_0", "building_mono_1"}},
      {ROOF_GABLE, {"building_gable_0", "building_gable_1", "building_gable_2", "building_gable_3"}},
  };
  for (const Case& c : cases) {
    Tab t(c.roof_type);
    t.Open(NODE_SNOW);
    Sheet s = t.Current();
    const SheetItem* strip = Find_Item(s, SL_MODEL);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->kind, ItemKind::PictureStrip);
    EXPECT_EQ(strip->choices, c.pictures);
    EXPECT_EQ(strip->value, "0");
    // A model beyond the roof's list is no choice of the page.
    std::string why;
    Sheet beyond = s;
    EXPECT_EQ(Apply_Edits(beyond, {{SL_MODEL, std::to_string(c.pictures.size())}}, why), EditVerdict::Malformed);
    // The last model: the drift case replaces the one-sided ones in the tree.
    const std::string last = std::to_string(c.pictures.size() - 1);
    ASSERT_EQ(Apply_Edits(s, {{SL_MODEL, last}}, why), EditVerdict::Applied) << why;
    t.Edit(SL_MODEL, last);
    EXPECT_EQ(t.roof.switches[SW_DRIFT_TYPE], static_cast<int>(c.pictures.size()) - 1);
    EXPECT_EQ(Shown(t, SL_MODEL), last);
    const auto tree = t.Tree();
    EXPECT_NE(std::find(tree.begin(), tree.end(), "Schneeverwehung"), tree.end());
    EXPECT_EQ(std::find(tree.begin(), tree.end(), "Verwehung links"), tree.end());
    bool named = false;
    for (const SheetItem& it : t.Current().items)
      named |= it.text == (c.roof_type == ROOF_GABLE ? "Reihenendhaus rechts" : "Reihenendhaus links");
    EXPECT_TRUE(named) << "the page names the chosen model";
  }
}

// Every number field of the load pages with the range its input is held to
// in the component file, and a plausible value the page takes as typed.
struct RangedLoadField {
  int node;
  int id;
  const ValueRange* range;
  double inside;
};
const RangedLoadField LOAD_FIELDS[] = {
    {NODE_UNIT_WEIGHT, DL_UNIT_WEIGHT, &kRangeUnitWeight, 4.2},
    {NODE_SKIN, DL_LAYER + 2, &kRangeSurfaceLoad, 0.55},
    {NODE_LINING_1, DL_LAYER + 3 * 3 + 2, &kRangeSurfaceLoad, 0.3},
    {NODE_MAN, LL_MAN_LOAD, &kRangePointLoad, 1.5},
    {NODE_COLLAR, LL_COLLAR_LOAD, &kRangeSurfaceLoad, 2.5},
    {NODE_COLLAR, LL_FREE_START, &kRangeLength, 0.5},
    {NODE_COLLAR, LL_FREE_END, &kRangeLength, 0.4},
    {NODE_WIND, WL_QB, &kRangeVelocityPressure, 0.39},
    {NODE_WIND, WL_ALTITUDE, &kRangeAltitude, 450},
    {NODE_WIND, WL_ALTITUDE_FACTOR, &kRangeWindFactor, 1.1},
    {NODE_WIND, WL_QB_EFF, &kRangeVelocityPressure, 0.45},
    {NODE_WIND, WL_H, &kRangeBuildingSize, 9.5},
    {NODE_WIND, WL_WIDTH, &kRangeBuildingSize, 11},
    {NODE_WIND, WL_LENGTH, &kRangeBuildingSize, 14},
    {NODE_WIND, WL_QH, &kRangeVelocityPressure, 0.65},
    {NODE_SNOW, SL_ALTITUDE, &kRangeAltitude, -20},
    {NODE_SNOW, SL_SK, &kRangeSnowLoad, 1.1},
};

// Every page with every field editable: automatic values and standard loads off.
void Open_Every_Field(Tab& t) {
  auto& sw = t.roof.switches;
  sw[SW_LINING_1] = sw[SW_MAN_LOAD] = sw[SW_COLLAR_LIVE_LOAD] = 1;
  t.roof.dead_loads.unit_weight_auto = 0;
  t.roof.live_loads.man_load_standard = 0;
  t.roof.live_loads.collar_category = COLLAR_USER;
  WindInput& w = t.roof.wind;
  w.qb_auto = w.altitude_factor_auto = w.qb_eff_auto = w.qh_auto = 0;
  t.roof.snow.sk_auto = 0;
}

TEST(LoadTab, EveryNumberFieldCarriesTheRangeOfItsInput) {
  Tab t;
  Open_Every_Field(t);
  for (int node = 1; node <= N_LOAD_NODES; ++node) {
    t.view.node = node;
    EXPECT_EQ(kv_test::Unranged_Fields(t.Current()), "") << "node " << node;
  }
  for (const RangedLoadField& f : LOAD_FIELDS) {
    t.view.node = f.node;
    Sheet s = t.Current();
    kv_test::Expect_Ranged_Field(s, f.id, *f.range);
  }
}

TEST(LoadTab, PlausibleValueIsTakenAndOneBeyondTheRangeRefusedKeepingTheInput) {
  for (const RangedLoadField& f : LOAD_FIELDS) {
    Tab t;
    Open_Every_Field(t);
    t.view.node = f.node;
    Sheet s = t.Current();
    const SheetItem* it = Find_Item(s, f.id);
    ASSERT_NE(it, nullptr) << f.id;
    ASSERT_TRUE(it->active) << f.id;
    const std::string shown = it->value, format = it->format;
    for (const std::string& text : kv_test::Beyond(*f.range)) {
      kv_test::Expect_Refused(s, f.id, text, *f.range);
      // A value that reaches the page unchecked keeps the input too.
      t.Edit(f.id, text);
      EXPECT_EQ(Shown(t, f.id), shown) << f.id << " " << text;
    }
    const std::string typed = Format_Number("%g", f.inside);
    std::string why;
    ASSERT_EQ(Apply_Edits(s, {{f.id, typed}}, why), EditVerdict::Applied) << f.id << " " << why;
    EXPECT_EQ(t.Edit(f.id, typed), LoadTabResult::Done);
    EXPECT_EQ(Shown(t, f.id), Format_Number(format.c_str(), f.inside)) << f.id;
  }
}

// One scripted answer to a dialog: the fields filled in, as pairs of item id and text, and the
// item that was pressed. Without edits it is a plain button press.
SheetEvent Event(int id, std::vector<std::pair<int, std::string>> edits = {}) {
  SheetEvent e;
  e.id = id;
  e.edits = std::move(edits);
  return e;
}

TEST(LoadLibraryDialog, SaveInOneGroupLoadInAnother) {
  kv_test::TempDir dram;
  const auto file = Library_File(dram.path);
  HeadlessHost host;
  DeadLoadInput source;
  source.skin.layers[3] = {1, "Gründach extensiv", 1.2};
  // Set by hand, as no load rule runs in this test; the saved group must bring it back.
  source.skin.load_sum = 1.83;
  // An empty name is refused with its message; then the name is given.
  host.sheet_script = {Event(LIB_SAVE, {{LIB_NAME, "  "}}), Event(LIB_SAVE, {{LIB_NAME, "Gründach"}})};
  // Saving returns false, since the group passed in is not changed; only loading returns true.
  EXPECT_FALSE(Library_Dialog(source.skin, file, host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].lines[0], "Bitte geben Sie einen lesbaren Namen");
  // Saving the same name again asks; "no" keeps the dialog open and cancel closes it.
  host.yes_no_script = {0};
  host.sheet_script = {Event(LIB_SAVE, {{LIB_NAME, "Gründach"}}), Event(LIB_CANCEL)};
  EXPECT_FALSE(Library_Dialog(source.skin, file, host));
  EXPECT_EQ(host.messages.back().lines,
            (std::vector<std::string>{"Das Lastschema", "Gründach", "existiert bereits!",
                                      "Soll das Lastschema überschrieben werden?"}));

  // Starts from its own defaults, so the values checked below can only have come from the library.
  LayerGroup target;  // another component's lining
  // The page is changed and entry 0 selected before the load button is pressed, as a user would do
  // it.
  host.sheet_script = {Event(LIB_PAGE_LOAD), Event(LIB_LIST, {{LIB_LIST, "0"}}), Event(LIB_LOAD)};
  EXPECT_TRUE(Library_Dialog(target, file, host));
  EXPECT_EQ(target.layers[3].text, "Gründach extensiv");
  EXPECT_DOUBLE_EQ(target.layers[3].value, 1.2);
  EXPECT_DOUBLE_EQ(target.load_sum, 1.83);

  // Deleting keeps the dialog open; the list is then empty.
  host.sheet_script = {Event(LIB_PAGE_LOAD), Event(LIB_LIST, {{LIB_LIST, "0"}}), Event(LIB_DELETE),
                       Event(LIB_CANCEL)};
  EXPECT_FALSE(Library_Dialog(target, file, host));
  EXPECT_EQ(kv_test::Read_Bytes(file), "");
}

// An entry with only two layer lines is not loaded:
// its missing layers would come in as defaults.
TEST(LoadLibraryDialog, AnEntryThatDidNotReadCompletelyIsMarkedAndNotLoaded) {
  kv_test::TempDir dram;
  const auto file = Library_File(dram.path);
  kv_test::Write_Bytes(file, "\r\n#ENTRY\r\n \xAE" "Zwei Lagen\xAF\r\n 1 \xAE" "Ziegel\xAF" "0.55\r\n 1 \xAE"
                             "Lattung\xAF" "0.03\r\n 0.58\r\n");
  HeadlessHost host;
  LayerGroup g;
  g.load_sum = 0.7;
  host.sheet_script = {Event(LIB_PAGE_LOAD), Event(LIB_LIST, {{LIB_LIST, "0"}}), Event(LIB_LOAD), Event(LIB_CANCEL)};
  EXPECT_FALSE(Library_Dialog(g, file, host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].lines,
            (std::vector<std::string>{"Das Lastschema", "Zwei Lagen",
                                      "ist in der Datei besch\u00E4digt und wird nicht geladen."}));
  EXPECT_DOUBLE_EQ(g.load_sum, 0.7) << "the group stays as it was";
}

TEST(LoadLibraryDialog, ALibraryThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  kv_test::TempDir dram;
  HeadlessHost host;
  LayerGroup g;
  // The directory "fehlt" is never created, so the file cannot be opened for writing.
  const auto file = dram.path / "fehlt" / "KV-TOLP.DAT";
  host.sheet_script = {Event(LIB_SAVE, {{LIB_NAME, "neu"}}), Event(LIB_CANCEL)};
  EXPECT_FALSE(Library_Dialog(g, file, host));
  EXPECT_EQ(host.sheets_run.size(), 2u) << "still open after the failed save";
  ASSERT_EQ(host.messages.size(), 1u) << "a missing library opens empty; only the save is reported";
  EXPECT_EQ(host.messages[0].lines[0], "Die Dachlastbibliothek");
}

}  // namespace
}  // namespace kv
