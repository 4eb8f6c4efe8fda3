// The calculation pipeline: step order in the verbose trace, the failure
// rule, repeatability, and inputs that the calculation only reads.
#include <gtest/gtest.h>

#include <limits>

#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/component.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "model/actions.h"
#include "model/component_file.h"
#include "model/dead_load_file.h"
#include "model/live_load_file.h"
#include "model/nachweise_section.h"
#include "model/snow_section.h"
#include "model/wind_section.h"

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
  const std::vector<double> first = s.calc.work.nodes[1].reactions_z;
  const std::size_t cases = s.calc.work.load_cases.size();
  ASSERT_EQ(Calculate_Results(s), 1);
  EXPECT_EQ(s.calc.work.nodes[1].reactions_z, first);
  ASSERT_EQ(s.calc.work.load_cases.size(), cases);
  int total = 0;
  for (int a = 0; a < N_ACTIONS; ++a) {
    int n = 0;
    for (const LoadCase& lc : s.calc.work.load_cases) n += lc.action == a;
    EXPECT_EQ(s.calc.actions.action[static_cast<std::size_t>(a)].load_case_count, n) << a;
    total += n;
  }
  EXPECT_EQ(total, static_cast<int>(cases));
}

TEST(Pipeline, FailuresSetResultsInvalid) {
  {
    ProgramState s;  // rafters rising 0.8 m x tan 3 deg = 4 cm leave no room for a collar beam
    Collar_Roof(s);
    s.roof.pitch_left = s.roof.pitch_right = 3;
    s.roof.span_left = s.roof.span_right = 0.8;
    EXPECT_EQ(Calculate_Results(s), 0);
    EXPECT_TRUE(s.calc.results_invalid);
    EXPECT_NE(s.calc.failure.find("Kein Platz f\u00FCr den Kehlbalken"), std::string::npos) << s.calc.failure;
    EXPECT_TRUE(s.calc.work.load_cases.empty());
    EXPECT_EQ(s.roof.pitch_left, 3) << "the typed pitch stays";
  }
  {
    ProgramState s;  // a failed run leaves no check results of the run before
    Collar_Roof(s);
    ASSERT_EQ(Calculate_Results(s), 1);
    ASSERT_FALSE(s.calc.results.elements.empty());
    s.roof.ridge_joint = RIDGE_APART;  // mechanism
    EXPECT_EQ(Calculate_Results(s), 0);
    EXPECT_TRUE(s.calc.results.elements.empty());
  }
  {
    ProgramState s;  // material outside its table, named in the failure
    Collar_Roof(s);
    for (const int grade : {12, std::numeric_limits<int>::max()}) {
      s.roof.grade = grade;
      EXPECT_EQ(Calculate_Results(s), 0);
      EXPECT_TRUE(s.calc.results_invalid);
      EXPECT_NE(s.calc.failure.find("gewählt ist Nr. " + std::to_string(static_cast<long long>(grade) + 1)),
                std::string::npos)
          << s.calc.failure;
    }
  }
  {
    ProgramState s;  // a failed run is cleared by the next good one
    Collar_Roof(s);
    s.calc.results_invalid = true;
    EXPECT_EQ(Calculate_Results(s), 1);
    EXPECT_FALSE(s.calc.results_invalid);
  }
}

// Every stored input of the component, as the component file writes it.
std::string Stored_Inputs(const ProgramState& s) {
  std::string out;
  Write_System(out, s.roof);
  Write_Eigengewicht(out, s.roof.dead_loads);
  Write_Nutzlasten(out, s.roof.live_loads);
  Write_Windlasten(out, s.roof.wind);
  Write_Schneelasten(out, s.roof.snow);
  Write_Einwirkungen(out, s.actions);
  Write_Nachweise(out, s.checks);
  return out;
}

// Inputs whose derived values are all out of date (user gamma_M under the
// standard switch, two serviceability situations where the Eurocode counts
// three, no buckling factors, an overhang type without overhang, fire on):
// the calculation refreshes its own copies and leaves the inputs as given.
TEST(Pipeline, InputRecordsStayAsGiven) {
  ProgramState s;
  Collar_Roof(s);
  s.roof.eaves_right = EAVES_HELD_OVERHANG;
  s.roof.overhang_right = 0;
  Validate_System(s.roof);
  s.checks.gamma_m = 1.7;
  s.checks.fire_check = true;
  s.roof.switches[SW_SLS_SITUATIONS] = 2;
  for (Member& m : s.roof.members)
    for (Segment& seg : m.segments)
      for (Field& f : seg.fields) f.kc = 0;
  const std::string before = Stored_Inputs(s);
  ASSERT_EQ(Calculate_Results(s), 1);
  EXPECT_EQ(Stored_Inputs(s), before);
  EXPECT_EQ(s.roof.eaves_right, EAVES_HELD_OVERHANG);
  // kc_fire is a result of the run: on the elements, between 0 and kc.
  const FrameElement& el = s.calc.work.elements[static_cast<std::size_t>(Field_Element_Index(s.calc.work, 0, 0, 0))];
  EXPECT_GT(el.kc_fire, 0);
  EXPECT_LE(el.kc_fire, el.kc);
  // The calculation's own copies carry the refreshed values.
  EXPECT_DOUBLE_EQ(s.calc.checks.gamma_m, 1.3);
  EXPECT_EQ(s.calc.roof.switches[SW_SLS_SITUATIONS], 3);
  EXPECT_GT(s.calc.roof.members[0].segments[0].fields[0].kc, 0);
  // A save stores the values the calculation used, load-case counts included.
  const InputsAsShown stored = Inputs_To_Store(s);
  ProgramState saved;
  saved.roof = stored.roof;
  saved.actions = stored.actions;
  saved.checks = stored.checks;
  ProgramState calculated;
  calculated.roof = s.calc.roof;
  calculated.actions = s.calc.actions;
  calculated.checks = s.calc.checks;
  EXPECT_EQ(Stored_Inputs(saved), Stored_Inputs(calculated));
}

// Fields reach their elements by index, so a copied state (or calculation)
// holds no link into the working data of the source state: the copy's check
// results equal the source state's, and its links stay valid after the
// source's working data are gone.
TEST(Pipeline, CopiedStateCalculatesTheSameResults) {
  ProgramState s;
  Collar_Roof(s);
  ASSERT_EQ(Calculate_Results(s), 1);
  ProgramState copy = s;
  Calculation kept = s.calc;
  s.calc = Calculation{};
  ASSERT_EQ(Calculate_Results(copy), 1);
  for (std::size_t m = 0; m < N_MEMBERS; ++m)
    EXPECT_EQ(copy.calc.results.members[m].max_util, kept.results.members[m].max_util) << m;
  for (std::size_t a = 0; a < 2; ++a)
    for (std::size_t end = 0; end < 2; ++end) {
      EXPECT_EQ(copy.calc.results.connection.ends[a][end].element,
                kept.results.connection.ends[a][end].element);
      EXPECT_EQ(copy.calc.results.connection.ends[a][end].point,
                kept.results.connection.ends[a][end].point);
    }
  for (int m = 0; m < N_MEMBERS; ++m) {
    const Segment& seg = kept.roof.members[static_cast<std::size_t>(m)].segments[0];
    for (int k = 0; k < seg.field_count; ++k) {
      const FrameElement* el = Field_Element(kept.work, m, 0, k);
      ASSERT_NE(el, nullptr) << m << ' ' << k;
      EXPECT_EQ(el->member_type, m);
      EXPECT_DOUBLE_EQ(el->kc, seg.fields[static_cast<std::size_t>(k)].kc);
    }
  }
}

}  // namespace
