// Values the user typed stay as typed: a wrong entry that the limits of the
// calculation catch changes only the roof as calculated, so correcting it
// gives back exactly the roof there was; a save stores what was typed, and
// reading the file back gives the same calculation.
#include <gtest/gtest.h>

#include <cmath>

#include "../installed_data.h"
#include "../test_support.h"
#include "app/component.h"
#include "app/main_menu.h"
#include "app/program_state.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "menu_support.h"
#include "report/system_chapter.h"
#include "views/geometry_pages.h"
#include "views/system_tab.h"

using namespace kv;
using kv_test::Resize;

namespace {

// The collar-beam roof of the report: pitch 50°, overhang 0.65 m, collar
// beam 2.60 m below the ridge, spans 6 m.
void Steep_Collar_Roof(ProgramState& s) {
  kv_test::Use_Installed_Data(s);
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  s.roof.pitch_left = s.roof.pitch_right = 50;
  s.roof.span_left = s.roof.span_right = 6.0;
  s.roof.collar_depth = 2.60;
}

// The collar-beam roof above as component `id` in `dir`.
void Collar_Roof_In(ProgramState& s, const std::filesystem::path& dir, const char* id) {
  Steep_Collar_Roof(s);
  s.component_id = id;
  s.dirs.component = dir;
}

// The utilisation of every member and the support reactions' extremes.
std::vector<double> Figures(const Calculation& c) {
  std::vector<double> out;
  for (const auto& m : c.results.members) out.insert(out.end(), m.max_util.begin(), m.max_util.end());
  for (const FrameNode& n : c.work.nodes)
    for (const ReactionExtremes& r : n.reaction_extremes)
      for (const auto* pair : {&r.max_x, &r.max_z, &r.min_x, &r.min_z}) out.insert(out.end(), pair->begin(), pair->end());
  return out;
}

// The first line where two texts differ, for a failure message.
std::string First_Difference(const std::string& a, const std::string& b) {
  std::size_t i = 0, line = 1, start = 0;
  for (; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
    if (a[i] == '\n') { ++line; start = i + 1; }
  return "line " + std::to_string(line) + ": " + a.substr(start, a.find('\n', start) - start) + " | " +
         b.substr(start, b.find('\n', start) - start);
}

// Runs the main menu on the geometry page with these edits of field `id`
// (the left span unless said otherwise).
void Type_Spans(ProgramState& s, const std::vector<const char*>& spans, int id = GEO_SPAN_LEFT) {
  s.current_tab = 1;
  s.system_page = PAGE_GEOMETRY;
  HeadlessHost host;
  Register_Host_Callbacks(s, host);
  for (const char* v : spans) host.sheet_script.push_back({id, {{id, v}}});
  host.sheet_script.push_back(Resize());
  const MenuResult r = Run_Main_Menu(s, host);
  EXPECT_EQ(r.ended, 0);
  EXPECT_TRUE(host.refused_edits.empty());
}

}  // namespace

TEST(TypedInput, AWrongSpanCorrectedGivesBackTheRoofThereWas) {
  ProgramState s;
  Steep_Collar_Roof(s);
  ASSERT_TRUE(Calculate_Results(s)) << s.calc.failure;
  const std::vector<double> before = Figures(s.calc);

  Type_Spans(s, {"0"});
  // Typed 0 stays 0; the roof is calculated with the shortest span 0.30 m,
  // its overhang 0.30 - 0.15 = 0.15 m and its collar beam at most
  // tan(50°) x 0.15 - 0.10 = 0.0788 m below the ridge, which leaves no
  // room (rise 0.179 m < 0.20 m): the pitch is never raised to make room.
  EXPECT_EQ(s.roof.span_left, 0.0);
  EXPECT_EQ(s.roof.pitch_left, 50.0);
  EXPECT_EQ(s.roof.overhang_left, 0.65);
  EXPECT_EQ(s.roof.collar_depth, 2.60);
  EXPECT_DOUBLE_EQ(s.derived.roof.span_left, 0.3);
  EXPECT_DOUBLE_EQ(s.derived.roof.overhang_left, 0.15);
  EXPECT_EQ(s.derived.roof.pitch_left, 50.0);
  EXPECT_TRUE(s.calc.results_invalid);
  EXPECT_NE(s.calc.failure.find("Kein Platz"), std::string::npos) << s.calc.failure;

  Type_Spans(s, {"2,0", "6,00"});
  EXPECT_EQ(s.roof.span_left, 6.0);
  EXPECT_EQ(s.roof.collar_depth, 2.60) << "a span of 2 m limits only the roof as calculated";
  ASSERT_FALSE(s.calc.results_invalid) << s.calc.failure;
  const std::vector<double> after = Figures(s.calc);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-12 * (1 + std::fabs(before[i]))) << i;
}

