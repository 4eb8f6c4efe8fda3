// The wind load cases against hand calculations: each zone's line load is
// c_pe,10 x q(h) x e on its stretch of the rafter, with the coefficients
// interpolated by hand from the rows of EN 1991-1-4 (German annex set).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/input_clamps.h"
#include "loads/wind_load_cases.h"
#include "loads/wind_pressure.h"
#include "wind_test_support.h"

using namespace kv;

namespace {

// Zone " 2", "Binnenland", h = 10.25 m: q(h) = 1.7 x 0.39 x (10.25/10)^0.37; spacing 0.7 m.
const double kQh = 1.7 * 0.39 * std::pow(1.025, 0.37);
const double kLine = kQh * 0.7;  // line load per unit coefficient [kN/m]

RoofSystem Roof(RoofType type, double pitch) {
  RoofSystem roof;
  roof.roof_type = type;
  roof.pitch_left = roof.pitch_right = pitch;
  Set_System_Defaults(roof);
  Validate_System(roof);
  Update_Velocity_Pressure(roof.wind, roof.site_altitude);
  return roof;
}

// One expected uniform perpendicular load: target, member, stretch [a, b] of
// a rafter 4.9 m long (overhang element: 0, 0), coefficient.
struct Load { int target; int member; double a, b; double c; };

void Expect_Case(const PlannedLoadCase& got, const std::string& name, const std::string& description,
                 const std::vector<Load>& want) {
  SCOPED_TRACE(name);
  EXPECT_EQ(got.name, name);
  EXPECT_EQ(got.description, description);
  EXPECT_EQ(got.action, 3);
  ASSERT_EQ(got.loads.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const PlannedLoad& l = got.loads[i];
    const Load& w = want[i];
    EXPECT_EQ(l.target, w.target) << i;
    EXPECT_EQ(l.member, w.member) << i;
    EXPECT_EQ(l.kind, 2);
    EXPECT_EQ(l.direction, 1);  // perpendicular to the rafter
    const bool on_member = w.target == TARGET_MEMBER;
    EXPECT_NEAR(l.a, w.a, 1e-9) << i;
    EXPECT_NEAR(l.e, on_member ? 4.9 - w.b : 0.0, 1e-9) << i;
    EXPECT_NEAR(l.qa, w.c * kLine, 1e-12) << i;
    EXPECT_NEAR(l.qe, w.c * kLine, 1e-12) << i;
  }
}

// Linear interpolation of a coefficient between two pitch rows.
double Between(double p0, double c0, double p1, double c1, double p) {
  return c0 + (p - p0) / (p1 - p0) * (c1 - c0);
}

}  // namespace

// Gable roof, 25° both sides, wind from the left. e = min(2 x 10.25, 12) = 12 m,
// strip o = 1.2 m; h/d = 10.25 / 8.5. EN Table 7.4a between 15° and 30°:
TEST(WindLoadCases, GableRoofWindFromTheLeftByHand) {
  const double F1 = Between(15, -0.9, 30, -0.5, 25), G1 = Between(15, -0.8, 30, -0.5, 25);
  const double H1 = Between(15, -0.3, 30, -0.2, 25), H2 = Between(15, 0.2, 30, 0.4, 25);
  const double G2 = Between(15, 0.2, 30, 0.7, 25);  // F2 is the same: sub-cases 5, 6 do not exist
  const double I1 = -0.4, J1 = Between(15, -1.0, 30, -0.5, 25);  // I2 = J2 = 0: nothing leeward
  const double D = 0.8, E = -0.5;  // Table NA.1 between h/d = 1 and 5 (both rows equal)
  RoofSystem roof = Roof(ROOF_GABLE, 25.0);
  roof.switches[SW_WIND_RIGHT] = roof.switches[SW_WIND_GABLE] = 0;
  kv_test::ShippedStore store;
  std::vector<PlannedLoadCase> cases;
  ASSERT_EQ(Plan_Wind_Load_Cases(roof, store.Tables(), Logger{}, cases), 1);
  ASSERT_EQ(cases.size(), 6u);
  const int M = TARGET_MEMBER, LO = TARGET_LEFT_OVERHANG, RO = TARGET_RIGHT_OVERHANG;
  Expect_Case(cases[0], "Wind von links (1)", "Mittelbereich (Druck,Druck)",
              {{M, 0, 0, 1.2, G2}, {M, 0, 1.2, 4.9, H2}, {RO, 0, 0, 0, -E}});
  Expect_Case(cases[1], "Wind von links (2)", "Mittelbereich (Druck,Sog)",
              {{M, 0, 0, 1.2, G2}, {M, 0, 1.2, 4.9, H2}, {M, 1, 0, 1.2, J1}, {M, 1, 1.2, 4.9, I1}});
  Expect_Case(cases[2], "Wind von links (3)", "Mittelbereich (Sog,Sog)",
              {{M, 0, 0, 1.2, G1}, {M, 0, 1.2, 4.9, H1}, {M, 1, 0, 1.2, J1}, {M, 1, 1.2, 4.9, I1},
               {LO, 0, 0, 0, -D}});
  Expect_Case(cases[3], "Wind von links (4)", "Mittelbereich (Sog,Druck)",
              {{M, 0, 0, 1.2, G1}, {M, 0, 1.2, 4.9, H1}, {LO, 0, 0, 0, -D}, {RO, 0, 0, 0, -E}});
  Expect_Case(cases[4], "Wind von links (7)", "Randbereich (Sog,Sog)",
              {{M, 0, 0, 1.2, F1}, {M, 0, 1.2, 4.9, H1}, {M, 1, 0, 1.2, J1}, {M, 1, 1.2, 4.9, I1},
               {LO, 0, 0, 0, -D}});
  Expect_Case(cases[5], "Wind von links (8)", "Randbereich (Sog,Druck)",
              {{M, 0, 0, 1.2, F1}, {M, 0, 1.2, 4.9, H1}, {LO, 0, 0, 0, -D}, {RO, 0, 0, 0, -E}});
}

