// The snow load cases against hand calculations: line load per metre of
// rafter q = e x mu x s_k x cos(alpha), overhanging snow P = e x 0.4 (mu_1 s_k)² / 3.
#include <gtest/gtest.h>

#include <cmath>

#include "model/input_clamps.h"
#include "loads/snow_load.h"
#include "loads/snow_load_cases.h"

using namespace kv;

namespace {

constexpr double kPi = 3.14159265358979323846;
double Cos_Deg(double a) { return std::cos(a * kPi / 180.0); }

// The default gable roof: 42.5°, 4.9 m horizontal rafters with 0.65 m
// overhangs, spacing 0.7 m, zone " 1" at 60 m (s_k = 0.65).
RoofSystem Gable_Roof(double pitch_left = 42.5, double pitch_right = 42.5) {
  RoofSystem roof;
  roof.roof_type = ROOF_GABLE;
  roof.pitch_left = pitch_left;
  roof.pitch_right = pitch_right;
  Set_System_Defaults(roof);
  Validate_System(roof);
  Update_Snow_Load(roof.snow, roof.site_altitude);
  return roof;
}

const PlannedLoadCase* Find(const std::vector<PlannedLoadCase>& cases, const std::string& name) {
  for (const PlannedLoadCase& c : cases)
    if (c.name == name) return &c;
  return nullptr;
}

void Expect_Member_Load(const PlannedLoad& l, int member, double qa, double qe) {
  EXPECT_EQ(l.target, TARGET_MEMBER);
  EXPECT_EQ(l.member, member);
  EXPECT_EQ(l.kind, 2);
  EXPECT_EQ(l.direction, 0);
  EXPECT_DOUBLE_EQ(l.a, 0.0);  // over the whole rafter, overhang included
  EXPECT_DOUBLE_EQ(l.e, 0.0);
  EXPECT_NEAR(l.qa, qa, 1e-9);  // the roof geometry's cosine is good to about 1e-11
  EXPECT_NEAR(l.qe, qe, 1e-9);
}

}  // namespace

TEST(SnowLoadCases, DefaultGableRoofGetsFullSnowWithOverhangingSnowAndBothOneSidedCases) {
  const RoofSystem roof = Gable_Roof();
  const std::vector<PlannedLoadCase> cases = Plan_Snow_Load_Cases(roof);
  ASSERT_EQ(cases.size(), 3u);  // free-standing: no "Schneeverwehung"
  EXPECT_EQ(cases[0].name, "Schnee voll");
  EXPECT_EQ(cases[1].name, "Verwehung links");
  EXPECT_EQ(cases[2].name, "Verwehung rechts");
  for (const PlannedLoadCase& c : cases) {
    EXPECT_EQ(c.action, 4);
    EXPECT_EQ(c.description, "");
  }
  const double mu1 = 0.8 * (60.0 - 42.5) / 30.0;             // 0.4667
  const double q = 0.7 * mu1 * 0.65 * Cos_Deg(42.5);           // 0.1565 kN/m
  const double P = 0.7 * 0.4 * std::pow(mu1 * 0.65, 2) / 3.0;  // 0.00859 kN
  const PlannedLoadCase& full = cases[0];
  ASSERT_EQ(full.loads.size(), 4u);
  Expect_Member_Load(full.loads[0], 0, q, q);
  Expect_Member_Load(full.loads[1], 1, q, q);
  const PlannedLoad& tip_left = full.loads[2];
  EXPECT_EQ(tip_left.target, TARGET_LEFT_OVERHANG);
  EXPECT_EQ(tip_left.kind, 1);
  EXPECT_DOUBLE_EQ(tip_left.a, 0.0);  // the left overhang starts at its tip
  EXPECT_NEAR(tip_left.qa, P, 1e-15);
  const PlannedLoad& tip_right = full.loads[3];
  EXPECT_EQ(tip_right.target, TARGET_RIGHT_OVERHANG);
  EXPECT_DOUBLE_EQ(tip_right.a, 0.65);  // the right overhang ends at its tip
  EXPECT_NEAR(tip_right.qa, P, 1e-15);

  Expect_Member_Load(cases[1].loads[0], 0, 0.5 * q, 0.5 * q);
  Expect_Member_Load(cases[1].loads[1], 1, q, q);
  Expect_Member_Load(cases[2].loads[0], 0, q, q);
  Expect_Member_Load(cases[2].loads[1], 1, 0.5 * q, 0.5 * q);
}

