// Serviceability checks and the overall utilisation on hand-made envelopes
// (deflections and reference lengths in m).
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "check_fixture.h"
#include "design/deflection_limits.h"
#include "checks/overall_utilisation.h"
#include "checks/serviceability.h"

using namespace kv;
using kv_test::CheckFixture;

namespace {

double Sls(const CheckFixture& f, int e, int p, int c) {
  return f.r.elements[static_cast<std::size_t>(e)].sls_util[static_cast<std::size_t>(p)]
                                                                     [static_cast<std::size_t>(c)];
}

}  // namespace

// DIN 1052:2008, 9.2. G only, w_G = 1 cm, l = 4 m, k_def = 0.6:
//   rare:            w_fin - w_G,inst = 0.6 x 0.01 = 0.006 m
//                    span l / 200: U = 0.006 x 200 / 4 = 0.3; cantilever l / 100: 0.15
//   quasi-permanent: w_fin = 1.6 x 0.01 = 0.016 m (DIN limit_net_fin)
//                    span l / 200: U = 0.016 x 200 / 4 = 0.8; cantilever l / 100: 0.4
TEST(Serviceability, DinLimitsOfASpanAndACantilever) {
  CheckFixture f;
  const int span = f.Add_Element(0, 1);
  const int tip = f.Add_Element(0, 1);
  for (int e : {span, tip}) {
    f.work.elements[static_cast<std::size_t>(e)].ref_length = 4.0;
    f.Set_Permanent(e, ACTION_G, 0, 0, 0, 0.01);
  }
  f.work.elements[static_cast<std::size_t>(tip)].free_end = 1;
  ASSERT_TRUE(Check_Serviceability(f.roof, f.actions, f.s, f.work, MODE_SLS_1, f.r));
  ASSERT_TRUE(Check_Serviceability(f.roof, f.actions, f.s, f.work, MODE_SLS_2, f.r));
  EXPECT_NEAR(Sls(f, span, 0, 0), 0.3, 1e-12);
  EXPECT_NEAR(Sls(f, tip, 0, 0), 0.15, 1e-12);
  EXPECT_NEAR(Sls(f, span, 0, 1), 0.8, 1e-12);
  EXPECT_NEAR(Sls(f, tip, 0, 1), 0.4, 1e-12);
  EXPECT_EQ(f.r.members[0].sls_governing[MODE_SLS_1].type, 2);
  EXPECT_EQ(f.r.members[0].sls_governing[MODE_SLS_1].element, span);
  // Check 3 does not exist in the DIN mode.
  ASSERT_EQ(Check_Net_Final_Deflection(f.roof, f.actions, f.s, f.work, f.r), 1);
  EXPECT_DOUBLE_EQ(Sls(f, span, 0, 2), 0);
}

// EN 1995-1-1, 2.2.3 and 7.2, l = 5 m, w_G = 5 mm, man load 3 mm (psi_0 0),
// wind 4 mm (psi_0 0.6), snow 6 mm (psi_0 0.5), k_def 0.6, psi_2 = 0:
//   w_inst, snow leading: 5 + 6 + 0.6 x 4 = 13.4 mm (wind leading: 5 + 4 + 3 = 12;
//     man load leading without snow: 5 + 3 + 2.4 = 10.4): U = 0.0134 x 300 / 5 = 0.804
//   w_fin = 1.6 x 5 + 6 + 0.6 x 4 = 16.4 mm: U = 0.0164 x 200 / 5 = 0.656
TEST(Serviceability, EurocodeInstantAndFinalDeflection) {
  CheckFixture f;
  f.roof.design_standard = STANDARD_EUROCODE;
  const int e = f.Add_Element(0, 1);
  f.work.elements[0].ref_length = 5.0;
  f.Set_Permanent(e, ACTION_G, 0, 0, 0, 0.005);
  f.Set_Variable(e, ACTION_M, 0, 0, 0.003);
  f.Set_Variable(e, ACTION_W, 0, 0, 0.004);
  f.Set_Variable(e, ACTION_S, 0, 0, 0.006);
  EXPECT_TRUE(Check_Serviceability(f.roof, f.actions, f.s, f.work, MODE_SLS_1, f.r));
  EXPECT_TRUE(Check_Serviceability(f.roof, f.actions, f.s, f.work, MODE_SLS_2, f.r));
  EXPECT_NEAR(Sls(f, e, 0, 0), 0.804, 1e-12);
  EXPECT_NEAR(Sls(f, e, 0, 1), 0.656, 1e-12);
  const SlsGoverningPoint& g = f.r.members[0].sls_governing[MODE_SLS_1];
  EXPECT_EQ(g.leading, ACTION_S);
  EXPECT_EQ(g.combination, 4 | 8);  // wind and snow
  EXPECT_EQ(g.side, 1);
}