// From the right the strips lie at the right eave and at the ridge end of
// the left rafter; the descriptions name the left side first.
TEST(WindLoadCases, WindFromTheRightIsTheMirrorImage) {
  RoofSystem roof = Roof(ROOF_GABLE, 25.0);
  roof.switches[SW_WIND_LEFT] = roof.switches[SW_WIND_GABLE] = 0;
  roof.wind.right_case_on = {0, 1, 0, 0, 0, 0, 0, 0};
  kv_test::ShippedStore store;
  std::vector<PlannedLoadCase> cases;
  ASSERT_EQ(Plan_Wind_Load_Cases(roof, store.Tables(), Logger{}, cases), 1);
  ASSERT_EQ(cases.size(), 1u);
  const double G2 = Between(15, 0.2, 30, 0.7, 25), H2 = Between(15, 0.2, 30, 0.4, 25);
  const double I1 = -0.4, J1 = Between(15, -1.0, 30, -0.5, 25);
  const int M = TARGET_MEMBER;
  Expect_Case(cases[0], "Wind von rechts (2)", "Mittelbereich (Sog, Druck)",
              {{M, 0, 0, 3.7, I1}, {M, 0, 3.7, 4.9, J1}, {M, 1, 0, 3.7, H2}, {M, 1, 3.7, 4.9, G2}});
}

// Mono-pitch roof at 42.5°: from the left (low eave) EN Table 7.3a theta 0°,
// from the right (high eave) theta 180°, between 30° and 45°.
TEST(WindLoadCases, MonoPitchRoofHasFourSubCasesPerSideWithItsOverhangs) {
  RoofSystem roof = Roof(ROOF_MONO_PITCH, 42.5);
  roof.switches[SW_WIND_GABLE] = 0;
  kv_test::ShippedStore store;
  std::vector<PlannedLoadCase> cases;
  ASSERT_EQ(Plan_Wind_Load_Cases(roof, store.Tables(), Logger{}, cases), 1);
  const double G2 = 0.7, H2 = Between(30, 0.4, 45, 0.6, 42.5);
  const double G1 = Between(30, -0.5, 45, 0.0, 42.5), H1 = Between(30, -0.2, 45, 0.0, 42.5);
  const double Fh = Between(30, -1.1, 45, -0.6, 42.5), Gh = Between(30, -0.8, 45, -0.5, 42.5);
  const double Hh = Between(30, -0.8, 45, -0.7, 42.5);
  const double D = 0.8, E = -0.5;
  const int M = TARGET_MEMBER, LO = TARGET_LEFT_OVERHANG, RO = TARGET_RIGHT_OVERHANG;
  // Low eave: F equals G in both sets, so only 1 and 2. High eave: one value per zone,
  // no pressure: 1 is dropped; F differs from G: 3 and 4 exist.
  ASSERT_EQ(cases.size(), 5u);
  Expect_Case(cases[0], "Wind von links (1)", "Mittelbereich (Druck)",
              {{M, 0, 0, 1.2, G2}, {M, 0, 1.2, 4.9, H2}, {RO, 0, 0, 0, -E}});
  Expect_Case(cases[1], "Wind von links (2)", "Mittelbereich (Sog)",
              {{M, 0, 0, 1.2, G1}, {M, 0, 1.2, 4.9, H1}, {LO, 0, 0, 0, -D}});
  Expect_Case(cases[2], "Wind von rechts (2)", "Mittelbereich (Sog)",
              {{M, 0, 0, 3.7, Hh}, {M, 0, 3.7, 4.9, Gh}, {RO, 0, 0, 0, -D}});
  Expect_Case(cases[3], "Wind von rechts (3)", "Randbereich (Druck)",
              {{M, 0, 0, 3.7, Hh}, {M, 0, 3.7, 4.9, Fh}, {LO, 0, 0, 0, -E}});
  Expect_Case(cases[4], "Wind von rechts (4)", "Randbereich (Sog)",
              {{M, 0, 0, 3.7, Hh}, {M, 0, 3.7, 4.9, Fh}, {RO, 0, 0, 0, -D}});
}