TEST(TypedInput, TheGeometryPageShowsTheValueUsedAndTheLimit) {
  ProgramState s;
  Steep_Collar_Roof(s);
  s.roof.span_left = 2.0;
  Derive_Shown_Inputs(s);
  std::vector<SheetItem> items;
  Add_Geometry_Page(s.shown.roof, s.derived.clamps, items);
  // Rise of the left rafter: tan(50°) x (2.0 - 0.65) = 1.609 m; the collar
  // beam lies at most 0.10 m above the eaves support: 1.509 m.
  const double used = std::tan(50 * M_PI / 180) * (2.0 - 0.65) - 0.10;
  char expected[120];
  std::snprintf(expected, sizeof expected, "verwendet: %.2f m, Kehlbalken mindestens 0.10 m \u00FCber der Traufe", used);
  bool field = false, note = false;
  for (const SheetItem& it : items) {
    if (it.id == GEO_COLLAR_DEPTH) field = it.value.find("2.60") != std::string::npos;
    note |= it.text == expected;
  }
  EXPECT_TRUE(field) << "the field keeps the typed 2.60";
  EXPECT_TRUE(note) << expected;
  // The spans used as typed carry no note.
  for (const SheetItem& it : items) EXPECT_EQ(it.text.find("mindestens 0.30 m"), std::string::npos);
}

TEST(TypedInput, TheFileStoresWhatWasTypedAndReadsBackToTheSameCalculation) {
  kv_test::TempDir dir;
  ProgramState s;
  Collar_Roof_In(s, dir.path, "TYPED");
  s.roof.span_left = 2.0;  // the collar beam is limited to 1.51 m in the calculation
  HeadlessHost host;
  ASSERT_TRUE(Save_Component(s, host, 0));
  std::string first, second;
  ASSERT_EQ(Read_Text_File(Component_Path(s, ".INP"), first), FileStatus::Ok);
  ASSERT_TRUE(Save_Component(s, host, 0));
  ASSERT_EQ(Read_Text_File(Component_Path(s, ".INP"), second), FileStatus::Ok);
  EXPECT_EQ(first, second) << "a second save of the unchanged component writes the same bytes";
  ASSERT_TRUE(Calculate_Results(s)) << s.calc.failure;
  EXPECT_EQ(s.roof.collar_depth, 2.60) << "the save leaves the input as typed";

  ProgramState r;
  kv_test::Use_Installed_Data(r);
  Set_System_Defaults(r.roof);
  r.component_id = "TYPED";
  r.dirs.component = dir.path;
  ASSERT_TRUE(Load_Component(r, host));
  EXPECT_EQ(r.roof.span_left, 2.0);
  EXPECT_EQ(r.roof.collar_depth, 2.60);
  EXPECT_EQ(r.roof.pitch_left, 50.0);
  ASSERT_TRUE(Calculate_Results(r)) << r.calc.failure;
  EXPECT_EQ(Figures(r.calc), Figures(s.calc));
}

// The wind coefficient tables are read before the calculation; a table file
// that cannot be read fails the calculation of a roof with wind, naming the
// file, instead of calculating with no tables.
TEST(TypedInput, AnUnreadableWindTableFileFailsTheCalculationNamingIt) {
  kv_test::TempDir empty;
  ProgramState s;
  Set_System_Defaults(s.roof);
  s.roof.design_standard = STANDARD_DIN;
  Nad_Configure(s.nad, empty.path, empty.path, empty.path, Logger{});
  EXPECT_FALSE(Calculate_Results(s));
  EXPECT_NE(s.calc.failure.find("Windtabellen"), std::string::npos) << s.calc.failure;
  EXPECT_NE(s.calc.failure.find(empty.path.string()), std::string::npos) << s.calc.failure;
  for (int sw : {SW_WIND_LEFT, SW_WIND_RIGHT, SW_WIND_GABLE}) s.roof.switches[static_cast<std::size_t>(sw)] = 0;
  EXPECT_TRUE(Calculate_Results(s)) << "a roof without wind needs no wind table: " << s.calc.failure;
}

