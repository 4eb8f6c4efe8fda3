// Velocity pressure, zone sizes and the "#WINDLASTEN" section.
#include <gtest/gtest.h>

#include <cmath>

#include "loads/wind_pressure.h"
#include "model/wind_section.h"
#include "loads/wind_snow_info.h"

using namespace kv;

// Source: DIN EN 1991-1-4/NA, Table NA.A.1: the wind zones 1 to 4 have
// v_b,0 = 22.5, 25.0, 27.5, 30.0 m/s and q_b,0 = rho/2 v_b,0² with
// rho = 1.25 kg/m³ (0.316, 0.391, 0.473, 0.563 kN/m²), tabled as 0.32,
// 0.39, 0.47, 0.56 kN/m².
TEST(WindPressure, BasicVelocityPressureOfTheFourWindZones) {
  // The table is indexed from 0, so index 0 stands for wind zone 1, and the failure messages add 1
  // to name the zone.
  struct Case { double vb0, tabled; };
  const Case cases[N_WIND_ZONES] = {{22.5, 0.32}, {25.0, 0.39}, {27.5, 0.47}, {30.0, 0.56}};
  for (int zone = 0; zone < N_WIND_ZONES; ++zone) {
    const Case& c = cases[zone];
    const double qb = Basic_Velocity_Pressure(zone);
    EXPECT_DOUBLE_EQ(qb, c.tabled) << "zone " << zone + 1;
    // The function must return the tabled two-decimal value, not the formula's. For 22.5 m/s the
    // formula gives 0.3164 against 0.32, so the tolerance of 0.005 only allows for that rounding.
    EXPECT_NEAR(qb, 1.25 / 2 * c.vb0 * c.vb0 / 1000, 0.005) << "zone " << zone + 1;
  }
  // Indices just below and just past the table give 0.0 instead of reading outside it.
  EXPECT_EQ(Basic_Velocity_Pressure(-1), 0.0);
  EXPECT_EQ(Basic_Velocity_Pressure(N_WIND_ZONES), 0.0);
}

// Source: DIN EN 1991-1-4/NA, Annex NA.B: q(z) = a qb (z/10)^k above the floor height.
TEST(WindPressure, PeakVelocityPressureAtTheLimitsOfTheProfiles) {
  const double qb = 0.39;  // wind zone " 2"
  struct Case { int terrain; double z; double qh; };
  // Heights at a profile's limit belong to the lower branch: inland at 7 m is still the constant
  // 1.5 qb = 0.585, and at 50 m still the factor 1.7 with exponent 0.37.
  const Case cases[] = {
      {TERRAIN_COASTAL, 4.0, 1.8 * qb},                                // 0.702
      {TERRAIN_COASTAL, 4.01, 2.3 * qb * std::pow(0.401, 0.27)},       // 0.6327
      {TERRAIN_COASTAL, 60.0, 2.6 * qb * std::pow(6.0, 0.19)},
      {TERRAIN_CATEGORY_II, 4.0, 1.7 * qb},
      {TERRAIN_CATEGORY_II, 20.0, 2.1 * qb * std::pow(2.0, 0.24)},
      {TERRAIN_INLAND, 7.0, 1.5 * qb},
      {TERRAIN_INLAND, 10.25, 1.7 * qb * std::pow(1.025, 0.37)},       // 0.6691, the default roof
      {TERRAIN_INLAND, 50.0, 1.7 * qb * std::pow(5.0, 0.37)},
      {TERRAIN_INLAND, 60.0, 2.1 * qb * std::pow(6.0, 0.24)},
      {TERRAIN_CATEGORY_III, 8.0, 1.5 * qb},
      {TERRAIN_CATEGORY_III, 9.0, 1.6 * qb * std::pow(0.9, 0.31)},
      {TERRAIN_CATEGORY_IV, 16.0, 1.3 * qb},
      {TERRAIN_CATEGORY_IV, 20.0, 1.1 * qb * std::pow(2.0, 0.40)},
      {TERRAIN_NORTH_SEA_ISLAND, 2.0, 1.1},                            // absolute, any zone
      {TERRAIN_NORTH_SEA_ISLAND, 12.0, 1.5 * std::pow(1.2, 0.19)},
  };
  for (const Case& c : cases) {
    // Starts at an impossible pressure, so a call that reports success without writing its result
    // fails the comparison.
    double qh = -1;
    ASSERT_EQ(Peak_Velocity_Pressure(c.terrain, c.z, qb, qh), 1);
    EXPECT_NEAR(qh, c.qh, 1e-12) << c.terrain << " " << c.z;
  }
  // An unknown terrain returns 0 and leaves the output as it was, so a caller has to check the
  // return value before using qh.
  double qh = 0.5;
  EXPECT_EQ(Peak_Velocity_Pressure(6, 10.0, qb, qh), 0);
  EXPECT_EQ(qh, 0.5);
}

