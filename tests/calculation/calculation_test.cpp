// The calculation pipeline: step order in the verbose trace, the failure
// rule and repeatability.
#include <gtest/gtest.h>

#include <sstream>

#include "../installed_data.h"
#include "calculation/calculation.h"

namespace {

using namespace kv;

void Collar_Roof(ProgramState& s) {
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
}

TEST(Pipeline, VerboseTraceNamesTheStepsInOrder) {
  ProgramState s;
  Collar_Roof(s);
  std::ostringstream trace;
  s.log.verbose = true;
  s.log.out = &trace;
  ASSERT_EQ(Calculate_Results(s), 1);
  const std::string t = trace.str();
  const char* steps[] = {
      "Start: Calculate_Results\n",
      "Free_All_Working_Data -> ready\n",
      "Prepare_Nodes_And_Elements   -> ready\n",
      "Create_Load_Pictures         -> ready\n",
      "Prepare_System_of_Equations  -> ready\n",
      "Calc_StiffnessMatrix         -> ready\n",
      "!Resolve_System_of_Equations -> ready\n",
      "Calc_Local_Results           -> ready\n",
      "Prepare_Internal_Results     -> ready\n",
      "Fill_Internal_Results        -> ready\n",
      "Build_Extremes_of_Einwirk    -> ready\n",
  };
  std::size_t at = 0;
  for (const char* step : steps) {
    const std::size_t found = t.find(step, at);
    ASSERT_NE(found, std::string::npos) << step;
    at = found;
  }
  EXPECT_NE(t.find("Prepare_Nodes_And_Elements: ok (7 Elemente, 7 Knoten)\n"), std::string::npos);
  EXPECT_NE(t.find("  3   0.000   0.000  (0 0)\n"), std::string::npos);
  EXPECT_NE(t.find("Element 7:\n"), std::string::npos);
}

TEST(Pipeline, TwoRunsGiveTheSameResultsAndCounts) {
  ProgramState s;
  Collar_Roof(s);
  ASSERT_EQ(Calculate_Results(s), 1);
  const std::vector<double> first = s.work.nodes[1].reactions_z;
  const std::size_t cases = s.work.load_cases.size();
  ASSERT_EQ(Calculate_Results(s), 1);
  EXPECT_EQ(s.work.nodes[1].reactions_z, first);
  ASSERT_EQ(s.work.load_cases.size(), cases);
  int total = 0;
  for (int a = 0; a < N_ACTIONS; ++a) {
    int n = 0;
    for (const LoadCase& lc : s.work.load_cases) n += lc.action == a;
    EXPECT_EQ(s.actions.action[static_cast<std::size_t>(a)].load_case_count, n) << a;
    total += n;
  }
  EXPECT_EQ(total, static_cast<int>(cases));
}

TEST(Pipeline, FailuresSetResultsInvalid) {
  {
    ProgramState s;  // no load case at all
    Collar_Roof(s);
    for (int i = 0; i < SW_DRIFT_TYPE; ++i) s.roof.switches[static_cast<std::size_t>(i)] = 0;
    EXPECT_EQ(Calculate_Results(s), 0);
    EXPECT_EQ(s.results_invalid, 1);
    EXPECT_TRUE(s.work.load_cases.empty());
  }
  {
    ProgramState s;  // material outside its table
    Collar_Roof(s);
    s.roof.grade = 12;
    EXPECT_EQ(Calculate_Results(s), 0);
    EXPECT_EQ(s.results_invalid, 1);
  }
  {
    ProgramState s;  // a failed run is cleared by the next good one
    Collar_Roof(s);
    s.results_invalid = 1;
    EXPECT_EQ(Calculate_Results(s), 1);
    EXPECT_EQ(s.results_invalid, 0);
  }
}

}  // namespace
