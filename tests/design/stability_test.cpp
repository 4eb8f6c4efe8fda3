// Buckling factors by the equivalent member method, written out by hand.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "design/stability.h"

using namespace kv;

// Source: EN 1995-1-1, 6.3.2. C24 in the DIN set: f_c,0,k = 21 N/mm2,
// E_0,05 = 2/3 x 11000 = 7333 N/mm2; h = 16 cm, l_ef = 3.0 m:
//   i = 0.16 / sqrt(12) = 0.046188 m, sqrt(21 / 7333.3) = 0.053513
//   lambda_rel = 0.053513 / pi x 3.0 / 0.046188 = 1.10640
//   solid timber, beta_c = 0.2: k = 0.5 (1 + 0.2 x 0.80640 + 1.22412) = 1.19270
//     kc = 1 / (1.19270 + sqrt(1.42253 - 1.22412)) = 1 / 1.63813 = 0.61045
//   glulam, beta_c = 0.1: k = 0.5 (1 + 0.1 x 0.80640 + 1.22412) = 1.15238
//     kc = 1 / (1.15238 + sqrt(1.32798 - 1.22412)) = 1 / 1.47465 = 0.67813
//   a short member, lambda_rel <= 0.3: k = 0.5 (1 + 0.09) = 0.545,
//     kc = 1 / (0.545 + sqrt(0.297025 - 0.09)) = 1 / (0.545 + 0.455) = 1.0
TEST(Stability, BucklingFactorsOfTheHandCalculation) {
  const double lambda = Relative_Slenderness(21000, 11000000.0 * 2 / 3, 3.0, 16);
  EXPECT_NEAR(lambda, 1.10640, 5e-5);
  struct Case {
    double lambda, beta_c, kc;
  } cases[] = {{lambda, 0.2, 0.61045}, {lambda, 0.1, 0.67813}, {0.25, 0.2, 1.0}, {0.3, 0.1, 1.0}};
  for (const Case& c : cases) EXPECT_NEAR(Buckling_Factor(c.lambda, c.beta_c), c.kc, 5e-5) << c.lambda;
  // EN 1995-1-1, 6.3.2, Eq. (6.29): beta_c 0.2 for solid timber, 0.1 for
  // glulam and LVL.
  const struct { MaterialFamily family; double beta_c; } families[] = {
      {FAMILY_SOFTWOOD, 0.2},  {FAMILY_HARDWOOD, 0.2}, {FAMILY_GLULAM_DIN, 0.1}, {FAMILY_GLULAM_EC, 0.1},
      {FAMILY_BEECH_LVL, 0.1}, {FAMILY_KERTO, 0.1},    {FAMILY_STEICO, 0.1},
  };
  for (const auto& f : families) EXPECT_DOUBLE_EQ(Straightness_Factor(f.family), f.beta_c) << Enum_Int(f.family);
}

TEST(Stability, RefreshSetsFieldsWithTheCheckAndRepairsAZeroCoefficient) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_GABLE;
  Validate_System(roof);
  Field& a = roof.members[0].segments[0].fields[0];
  Field& b = roof.members[1].segments[0].fields[0];
  a.buckling_coefficient = 0;  // read from a file: counts as 1.0 and is kept as 1.0
  b.buckling_check = false;
  b.kc = 0.123;
  Refresh_Buckling_Factors(roof, 21000, 11000000.0 * 2 / 3);
  EXPECT_DOUBLE_EQ(a.buckling_coefficient, 1.0);
  EXPECT_DOUBLE_EQ(a.effective_length, a.length);
  const double lambda = Relative_Slenderness(21000, 11000000.0 * 2 / 3, a.length, 16);
  EXPECT_DOUBLE_EQ(a.kc, Buckling_Factor(lambda, 0.2));
  EXPECT_LT(a.kc, 1.0);
  EXPECT_DOUBLE_EQ(b.kc, 0.123);  // fields without the check keep their values
}

// A collar beam 8/14 over L = 4.2 m of C24 (f_c,0,k = 21 N/mm2, E_0,05 =
// 7400 N/mm2, beta_c = 0.2), not held laterally, buckles about its weak
// axis with b = 8 cm:
//   i = 0.08 / sqrt(12) = 0.023094 m, sqrt(21 / 7400) = 0.053271
//   lambda_rel = 0.053271 / pi x 4.2 / 0.023094 = 3.08385
//   k = 0.5 (1 + 0.2 x 2.78385 + 9.51016) = 5.53346
//   kc,y = 1 / (5.53346 + sqrt(30.61922 - 9.51016)) = 1 / 10.12792 = 0.098737
// In the frame plane (h = 14 cm) lambda_rel = 1.76220 and kc = 0.28457, so
// out of plane governs by a factor near 3.
TEST(Stability, CollarBeamNotHeldLaterallyBucklesOverItsLengthWithItsWidth) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_COLLAR;
  Validate_System(roof);
  Member& collar = roof.members[MEMBER_COLLAR_BEAM];
  collar.length = 4.2;
  collar.b = 8;
  collar.h = 14;
  Refresh_Lateral_Buckling_Factor(roof, false, 21000, 7400000);
  EXPECT_NEAR(collar.kc_lateral, 0.098737, 5e-6);
  EXPECT_NEAR(Relative_Slenderness(21000, 7400000, 4.2, 14), 1.76220, 5e-5);
  Refresh_Lateral_Buckling_Factor(roof, true, 21000, 7400000);
  EXPECT_EQ(collar.kc_lateral, 0.0) << "held laterally: no check out of plane";
  roof.roof_type = ROOF_GABLE;
  Refresh_Lateral_Buckling_Factor(roof, false, 21000, 7400000);
  EXPECT_EQ(collar.kc_lateral, 0.0) << "no collar beam";
  // The compression check divides by the smaller factor; 0 means no check.
  const struct { double in_plane, lateral, governing; } cases[] = {
      {0.28457, 0.098737, 0.098737}, {0.28457, 0, 0.28457}, {0, 0.098737, 0.098737}, {0, 0, 0}, {0.5, 0.9, 0.5}};
  for (const auto& c : cases)
    EXPECT_EQ(Governing_Buckling_Factor(c.in_plane, c.lateral), c.governing) << c.in_plane << ' ' << c.lateral;
}
