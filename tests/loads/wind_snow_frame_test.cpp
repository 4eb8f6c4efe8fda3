// The wind and snow generators on the frame: their load cases in creation
// order, their loads on the elements, and support reactions that balance
// totals computed by hand from the zone coefficients and the snow load.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/input_clamps.h"
#include "../analysis/analysis_fixture.h"
#include "app/program_state.h"
#include "loads/load_pictures.h"
#include "loads/snow_load_cases.h"
#include "loads/wind_load_cases.h"
#include "wind_test_support.h"

using namespace kv;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The default roof (mono-pitch, 42.5°, 4.9 m with 0.65 m overhangs at both
// ends) with the installed national-annex data, framed and loaded by the
// wind and snow generators.
struct LoadedRoof {
  kv_test::ShippedStore shipped;
  ProgramState s;
  int wind_ok = 0;
  explicit LoadedRoof(RoofType roof_type = ROOF_MONO_PITCH, int standard = STANDARD_EUROCODE,
                      const std::filesystem::path& data = std::string(KV_SOURCE_DIR) + "/data")
      : shipped(data) {
    Set_System_Defaults(s.roof);
    s.roof.roof_type = roof_type;
    s.roof.design_standard = standard;
    Validate_System(s.roof);
    Nad_Configure(s.nad, data, shipped.dram.path, shipped.dram.path, Logger{});
    EXPECT_EQ(Prepare_Nodes_And_Elements(s.roof, s.calc.work, s.log), 1);
    Update_Load_Inputs(s.roof);
    Nad_Make_Ready(s.nad);
    static_cast<void>(Wind_Table_Block(s.nad, standard, s.wind));
    wind_ok = Create_Wind_Load_Pictures(s.roof, s.wind.block, s.log, s.calc.work);
    EXPECT_TRUE(Create_Snow_Load_Pictures(s.roof, s.calc.work));
  }
  int Case(const std::string& name) const {
    for (const LoadCase& c : s.calc.work.load_cases)
      if (c.name == name) return c.number - 1;
    return -1;
  }
};

}  // namespace

TEST(WindSnowFrame, DefaultRoofHasItsWindAndSnowLoadCasesInOrder) {
  LoadedRoof r;
  ASSERT_EQ(r.wind_ok, 1);
  const std::vector<std::string> expected = {
      "Wind von links (1)", "Wind von links (2)", "Wind von rechts (2)", "Wind von rechts (3)",
      "Wind von rechts (4)", "Wind auf Giebel (1)", "Wind auf Giebel (2)", "Wind auf Giebel (3)",
      "Schnee voll"};
  ASSERT_EQ(r.s.calc.work.load_cases.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const LoadCase& c = r.s.calc.work.load_cases[i];
    EXPECT_EQ(c.name, expected[i]);
    EXPECT_EQ(c.number, static_cast<int>(i) + 1);
    EXPECT_EQ(c.action, i + 1 < expected.size() ? ACTION_W : ACTION_S);
  }
  EXPECT_EQ(r.s.calc.work.load_cases[0].description, "Mittelbereich (Druck)");
  EXPECT_EQ(r.s.calc.work.load_case_count[ACTION_W], 8);
  EXPECT_EQ(r.s.calc.work.load_case_count[ACTION_S], 1);
  EXPECT_DOUBLE_EQ(r.s.roof.snow.sk, 0.65);  // the generator brought s_k up to date
  EXPECT_NEAR(r.s.roof.wind.qh, 1.7 * 0.39 * std::pow(1.025, 0.37), 1e-12);
}

