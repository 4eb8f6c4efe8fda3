// The design of a collar-beam joint: a worked bolt joint by hand, the angle
// of a pure shear force to the rafter's grain (90 degrees less the pitch),
// a row of bolts with n_ef < n, a member too small for its layout, and the
// proposal as the lightest layout that holds.
#include <gtest/gtest.h>

#include <cmath>

#include "connections/joint_design.h"

namespace {

using namespace kv;

// Softwood C24 (grade 5, rho_k 350), Eurocode, service class 1, pitch 40 degrees,
// rafter 24/10 cm, collar beam 16/10 cm, one force pair of group "mittel".
JointInput Collar_Joint(double N, double V) {
  JointInput in;
  in.eurocode = true;
  in.family = FAMILY_SOFTWOOD;
  in.grade = 5;
  in.rafter = {24, 10};
  in.collar = {16, 10};
  in.pitch = 40;
  in.loads.push_back({2, 0, N, V});
  return in;
}

TEST(JointDesign, OneBoltByHand) {
  // Bolt M12, t1 = t2 = 100 mm, N = -5 kN: along the collar's grain, 40 degrees to the rafter's.
  //   f_h,1,k = 25.256;  f_h,2,k = 25.256 / (1.53 sin^2 40 + cos^2 40) = 20.719;  beta = 0.82036
  //   (f) 1.15 sqrt(2 beta / (1 + beta)) sqrt(2 * 76745 * 25.256 * 12) = 7446.5 N
  //       + min(6638.6 / 4, 0.25 * 7446.5) = 1659.6 -> 9106.1 N governs
  //   F_v,Rd = 0.8 * 9106.1 / 1.3 = 5603.8 N;  U = 5.0 / 5.6038 = 0.892
  JointDesign d;
  ASSERT_TRUE(Design_Joint(Collar_Joint(-5, 0), {FastenerKind::BOLT, 12, 1, 1, false, false, 0}, d)) << d.failure;
  ASSERT_EQ(d.cases.size(), 1u);
  const JointCase& c = d.cases[0];
  EXPECT_NEAR(c.alpha_collar, 0, 1e-9);
  EXPECT_NEAR(c.alpha_rafter, 40, 1e-9);
  EXPECT_NEAR(c.f_h2, 20.719, 1e-3);
  EXPECT_NEAR(c.plane.F_v_Rk, 9106.1, 0.5);
  EXPECT_EQ(c.k_mod, 0.8);
  EXPECT_EQ(c.gamma_M, 1.3);
  EXPECT_NEAR(c.F_v_Rd, 5.6038, 1e-3);
  EXPECT_NEAR(d.utilisation, 0.8923, 1e-3);
}

TEST(JointDesign, PureShearMeetsTheRafterAtNinetyLessThePitch) {
  // V alone: 90 degrees to the collar's grain, 90 - 40 = 50 to the rafter's.
  //   f_h,1,k = 25.256 / 1.53 = 16.507;  f_h,2,k = 25.256 / (1.53 sin^2 50 + cos^2 50) = 19.264
  JointDesign d;
  ASSERT_TRUE(Design_Joint(Collar_Joint(0, 6), {FastenerKind::BOLT, 12, 1, 1, false, false, 0}, d)) << d.failure;
  ASSERT_EQ(d.cases.size(), 1u);
  EXPECT_NEAR(d.cases[0].alpha_collar, 90, 1e-9);
  EXPECT_NEAR(d.cases[0].alpha_rafter, 50, 1e-9);
  EXPECT_NEAR(d.cases[0].f_h1, 16.507, 1e-3);
  EXPECT_NEAR(d.cases[0].f_h2, 19.264, 1e-3);
}

TEST(JointDesign, RowOfBoltsAlongTheGrainCountsLess) {
  // Three bolts M12 in a row along the collar, force along its grain. Spacing s1 = max(a1 collar
  // (4 + 1) 12 = 60, rafter max((4 + cos 40) 12 = 57.2, 4 * 12 = 48)) = 60 mm:
  //   n_ef = 3^0.9 (60 / 156)^0.25 = 2.6879 * 0.78750 = 2.1167 < 3
  JointDesign d;
  ASSERT_TRUE(Design_Joint(Collar_Joint(-12, 0), {FastenerKind::BOLT, 12, 1, 3, false, false, 0}, d)) << d.failure;
  EXPECT_EQ(d.spacing.s1, 60);
  ASSERT_EQ(d.cases.size(), 1u);
  EXPECT_NEAR(d.cases[0].n_ef, 2.1167, 1e-3);
  EXPECT_NEAR(d.cases[0].F_v_Rd, 0.8 * d.cases[0].plane.F_v_Rk * 2.1167 / 1.3 / 1000, 1e-3);
}

TEST(JointDesign, DoubleCollarBoltsWorkInTwoShearPlanes) {
  // Two boards of 50 mm each side of the rafter: t1 = 50, t2 = 100, two planes.
  JointDesign d;
  ASSERT_TRUE(Design_Joint(Collar_Joint(-5, 0), {FastenerKind::BOLT, 12, 1, 1, true, false, 0}, d)) << d.failure;
  EXPECT_EQ(d.t1, 50);
  EXPECT_EQ(d.t2, 100);
  ASSERT_EQ(d.cases.size(), 1u);
  EXPECT_EQ(d.cases[0].plane.mode_count, 4);
  EXPECT_EQ(d.cases[0].planes, 2);
}

TEST(JointDesign, TooSmallAMemberIsAFailureWithAMessage) {
  // Three rows of bolts M16 across a collar beam 8 cm deep: 2 * 16 * 4 = 128 mm of rows alone.
  JointInput in = Collar_Joint(-5, 2);
  in.collar.h = 8;
  JointDesign d;
  EXPECT_FALSE(Design_Joint(in, {FastenerKind::BOLT, 16, 3, 1, false, false, 0}, d));
  EXPECT_LT(d.utilisation, 0);
  EXPECT_NE(d.failure.find("passt nicht"), std::string::npos) << d.failure;
  EXPECT_NE(d.failure.find("Rand Kehlbalken"), std::string::npos) << d.failure;
}

TEST(JointDesign, ProposalIsTheLightestLayoutThatHolds) {
  const JointInput in = Collar_Joint(-30, 4);
  const auto proposal = Propose_Layout(in, FastenerKind::BOLT, false);
  ASSERT_TRUE(proposal.has_value());
  JointDesign d;
  ASSERT_TRUE(Design_Joint(in, *proposal, d));
  EXPECT_LE(d.utilisation, 1.0);
  const int n = proposal->rows * proposal->columns;
  ASSERT_GE(n, 2) << "30 kN need more than one bolt";
  // Every layout of one bolt fewer fails or does not fit, whatever its diameter.
  for (const double dia : {10.0, 12.0, 16.0, 20.0, 24.0})
    for (int rows = 1; rows <= n - 1; ++rows) {
      if ((n - 1) % rows != 0) continue;
      JointDesign fewer;
      const bool fits = Design_Joint(in, {FastenerKind::BOLT, dia, rows, (n - 1) / rows, false, false, 0}, fewer);
      EXPECT_TRUE(!fits || fewer.utilisation > 1.0) << dia << " " << rows;
    }
}

TEST(JointDesign, MaterialWithoutDensityIsNoUtilisation) {
  JointInput in = Collar_Joint(-5, 0);
  in.family = FAMILY_KERTO;
  in.grade = 0;
  JointDesign d;
  EXPECT_FALSE(Design_Joint(in, {}, d));
  EXPECT_LT(d.utilisation, 0);
  EXPECT_FALSE(d.failure.empty());
}

}  // namespace
