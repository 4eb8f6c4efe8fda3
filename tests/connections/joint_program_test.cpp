// The connection program itself, installed where the hand-off looks: both
// joints of the collar roof come back with a utilisation, the design values
// and a document; a stored layout too small for the collar beam comes back
// as a failure with its message; the stored section reads back; the
// program refuses other calls.
#include <gtest/gtest.h>

#include "host/text_file.h"

#include <algorithm>
#include <sstream>

#include "../installed_data.h"
#include "../test_support.h"
#include "connection_desk.h"
#include "app/program_state.h"
#include "connections/connection_program.h"
#include "connections/joint_layout_section.h"
#include "connections/joint_program.h"
#include "exchange/results_json.h"
#include "host/text_file.h"
#include "host/headless_host.h"
#include "model/input_clamps.h"
#include "report/connection_summary.h"
#include "views/utilisation_strip.h"

namespace {

using namespace kv;
using kv_test::InDirectory;
using kv_test::Read_Bytes;
using kv_test::TempDir;
using kv_test::Write_Bytes;

// Runs the tests against the connection program named by KV_CONNECTION_PROGRAM, so
// Calculate_Results passes through the real exchange of files. Each test takes a fresh Desk,
// changes its state before calculating, and then reads results from the state and documents
// through File.
struct Desk : kv_test::ConnectionDesk {
  Desk() : ConnectionDesk(KV_CONNECTION_PROGRAM) {}
};

TEST(JointProgram, BothJointsOfTheCollarRoofComeBackDesigned) {
  Desk d;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  EXPECT_TRUE(d.host.messages.empty());
  const auto json = Results_Json(d.s.calc, "DACH");
  // Joints count from 1 in the file suffix, while the result list and the JSON array count from 0,
  // hence the joint - 1 below.
  for (int joint = 1; joint <= 2; ++joint) {
    const ConnectionResult& r = d.s.calc.connection_results[static_cast<std::size_t>(joint - 1)];
    ASSERT_TRUE(r.result_available) << joint << " " << r.failure;
    EXPECT_GT(r.utilisation, 0);
    EXPECT_LE(r.utilisation, 1.0) << "the proposal holds";
    ASSERT_TRUE(r.has_figures);
    // The reported values are consistent: U = F_d / F_v,Rd, F_v,Rd from F_v,Rk and n_ef.
    const JointFigures& f = r.figures;
    EXPECT_NEAR(f.utilisation, f.F_d / f.F_vRd, 1e-4);
    // F_vRk is in N and F_vRd in kN, hence the 1000. For one bolt with 9106.1 N, k_mod 0.8 and
    // gamma_M 1.3, 9.106 kN stands against 5.604 kN.
    EXPECT_GT(f.F_vRk * f.n_ef / 1000, f.F_vRd) << "k_mod / gamma_M < 1";
    EXPECT_EQ(f.rho_k, 350) << "C24";
    const auto& design = json["connections"][joint - 1]["design"];
    for (const char* key : {"fastener", "d", "n", "t1", "t2", "rho_k", "f_h1k", "f_h2k", "M_yRk", "F_vRk",
                            "n_ef", "F_vRd", "F_d", "alpha", "utilisation"})
      EXPECT_TRUE(design.contains(key)) << key;
    const std::string doc = Read_Bytes(d.File(Joint_Suffix(joint) + ".OLI"));
    // No layout section was added to the roof, so the program had to propose one. That is also why
    // a utilisation of at most 1 can be expected above.
    EXPECT_NE(doc.find("Keine Anordnung gespeichert"), std::string::npos) << "says it used the proposal";
    EXPECT_NE(doc.find("F_v,Rk"), std::string::npos);
    EXPECT_NE(doc.find(Encode_For_Disk("Querzug im Sparren")), std::string::npos)
        << "the document says that splitting of the rafter is not part of the check";
  }
  std::ostringstream summary;
  Write_Connection_Summary(summary, d.s.calc);
  // The German phrase says that a check was not carried out; finding it would mean that a joint
  // lost its result on the way to the summary.
  EXPECT_EQ(summary.str().find("nicht geführt"), std::string::npos) << summary.str();
  // The strip shows both joints beside the members.
  const auto strip = Utilisation_Strip_Entries(d.s.calc);
  // The joints follow the three member entries, at indexes 3 and 4. A roof with another number of
  // members would shift them.
  const std::size_t members = 3;
  ASSERT_GE(strip.size(), members + 2);
  for (std::size_t j = 0; j < 2; ++j) {
    const StripEntry& e = strip[members + j];
    EXPECT_EQ(e.name, j == 0 ? "Anschluss links" : "Anschluss rechts");
    EXPECT_FALSE(e.failed);
    EXPECT_EQ(e.utilisation, d.s.calc.connection_results[j].utilisation);
  }
}

TEST(JointProgram, StoredLayoutTooLargeForTheCollarIsAFailureWithItsMessage) {
  Desk d;
  // Leaves the left joint, result index 0, as the one under test.
  d.s.checks.connection_right = 0;
  // Four rows of bolts M24 across the collar beam: far more than its depth.
  d.s.roof.carried_sections.push_back({Joint_Layout_Section(JointLayout{FastenerKind::BOLT, 24, 4, 1}, {})});
  // The return value is the same as for two designed joints: a layout that does not fit is an
  // answer with a negative utilisation, not a failed calculation.
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  const ConnectionResult& r = d.s.calc.connection_results[0];
  ASSERT_TRUE(r.result_available);
  EXPECT_LT(r.utilisation, 0);
  EXPECT_NE(r.message.find("passt nicht"), std::string::npos) << r.message;
  EXPECT_NE(Read_Bytes(d.File("_01.OLI")).find("Kein Nachweis"), std::string::npos);
  const auto strip = Utilisation_Strip_Entries(d.s.calc);
  const auto left = std::find_if(strip.begin(), strip.end(), [](const StripEntry& e) { return e.name == "Anschluss links"; });
  ASSERT_NE(left, strip.end());
  EXPECT_TRUE(left->failed) << "no utilisation: n. b.";
}

TEST(JointProgram, LayoutSectionReadsBackAndDamageIsSaid) {
  // Rows and columns differ, both flags are set and the last value is not zero, so a field dropped
  // or rows and columns exchanged would break the equality below.
  const JointLayout left{FastenerKind::NAIL, 4.2, 2, 3, true, true, 90};
  // The line under #OTHER begins with 2 and has the form of a layout for joint 2, so a reader that
  // ran past the end of its own section would pick it up.
  const std::string text = "#SYSTEM\n 1\n\n" + Joint_Layout_Section(left, {}) + "#OTHER\n 2 1 12.0 1 1 0 0 0.0\n";
  bool damaged = false;
  EXPECT_EQ(Read_Joint_Layout(text, 1, damaged), left);
  EXPECT_FALSE(Read_Joint_Layout(text, 2, damaged).has_value()) << "a line of another section is not read";
  EXPECT_FALSE(damaged);
  // The x stands where a number belongs. An absent and an unreadable layout both come back empty;
  // the damaged flag tells them apart.
  EXPECT_FALSE(Read_Joint_Layout("#KBANSCHLUSS\n 1 1 12.0 1 x 0 0 0.0\n", 1, damaged).has_value());
  EXPECT_TRUE(damaged);
}

TEST(JointProgram, RefusesOtherCallsAndAMissingExchangeFile) {
  TempDir dir;
  std::string error;
  // Three calls, each with one departure from the accepted form: 111 for 112, unequal last
  // numbers, and a path in the name. The directory is still empty, so USAGE also shows that the
  // arguments are checked before the file is looked for.
  EXPECT_EQ(Run_Joint_Program({"DACH", "111", "1", "1"}, dir.path, error), JointProgramStatus::USAGE);
  EXPECT_EQ(Run_Joint_Program({"DACH", "112", "1", "2"}, dir.path, error), JointProgramStatus::USAGE);
  EXPECT_EQ(Run_Joint_Program({"../X", "112", "1", "1"}, dir.path, error), JointProgramStatus::USAGE);
  // A well-formed call gets as far as the file, whose number follows the joint: 2 gives DACH_02.X.
  EXPECT_EQ(Run_Joint_Program({"DACH", "112", "2", "2"}, dir.path, error), JointProgramStatus::NO_EXCHANGE);
  EXPECT_NE(error.find("DACH_02.X"), std::string::npos) << error;
  // A damaged exchange file is answered with a negative value and the reason.
  Write_Bytes(dir.path / "DACH_01.X", "\r\n#CALL\r\nKV-TOLP2\r\n0\r\n");
  // OK means that an answer was written, not that the joint was designed. The answer replaces the
  // input in the same file, where the caller parses it.
  EXPECT_EQ(Run_Joint_Program({"DACH", "112", "1", "1"}, dir.path, error), JointProgramStatus::OK);
  ConnectionResult r;
  ASSERT_TRUE(Parse_Utilisation(Read_Bytes(dir.path / "DACH_01.X"), r));
  EXPECT_LT(r.utilisation, 0);
  // The search text stops before the umlaut, so the comparison does not depend on the encoding of
  // the message.
  EXPECT_NE(r.message.find("Die Austauschdatei ist unvollst"), std::string::npos) << r.message;
}

}  // namespace
