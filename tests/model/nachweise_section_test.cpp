// "#NACHWEISE": exact layout, round trip, older files with their marker
// rules, damaged values; the count of serviceability situations.
#include <gtest/gtest.h>

#include "model/nachweise_section.h"

using namespace kv;

namespace {

CheckSettings Read_From(const std::string& text, CheckSettings start = {}) {
  SectionFile f;
  f.text = text;
  Read_Nachweise(f, start);
  return start;
}

}  // namespace

TEST(NachweiseSection, DefaultsWriteTheEightFixedLines) {
  std::string out;
  Write_Nachweise(out, CheckSettings{});
  EXPECT_EQ(out,
            "\n#NACHWEISE\n"
            " 1 1 1 1 1 1 0 1 1 1 1 1 1 1 1.300000 0.600000\n"
            " 300.000000 150.000000 200.000000 100.000000 200.000000 100.000000\n"
            " 1\n"
            " 0 0 0 1 1 30.000000 0.000000\n"
            " 1\n"
            " 0 0\n"
            " 1 1 1 1 1 1 1 1 0\n");
}

// Every on/off switch flipped from its default: each is written as the
// other integer in its place (the flags are bool in memory, 0/1 on disk).
TEST(NachweiseSection, FlippedSwitchesWriteTheOtherInteger) {
  CheckSettings s;
  for (bool* flag : {&s.gamma_m_standard, &s.main_coefficients_standard, &s.use_net_section,
                     &s.stability_check, &s.special_coefficients_standard, &s.special_check,
                     &s.sls_check_1, &s.sls_check_2, &s.kdef_standard, &s.sls_psi_standard,
                     &s.ref_length_standard_1, &s.ref_length_standard_2,
                     &s.deflection_limits_standard, &s.fire_check, &s.charring_standard,
                     &s.fire_coefficients_standard, &s.connection_left, &s.connection_right,
                     &s.no_stability_in_notches, &s.sls_check_3, &s.collar_laterally_held})
    *flag = !*flag;
  std::string out;
  Write_Nachweise(out, s);
  EXPECT_EQ(out,
            "\n#NACHWEISE\n"
            " 0 0 1 0 0 0 1 0 0 0 0 0 0 0 1.300000 0.600000\n"
            " 300.000000 150.000000 200.000000 100.000000 200.000000 100.000000\n"
            " 1\n"
            " 1 0 0 0 0 30.000000 0.000000\n"
            " 1\n"
            " 1 1\n"
            " 1 0 1 1 1 0 1 0 0\n");
  const CheckSettings r = Read_From(out);
  std::string again;
  Write_Nachweise(again, r);
  EXPECT_EQ(again, out);
}

TEST(NachweiseSection, EveryFieldSurvivesWritingAndReading) {
  CheckSettings s;
  s.gamma_m_standard = false; s.main_coefficients_standard = false; s.combination_rule = 2;
  s.use_net_section = false; s.stability_check = false; s.special_coefficients_standard = false;
  s.special_check = true; s.sls_check_1 = false; s.sls_check_2 = false; s.kdef_standard = false;
  s.sls_psi_standard = false; s.ref_length_standard_1 = false; s.ref_length_standard_2 = false;
  s.deflection_limits_standard = false; s.gamma_m = 1.25; s.kdef = 0.8;
  s.limit_inst = 350; s.limit_inst_cantilever = 175; s.limit_fin = 250;
  s.limit_fin_cantilever = 125; s.limit_net_fin = 300; s.limit_net_fin_cantilever = 150;
  s.fire_check = true; s.fire_exposure = 1; s.fire_method = 1; s.charring_standard = false;
  s.fire_coefficients_standard = false; s.fire_duration = 60; s.charring_depth = 4.2;
  s.connection_left = true; s.connection_right = true; s.no_stability_in_notches = false;
  s.collar_beam_parts = 2; s.sls_check_3 = false; s.collar_laterally_held = false;
  std::string out;
  Write_Nachweise(out, s);
  const CheckSettings r = Read_From(out);
  std::string again;
  Write_Nachweise(again, r);
  EXPECT_EQ(again, out);
  EXPECT_EQ(r.collar_beam_parts, 2);
  EXPECT_DOUBLE_EQ(r.charring_depth, 4.2);
  EXPECT_FALSE(r.collar_laterally_held);
}

TEST(NachweiseSection, FileEndingAfterTheLimitsKeepsTheFireGroup) {
  CheckSettings start;
  start.fire_check = true;
  start.fire_duration = 90;
  start.collar_beam_parts = 2;
  const CheckSettings r = Read_From(
      "#NACHWEISE\n 1 1 2 1 1 1 1 1 1 1 1 1 1 1 1.300000 0.600000\n"
      " 300 150 200 100 200 100\n 0\n",
      start);
  EXPECT_EQ(r.combination_rule, 2);
  EXPECT_TRUE(r.special_check);
  EXPECT_TRUE(r.fire_check);
  EXPECT_DOUBLE_EQ(r.fire_duration, 90);
  EXPECT_EQ(r.collar_beam_parts, 2);  // no marker list read: nothing changes
}