// Wind on the gable: e = min(2h, width); F is e/4 wide along each eave.
// EN Table 7.4b at 42.5°: F -1.1, G -1.4, H between -0.8 and -0.9, I -0.5.
TEST(WindLoadCases, WindOnTheGableBothRoofTypes) {
  kv_test::ShippedStore store;
  RoofSystem roof = Roof(ROOF_COLLAR, 42.5);
  roof.switches[SW_WIND_LEFT] = roof.switches[SW_WIND_RIGHT] = 0;
  std::vector<PlannedLoadCase> cases;
  ASSERT_EQ(Plan_Wind_Load_Cases(roof, store.Tables(), Logger{}, cases), 1);
  ASSERT_EQ(cases.size(), 3u);
  const double u = 0.25 * 8.5, H = Between(30, -0.8, 45, -0.9, 42.5);
  const int M = TARGET_MEMBER;
  Expect_Case(cases[0], "Wind auf Giebel (1)", "Randbereich",
              {{M, 0, 0, u, -1.1}, {M, 0, u, 4.9, -1.4}, {M, 1, 0, 4.9 - u, -1.4},
               {M, 1, 4.9 - u, 4.9, -1.1}});
  Expect_Case(cases[1], "Wind auf Giebel (2)", "mittlerer Bereich", {{M, 0, 0, 4.9, H}, {M, 1, 0, 4.9, H}});
  Expect_Case(cases[2], "Wind auf Giebel (3)", "hinterer Bereich", {{M, 0, 0, 4.9, -0.5}, {M, 1, 0, 4.9, -0.5}});

  // Mono-pitch, a wide building: u = 0.25 x min(20.5, 20) = 5 m is held at 4.9 / 2,
  // so F_low and F_up meet; EN Table 7.3b at 42.5°.
  RoofSystem mono = Roof(ROOF_MONO_PITCH, 42.5);
  mono.switches[SW_WIND_LEFT] = mono.switches[SW_WIND_RIGHT] = 0;
  mono.wind.width = 20.0;
  mono.wind.gable_case_on = {1, 0, 0};
  ASSERT_EQ(Plan_Wind_Load_Cases(mono, store.Tables(), Logger{}, cases), 1);
  ASSERT_EQ(cases.size(), 1u);
  Expect_Case(cases[0], "Wind auf Giebel (1)", "Randbereich",
              {{M, 0, 0, 2.45, Between(30, -1.3, 45, -1.3, 42.5)},
               {M, 0, 2.45, 4.9, Between(30, -2.1, 45, -1.5, 42.5)}});
}

TEST(WindLoadCases, ChoicesDropSubCasesAndAMissingTableStopsTheWindLoads) {
  kv_test::ShippedStore store;
  RoofSystem roof = Roof(ROOF_GABLE, 42.5);
  roof.wind.left_case_on[0] = 0;
  roof.wind.gable_case_on[1] = 0;
  std::vector<PlannedLoadCase> cases;
  ASSERT_EQ(Plan_Wind_Load_Cases(roof, store.Tables(), Logger{}, cases), 1);
  std::vector<std::string> names;
  for (const PlannedLoadCase& c : cases) names.push_back(c.name);
  // At 42.5° F equals G in both sets: no edge sub-cases.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Wind von links (2)", "Wind von links (3)", "Wind von links (4)",
                       "Wind von rechts (1)", "Wind von rechts (2)", "Wind von rechts (3)",
                       "Wind von rechts (4)", "Wind auf Giebel (1)", "Wind auf Giebel (3)"}));

  WindTables tables = store.Tables();
  tables[WIND_TAB_DUO_GABLE].reset();
  std::ostringstream log_text;
  EXPECT_EQ(Plan_Wind_Load_Cases(roof, tables, Logger{false, &log_text}, cases), 0);
  EXPECT_TRUE(cases.empty());
  EXPECT_EQ(log_text.str(), "FEHLER: Windlasten (Tab=5) sind nicht ermittelbar\n");
  roof.switches[SW_WIND_GABLE] = 0;  // the table is not needed without wind on the gable
  EXPECT_EQ(Plan_Wind_Load_Cases(roof, tables, Logger{}, cases), 1);
  EXPECT_EQ(cases.size(), 7u);
}
