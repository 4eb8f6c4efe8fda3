// Fire step: charring, residual sections, fire strengths and fire buckling
// factors, by hand after EN 1995-1-2 and DIN 4102-22.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "checks/fire.h"
#include "design/stability.h"

using namespace kv;

namespace {

// C24, DIN set, kN/m2.
StrengthValues C24() { return {24000, 14000, 21000, 2000}; }
constexpr double kE005 = 11000000.0 * 2 / 3;

RoofSystem Gable() {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_GABLE;
  roof.design_standard = STANDARD_DIN;
  Validate_System(roof);
  return roof;
}

}  // namespace

// t = 30 min, softwood beta = 0.08 cm/min: d = 2.4 cm; reduced section
// method, three-sided rafter 16/12 with d0 k0 = 0.7 cm:
//   h_fi = 16 - 2.4 - 0.7 = 12.9 cm, b_fi = 12 - 2 x 2.4 - 2 x 0.7 = 5.8 cm;
// strengths k_fi f_k = 1.25 f_k (no further reduction).
TEST(Fire, ReducedCrossSectionOfAThreeSidedRafter) {
  RoofSystem roof = Gable();
  CheckSettings s;
  s.fire_check = true;
  s.fire_exposure = 1;
  Fire_Step(s, roof, C24(), kE005);
  ASSERT_EQ(s.fire_status, FIRE_OK);
  EXPECT_DOUBLE_EQ(s.charring_depth, 2.4);
  const FireSection& r = s.fire_sections[0];
  EXPECT_NEAR(r.h, 12.9, 1e-12);
  EXPECT_NEAR(r.b, 5.8, 1e-12);
  EXPECT_DOUBLE_EQ(r.f_m, 1.25 * 24000);
  EXPECT_DOUBLE_EQ(r.f_c0, 1.25 * 21000);
  EXPECT_DOUBLE_EQ(r.f_t0, 1.25 * 14000);
}

// Reduced properties, Eurocode, t = 30 min, four-sided rafter 16/12,
// d = 2.4 cm: h_r = 16 - 4.8 = 11.2, b_r = 12 - 4.8 = 7.2 cm,
// u = 2 x 11.2 + 2 x 7.2 = 36.8 cm, A = 80.64 cm2, p/A = 3680 / 80.64 = 45.63492 1/m:
//   k_mod,fi,m = 1 - 45.63492 / 200 = 0.771825; c = 1 - 45.63492 / 125 = 0.634921;
//   t and E: 1 - 45.63492 / 330 = 0.861712.
// Source: EN 1995-1-2, 4.2.3, Eq. (4.2)-(4.4)
TEST(Fire, ReducedPropertiesOfAFourSidedRafter) {
  RoofSystem roof = Gable();
  roof.design_standard = STANDARD_EUROCODE;
  CheckSettings s;
  s.fire_check = true;
  s.fire_method = 1;
  Fire_Step(s, roof, C24(), kE005);
  ASSERT_EQ(s.fire_status, FIRE_OK);
  const FireSection& r = s.fire_sections[0];
  EXPECT_NEAR(r.h, 11.2, 1e-12);
  EXPECT_NEAR(r.b, 7.2, 1e-12);
  EXPECT_NEAR(r.u, 36.8, 1e-12);
  EXPECT_NEAR(r.f_m, 0.771825 * 1.25 * 24000, 0.1);
  EXPECT_NEAR(r.f_c0, 0.634921 * 1.25 * 21000, 0.1);
  EXPECT_NEAR(r.f_t0, 0.861712 * 1.25 * 14000, 0.1);
  EXPECT_NEAR(r.E05, 0.861712 * 1.25 * kE005, 5.0);
}

// Below 20 minutes the Eurocode interpolates the modification factors
// linearly between 1.0 at t = 0 and their 20-minute value, once. t = 10 min:
// kt = 0.5, d0 k0 = 0.35 cm. Four-sided 16/12, d = 0.8 cm: h_r = 14.4,
// b_r = 10.4, u = 49.6 cm, A = 149.76 cm2, p/A = 33.120 1/m;
//   k_m = 1 - 0.5 x 33.120 / 200 = 0.91720 (not 1 - 0.25 x 33.120 / 200).
// Source: EN 1995-1-2, 4.2.2, Table 4.1; 4.2.3 (5)
TEST(Fire, ShortDurationAppliesTheTimeFactorOnce) {
  EXPECT_DOUBLE_EQ(Zero_Strength_Layer(STANDARD_EUROCODE, 10), 0.35);
  EXPECT_DOUBLE_EQ(Zero_Strength_Layer(STANDARD_DIN, 10), 0.7);
  EXPECT_DOUBLE_EQ(Zero_Strength_Layer(STANDARD_EUROCODE, 20), 0.7);
  RoofSystem roof = Gable();
  roof.design_standard = STANDARD_EUROCODE;
  CheckSettings s;
  s.fire_check = true;
  s.fire_method = 1;
  s.fire_duration = 10;
  Fire_Step(s, roof, C24(), kE005);
  ASSERT_EQ(s.fire_status, FIRE_OK);
  EXPECT_NEAR(s.fire_sections[0].f_m, 0.91720 * 1.25 * 24000, 1.0);
}

