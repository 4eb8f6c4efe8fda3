// Why a calculation failed, as the user reads it: failing roofs give a
// reason in engineering terms that names the supports, joints and members
// (the kinematics worked out by hand per case), never a step of the
// program; the verbose trace still names the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../installed_data.h"
#include "../step_names.h"
#include "../test_support.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "calculation/failure_reason.h"
#include "calculation/mechanism_reason.h"

namespace {

using namespace kv;

constexpr const char* kMovable = "Das System ist verschieblich: ";

struct FailingRoof {
  const char* why;  // the mechanics of the case
  RoofType roof_type;
  void (*edit)(RoofSystem&);
  std::string reason;
};

// The roof after validation, then `edit` (some edits bypass the clamps, as a
// sheet or a peer could).
ProgramState Roof_Of(RoofType roof_type, void (*setup)(RoofSystem&), void (*edit)(RoofSystem&)) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  s.roof.roof_type = roof_type;
  if (setup) setup(s.roof);
  Validate_System(s.roof);
  if (edit) edit(s.roof);
  kv_test::Use_Installed_Data(s);
  return s;
}

const FailingRoof kFailingRoofs[] = {
    {"two supports held vertically only: the rafter slides along x", ROOF_MONO_PITCH,
     [](RoofSystem& r) { r.eaves_left = r.eaves_right = EAVES_SLIDING; },
     std::string(kMovable) + "kein Lager hält es waagerecht (Lager A und B halten nur vertikal)"},
    {"the same with overhangs at both ends", ROOF_MONO_PITCH,
     [](RoofSystem& r) { r.eaves_left = r.eaves_right = EAVES_SLIDING_OVERHANG; },
     std::string(kMovable) + "kein Lager hält es waagerecht (Lager A und B halten nur vertikal)"},
    {"both feet sliding and the ridge held vertically: three rollers on parallel lines", ROOF_GABLE,
     [](RoofSystem& r) {
       r.eaves_left = r.eaves_right = EAVES_SLIDING;
       r.ridge_joint = RIDGE_HELD_VERTICAL;
     },
     std::string(kMovable) + "kein Lager hält es waagerecht (Lager A, B und C halten nur vertikal)"},
    {"every rafter end free: nothing holds the roof", ROOF_GABLE,
     [](RoofSystem& r) { r.eaves_left = r.eaves_right = EAVES_FREE; }, std::string(kMovable) + "kein Lager hält es"},
    {"the upper end free: one pin, the rafter turns about it", ROOF_MONO_PITCH,
     [](RoofSystem& r) { r.eaves_right = EAVES_FREE; },
     std::string(kMovable) + "es kann sich um Lager A drehen, kein weiteres Lager hält es"},
    {"one foot free: the three-hinged frame keeps only the other pin", ROOF_GABLE,
     [](RoofSystem& r) { r.eaves_left = EAVES_FREE; },
     std::string(kMovable) + "es kann sich um Lager A drehen, kein weiteres Lager hält es"},
    {"rafters apart at the ridge: each is a lever on its own pin", ROOF_GABLE,
     [](RoofSystem& r) { r.ridge_joint = RIDGE_APART; },
     std::string(kMovable) +
         "Sparren (links) kann sich um Lager A drehen und Sparren (rechts) kann sich um Lager B drehen"},
    {"apart, the right foot sliding: the right rafter also slides", ROOF_GABLE,
     [](RoofSystem& r) {
       r.ridge_joint = RIDGE_APART;
       r.eaves_right = EAVES_SLIDING;
     },
     std::string(kMovable) + "Sparren (links) kann sich um Lager A drehen und Sparren (rechts) ist waagerecht "
                             "verschieblich (Lager B hält nur vertikal)"},
    {"apart with a collar beam hinged at both ends: a four-bar linkage on the two pins", ROOF_COLLAR,
     [](RoofSystem& r) { r.ridge_joint = RIDGE_APART; },
     std::string(kMovable) + "Sparren (links) kann sich um Lager A drehen, Sparren (rechts) kann sich um Lager B "
                             "drehen und Kehlbalken kann sich drehen"},
};

TEST(FailureReason, KinematicRoofsNameWhatMoves) {
  for (const FailingRoof& c : kFailingRoofs) {
    ProgramState s = Roof_Of(c.roof_type, c.edit, nullptr);
    EXPECT_EQ(Calculate_Results(s), 0) << c.why;
    EXPECT_TRUE(s.calc.results_invalid) << c.why;
    EXPECT_EQ(s.calc.failure, c.reason) << c.why;
  }
}

TEST(FailureReason, OtherFailuresNameTheirCause) {
  {
    ProgramState s = Roof_Of(ROOF_GABLE, nullptr, [](RoofSystem& r) { r.grade = 40; });
    EXPECT_EQ(Calculate_Results(s), 0);
    EXPECT_EQ(s.calc.failure,
              "Material nicht in der Tabelle (Holzart 0, Sortierung 40): keine Festigkeits- und Steifigkeitswerte");
  }
  {
    // A parameter set that cannot be used is named as the store found it,
    // without a step in front (the set is active after the first run).
    ProgramState s = Roof_Of(ROOF_GABLE, nullptr, nullptr);
    ASSERT_EQ(Calculate_Results(s), 1);
    s.nad.set_problem = "Parametersatz \u00BBTest\u00AB (x.nad): Datei fehlt oder ist nicht lesbar";
    EXPECT_EQ(Calculate_Results(s), 0);
    EXPECT_EQ(s.calc.failure, s.nad.set_problem);
  }
  // Under DIN the wind coefficients come from the installed value file: the
  // reason is the one the table reader found, with no step in front.
  kv_test::TempDir empty;
  ProgramState din = Roof_Of(ROOF_GABLE, nullptr, [](RoofSystem& r) { r.design_standard = STANDARD_DIN; });
  Nad_Configure(din.nad, empty.path, "/nonexistent-kv-tolp2-dram", {}, Logger{});
  EXPECT_EQ(Calculate_Results(din), 0);
  EXPECT_EQ(din.calc.failure.rfind("Die Windtabellen nach DIN 1055-4 sind nicht lesbar: ", 0), 0u) << din.calc.failure;
}