// The marker list of the switches added last: a 0 in place i ends the list
// and sets that switch to its value for older files.
TEST(NachweiseSection, MarkerListRulesForOlderFiles) {
  const std::string head =
      "#NACHWEISE\n 1 1 1 1 1 1 0 1 1 1 1 1 1 1 1.3 0.6\n 300 150 200 100 200 100\n"
      " 1\n 0 0 0 1 1 30 0\n 1\n 0 0\n";
  CheckSettings start;
  start.no_stability_in_notches = true;
  start.collar_beam_parts = 2;
  start.sls_check_3 = false;
  start.collar_laterally_held = false;
  struct Case {
    const char* list;
    int no_stability, parts, sls3, held;
  } cases[] = {
      {" 0\n", 0, 2, 0, 0},                // first marker 0: no stability exemption in old files
      {" 1 1 0\n", 1, 1, 0, 0},            // second marker 0: one-part collar beam
      {" 1 0 1 2 0\n", 0, 2, 1, 0},        // third marker 0: w_net,fin check on
      {" 1 0 1 2 1 0 0\n", 0, 2, 0, 1},    // fourth marker 0: collar beam held laterally
      {" 1 0 1 2 1 0 1 0 0\n", 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    const CheckSettings r = Read_From(head + c.list, start);
    EXPECT_EQ(r.no_stability_in_notches, c.no_stability) << c.list;
    EXPECT_EQ(r.collar_beam_parts, c.parts) << c.list;
    EXPECT_EQ(r.sls_check_3, c.sls3) << c.list;
    EXPECT_EQ(r.collar_laterally_held, c.held) << c.list;
  }
}

TEST(NachweiseSection, MissingSectionLeavesEverythingUnchanged) {
  SectionFile f;
  f.text = "#SYSTEM\n 1 2 3\n";
  CheckSettings s;
  s.gamma_m = 1.7;
  EXPECT_EQ(Read_Nachweise(f, s), 0);
  EXPECT_DOUBLE_EQ(s.gamma_m, 1.7);
}

// A damaged file must not switch a check off silently or index a list
// outside its range: such values keep what was there.
TEST(NachweiseSection, OutOfRangeAndUnreadableValuesKeepTheOldValue) {
  const CheckSettings r = Read_From(
      "#NACHWEISE\n 1 1 7 1 1 1 0 1 1 1 1 1 1 1 1.3 -0.6\n 0 150 -5 100 x 100\n 1\n");
  EXPECT_EQ(r.combination_rule, 1);
  EXPECT_DOUBLE_EQ(r.kdef, 0.6);
  EXPECT_DOUBLE_EQ(r.limit_inst, 300);
  EXPECT_DOUBLE_EQ(r.limit_fin, 200);
  EXPECT_DOUBLE_EQ(r.limit_net_fin, 200);  // unreadable: the section stops here
  EXPECT_DOUBLE_EQ(r.limit_net_fin_cantilever, 100);
  EXPECT_FALSE(r.fire_check);
}

TEST(CheckSettings, ServiceabilitySituationsCountCheckThreeInEurocodeOnly) {
  struct Case {
    int standard, c1, c2, c3, expected;
  } cases[] = {
      {STANDARD_DIN, 1, 1, 1, 2},       {STANDARD_EUROCODE, 1, 1, 1, 3},
      {STANDARD_EUROCODE, 0, 1, 1, 2},  {STANDARD_DIN, 0, 0, 1, 0},
      {STANDARD_EUROCODE, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    CheckSettings s;
    RoofSystem roof;
    roof.design_standard = c.standard;
    s.sls_check_1 = c.c1;
    s.sls_check_2 = c.c2;
    s.sls_check_3 = c.c3;
    Update_Sls_Situations(s, roof);
    EXPECT_EQ(s.sls_check_count, c.expected);
    EXPECT_EQ(roof.switches[SW_SLS_SITUATIONS], c.expected);
  }
}

// Actions by index: 0 G, 1 M, 2 N, 3 W, 4 S.
TEST(CheckSettings, ActionHasLoadsFollowsTheLoadCaseSwitches) {
  RoofSystem roof;
  roof.roof_type = ROOF_GABLE;
  roof.switches.fill(0);
  EXPECT_EQ(Action_Has_Loads(roof, 0), 0);
  roof.switches[SW_LINING_2] = 1;  // linings 2 and 3 are not consulted
  EXPECT_EQ(Action_Has_Loads(roof, 0), 0);
  roof.switches[SW_LINING_1] = 1;
  EXPECT_EQ(Action_Has_Loads(roof, 0), 1);
  roof.switches[SW_COLLAR_LIVE_LOAD] = 1;
  EXPECT_EQ(Action_Has_Loads(roof, 2), 0);  // no collar beam
  roof.roof_type = ROOF_COLLAR;
  EXPECT_EQ(Action_Has_Loads(roof, 2), 1);
  roof.switches[SW_DRIFT] = 1;  // drift type 0 uses the left/right drift switches
  EXPECT_EQ(Action_Has_Loads(roof, 4), 0);
  roof.switches[SW_DRIFT_TYPE] = 2;
  EXPECT_EQ(Action_Has_Loads(roof, 4), 1);
  roof.switches[SW_WIND_GABLE] = 1;
  EXPECT_EQ(Action_Has_Loads(roof, 3), 1);
  EXPECT_EQ(Action_Has_Loads(roof, 1), 0);
  EXPECT_EQ(Action_Has_Loads(roof, 5), 0);
}
