// The ultimate limit state check skips combinations whose utilisation bound
// cannot exceed what a point reached. These cases sit where a wrong bound or
// a wrong skip would show: the governing combination only just the largest
// (by a few parts in 1e14), the same value reached twice (the first in loop
// order stays), and a combination whose bound is loose ranked before the one
// that governs. Section 16/12 cm: W = 5.12e-4 m3, A = 0.0192 m2; C24 (DIN
// set) f_m,d = 24000 / 1.3, f_t,0,d = 14000 / 1.3 kN/m2.
#include <gtest/gtest.h>

#include <cmath>

#include "check_fixture.h"
#include "checks/ultimate_limit_state.h"
#include "checks/utilisation_bound.h"

using namespace kv;
using kv_test::CheckFixture;

namespace {

constexpr double kW = 5.12e-4;  // m3
constexpr double kFmd = 24000 / 1.3;
constexpr int kWindAndSnow = (1 << (ACTION_W - 1)) | (1 << (ACTION_S - 1));

// Wind (k_mod 1.0) and snow (k_mod 0.9), both with gamma 1.5, psi_dom 1.0
// and psi_sub 0.5, so that the leading factor 1.5 and the accompanying 0.75
// are exact in binary. With wind in a combination k_mod is 1.0.
CheckFixture Wind_And_Snow(double M_wind, double M_snow, double N_snow) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.Set_Variable(e, ACTION_W, M_wind, 0);
  ActionExtremes snow;
  snow.max[0] = {N_snow, 0, 0};  // the state of the largest normal force (tension)
  snow.max[1] = {0, M_snow, 0};  // the state of the largest moment
  f.Set(e, ACTION_S, snow);
  for (int a : {ACTION_W, ACTION_S}) {
    Action& x = f.actions.action[static_cast<std::size_t>(a)];
    x.gamma_sup = 1.5;
    x.gamma_inf = 0;
    x.psi_dom = 1.0;
    x.psi_sub = 0.5;
  }
  f.actions.action[ACTION_W].k_mod = 1.0;
  f.actions.action[ACTION_S].k_mod = 0.9;
  return f;
}

}  // namespace

// Loop order: leading man load (both accompanying, 0.75 w + 0.75 s), then
// leading wind (1.5 w + 0.75 s), then leading snow (0.75 w + 1.5 s); the
// design moment is summed wind first. delta = 2^-40 kNm.
//   tie:         w = s = 10: 15 + 7.5 = 7.5 + 15 = 22.5, wind's combination
//                comes first and stays
//   snow ahead:  s = 10 + delta: snow leading 22.5 + 1.5 delta beats
//                wind leading 22.5 + 0.75 delta
//   wind ahead:  w = 10 + delta: wind leading 22.5 + 1.5 delta beats snow
//                leading 22.5 + 0.75 delta, although snow's normal force
//                N = 10 kN (row N only: 15 / 0.0192 / 10769.2 = 0.0725)
//                gives snow leading the larger bound
// U = M / W / f_m,d with k_mod 1.0.
TEST(SkippedCombinations, TheGoverningCombinationIsNeverSkipped) {
  const double delta = std::ldexp(1.0, -40);
  struct Case {
    const char* name;
    double w, s, N_snow;
    int leading;
    double M;  // design moment of the governing combination [kNm]
  } cases[] = {
      {"tie", 10, 10, 0, ACTION_W, 22.5},
      {"snow ahead", 10, 10 + delta, 0, ACTION_S, 7.5 + 1.5 * (10 + delta)},
      {"wind ahead", 10 + delta, 10, 0, ACTION_W, 1.5 * (10 + delta) + 7.5},
      {"wind ahead, snow's bound larger", 10 + delta, 10, 10, ACTION_W, 1.5 * (10 + delta) + 7.5},
  };
  for (const Case& c : cases) {
    CheckFixture f = Wind_And_Snow(c.w, c.s, c.N_snow);
    ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
    const GoverningPoint& g = f.r.members[0].uls_governing[ULS_MAIN];
    EXPECT_EQ(g.leading, c.leading) << c.name;
    EXPECT_EQ(g.combination, kWindAndSnow) << c.name;
    EXPECT_EQ(g.kind, KIND_MAX_TENSION) << c.name;
    EXPECT_EQ(g.row, 1) << c.name;
    EXPECT_DOUBLE_EQ(g.k_mod, 1.0) << c.name;
    // the two candidates differ by 0.75 delta / 22.5 = 3e-14: far more than
    // the 4 units in the last place the comparison allows
    EXPECT_DOUBLE_EQ(f.r.elements[0].uls_util[ULS_MAIN][0], c.M / kW / kFmd) << c.name;
  }
}

// The bound of one block against the check formulas it bounds, on the
// rows of the forces that reach it in magnitude with either sign.
//   S = (N 20, M 3, V 4), k_mod 0.8, 16/12 cm, f = (20000, 10000, 16000, 2000):
//   sigma_N = 20 / 0.0192 / 0.8 = 1302.08, sigma_m = 3 / 5.12e-4 / 0.8 = 7324.22,
//   tau = 1.5 x 4 / 0.0192 / 0.8 = 390.625
//   tension 7324.22 / 20000 + 1302.08 / 10000 = 0.49642
//   compression with kc 0.5: 0.36621 + 1302.08 / 8000 = 0.52897 (the bound)
//   without kc: 0.36621 + (1302.08 / 16000)^2 = 0.37283; shear 0.19531
TEST(SkippedCombinations, BlockBoundCoversEveryRowWithinIt) {
  PointSection p;
  p.factors = Section_Factors(16, 12);
  p.f = {20000, 10000, 16000, 2000};
  p.kc = 0.5;
  p.use_kc = true;
  const ForceTriple S{20, 3, 4};
  EXPECT_NEAR(Block_Utilisation_Bound(S, 0.8, p), 0.52897, 5e-5);
  p.use_kc = false;
  EXPECT_NEAR(Block_Utilisation_Bound(S, 0.8, p), 0.49642, 5e-5);
  for (double sN : {-1.0, 1.0})
    for (double sM : {-1.0, 1.0}) {
      p.use_kc = sN < 0;
      const ForceMatrix forces{{{sN * S[0], sM * S[1], -sM * S[2]}, {0, 0, 0}, {0, 0, 0}}};
      const ForceMatrix stress = Block_Stresses(forces, p.factors, 0.8);
      const double bound = Block_Utilisation_Bound(S, 0.8, p);
      EXPECT_LE(Axial_Bending_Check(stress[0][0], stress[0][1], p.f, p.kc, p.use_kc).U, bound);
      EXPECT_LE(Shear_Check(stress[0][2], p.f).U, bound);
    }
  p.f.f_m = 0;  // 0 / 0: not a number, which never lets a combination be skipped
  EXPECT_TRUE(std::isnan(Block_Utilisation_Bound({0, 0, 0}, 0.8, p)));
}