RoofSystem Default_Gable() {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_GABLE;
  return roof;
}

// A frame of one right-rafter element between two nodes.
WorkingData One_Right_Rafter_Element() {
  WorkingData work;
  work.nodes.resize(2);
  FrameElement right;
  right.member_type = MEMBER_RIGHT_RAFTER;
  right.node_end = 1;
  work.elements = {right};
  return work;
}

// The reasons of steps the input clamps keep from failing (the dead load is
// always on, every section keeps 3 cm), from what the step left behind.
TEST(FailureReason, StepsKeptFromFailingByTheClampsStillHaveAReason) {
  RoofSystem roof = Default_Gable();
  roof.members[1].h = 0;
  const WorkingData work = One_Right_Rafter_Element();
  const CheckSettings checks;
  const std::pair<const char*, const char*> cases[] = {
      {"Prepare_System_of_Equations", "Es gibt keinen Lastfall: keine Last wirkt auf das System"},
      {"Resolve_System_of_Equations", "Querschnitt nicht positiv: Sparren (rechts) (b = 12.0 cm, h = 0.0 cm)"},
      {"Create_Load_Pictures",
       "Windlasten nicht ermittelbar: eine Tabelle der Winddruckbeiwerte f\u00FCr diese Dachform fehlt"},
      {"Calc_Local_Results", "Die Schnittgr\u00F6\u00DFen konnten nicht ermittelt werden"},
  };
  for (const auto& [step, reason] : cases) EXPECT_EQ(Step_Failure_Reason(step, roof, checks, work), reason) << step;
}

// The check step stops at the first member without a positive section in a
// design situation that runs: the net section at the supports in the main
// situation, the residual section in fire.
TEST(FailureReason, ChecksNameTheMemberWithoutSection) {
  RoofSystem roof = Default_Gable();
  const WorkingData work = One_Right_Rafter_Element();
  CheckSettings checks;
  roof.members[1].h = 0;
  EXPECT_EQ(Check_Failure_Reason(roof, checks, work),
            "Nettoquerschnitt nicht positiv: Sparren (rechts) (b = 12.0 cm, h = 0.0 cm)");
  roof.members[1].h = 16;
  checks.fire_check = true;
  checks.fire_status = FIRE_OK;
  checks.fire_sections[1].h = 10.4;  // b burnt away, h not
  EXPECT_EQ(Check_Failure_Reason(roof, checks, work),
            "Restquerschnitt im Brandfall nicht positiv: Sparren (rechts) (b = 0.0 cm, h = 10.4 cm nach dem Abbrand)");
}

// A residual section 12.9 x 5.8 cm that stands, at a support notched 14 cm
// (the 16 cm rafter keeps a net 2 cm at ambient temperature): in fire
// 12.9 - 14 < 0, and the reason names the notch.
TEST(FailureReason, NotchDeeperThanTheResidualHeightIsNamed) {
  RoofSystem roof = Default_Gable();
  roof.members[1].h = 16;
  WorkingData work = One_Right_Rafter_Element();
  work.nodes[0].notch_depth = 14;
  CheckSettings checks;
  checks.fire_check = true;
  checks.fire_status = FIRE_OK;
  checks.fire_sections[1].h = 12.9;
  checks.fire_sections[1].b = 5.8;
  EXPECT_EQ(Check_Failure_Reason(roof, checks, work),
            "Restquerschnitt im Brandfall an der Einkerbung nicht positiv: Sparren (rechts) "
            "(h = 12.9 cm nach dem Abbrand, Einkerbung 14.0 cm)");
}

// The nodes of a gable roof with a collar beam and overhangs, in roof terms:
// the tips, the two feet, the collar joints and the ridge.
TEST(FailureReason, NodesAreNamedInRoofTerms) {
  ProgramState s = Roof_Of(ROOF_COLLAR, nullptr, nullptr);
  ASSERT_EQ(Calculate_Results(s), 1);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < s.calc.work.nodes.size(); ++i)
    names.push_back(Node_Name(s.calc.roof, s.calc.work, static_cast<int>(i)));
  for (const char* expected : {"Sparrenende links", "Lager A", "Kehlbalkenanschluss links", "First",
                               "Kehlbalkenanschluss rechts", "Lager B", "Sparrenende rechts"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  EXPECT_EQ(Node_Name(s.calc.roof, s.calc.work, -1), "Knoten");
}

// The record and the user see the reason only; the verbose trace names the
// step that failed with it.
TEST(FailureReason, OnlyTheVerboseTraceNamesTheStep) {
  for (const FailingRoof& c : kFailingRoofs) {
    ProgramState s = Roof_Of(c.roof_type, c.edit, nullptr);
    std::ostringstream trace;
    s.log.verbose = true;
    s.log.out = &trace;
    EXPECT_EQ(Calculate_Results(s), 0);
    for (const char* step : kv_test::kStepNames) EXPECT_EQ(s.calc.failure.find(step), std::string::npos) << step;
    EXPECT_NE(trace.str().find("Resolve_System_of_Equations -> failed: " + c.reason + "\n"), std::string::npos)
        << trace.str();
  }
}

}  // namespace