// w_net,fin = (1 + k_def)(w_G + psi_2 w_N) = 1.6 x (5 + 0.3 x 2) mm = 8.96 mm,
// l = 5 m, l / 300: U = 0.00896 x 300 / 5 = 0.5376. Snow never enters.
TEST(Serviceability, NetFinalDeflectionFromPermanentAndCollarLiveLoad) {
  CheckFixture f;
  f.roof.design_standard = STANDARD_EUROCODE;
  f.roof.roof_type = ROOF_COLLAR;
  f.s.limit_net_fin = 300;
  const int e = f.Add_Element(2, 1);
  f.work.elements[0].ref_length = 5.0;
  f.Set_Permanent(e, ACTION_G, 0, 0, 0, 0.005);
  f.Set_Variable(e, ACTION_N, 0, 0, 0.002);
  f.Set_Variable(e, ACTION_S, 0, 0, 0.01);
  f.actions.action[ACTION_S].sls_psi2 = 0.2;
  ASSERT_EQ(Check_Net_Final_Deflection(f.roof, f.actions, f.s, f.work, f.r), 1);
  EXPECT_NEAR(Sls(f, e, 0, 2), 0.5376, 1e-12);
  EXPECT_NEAR(f.r.members[2].max_util[UTIL_SLS_3], 0.5376, 1e-12);
  f.roof.switches[SW_COLLAR_LIVE_LOAD] = 0;  // 1.6 x 5 mm x 300 / 5 m
  EXPECT_TRUE(Check_Net_Final_Deflection(f.roof, f.actions, f.s, f.work, f.r));
  EXPECT_NEAR(Sls(f, e, 0, 2), 0.48, 1e-12);
}

TEST(Serviceability, ElementWithoutReferenceLengthIsNotChecked) {
  CheckFixture f;
  const int e = f.Add_Element(0, 2);
  f.Set_Permanent(e, ACTION_G, 0, 0, 0, 0.05);
  EXPECT_TRUE(Check_Serviceability(f.roof, f.actions, f.s, f.work, MODE_SLS_1, f.r));
  EXPECT_DOUBLE_EQ(Sls(f, e, 1, 0), 0);
  EXPECT_EQ(f.r.members[0].sls_governing[MODE_SLS_1].element, -1);
  EXPECT_FALSE(Check_Serviceability(f.roof, f.actions, f.s, f.work, MODE_SLS_3, f.r));
}

TEST(DeflectionLimits, StandardDivisorsAndReferenceLengths) {
  CheckSettings s;
  Ec5Block ec5;
  s.limit_inst = 1;
  Refresh_Deflection_Limits(s, STANDARD_DIN, ec5);
  EXPECT_DOUBLE_EQ(s.limit_inst, 300);
  EXPECT_DOUBLE_EQ(s.limit_net_fin_cantilever, 100);
  Refresh_Deflection_Limits(s, STANDARD_EUROCODE, ec5);
  EXPECT_DOUBLE_EQ(s.limit_net_fin, ec5.limit_net_fin);
  EXPECT_DOUBLE_EQ(Element_Divisors(s, true).fin, ec5.limit_fin_cantilever);
  s.deflection_limits_standard = false;
  s.limit_fin = 250;
  Refresh_Deflection_Limits(s, STANDARD_DIN, ec5);
  EXPECT_DOUBLE_EQ(s.limit_fin, 250);
  // Overhang 0.65 m at 42.5 degrees: 0.65 / cos(42.5 deg) = 0.65 / 0.737277 = 0.881622 m.
  RoofSystem roof;
  Set_System_Defaults(roof);
  Validate_System(roof);
  roof.overhang_ref_length_right = 2.0;
  s.ref_length_standard_2 = false;  // the user's value stays while positive
  Refresh_Reference_Lengths(s, roof);
  EXPECT_NEAR(roof.overhang_ref_length_left, 0.881622, 2e-6);
  EXPECT_DOUBLE_EQ(roof.overhang_ref_length_right, 2.0);
  const Field& fl = roof.members[0].segments[0].fields[0];
  EXPECT_DOUBLE_EQ(fl.ref_length, fl.length);
}

TEST(OverallUtilisation, TakesTheLargestOfTheChecksThatRan) {
  CheckFixture f;
  f.roof.design_standard = STANDARD_DIN;
  const int e = f.Add_Element(0, 2);
  ElementChecks& ec = f.r.elements.emplace_back();
  ec.uls_util[ULS_MAIN] = {0.5, 0.2};
  ec.uls_util[ULS_FIRE] = {0.9, 0.9};   // fire check off: never enters
  ec.sls_util = {{0.1, 0.6, 0.95}, {0.3, 0.1, 0.95}};  // check 3: DIN, never enters
  ASSERT_EQ(Combine_Utilisations(f.roof, f.s, f.work, f.r), 1);
  EXPECT_EQ(f.r.elements[static_cast<std::size_t>(e)].overall_util,
            (std::vector<double>{0.6, 0.3}));
  EXPECT_DOUBLE_EQ(f.r.members[0].max_util[UTIL_OVERALL], 0.6);
  f.s.fire_check = true;
  EXPECT_TRUE(Combine_Utilisations(f.roof, f.s, f.work, f.r));
  EXPECT_DOUBLE_EQ(f.r.members[0].max_util[UTIL_OVERALL], 0.9);
  f.s.fire_status = FIRE_NO_RESERVE;
  f.s.sls_check_2 = false;
  EXPECT_TRUE(Combine_Utilisations(f.roof, f.s, f.work, f.r));
  EXPECT_EQ(f.r.elements[0].overall_util, (std::vector<double>{0.5, 0.3}));
  EXPECT_DOUBLE_EQ(Roof_Max_Of_Kind(f.s, f.r, STANDARD_DIN, KIND_FIRE), 0);
  EXPECT_DOUBLE_EQ(Roof_Max_Of_Kind(f.s, f.r, STANDARD_DIN, KIND_SLS_1), 0.3);
}
