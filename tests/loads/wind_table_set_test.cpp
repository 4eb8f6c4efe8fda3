// The shipped wind tables, read through the national-annex store, give the
// standards' own coefficients (written out below from EN 1991-1-4 and its
// German annex), and the design standard chooses the parameter set.
#include <gtest/gtest.h>

#include <sstream>

#include "loads/wind_coefficients.h"
#include "wind_test_support.h"

using namespace kv;

namespace {

const std::string kSource = KV_SOURCE_DIR;
using kv_test::ShippedStore;

// q(h) x e = 1, so every line load equals its coefficient.
WindQuery Unit_Query(double h_d, double pitch, double pitch_2 = 0) {
  return WindQuery{h_d, pitch, pitch_2, 1.0, 1.0};
}

}  // namespace

// Source: EN 1991-1-4, Tables 7.1, 7.3a, 7.3b, 7.4a, 7.4b (recommended values, c_pe,10)
TEST(WindTableSet, RecommendedSetGivesTheEurocodeCoefficients) {
  ShippedStore s;
  ASSERT_EQ(Nad_Set(s.store, s.host, std::string(NAD_STANDARD_NAME)), 1);
  const WindTables t = s.Tables(STANDARD_EUROCODE);
  const Logger log;
  WindZoneValues v;
  ASSERT_EQ(Wind_Coefficients_Duopitch_Eaves(t, Unit_Query(5.0, 15.0, 15.0), v, log), 1);
  EXPECT_DOUBLE_EQ(v.D.c, 0.8);   // Table 7.1, h/d = 5
  EXPECT_DOUBLE_EQ(v.E.c, -0.7);
  const struct { const ZoneValue& z; double c1, c2; } at15[] = {  // Table 7.4a, 15°
      {v.F, -0.9, 0.2}, {v.G, -0.8, 0.2}, {v.H, -0.3, 0.2}, {v.I, -0.4, 0.0}, {v.J, -1.0, 0.0}};
  for (const auto& e : at15) {
    EXPECT_DOUBLE_EQ(e.z.c1, e.c1);
    EXPECT_DOUBLE_EQ(e.z.c2, e.c2);
  }
  // 2°: between -5° (F -2.3) and 5° (F -1.7 / +0.0): -2.3 + 0.7 (-1.7 + 2.3), -2.3 + 0.7 (0 + 2.3).
  ASSERT_EQ(Wind_Coefficients_Duopitch_Eaves(t, Unit_Query(0.1, 2.0, 80.0), v, log), 1);
  EXPECT_NEAR(v.F.c1, -1.88, 1e-12);
  EXPECT_NEAR(v.F.c2, -0.69, 1e-12);
  EXPECT_DOUBLE_EQ(v.I.c1, -0.2);  // 80° leeward: the 75° row
  EXPECT_DOUBLE_EQ(v.J.c2, -0.3);
  EXPECT_DOUBLE_EQ(v.D.c, 0.7);    // h/d 0.1 as 0.25
  EXPECT_DOUBLE_EQ(v.E.c, -0.3);

  ASSERT_EQ(Wind_Coefficients_Monopitch_Low_Eave(t, Unit_Query(1.0, 30.0), v, log), 1);
  EXPECT_DOUBLE_EQ(v.F.c1, -0.5);  // Table 7.3a, theta 0°, 30°: -0.5 / +0.7
  EXPECT_DOUBLE_EQ(v.F.c2, 0.7);
  ASSERT_EQ(Wind_Coefficients_Monopitch_High_Eave(t, Unit_Query(1.0, 30.0), v, log), 1);
  EXPECT_DOUBLE_EQ(v.F.c1, -1.1);  // theta 180°
  EXPECT_DOUBLE_EQ(v.H.c2, -0.8);
  ASSERT_EQ(Wind_Coefficients_Monopitch_High_Eave(t, Unit_Query(1.0, 0.0), v, log), 1);
  EXPECT_DOUBLE_EQ(v.F.c1, -1.8);  // pitch 0: the flat roof, Table 7.2

  WindGableValues g;
  ASSERT_EQ(Wind_Coefficients_Monopitch_Gable(t, Unit_Query(1.0, 45.0), g, log), 1);
  EXPECT_DOUBLE_EQ(g.F_up.c1, -1.5);  // Table 7.3b, 45°
  EXPECT_DOUBLE_EQ(g.F_low.c1, -1.3);
  EXPECT_DOUBLE_EQ(g.G.c1, -1.4);
  EXPECT_DOUBLE_EQ(g.I.c1, -0.9);
  EXPECT_DOUBLE_EQ(g.A.c, -1.2);
  ASSERT_EQ(Wind_Coefficients_Duopitch_Gable(t, Unit_Query(1.0, 30.0, 60.0), g, log), 1);
  EXPECT_DOUBLE_EQ(g.side[0].F.c1, -1.1);  // Table 7.4b, 30°
  EXPECT_DOUBLE_EQ(g.side[0].G.c1, -1.4);
  EXPECT_DOUBLE_EQ(g.side[1].H.c1, -0.8);  // 60°
  EXPECT_DOUBLE_EQ(g.side[1].I.c1, -0.5);
}