TEST(Fire, StatusWhenTheSectionBurnsAwayOrHasNoReserve) {
  RoofSystem roof = Gable();
  CheckSettings s;
  s.fire_check = true;
  s.fire_duration = 90;  // d = 7.2 cm: b = 12 - 14.4 - 1.4 < 0
  Fire_Step(s, roof, C24(), kE005);
  EXPECT_EQ(s.fire_status, FIRE_BURNT_AWAY);
  // A damaged file's negative duration counts as 0 minutes.
  CheckSettings n;
  n.fire_check = true;
  n.fire_duration = -5;
  Fire_Step(n, roof, C24(), kE005);
  EXPECT_EQ(n.fire_duration, 0);
  EXPECT_EQ(n.fire_status, FIRE_OK);
  // Reduced properties on a slender residual section: compression 1 - p/A/125 < 0.
  CheckSettings p;
  p.fire_check = true;
  p.fire_method = 1;
  p.charring_standard = false;
  p.charring_depth = 5.7;  // h_r = 4.6, b_r = 0.6 cm, p/A = 1040 / 2.76 = 377 1/m
  Fire_Step(p, roof, C24(), kE005);
  EXPECT_EQ(p.fire_status, FIRE_NO_RESERVE);
}

// The collar beam burns on four sides, a two-part one also on its inner
// faces, which then belong to the heated perimeter too.
TEST(Fire, TwoPartCollarBeamLosesItsInnerFaces) {
  CheckSettings s;
  s.fire_method = 1;
  s.collar_beam_parts = 2;
  FireSection r;
  ASSERT_EQ(Residual_Section(s, 16, 12, 1.0, 0.7, true, r), 1);
  EXPECT_DOUBLE_EQ(r.h, 14.0);
  EXPECT_DOUBLE_EQ(r.b, 8.0);
  EXPECT_DOUBLE_EQ(r.u, 2 * 14.0 + 2 * 8.0 + 2 * 14.0);
  s.fire_method = 0;  // the zero-strength layer on the same faces
  ASSERT_EQ(Residual_Section(s, 16, 12, 1.0, 0.7, true, r), 1);
  EXPECT_NEAR(r.h, 16 - 2 * 1.7, 1e-12);
  EXPECT_NEAR(r.b, 12 - 4 * 1.7, 1e-12);
}

// EN 1995-1-2, 3.4.2, Table 3.1 (beta_n in mm/min: solid softwood 0.8,
// hardwood 0.55 with beech as softwood, glulam and LVL 0.7; "Steico" 0.05
// cm/min by its own value) and 2.3, Table 2.1 (k_fi: solid timber 1.25,
// glulam 1.15, which the LVL families take too).
TEST(Fire, CharringRatesAndKfiByFamily) {
  const struct { MaterialFamily family; int beech; double beta_cm_per_min, kfi; } cases[] = {
      {FAMILY_SOFTWOOD, 0, 0.8 / 10, 1.25},  {FAMILY_HARDWOOD, 0, 0.55 / 10, 1.25},
      {FAMILY_HARDWOOD, 1, 0.8 / 10, 1.25},  {FAMILY_GLULAM_DIN, 0, 0.7 / 10, 1.15},
      {FAMILY_GLULAM_EC, 0, 0.7 / 10, 1.15}, {FAMILY_BEECH_LVL, 0, 0.7 / 10, 1.15},
      {FAMILY_KERTO, 0, 0.7 / 10, 1.15},     {FAMILY_STEICO, 0, 0.05, 1.15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Enum_Int(c.family));
    EXPECT_DOUBLE_EQ(Charring_Rate(c.family, c.beech), c.beta_cm_per_min);
    EXPECT_DOUBLE_EQ(Fire_Kfi(c.family), c.kfi);
  }
}

TEST(Fire, FireBucklingFactorNeverExceedsTheAmbientOne) {
  RoofSystem roof = Gable();
  Field& f = roof.members[0].segments[0].fields[0];
  f.kc = 0.05;  // below anything the residual section would give
  CheckSettings s;
  s.fire_check = true;
  Fire_Step(s, roof, C24(), kE005);
  ASSERT_EQ(s.fire_status, FIRE_OK);
  const FireSection& sec = s.fire_sections[0];
  EXPECT_DOUBLE_EQ(Fire_Buckling_Factor(f, sec, 0.2), 0.05);
  // With the ambient factor of the full section, the fire factor is smaller:
  // h_fi = 16 - 2 x 3.1 = 9.8 cm and 1.25 f / 1.25 E give a larger slenderness.
  Refresh_Buckling_Factors(roof, 21000, kE005);
  const double lambda = Relative_Slenderness(21000, kE005, f.length, 9.8);
  EXPECT_NEAR(Fire_Buckling_Factor(f, sec, 0.2), Buckling_Factor(lambda, 0.2), 1e-12);
  EXPECT_LT(Fire_Buckling_Factor(f, sec, 0.2), f.kc);
  f.buckling_check = false;
  EXPECT_EQ(Fire_Buckling_Factor(f, sec, 0.2), 0.0);
}
