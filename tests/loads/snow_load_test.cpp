// Ground snow load, shape coefficients and the "#SCHNEELASTEN" section.
#include <gtest/gtest.h>

#include <cmath>

#include "loads/snow_load.h"
#include "model/snow_section.h"

using namespace kv;

namespace {

// z = (A + 140) / 760 of the zone formulas.
double Z2(double altitude) { return std::pow((altitude + 140.0) / 760.0, 2); }

}  // namespace

// Source: DIN EN 1991-1-3/NA, NDP to 4.1(1): s_k = a + b z², floor below the zone's altitude.
TEST(SnowLoad, GroundSnowLoadOfEachZoneOnBothSidesOfItsAltitudeLimit) {
  struct Case { int zone; double altitude; double sk; };
  const Case cases[] = {
      {0, 400.0, 0.65},                               // " 1": floor up to 400 m
      {0, 401.0, 0.19 + 0.91 * Z2(401.0)},            // 0.19 + 0.91 x 0.50672 = 0.6511
      {1, 800.0, 1.25 * (0.19 + 0.91 * Z2(800.0))},   // " 1a" = 1.25 x " 1" = 1.9776
      {2, 285.0, 0.85},
      {2, 286.0, 0.25 + 1.91 * Z2(286.0)},            // 0.8501
      {3, 60.0, 1.25 * 0.85},                         // " 2a" at 60 m: 1.0625
      {4, 255.0, 1.10},
      {4, 600.0, 0.31 + 2.91 * Z2(600.0)},            // 3.0689
      {5, 600.0, 0.01},                               // no such zone
      {-1, 600.0, 0.01},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Ground_Snow_Load(c.zone, c.altitude), c.sk, 1e-12) << c.zone << " " << c.altitude;
  EXPECT_NEAR(Ground_Snow_Load(0, 401.0), 0.6511, 5e-5);
  EXPECT_NEAR(Ground_Snow_Load(3, 60.0), 1.0625, 1e-12);
}

TEST(SnowLoad, UpdateFollowsTheSwitchAndNeverLeavesSkBelowTheFloor) {
  SnowInput snow;
  snow.zone = 3;
  Update_Snow_Load(snow, 60.0);
  EXPECT_DOUBLE_EQ(snow.sk, 1.0625);

  snow.sk_auto = 0;
  snow.sk = 0.42;  // typed value stays
  Update_Snow_Load(snow, 60.0);
  EXPECT_DOUBLE_EQ(snow.sk, 0.42);
  for (double typed : {0.0, -1.0, 0.005, std::nan("")}) {
    snow.sk = typed;
    Update_Snow_Load(snow, 60.0);
    EXPECT_DOUBLE_EQ(snow.sk, 0.01) << typed;
  }
  snow.sk_auto = 1;
  snow.zone = 7;  // out of range in memory: the floor value
  Update_Snow_Load(snow, 60.0);
  EXPECT_DOUBLE_EQ(snow.sk, 0.01);
}

// Source: EN 1991-1-3, Table 5.2: mu_1 = 0.8 up to 30°, 0.8 (60 - a)/30 up to 60°, 0 above;
// mu_2 = 0.8 + 0.8 a/30 up to 30°, 1.6 above.
TEST(SnowLoad, ShapeCoefficientsOverThePitch) {
  struct Case { double alpha, mu1, mu2; };
  const Case cases[] = {
      {-5.0, 0.8, 0.8}, {0.0, 0.8, 0.8}, {15.0, 0.8, 1.2}, {30.0, 0.8, 1.6},
      {42.5, 0.8 * 17.5 / 30.0, 1.6}, {45.0, 0.4, 1.6}, {60.0, 0.0, 1.6}, {75.0, 0.0, 1.6},
  };
  for (const Case& c : cases) {
    const ShapeCoefficients mu = Shape_Coefficients(c.alpha);
    EXPECT_NEAR(mu.mu1, c.mu1, 1e-12) << c.alpha;
    EXPECT_NEAR(mu.mu2, c.mu2, 1e-12) << c.alpha;
  }
  EXPECT_NEAR(Side_Mu1(50.0, 1), 0.8 * 10.0 / 30.0, 1e-12);
  EXPECT_DOUBLE_EQ(Side_Mu1(50.0, 0), 0.8);  // snow guards: no sliding
}

TEST(SnowSection, WritesTheLayoutAndReadsItBack) {
  SnowInput in;
  in.zone = 3;
  in.sk_auto = 0;
  in.sk = 1.234567;
  in.pitch_shape_left = 0;
  std::string text;
  Write_Schneelasten(text, in);
  EXPECT_EQ(text, "\n#SCHNEELASTEN\n 3 0 1.234567 1 0 1\n 0\n");

  SectionFile file{text};
  SnowInput out;
  ASSERT_EQ(Read_Schneelasten(file, out), 1);
  EXPECT_EQ(out.zone, 3);
  EXPECT_EQ(out.sk_auto, 0);
  EXPECT_DOUBLE_EQ(out.sk, 1.234567);
  EXPECT_EQ(out.pitch_shape_left, 0);
  EXPECT_EQ(out.pitch_shape_right, 1);
}

TEST(SnowSection, OldAndDamagedSectionsKeepWhatTheyCannotSupply) {
  SnowInput snow;
  snow.pitch_shape_left = 0;  // an older file has no flags: these stay
  SectionFile old_file{"#SCHNEELASTEN\n 2 1 0.850000 0\n"};
  ASSERT_EQ(Read_Schneelasten(old_file, snow), 1);
  EXPECT_EQ(snow.zone, 2);
  EXPECT_EQ(snow.pitch_shape_left, 0);

  SectionFile damaged{"#SCHNEELASTEN\n 9 5 x 1 0 0 0\n"};  // zone and switch out of range, sk unreadable
  SnowInput kept;
  ASSERT_EQ(Read_Schneelasten(damaged, kept), 1);
  EXPECT_EQ(kept.zone, 0);
  EXPECT_EQ(kept.sk_auto, 1);
  EXPECT_DOUBLE_EQ(kept.sk, 0.65);
  EXPECT_EQ(kept.pitch_shape_left, 1);  // the section stopped at "x"

  SectionFile missing{"#SYSTEM\n 1 2 3\n"};
  EXPECT_EQ(Read_Schneelasten(missing, kept), 0);
}