TEST(SnowLoadCases, SnowGuardsKeepMu1AndNoOverhangMeansNoPointLoad) {
  RoofSystem roof = Gable_Roof(50.0, 50.0);
  roof.snow.pitch_shape_left = 0;  // left side cannot shed its snow
  roof.eaves_left = roof.eaves_right = EAVES_HELD;
  Validate_System(roof);
  roof.switches[SW_DRIFT_TYPE] = 2;
  const std::vector<PlannedLoadCase> cases = Plan_Snow_Load_Cases(roof);
  const PlannedLoadCase* full = Find(cases, "Schnee voll");
  ASSERT_NE(full, nullptr);
  ASSERT_EQ(full->loads.size(), 2u);
  Expect_Member_Load(full->loads[0], 0, 0.7 * 0.8 * 0.65 * Cos_Deg(50), 0.7 * 0.8 * 0.65 * Cos_Deg(50));
  const double mu1_right = 0.8 * 10.0 / 30.0;
  Expect_Member_Load(full->loads[1], 1, 0.7 * mu1_right * 0.65 * Cos_Deg(50),
                     0.7 * mu1_right * 0.65 * Cos_Deg(50));
  // The drift takes mu_1 of the mean pitch, whatever the flags say.
  const PlannedLoadCase* drift = Find(cases, "Schneeverwehung");
  ASSERT_NE(drift, nullptr);
  const double f = 0.7 * 0.65 * Cos_Deg(50);
  Expect_Member_Load(drift->loads[0], 0, 1.6 * f, mu1_right * f);
  EXPECT_EQ(Find(cases, "Verwehung links"), nullptr);  // building model 2: drift only
}

// Regression: on unequal pitches the right rafter's drift load was converted
// with the left rafter's cos(alpha_L); it needs its own cos(alpha_R).
TEST(SnowLoadCases, DriftConvertsEachRafterWithItsOwnPitch) {
  RoofSystem roof = Gable_Roof(30.0, 50.0);
  struct Case { int type; bool left_linear; bool right_linear; };
  const Case cases[] = {{1, false, true}, {2, true, true}, {3, true, false}};
  // Mean pitch 40°: mu_1 = 0.8 x 20/30, mu_2 = 1.6 (h = tan 50° x 4.9 m keeps the limit far off).
  const double mu1 = 0.8 * 20.0 / 30.0, mu2 = 1.6;
  const double fL = 0.7 * 0.65 * Cos_Deg(30), fR = 0.7 * 0.65 * Cos_Deg(50);
  for (const Case& c : cases) {
    roof.switches[SW_DRIFT_TYPE] = c.type;
    const std::vector<PlannedLoadCase> planned = Plan_Snow_Load_Cases(roof);
    const PlannedLoadCase* drift = Find(planned, "Schneeverwehung");
    ASSERT_NE(drift, nullptr);
    ASSERT_EQ(drift->loads.size(), 2u);
    const double side_left = 0.8 * fL;                    // mu_1(30°) = 0.8
    const double side_right = 0.8 * 10.0 / 30.0 * fR;     // mu_1(50°)
    if (c.left_linear) Expect_Member_Load(drift->loads[0], 0, mu2 * fL, mu1 * fL);
    else Expect_Member_Load(drift->loads[0], 0, side_left, side_left);
    if (c.right_linear) Expect_Member_Load(drift->loads[1], 1, mu1 * fR, mu2 * fR);
    else Expect_Member_Load(drift->loads[1], 1, side_right, side_right);
  }
}

// Source: DIN EN 1991-1-3/NA, NCI to 5.3.4: mu_2 <= 2 kN/m³ x h / s_k + mu_1.
TEST(SnowLoadCases, MonoPitchDriftIsOneLinearLoadWithMu2LimitedByTheRoofHeight) {
  RoofSystem roof;
  Set_System_Defaults(roof);  // mono-pitch
  roof.pitch_left = 10.0;
  Validate_System(roof);
  roof.switches[SW_DRIFT_TYPE] = 1;
  roof.snow.sk_auto = 0;
  roof.snow.sk = 8.0;
  const std::vector<PlannedLoadCase> cases = Plan_Snow_Load_Cases(roof);
  ASSERT_EQ(cases.size(), 2u);  // no one-sided cases on a mono-pitch roof
  EXPECT_EQ(cases[1].name, "Schneeverwehung");
  const double h = std::tan(10.0 * kPi / 180.0) * 4.9;           // 0.864 m
  const double mu2 = 2.0 * h / 8.0 + 0.8;                        // 1.016 < 0.8 + 0.8 x 10/30
  ASSERT_LT(mu2, 0.8 + 0.8 * 10.0 / 30.0);
  const double f = 0.7 * 8.0 * Cos_Deg(10.0);
  ASSERT_EQ(cases[1].loads.size(), 1u);
  Expect_Member_Load(cases[1].loads[0], 0, mu2 * f, 0.8 * f);
  // Full snow: no point load on the upper overhang of a mono-pitch roof.
  ASSERT_EQ(cases[0].loads.size(), 2u);
  EXPECT_EQ(cases[0].loads[1].target, TARGET_LEFT_OVERHANG);
}

TEST(SnowLoadCases, SwitchesLeaveOutTheirCases) {
  RoofSystem roof = Gable_Roof();
  roof.switches[SW_SNOW_FULL] = 0;
  roof.switches[SW_DRIFT_LEFT] = 0;
  const std::vector<PlannedLoadCase> cases = Plan_Snow_Load_Cases(roof);
  ASSERT_EQ(cases.size(), 1u);
  EXPECT_EQ(cases[0].name, "Verwehung rechts");
  roof.switches[SW_DRIFT_TYPE] = 3;
  roof.switches[SW_DRIFT] = 0;
  EXPECT_TRUE(Plan_Snow_Load_Cases(roof).empty());
}
