// The purlin results of a run reuse the arrays of the previous run's results:
// a roof calculated after another one must come out exactly as when it is
// calculated fresh (nothing of the earlier roof may remain: longer arrays,
// checks that no longer run, extremes of actions that no longer act).
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "calculation/calculation.h"

namespace kv {
namespace {

void Expect_Same_Envelope(const PurlinEnvelope& a, const PurlinEnvelope& b) {
  EXPECT_EQ(a.no_effect, b.no_effect);
  EXPECT_EQ(a.w_min, b.w_min);
  EXPECT_EQ(a.w_max, b.w_max);
  EXPECT_EQ(a.M_min, b.M_min);
  EXPECT_EQ(a.M_max, b.M_max);
  EXPECT_EQ(a.V_min, b.V_min);
  EXPECT_EQ(a.V_max, b.V_max);
}

// Every array and status the report reads, value for value.
void Expect_Same_Purlin(const PurlinResult& a, const PurlinResult& b) {
  EXPECT_EQ(a.index, b.index);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.samples, b.samples);
  ASSERT_EQ(a.load_cases.size(), b.load_cases.size());
  for (std::size_t c = 0; c < a.load_cases.size(); ++c)
    for (std::size_t d = 0; d < 2; ++d) {
      const PurlinCaseDirection& x = a.load_cases[c].dir[d];
      const PurlinCaseDirection& y = b.load_cases[c].dir[d];
      EXPECT_EQ(x.reactions, y.reactions);
      EXPECT_EQ(x.w, y.w);
      EXPECT_EQ(x.M, y.M);
      EXPECT_EQ(x.V, y.V);
      EXPECT_EQ(x.relevant, y.relevant);
    }
  ASSERT_EQ(a.extremes.size(), b.extremes.size());
  for (std::size_t k = 0; k < a.extremes.size(); ++k) {
    EXPECT_EQ(a.extremes[k].action_kind, b.extremes[k].action_kind);
    EXPECT_EQ(a.extremes[k].name, b.extremes[k].name);
    for (std::size_t d = 0; d < 2; ++d) Expect_Same_Envelope(a.extremes[k].dir[d], b.extremes[k].dir[d]);
  }
  for (std::size_t c = 0; c < a.checks.size(); ++c) {
    EXPECT_EQ(a.checks[c].ran, b.checks[c].ran) << c;
    EXPECT_EQ(a.checks[c].util, b.checks[c].util) << c;
    EXPECT_EQ(a.checks[c].max, b.checks[c].max) << c;
  }
  ASSERT_EQ(a.bearing.size(), b.bearing.size());
  for (std::size_t k = 0; k < a.bearing.size(); ++k) {
    EXPECT_EQ(a.bearing[k].F_d, b.bearing[k].F_d);
    EXPECT_EQ(a.bearing[k].U, b.bearing[k].U);
  }
}

// A: Eurocode, every check on, every purlin with ten spans.
void Roof_A(ProgramState& s) {
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  s.roof.design_standard = STANDARD_EUROCODE;
  s.roof.switches.fill(1);
  Validate_System(s.roof);
  s.checks.special_check = s.checks.fire_check = s.checks.sls_check_3 = 1;
  for (Purlin& p : s.roof.purlins.purlin) {
    p.action_mode = PURLIN_DESIGNED;
    p.field_count_index = N_PURLIN_SPANS - 1;
  }
}

// B: DIN, the default checks, fewer and shorter spans, a cantilever, another
// family, and a first purlin that cannot be solved.
void Roof_B(ProgramState& s) {
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  for (Purlin& p : s.roof.purlins.purlin) {
    p.action_mode = PURLIN_DESIGNED;
    p.field_count_index = 2;
    p.span_lengths.fill(2.5);
    p.left_end = PURLIN_END_CANTILEVER;
    p.material_family = FAMILY_GLULAM_DIN;
    p.grade = 1;
  }
  Purlin& first = s.roof.purlins.purlin[0];
  first.right_end = PURLIN_END_CANTILEVER;
  first.field_count_index = 1;  // one support only: a mechanism
}

void Calculate(void (*make)(ProgramState&), Calculation& calc) {
  ProgramState s;
  kv_test::Use_Installed_Data(s);
  make(s);
  std::swap(s.calc, calc);
  ASSERT_TRUE(Calculate_Results(s)) << s.calc.failure;
  std::swap(s.calc, calc);
}

TEST(PurlinReuse, ARoofAfterAnotherComesOutAsWhenCalculatedFresh) {
  using Make = void (*)(ProgramState&);
  const std::pair<Make, Make> orders[] = {{Roof_A, Roof_B}, {Roof_B, Roof_A}};
  for (const auto& [first, second] : orders) {
    Calculation fresh, reused;
    Calculate(second, fresh);
    Calculate(first, reused);
    Calculate(second, reused);
    ASSERT_FALSE(fresh.purlins.purlins.empty());
    ASSERT_EQ(fresh.purlins.purlins.size(), reused.purlins.purlins.size());
    for (std::size_t i = 0; i < fresh.purlins.purlins.size(); ++i)
      Expect_Same_Purlin(fresh.purlins.purlins[i], reused.purlins.purlins[i]);
    EXPECT_EQ(fresh.purlins_unsolvable, second == &Roof_B ? 1 : 0);
    EXPECT_EQ(fresh.purlins_unsolvable, reused.purlins_unsolvable);
  }
}

}  // namespace
}  // namespace kv
