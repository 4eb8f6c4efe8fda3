// The scans of the calculation's results: a value that is not finite, or a
// utilisation outside [0, kMaxPlausibleUtilisation], is found and named with
// its member; a run whose inputs lead there fails visibly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "calculation/result_check.h"

namespace {

using namespace kv;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One collar-beam element with two result points of one load case.
WorkingData One_Element() {
  WorkingData w;
  w.nodes.resize(2);
  w.nodes[0].support_number = 0;
  w.nodes[0].reactions_z = {1.0};
  FrameElement e;
  e.member_type = 2;
  e.point_count = 2;
  e.results.resize(2);
  w.elements.push_back(e);
  return w;
}

TEST(ResultCheck, NonFiniteFrameValuesAreNamedWithTheirMember) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_COLLAR;
  EXPECT_EQ(Find_Non_Finite_Frame_Result(roof, One_Element()), "");
  struct Case {
    void (*spoil)(WorkingData&);
    const char* expected;
  } cases[] = {
      {[](WorkingData& w) { w.elements[0].results[1].M = kNaN; }, "Kehlbalken: Biegemoment M nicht endlich"},
      {[](WorkingData& w) { w.elements[0].results[0].N = -kInf; }, "Kehlbalken: Normalkraft N nicht endlich"},
      {[](WorkingData& w) { w.elements[0].results[0].w = kInf; }, "Kehlbalken: Verformung nicht endlich"},
      {[](WorkingData& w) { w.elements[0].kc = kNaN; }, "Kehlbalken: Knickbeiwert nicht endlich"},
      {[](WorkingData& w) { w.nodes[0].reactions_z[0] = kNaN; }, "Auflager A: Auflagerkraft nicht endlich"},
      {[](WorkingData& w) { w.R = {0.0, kNaN}; }, "Tragwerk: Verschiebungen nicht endlich"},
  };
  for (const Case& c : cases) {
    WorkingData w = One_Element();
    c.spoil(w);
    EXPECT_EQ(Find_Non_Finite_Frame_Result(roof, w), c.expected);
  }
}

// The whole scan names a non-finite envelope value as the envelope's.
TEST(ResultCheck, ScanNamesANonFiniteEnvelope) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_COLLAR;
  WorkingData w = One_Element();
  w.elements[0].extremes[ACTION_W].resize(2);
  w.elements[0].extremes[ACTION_W][1].min[1][2] = kInf;
  EXPECT_EQ(Find_Non_Finite_Frame_Result(roof, w), "Kehlbalken: Extremwerte der Einwirkungen nicht endlich");
}

// The quick screen of a step's parts: a non-finite number in a screened
// part is caught, one in a part the step does not write is left to the
// step that wrote it, and finite numbers whose sum overflows are screened
// out but named by no scan.
TEST(ResultCheck, ScreenOfAStepsPartsCatchesWhatTheStepWrote) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_COLLAR;
  auto with_arrays = [] {
    WorkingData w = One_Element();
    w.R = {0.0, 1.0};
    w.elements[0].end_values.resize(1);
    w.elements[0].extremes[ACTION_S].resize(2);
    return w;
  };
  EXPECT_TRUE(Frame_Parts_Finite(with_arrays(), PART_ALL));
  struct Case {
    void (*spoil)(WorkingData&);
    unsigned part;
  } cases[] = {
      {[](WorkingData& w) { w.nodes[0].reactions_z[0] = kNaN; }, PART_REACTIONS},
      {[](WorkingData& w) { w.R[1] = -kInf; }, PART_DISPLACEMENTS},
      {[](WorkingData& w) { w.elements[0].end_values[0][5] = kInf; }, PART_END_VALUES},
      {[](WorkingData& w) { w.elements[0].results[1].Pq = kNaN; }, PART_POINT_LOADS},
      {[](WorkingData& w) { w.elements[0].results[1].n = kInf; }, PART_POINT_LOADS},
      {[](WorkingData& w) { w.elements[0].results[0].V = kNaN; }, PART_POINT_STATES},
      {[](WorkingData& w) { w.elements[0].results[1].u = -kInf; }, PART_POINT_STATES},
      {[](WorkingData& w) { w.elements[0].extremes[ACTION_S][1].w_min = kNaN; }, PART_ENVELOPES},
      {[](WorkingData& w) { w.elements[0].extremes[ACTION_S][0].max[2][1] = kInf; }, PART_ENVELOPES},
      {[](WorkingData& w) { w.elements[0].kc_fire = kNaN; }, PART_BUCKLING},
  };
  for (const Case& c : cases) {
    WorkingData w = with_arrays();
    c.spoil(w);
    EXPECT_FALSE(Frame_Parts_Finite(w, c.part)) << c.part;
    EXPECT_FALSE(Frame_Parts_Finite(w, PART_ALL)) << c.part;
    EXPECT_TRUE(Frame_Parts_Finite(w, PART_ALL & ~c.part)) << c.part;
    EXPECT_NE(Find_Non_Finite_Frame_Result(roof, w), "") << c.part;
  }
  // +inf and -inf in one array cancel to NaN, which is caught as well
  WorkingData w = with_arrays();
  w.R = {kInf, -kInf};
  EXPECT_FALSE(Frame_Parts_Finite(w, PART_DISPLACEMENTS));
  w = with_arrays();
  w.R = {1e308, 1e308};
  EXPECT_FALSE(Frame_Parts_Finite(w, PART_DISPLACEMENTS));
  EXPECT_EQ(Find_Non_Finite_Frame_Result(roof, w), "");
}

TEST(ResultCheck, UtilisationsOutsideTheirBoundsAreFound) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_COLLAR;
  const WorkingData w = One_Element();
  CheckResults r;
  r.elements.resize(1);
  r.elements[0].uls_util[ULS_MAIN] = {0.0, 0.95};
  r.elements[0].overall_util = {kMaxPlausibleUtilisation, 1.5};  // bounds included
  EXPECT_EQ(Find_Implausible_Check_Result(roof, w, r), "");
  for (double bad : {kNaN, kInf, -0.01, 1e13}) {
    CheckResults b = r;
    b.elements[0].uls_util[ULS_MAIN][1] = bad;
    EXPECT_EQ(Find_Implausible_Check_Result(roof, w, b),
              "Kehlbalken: Ausnutzung Tragf\u00E4higkeit nicht endlich oder unplausibel") << bad;
    CheckResults m = r;
    m.members[0].max_util[UTIL_SLS_1] = bad;
    EXPECT_NE(Find_Implausible_Check_Result(roof, w, m).find("gr\u00F6\u00DFte Ausnutzung"), std::string::npos) << bad;
  }
}

// Inputs that bypass the readers' ranges (as a sheet or a peer could pass
// them) lead to non-finite forces: the run fails and names the step.
TEST(ResultCheck, ARunWithNonFiniteForcesFailsAndSaysWhere) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  ASSERT_EQ(Calculate_Results(s), 1);
  EXPECT_EQ(s.calc.failure, "");
  s.roof.rafter_spacing = 1e308;
  EXPECT_EQ(Calculate_Results(s), 0);
  EXPECT_EQ(s.calc.results_invalid, 1);
  EXPECT_NE(s.calc.failure.find("nicht endlich"), std::string::npos) << s.calc.failure;
  // the run stops at the step that wrote it: the first such value of all
  // the frame's results is the one named
  EXPECT_EQ(s.calc.failure, Find_Non_Finite_Frame_Result(s.calc.roof, s.calc.work));
}

}  // namespace
