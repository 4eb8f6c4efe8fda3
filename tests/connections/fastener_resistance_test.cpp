// The capacity of one fastener of every kind against hand calculations of
// the European yield model (EN 1995-1-1, Eq. (8.6) single and (8.7) double shear), the
// embedment strengths, yield moments, rope-effect limits and n_ef, each
// written out below with its numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "connections/fastener_resistance.h"

namespace {

using namespace kv;

TEST(FastenerResistance, JohansenModesMatchHandCalculations) {
  struct Case {
    const char* what;
    FastenerKind kind;
    double d, t1, t2, alpha1, alpha2;
    bool double_shear;
    double fh1, fh2, My, Fax;  // hand values [N/mm^2], [Nmm], [N]
    double FvRk;               // hand value [N]
    int governing;
  };
  const Case cases[] = {
      // Bolt M12, single shear, C24 (rho_k 350), t1 = t2 = 100 mm, force along the collar's
      // grain and across the rafter's:
      //   f_h,0,k = 0.082 (1 - 0.12) 350 = 25.256;  k_90 = 1.35 + 0.015 * 12 = 1.53
      //   f_h,2,k = 25.256 / 1.53 = 16.507;  beta = 0.6536
      //   M_y,Rk = 0.3 * 400 * 12^2.6 = 76745 Nmm
      //   F_ax,Rk = 3 * 2.5 * pi/4 (36^2 - 13^2) = 6638.6 N, F_ax/4 = 1659.6 N
      //   (f) 1.15 sqrt(2 * 0.6536 / 1.6536) sqrt(2 * 76745 * 25.256 * 12) = 6973.8 N,
      //       rope share min(1659.6, 0.25 * 6973.8 = 1743.4) = 1659.6 -> 8633.4 N
      //   (a) 30307, (b) 19809, (c) 11970, (d) 12155, (e) 9902 -> (f) governs
      {"bolt, single shear", FastenerKind::BOLT, 12, 100, 100, 0, 90, false, 25.256, 16.507, 76745, 6638.6,
       8633.4, 5},
      // Dowel 16, double shear, t1 = 60 mm each side, t2 = 120 mm, along the grain:
      //   f_h,0,k = 0.082 (1 - 0.16) 350 = 24.108;  beta = 1
      //   M_y,Rk = 0.3 * 360 * 16^2.6 = 145927 Nmm; no rope share for dowels
      //   (g) 24.108 * 60 * 16 = 23144; (h) 0.5 * 24.108 * 120 * 16 = 23144
      //   (j) 1.05 * 23144 / 3 (sqrt(4 + 12 * 145927 / (24.108 * 16 * 3600)) - 1) = 10479.3 N
      //   (k) 1.15 sqrt(1) sqrt(2 * 145927 * 24.108 * 16) = 12201.7 N -> (j) governs
      {"dowel, double shear", FastenerKind::DOWEL, 16, 60, 120, 0, 0, true, 24.108, 24.108, 145927, 0,
       10479.3, 2},
      // Nail 4.2 not predrilled, single shear, t1 = 40 mm, t2 = 50 mm penetration:
      //   f_h,k = 0.082 * 350 * 4.2^-0.3 = 18.660 (no angle);  beta = 1
      //   M_y,Rk = 0.3 * 600 * 4.2^2.6 = 7511.4 Nmm
      //   F_ax,Rk = min(20e-6 * 350^2 * 4.2 * 50 = 514.5, 70e-6 * 350^2 * 8.4^2 = 605.0) = 514.5 N
      //   (f) 1.15 sqrt(2 * 7511.4 * 18.660 * 4.2) = 1247.8 N, rope min(128.6, 0.15 * 1247.8 = 187.2)
      //       -> 1376.4 N;  (d) 1286.2 + 128.6 = 1414.9, (c) 1604.8, (e) 1653.6 -> (f) governs
      {"nail, single shear", FastenerKind::NAIL, 4.2, 40, 50, 30, 60, false, 18.660, 18.660, 7511.4, 514.5,
       1376.4, 5},
      // Fitted bolt 16, single shear, t1 = t2 = 80 mm, along both grains (beta = 1):
      //   f_h,0,k = 24.108;  M_y,Rk = 0.3 * 400 * 16^2.6 = 162141 Nmm
      //   F_ax,Rk = 3 * 2.5 * pi/4 (48^2 - 17^2) = 11869.3 N, F_ax/4 = 2967.3 N
      //   (c) 24.108 * 80 * 16 / 2 (sqrt(1 + 2 * 3 + 1) - 2) = 30858.2 * 0.41421 = 12781.9 N,
      //       rope min(2967.3, 0.25 * 12781.9 = 3195.5) -> 15749.2 N governs
      //   (d) 12832.9 + 2967.3, (e) the same, (f) 12861.7 + 2967.3 = 15829.1
      {"fitted bolt, single shear", FastenerKind::FITTED_BOLT, 16, 80, 80, 0, 0, false, 24.108, 24.108,
       162141, 11869.3, 15749.2, 2},
      // Screw 8 (designed as a bolt above 6 mm), single shear, t1 = 60 mm, 70 mm threaded in the rafter:
      //   f_h,0,k = 0.082 (1 - 0.08) 350 = 26.404;  M_y,Rk = 0.3 * 600 * 8^2.6 = 40115 Nmm
      //   f_ax,k = 0.52 * 8^-0.5 * 70^-0.1 * 350^0.8 = 13.038;  F_ax,Rk = 1.0 * 13.038 * 8 * 70 = 7301.1 N
      //   (f) 1.15 sqrt(2 * 40115 * 26.404 * 8) = 4734.2 N, rope min(1825.3, 1.0 * 4734.2) -> 6559.5 N
      {"screw, single shear", FastenerKind::SCREW, 8, 60, 70, 0, 0, false, 26.404, 26.404, 40115, 7301.1,
       6559.5, 5},
  };
  for (const Case& c : cases) {
    const double fh1 = Embedment_Strength(c.kind, c.d, 350, c.alpha1, false, FAMILY_SOFTWOOD);
    const double fh2 = Embedment_Strength(c.kind, c.d, 350, c.alpha2, false, FAMILY_SOFTWOOD);
    EXPECT_NEAR(fh1, c.fh1, 1e-3) << c.what;
    EXPECT_NEAR(fh2, c.fh2, 1e-3) << c.what;
    const double My = Yield_Moment(c.kind, c.d);
    EXPECT_NEAR(My, c.My, 1.0) << c.what;
    const double Fax = Withdrawal_Capacity(c.kind, c.d, 350, c.t2, 2.5);
    EXPECT_NEAR(Fax, c.Fax, 0.1) << c.what;
    const ShearPlaneInput in{fh1, fh2, c.t1, c.t2, c.d, My, Fax, Rope_Effect_Limit(c.kind)};
    const ShearPlaneCapacity cap = c.double_shear ? Double_Shear_Capacity(in) : Single_Shear_Capacity(in);
    EXPECT_NEAR(cap.F_v_Rk, c.FvRk, 0.5) << c.what;
    EXPECT_EQ(cap.governing, c.governing) << c.what;
  }
}

TEST(FastenerResistance, RopeShareIsLimitedToItsFractionOfTheJohansenPart) {
  // A withdrawal capacity far beyond the limit: mode (f) of the bolt above
  // gains exactly 25 % (6973.8 * 1.25 = 8717.2 N); a dowel gains nothing.
  const ShearPlaneInput bolt{25.256, 16.507, 100, 100, 12, 76745, 1e6, Rope_Effect_Limit(FastenerKind::BOLT)};
  const ShearPlaneCapacity c = Single_Shear_Capacity(bolt);
  EXPECT_NEAR(c.modes[5], 6973.8 * 1.25, 1.0);
  EXPECT_EQ(c.modes[0], c.johansen[0]) << "no rope share in pure embedment";
  ShearPlaneInput dowel = bolt;
  dowel.rope_limit = Rope_Effect_Limit(FastenerKind::DOWEL);
  EXPECT_EQ(Single_Shear_Capacity(dowel).modes[5], c.johansen[5]);
  EXPECT_EQ(Rope_Effect_Limit(FastenerKind::NAIL), 0.15);
  EXPECT_EQ(Rope_Effect_Limit(FastenerKind::SCREW), 1.0);
}

TEST(FastenerResistance, DinSimplifiedCapacityWithThicknessReduction) {
  // Bolt M12 as above to DIN 1052:2008: R_k = sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d)
  //   = sqrt(1.3072 / 1.6536) sqrt(2 * 76745 * 25.256 * 12) = 6064.1 N
  //   t1,req = 1.15 (2 sqrt(0.6536 / 1.6536) + 2) sqrt(76745 / (25.256 * 12)) = 59.6 mm
  //   t2,req = 1.15 (2 sqrt(1 / 1.6536) + 2) sqrt(76745 / (16.507 * 12)) = 80.5 mm
  const ShearPlaneInput thick{25.256, 16.507, 100, 100, 12, 76745, 0, 0.25};
  EXPECT_NEAR(Din_Shear_Capacity(thick, false).F_v_Rk, 6064.1, 0.5);
  // t2 = 60 mm < 80.5 mm: times 60 / 80.5 = 0.7456 -> 4521.1 N
  ShearPlaneInput thin = thick;
  thin.t2 = 60;
  EXPECT_NEAR(Din_Shear_Capacity(thin, false).F_v_Rk, 6064.1 * 60 / 80.477, 0.5);
}

TEST(FastenerResistance, EffectiveNumberOfBoltsInARow) {
  // Four bolts M12 at a1 = 60 mm along the grain: n_ef = min(4, 4^0.9 (60 / 156)^0.25)
  //   = 3.4822 * 0.78750 = 2.742; at right angles n_ef = n; half way the mean.
  EXPECT_NEAR(Effective_Number(FastenerKind::BOLT, 4, 60, 12, 0), 2.742, 1e-3);
  EXPECT_NEAR(Effective_Number(FastenerKind::BOLT, 4, 60, 12, 90), 4.0, 1e-12);
  EXPECT_NEAR(Effective_Number(FastenerKind::BOLT, 4, 60, 12, 45), (2.742 + 4) / 2, 1e-3);
  // Spaced 13 d and more the row keeps n^0.9 at most: 4^0.9 (200/156)^0.25 = 3.70 < 4.
  EXPECT_NEAR(Effective_Number(FastenerKind::DOWEL, 4, 200, 12, 0), 3.4822 * std::pow(200.0 / 156, 0.25), 1e-3);
  EXPECT_EQ(Effective_Number(FastenerKind::NAIL, 4, 60, 4.2, 0), 4.0) << "nails: staggered rows";
}

}  // namespace