// The system chapter prints the values the roof was calculated with and,
// for every typed value limited, what was typed, what was used and why.
TEST(TypedInput, TheSystemChapterNamesEveryLimitedValue) {
  ProgramState s;
  kv_test::Use_Installed_Data(s);
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_GABLE;
  s.roof.rafter_spacing = 0.1;  // below the smallest spacing of 0.25 m
  ASSERT_TRUE(Calculate_Results(s)) << s.calc.failure;
  OliDocument doc;
  Write_System_Chapter(doc, s.calc.roof, s.calc.work, PrintOptions{}, "Deutschland", s.calc.clamps);
  EXPECT_NE(doc.out.find("Begrenzte Eingabewerte"), std::string::npos);
  EXPECT_NE(doc.out.find("Sparrenabstand: eingegeben 0.10 m, gerechnet mit 0.25 m"), std::string::npos);
  EXPECT_NE(doc.out.find("0.250 m"), std::string::npos) << "the values row shows the spacing used";
  OliDocument plain;
  s.roof.rafter_spacing = 0.7;
  ASSERT_TRUE(Calculate_Results(s));
  Write_System_Chapter(plain, s.calc.roof, s.calc.work, PrintOptions{}, "Deutschland", s.calc.clamps);
  EXPECT_EQ(plain.out.find("Begrenzte Eingabewerte"), std::string::npos);
}

// Values the calculation only limits or takes from elsewhere stay as typed
// through wrong entries corrected on the pages and a save: the whole file
// before and after is the same, byte for byte. The roof carries typed values
// the calculation limits: unloaded collar-beam lengths that a span of 1.2 m
// scales down, a partial factor 0.5 (used as 1.0), a manual snow load and
// unit weight of 0 (used as 0.01), a wind height of 0.5 m (used as 1 m) and
// an intermediate support.
TEST(TypedInput, WrongEntriesCorrectedLeaveTheWholeFileAsItWas) {
  kv_test::TempDir dir;
  ProgramState s;
  Collar_Roof_In(s, dir.path, "WHOLE");
  s.roof.live_loads.collar_free_start = s.roof.live_loads.collar_free_end = 1.0;
  s.checks.gamma_m_standard = false;
  s.checks.gamma_m = 0.5;
  s.roof.snow.sk_auto = 0;
  s.roof.snow.sk = 0;
  s.roof.dead_loads.unit_weight_auto = 0;
  s.roof.dead_loads.unit_weight = 0;
  s.roof.wind.h = 0.5;
  Segment& seg = s.roof.members[MEMBER_LEFT_RAFTER].segments[0];
  seg.field_count = 2;
  seg.fields[0].length = seg.fields[1].length = 1.0;  // the support at the middle of the segment
  seg.fields[1].support_flags = SUPPORT_VERTICAL;
  HeadlessHost host;
  ASSERT_TRUE(Save_Component(s, host, 0));
  std::string before, after;
  ASSERT_EQ(Read_Text_File(Component_Path(s, ".INP"), before), FileStatus::Ok);
  ASSERT_NE(before.find(" 1.000000 1.000000"), std::string::npos) << "the unloaded lengths as typed";

  Type_Spans(s, {"1,2", "6"});
  Type_Spans(s, {"0,1", "0,7"}, GEO_SPACING);
  Type_Spans(s, {"9", "2,6"}, GEO_COLLAR_DEPTH);
  EXPECT_EQ(s.roof.live_loads.collar_free_start, 1.0);
  EXPECT_EQ(s.checks.gamma_m, 0.5);
  EXPECT_EQ(s.roof.snow.sk, 0.0);
  EXPECT_EQ(s.roof.wind.h, 0.5);
  ASSERT_TRUE(Save_Component(s, host, 0));
  ASSERT_EQ(Read_Text_File(Component_Path(s, ".INP"), after), FileStatus::Ok);
  EXPECT_EQ(after, before) << First_Difference(before, after);
}
