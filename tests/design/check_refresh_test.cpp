// Refresh_All_SavedNachweisDefaults: the standard values under their
// switches, gamma_M limits and factors.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "calculation/derived_inputs.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "design/check_refresh.h"

using namespace kv;

namespace {

// Holds a validated collar roof under DIN, which tests alter through p before running a refresh.
// The roof type and standard are set after the defaults, which could otherwise overwrite them, and
// before the validation.
struct Refreshed {
  ProgramState p;
  Refreshed() {
    Set_System_Defaults(p.roof);
    p.roof.roof_type = ROOF_COLLAR;
    p.roof.design_standard = STANDARD_DIN;
    Validate_System(p.roof);
  }
  // Refreshes p in place, so references a test took into p.checks before the call show the new
  // values afterwards.
  void Run() {
    Nad_Make_Ready(p.nad);
    Refresh_All_SavedNachweisDefaults(p.roof, p.actions, p.checks, p.nad);
  }
  // The whole derived record, fire step included, in place of the inputs.
  void Run_All() {
    Nad_Make_Ready(p.nad);
    // Derive_Inputs returns a separate record; copying it back lets the expectations read p as
    // after Run. A second call therefore starts from values already derived.
    const DerivedInputs d = Derive_Inputs(p.roof, p.actions, p.checks, p.nad);
    p.roof = d.roof;
    p.actions = d.actions;
    p.checks = d.checks;
  }
};

}  // namespace

TEST(CheckRefresh, DinValuesUnderTheirSwitches) {
  Refreshed r;
  CheckSettings& s = r.p.checks;
  // Values that differ from the standard ones, so each expectation below proves an overwrite and
  // not a default left standing.
  s.gamma_m = 1.0;
  s.kdef = 0.1;
  s.limit_fin = 123;
  s.gamma_m_accidental = 7;
  // Service classes count from 0 here, so 1 is class 2 and leads to the kdef of 0.8.
  r.p.roof.service_class = 1;
  r.Run();
  EXPECT_DOUBLE_EQ(s.gamma_m, 1.3);
  EXPECT_DOUBLE_EQ(s.kdef, 0.8);  // service class 2
  EXPECT_DOUBLE_EQ(s.limit_fin, 200);
  EXPECT_DOUBLE_EQ(s.limit_net_fin, 200);
  EXPECT_DOUBLE_EQ(s.gamma_m_accidental, 1.0);
  EXPECT_DOUBLE_EQ(s.k_cr, 1.0);
  EXPECT_EQ(r.p.roof.switches[SW_SLS_SITUATIONS], 2);
  const Field& f = r.p.roof.members[0].segments[0].fields[0];
  EXPECT_GT(f.kc, 0);
  EXPECT_DOUBLE_EQ(f.ref_length, f.length);
  EXPECT_GT(r.p.roof.overhang_ref_length_left, 0);
}

// With the standard switch off the user's gamma_M stays, but never below 1.0.
TEST(CheckRefresh, UserGammaMStaysButNotBelowOne) {
  for (const auto& [typed, used] : {std::pair{1.1, 1.1}, std::pair{0.8, 1.0}}) {
    Refreshed r;
    r.p.checks.gamma_m_standard = false;
    r.p.checks.gamma_m = typed;
    r.Run();
    EXPECT_DOUBLE_EQ(r.p.checks.gamma_m, used);
  }
}

TEST(CheckRefresh, CombinationRuleTwoGivesPsiSubNinetyPercent) {
  Refreshed r;
  r.p.checks.combination_rule = 2;
  r.Run();
  // Starts at 1 because the permanent action at index 0 keeps its psi_sub of 1.0. The rule takes
  // effect in DIN mode, which Refreshed sets.
  for (int f = 1; f < N_ACTIONS; ++f)
    EXPECT_DOUBLE_EQ(r.p.actions.action[static_cast<std::size_t>(f)].psi_sub, 0.9) << f;
}

TEST(CheckRefresh, FireStepOnlyWithTheFireCheck) {
  Refreshed r;
  r.Run_All();
  EXPECT_DOUBLE_EQ(r.p.checks.charring_depth, 0);
  // The same object runs again, so the depth has to move from 0 to 30 * 0.08 = 2.4 through this
  // switch alone.
  r.p.checks.fire_check = true;
  r.Run_All();
  EXPECT_DOUBLE_EQ(r.p.checks.charring_depth, 30 * 0.08);
  EXPECT_EQ(r.p.checks.fire_status, FIRE_OK);
  // A section must remain after charring, with a height above zero.
  EXPECT_GT(r.p.checks.fire_sections[2].h, 0);
}