// Vertical reactions of a load case add up to minus its vertical load. Per
// horizontal metre: snow e mu_1 s_k; a perpendicular wind line load q on a
// stretch of horizontal length b contributes q b vertically (q b / cos over
// the true length, times cos).
TEST(WindSnowFrame, ReactionsBalanceTheHandComputedLoads) {
  LoadedRoof r;
  ASSERT_EQ(kv_test::Solve(r.s), 1);
  const double mu1 = 0.8 * (60 - 42.5) / 30;
  const double snow = 0.7 * mu1 * 0.65 * 4.9 + 0.7 * 0.4 * std::pow(mu1 * 0.65, 2) / 3.0;
  const double k = 1.7 * 0.39 * std::pow(1.025, 0.37) * 0.7;   // q(h) x e
  const double G1 = -0.5 + 12.5 / 15 * 0.5, H1 = -0.2 + 12.5 / 15 * 0.2;  // EN 7.3a, 42.5°
  const double wind = k * (G1 * 1.2 + H1 * (4.9 - 1.2) - 0.8 * 0.65);    // with -D under the low overhang
  const struct { const char* name; double vertical; } cases[] = {
      {"Schnee voll", snow}, {"Wind von links (2)", wind}};
  for (const auto& c : cases) {
    const int lc = r.Case(c.name);
    ASSERT_GE(lc, 0) << c.name;
    const kv_test::Resultant react = kv_test::Reactions(r.s.calc.work, lc);
    EXPECT_NEAR(react.Fz, -c.vertical, 1e-9) << c.name;
  }
  // Wind from the left presses the left (rising) rafter towards +x: Rx = -q b tan(alpha).
  const kv_test::Resultant react = kv_test::Reactions(r.s.calc.work, r.Case("Wind von links (2)"));
  EXPECT_NEAR(react.Fx, -wind * std::tan(42.5 * kPi / 180), 1e-9);
  // And every wind and snow case balances its element loads.
  for (int lc = 0; lc < static_cast<int>(r.s.calc.work.load_cases.size()); ++lc) {
    const kv_test::Resultant load = kv_test::Applied_Loads(r.s.calc.work, lc);
    const kv_test::Resultant rr = kv_test::Reactions(r.s.calc.work, lc);
    ASSERT_GT(load.scale, 0.0) << lc;
    EXPECT_NEAR(load.Fx + rr.Fx, 0.0, 1e-9 * load.scale) << lc;
    EXPECT_NEAR(load.Fz + rr.Fz, 0.0, 1e-9 * load.scale) << lc;
    EXPECT_NEAR(load.My + rr.My, 0.0, 1e-8 * load.scale) << lc;
  }
}

// Without its coefficient tables the wind cannot be determined: the
// generator creates no wind load case and says which tables are missing,
// even when the step trace is off.
TEST(WindSnowFrame, MissingTablesStopTheWindLoadsWithTheirNames) {
  kv_test::TempDir empty;
  std::ostringstream err;
  ProgramState s;
  Set_System_Defaults(s.roof);
  Validate_System(s.roof);
  s.log.out = &err;
  Nad_Configure(s.nad, empty.path, empty.path, empty.path, Logger{});
  ASSERT_EQ(Prepare_Nodes_And_Elements(s.roof, s.calc.work, s.log), 1);
  Nad_Make_Ready(s.nad);
  ASSERT_TRUE(Wind_Table_Block(s.nad, s.roof.design_standard, s.wind));
  EXPECT_EQ(Create_Wind_Load_Pictures(s.roof, s.wind.block, s.log, s.calc.work), 0);
  EXPECT_TRUE(s.calc.work.load_cases.empty());
  EXPECT_EQ(err.str(),
            "FEHLER: Windlasten (Tab=0) sind nicht ermittelbar\n"
            "FEHLER: Windlasten (Tab=1) sind nicht ermittelbar\n"
            "FEHLER: Windlasten (Tab=2) sind nicht ermittelbar\n");
  for (int sw : {SW_WIND_LEFT, SW_WIND_RIGHT, SW_WIND_GABLE}) s.roof.switches[sw] = 0;
  EXPECT_EQ(Create_Wind_Load_Pictures(s.roof, s.wind.block, s.log, s.calc.work), 1);  // no wind wanted: nothing is missing
}

// DIN mode takes the tables of "DIN 1055-(4+5)" at every calculation: with
// that set's duopitch table gone, a DIN gable roof fails where the Eurocode
// one (active set "Deutschland") does not.
TEST(WindSnowFrame, DinModeUsesTheDinSetOfTheTableFile) {
  kv_test::TempDir data;
  std::filesystem::create_directories(data.path / "NAD");
  const std::string source = std::string(KV_SOURCE_DIR) + "/data/NAD/";
  std::string val = kv_test::Read_Bytes(source + "VENIX-Tabs.val");
  const std::size_t din = val.find("DIN 1055-(4+5)");
  ASSERT_NE(din, std::string::npos);
  const std::size_t from = val.find("~TAB 5", din), to = val.find("~TAB 6", din);
  val.erase(from, to - from);
  kv_test::Write_Bytes(data.path / "NAD" / "VENIX-Tabs.val", val);
  kv_test::Write_Bytes(data.path / "NAD" / "VENIX-Tabs.def", kv_test::Read_Bytes(source + "VENIX-Tabs.def"));
  EXPECT_EQ(LoadedRoof(ROOF_GABLE, STANDARD_EUROCODE, data.path).wind_ok, 1);
  EXPECT_EQ(LoadedRoof(ROOF_GABLE, STANDARD_DIN, data.path).wind_ok, 0);
  EXPECT_EQ(LoadedRoof(ROOF_GABLE, STANDARD_DIN).wind_ok, 1);
}