TEST(WindPressure, UpdateFollowsZoneAltitudeAndSwitches) {
  WindInput w;
  w.wind_zone = 3;
  w.terrain = TERRAIN_COASTAL;
  w.h = 4.0;
  // The values build on each other: zone gives qb = 0.56, times the altitude factor 1.2 gives
  // qb_eff = 0.672, and the constant coastal factor 1.8 at h = 4 m gives qh = 1.2096.
  Update_Velocity_Pressure(w, 1000.0);
  EXPECT_DOUBLE_EQ(w.qb, 0.56);
  EXPECT_DOUBLE_EQ(w.altitude_factor, 1.2);  // 0.2 + 1000/1000
  EXPECT_NEAR(w.qb_eff, 1.2 * 0.56, 1e-12);
  EXPECT_NEAR(w.qh, 1.8 * 1.2 * 0.56, 1e-12);

  // The same input is updated again: the factor has to be worked out afresh from the altitude, not
  // multiplied onto the 1.2 of the previous call.
  Update_Velocity_Pressure(w, 800.0);
  EXPECT_DOUBLE_EQ(w.altitude_factor, 1.0);  // exactly 800 m: no increase
  // The first and last zones differ in qb (0.32 and 0.56), yet the island profile must give the
  // same qh for both.
  for (int zone : {0, 3}) {
    w.wind_zone = zone;
    w.terrain = TERRAIN_NORTH_SEA_ISLAND;
    w.h = 2.0;
    Update_Velocity_Pressure(w, 5.0);
    EXPECT_DOUBLE_EQ(w.qh, 1.1) << zone;
  }

  WindInput manual;
  // With each automatic switch off the typed values stay: 1200 m does not raise the altitude
  // factor, and qb_eff keeps its initial 0.39 although qb is now 0.5.
  manual.qb_auto = manual.altitude_factor_auto = manual.qb_eff_auto = manual.qh_auto = 0;
  manual.qb = 0.5;
  manual.qh = 0.9;
  manual.h = 0.2;
  manual.width = -3;
  // NaN compares false with every number, so a plain "less than 1" test would let it through. The
  // lower limit must catch it too, and it applies even with the automatic switches off.
  manual.length = std::nan("");
  Update_Velocity_Pressure(manual, 1200.0);
  EXPECT_DOUBLE_EQ(manual.qb, 0.5);
  EXPECT_DOUBLE_EQ(manual.altitude_factor, 1.0);
  EXPECT_DOUBLE_EQ(manual.qb_eff, 0.39);
  EXPECT_DOUBLE_EQ(manual.qh, 0.9);
  EXPECT_DOUBLE_EQ(manual.h, 1.0);  // dimensions are held at 1 m
  EXPECT_DOUBLE_EQ(manual.width, 1.0);
  EXPECT_DOUBLE_EQ(manual.length, 1.0);
}

// Source: EN 1991-1-4, 7.2.5: e = min(b, 2h); F and G reach e/10 from the
// windward eave; with wind on the gable F is e/4 wide along each eave.
TEST(WindPressure, ZoneSizesOfBothDirections) {
  WindInput w;  // h 10.25, width 8.5, length 12
  // Wind on the eaves takes the length as b and the width as d: e = min(12, 20.5) = 12, and the
  // strip is e/10.
  WindStrips s = Eaves_Zone_Sizes(w);
  EXPECT_DOUBLE_EQ(s.e_w, 12.0);  // short building: e = length
  EXPECT_DOUBLE_EQ(s.strip, 1.2);
  EXPECT_DOUBLE_EQ(s.h_d, 10.25 / 8.5);
  w.h = 5.0;
  w.length = 30.0;
  s = Eaves_Zone_Sizes(w);
  EXPECT_DOUBLE_EQ(s.e_w, 10.0);  // long building: e = 2h
  EXPECT_DOUBLE_EQ(s.strip, 1.0);

  // Wind on the gable swaps the roles: b is the width and d the length, so e = min(8.5, 10). The
  // rafter length of 3 m does not limit the strip here, because the mono-pitch flag is false.
  s = Gable_Zone_Sizes(w, false, 3.0);
  EXPECT_DOUBLE_EQ(s.e_w, 8.5);   // e = width < 2h
  EXPECT_DOUBLE_EQ(s.strip, 2.125);
  EXPECT_DOUBLE_EQ(s.h_d, 5.0 / 30.0);
  s = Gable_Zone_Sizes(w, true, 3.0);
  EXPECT_DOUBLE_EQ(s.strip, 1.5);  // mono-pitch: at most half the rafter
  // Half of 8 m is 4 m, more than e/4 = 2.125, so the limit no longer governs.
  s = Gable_Zone_Sizes(w, true, 8.0);
  EXPECT_DOUBLE_EQ(s.strip, 2.125);
}