// Source: DIN EN 1991-1-4/NA, Table NA.1 (walls); flat roof zone I -0.6 / +0.2
TEST(WindTableSet, GermanAnnexAndDinModeTakeTheirOwnSet) {
  ShippedStore s;
  ASSERT_EQ(Nad_Set(s.store, s.host, std::string(NAD_STANDARD_NAME)), 1);
  EXPECT_DOUBLE_EQ(Wall_Coefficient(*s.Tables(STANDARD_EUROCODE)[WIND_TAB_WALLS], 5.0, 0), -1.2);
  const WindTables din = s.Tables(STANDARD_DIN);  // DIN 1055-4, whatever set is active
  EXPECT_DOUBLE_EQ(Wall_Coefficient(*din[WIND_TAB_WALLS], 5.0, 0), -1.4);
  EXPECT_DOUBLE_EQ(Table_At(*din[WIND_TAB_FLAT_ROOF], 0, 6), -0.6);
  EXPECT_EQ(Nad_Active_Name(s.store), NAD_STANDARD_NAME);  // DIN mode left the active set alone
  EXPECT_DOUBLE_EQ(Wall_Coefficient(*s.Tables(STANDARD_EUROCODE)[WIND_TAB_WALLS], 5.0, 0), -1.2);

  ASSERT_EQ(Nad_Set(s.store, s.host, std::string(NAD_GERMANY_NAME)), 1);
  const WindTables de = s.Tables(STANDARD_EUROCODE);
  EXPECT_DOUBLE_EQ(Wall_Coefficient(*de[WIND_TAB_WALLS], 5.0, 0), -1.4);
  EXPECT_DOUBLE_EQ(Wall_Coefficient(*de[WIND_TAB_WALLS], 5.0, 8), -0.5);
  EXPECT_DOUBLE_EQ(Table_At(*de[WIND_TAB_FLAT_ROOF], 0, 6), -0.6);
  // Fire situation (EN 1991-1-2, 4.3.1(2) with the German annex): psi_2,1 leads, psi_1,1 for wind.
  EXPECT_EQ(s.choice.block.fire_switch_variable, 2);
  EXPECT_EQ(s.choice.block.fire_switch_wind, 1);
}

// A DIN set without the duopitch eaves table must not borrow another set's.
TEST(WindTableSet, ATableTheDinSetLacksStaysMissing) {
  kv_test::TempDir data;
  std::filesystem::create_directories(data.path / "NAD");
  const std::string def = kv_test::Read_Bytes(kSource + "/data/NAD/VENIX-Tabs.def");
  std::string val = kv_test::Read_Bytes(kSource + "/data/NAD/VENIX-Tabs.val");
  const std::size_t din = val.find("DIN 1055-(4+5)");
  const std::size_t from = val.find("~TAB 5", din), to = val.find("~TAB 6", din);
  ASSERT_NE(din, std::string::npos);
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
  val.erase(from, to - from);
  kv_test::Write_Bytes(data.path / "NAD" / "VENIX-Tabs.def", def);
  kv_test::Write_Bytes(data.path / "NAD" / "VENIX-Tabs.val", val);

  ShippedStore s(data.path);
  const WindTables din_tables = s.Tables(STANDARD_DIN);
  EXPECT_FALSE(din_tables[WIND_TAB_DUO_EAVES].has_value());
  EXPECT_TRUE(din_tables[WIND_TAB_DUO_GABLE].has_value());
  EXPECT_TRUE(s.Tables(STANDARD_EUROCODE)[WIND_TAB_DUO_EAVES].has_value());
  EXPECT_FALSE(Get_Wind_Table(s.choice.block, 10).has_value());
  EXPECT_FALSE(Get_Wind_Table(s.choice.block, -1).has_value());
  EXPECT_FALSE(Get_Wind_Table(s.choice.block, 7).has_value());  // no definition
}