TEST(WindSection, WritesTheLayoutAndReadsItBack) {
  WindInput in;
  in.wind_zone = 2;
  in.terrain = 1;
  in.qh_auto = 0;
  // 0.8125 is exact in binary and fits the six decimals of the file, so it comes back without
  // rounding.
  in.qh = 0.8125;
  in.gable_case_on = {1, 0, 1};
  in.left_case_on = {1, 0, 1, 1, 1, 1, 1, 0};
  in.right_case_on = {0, 1, 1, 1, 1, 1, 1, 1};
  std::string text;
  Write_Windlasten(text, in);
  // Compares the whole text, blanks and line breaks included. The 1 after qh announces the two
  // rows of eight sub-case switches.
  EXPECT_EQ(text,
            "\n#WINDLASTEN\n"
            " 2 1 1 1 1 0 0 0 0 0 0 0 0 0\n"
            " 0 0 0 0 0 0 0 0 1 1 1 0 1 1 0 0\n"
            " 0.390000 1.000000 0.390000 10.250000 8.500000 12.000000 0.812500 1"
            " 1 0 1 1 1 1 1 0\n"
            " 0 1 1 1 1 1 1 1\n"
            " 0\n");

  SectionFile file{text};
  WindInput out;
  ASSERT_EQ(Read_Windlasten(file, out), 1);
  EXPECT_EQ(out.wind_zone, 2);
  EXPECT_EQ(out.terrain, 1);
  EXPECT_EQ(out.qh_auto, 0);
  EXPECT_DOUBLE_EQ(out.qh, 0.8125);
  EXPECT_EQ(out.gable_case_on, in.gable_case_on);
  EXPECT_EQ(out.left_case_on, in.left_case_on);
  EXPECT_EQ(out.right_case_on, in.right_case_on);
}

TEST(WindSection, OldAndDamagedSectionsKeepWhatTheyCannotSupply) {
  WindInput w;
  w.left_case_on[2] = 0;  // an older file has no sub-case choices: these stay
  SectionFile old_file{
      "#WINDLASTEN\n 9 7 1 1 1 1 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 1 0 1 1 1 1 0 0\n"
      " 0.32 1 0.32 6.5 9 14 0.48 0\n"};
  // A return of 1 means the section was found, not that each value was accepted: the two bad
  // indices are skipped one by one and the dimensions after them are still read.
  ASSERT_EQ(Read_Windlasten(old_file, w), 1);
  EXPECT_EQ(w.wind_zone, 1);  // 9 and 7 are no zone and no terrain
  EXPECT_EQ(w.terrain, TERRAIN_INLAND);
  EXPECT_EQ(w.gable_case_on[0], 0);
  EXPECT_DOUBLE_EQ(w.h, 6.5);
  EXPECT_DOUBLE_EQ(w.length, 14.0);
  EXPECT_EQ(w.left_case_on[2], 0);
  EXPECT_EQ(w.left_case_on[0], 1);

  // Another section alone does not count: the result is 0.
  SectionFile missing{"#SCHNEELASTEN\n 0 1 0.65 0\n"};
  EXPECT_EQ(Read_Windlasten(missing, w), 0);
}

TEST(WindSnowInfo, TheSheetsInformationTexts) {
  // Each element is one line of the message and "" is a blank line, so moving a line break fails
  // the test even if the wording stays the same.
  const std::vector<std::string> snow = {
      "Die Formeln zur Berechnung der charakteristischen",
      "Schneelast auf dem Boden sk aus der Schneelastzone und",
      "der Geländehöhe über Meeresniveau gilt nur in Deutschland",
      "(vgl. DIN 1055-5 wie auch EC 1-1-3/NA-DE).",
      "",
      "Falls Sie außerhalb Deutschlands bauen, geben Sie bitte",
      "den Wert für sk direkt vor.",
      "",
      "Lösen Sie hierzu zunächst den Automatikschalter!"};
  EXPECT_EQ(Snow_Info_Message().lines, snow);
  const std::vector<std::string> wind = {
      "Die hier dargestellte Vorgehensweise entspricht",
      "DIN 1055-4 wie auch Eurocode unter Anwendung des",
      "deutschen nationalen Anwendungsdokumentes",
      "DIN EN 1991-1-4/NA.",
      "",
      "Falls Sie außerhalb Deutschlands bauen oder",
      "weitere spezielle Vorgaben (wie etwa Berück-",
      "sichtigung der Topographie) benötigen, ermitteln",
      "Sie den Wert für q(h) direkt in KV-VENIX und tragen",
      "ihn hier ein.",
      "",
      "Lösen Sie hierzu zunächst den Automatikschalter!"};
  EXPECT_EQ(Wind_Info_Message().lines, wind);
}
