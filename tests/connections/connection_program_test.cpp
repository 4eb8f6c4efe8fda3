// The hand-off to the connection program: the exchange file's layout, the
// stand-in's utilisation arriving in the calculation, and the faults around
// it (missing program, stale results, unreadable values, unwritable files).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "../test_support.h"
#include "connection_desk.h"
#include "app/program_state.h"
#include "connections/connection_program.h"
#include "exchange/results_json.h"
#include "host/headless_host.h"
#include "report/connection_summary.h"
#include "report/verification_summary.h"

#include <sstream>

namespace {

using namespace kv;
using kv_test::Read_Bytes;
using kv_test::InDirectory;
using kv_test::TempDir;
using kv_test::Write_Bytes;

// With `install` false the base gets nullptr and leaves the EXEC tree empty, so no connection
// program can be found. The base switches both joints on; a test that wants a single run turns the
// right one off before calculating.
struct Desk : kv_test::ConnectionDesk {
  explicit Desk(bool install = true) : ConnectionDesk(install ? KV_CONNECTION_STAND_IN : nullptr) {}
};

// Splits at CR LF and keeps empty lines. Text after the last CR LF is dropped: "a\r\nb" gives only
// "a", so a line the tests see here was properly terminated.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) break;
    out.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return out;
}

// Largest |N| over both situations and all groups at one end (0 for joint 1, 1 for joint 2). Only
// the four N entries are read, because the V entries of the same array must not enter the
// comparison. An all-zero table gives 0.
double Largest_N(const ConnectionForceTable& t, int end) {
  double n = 0;
  for (const auto& situation : t[static_cast<std::size_t>(end)])
    for (const auto& g : situation)
      for (int e : {CF_MAX_N, CF_MIN_N, CF_MAX_V_N, CF_MIN_V_N})
        n = std::fmax(n, std::fabs(g[static_cast<std::size_t>(e)]));
  return n;
}

// Reads back the file of a real run instead of calling a writer directly, so the fixed head, the
// force lines and the appended result are checked in the order the program meets them.
TEST(ConnectionProgram, ExchangeFileLayoutOfTheCollarRoof) {
  Desk d;
  d.s.checks.connection_right = 0;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  // The file stays after the run, with the stand-in's result appended.
  const std::string bytes = Read_Bytes(d.File("_01.X"));
  // Without any line end the left side is npos and the right side wraps to 0, so that case fails
  // too, as does a bare LF before the first CR LF.
  ASSERT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "CR LF line ends";
  const auto lines = Lines(bytes);
  // The head compared below has 14 entries; stopping here keeps the indexing in range.
  ASSERT_GE(lines.size(), 14u);
  const RoofSystem& r = d.s.roof;
  char sys1[64], sys2[64], sys3[64];
  // The system lines are built from the roof held by the program state, so the test does not
  // depend on particular default sections or grades.
  std::snprintf(sys1, sizeof sys1, " %d %d %.1f %.1f", Enum_Int(r.material_family), r.grade,
                r.members[0].h, r.members[0].b);
  std::snprintf(sys2, sizeof sys2, " %d %d %.1f %.1f", Enum_Int(r.material_family), r.grade,
                r.members[2].h, r.members[2].b);
  std::snprintf(sys3, sizeof sys3, " %d %.2f", r.service_class, r.pitch_left);
  // The country name is split from \xAE because its first letters are hexadecimal digits and would
  // otherwise be read as part of the escape.
  const std::vector<std::string> head = {"", "#CALL", "KV-TOLP2", "0", "", "#EUROCODE",
                                         "\xAE" "Deutschland" "\xAF", "", "#SYSTEM", sys1, sys2,
                                         sys3, "", "#LOADS"};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
  // "#LOADS": " g s N V" lines, ended by " -1" and an empty line.
  std::size_t i = head.size();
  int count = 0;
  for (; i < lines.size() && lines[i] != " -1"; ++i, ++count) {
    int g = -1, s = -1;
    double n = 0, v = 0;
    char tail = 0;
    // The trailing %c would match anything left after the second number and raise the count to 5,
    // so exactly 4 means that the line ends there.
    ASSERT_EQ(std::sscanf(lines[i].c_str(), " %d %d %lf %lf%c", &g, &s, &n, &v, &tail), 4)
        << lines[i];
    // Five characters for the two digits and their spaces, then 8 + 1 + 8 for the forces make 22.
    // A force needing more than 8 characters, such as -10000.00, would break the columns.
    EXPECT_EQ(lines[i].size(), 22u) << "' %d %d %8.2f %8.2f'";
    EXPECT_TRUE(g >= 0 && g < 6 && (s == 0 || s == 1));
    // A pair with both values within 0.01 is not written, so zeroed table entries must not show up
    // as load lines.
    EXPECT_TRUE(std::fabs(n) > 0.01 || std::fabs(v) > 0.01);
  }
  // Without this an empty section would pass, since the loop would have checked nothing.
  EXPECT_GT(count, 0);
  // The loop also stops at the end of the file; this makes sure " -1" was found and that two lines
  // follow it.
  ASSERT_LT(i + 2, lines.size());
  EXPECT_EQ(lines[i + 1], "");
  EXPECT_EQ(lines[i + 2], "#SPARREN");
  // Two rafter positions, each a " kc notch" line, force lines, " -1".
  int closed = 0;
  for (std::size_t k = i + 3; k < lines.size() && lines[k] != "#AUSNUTZUNG"; ++k)
    if (lines[k] == " -1") ++closed;
  EXPECT_EQ(closed, 2);
  EXPECT_NE(lines.back().find('.'), std::string::npos);
  EXPECT_EQ(lines[lines.size() - 2], "#AUSNUTZUNG");
}

TEST(ConnectionProgram, DinComponentHasNoEurocodeSection) {
  Desk d;
  d.s.roof.design_standard = STANDARD_DIN;
  d.s.checks.connection_right = 0;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  EXPECT_EQ(Read_Bytes(d.File("_01.X")).find("#EUROCODE"), std::string::npos);
}

TEST(ConnectionProgram, StandInUtilisationArrivesForBothJoints) {
  Desk d;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  ASSERT_EQ(d.host.started.size(), 2u);
  // The fourth argument is the joint number, the one that changes to "2" for the second start.
  EXPECT_EQ(d.host.started[0],
            (std::vector<std::string>{Connection_Program_Path(d.exec.path).string(), "DACH", "112",
                                      "1", "1"}));
  EXPECT_EQ(d.host.started[1][3], "2");
  for (int joint = 1; joint <= 2; ++joint) {
    const ConnectionResult& r = d.s.calc.connection_results[static_cast<std::size_t>(joint - 1)];
    // Joints count from 1, the result array from 0. In the comparison below, rounding N to two
    // decimals shifts it by at most 0.005, which is 0.00005 after dividing by 100 and within the
    // tolerance.
    ASSERT_EQ(r.result_available, 1) << joint;
    // The stand-in answers the largest |N| it was given / 100 (forces written with two decimals).
    EXPECT_NEAR(r.utilisation, Largest_N(d.s.calc.connection_table, joint - 1) / 100, 1e-4);
    // Rules out a match of zero with zero, which the comparison above would accept.
    EXPECT_GT(r.utilisation, 0);
    EXPECT_TRUE(r.message.empty());
    double u = 0;
    EXPECT_TRUE(Get_Connection_Utilisation(d.s.checks, d.s.calc.connection_results, joint, u));
    EXPECT_TRUE(std::filesystem::exists(d.File(Joint_Suffix(joint) + ".OLI")));
    EXPECT_EQ(Read_Bytes(d.File(Joint_Suffix(joint) + ".TXT")),
              joint == 1 ? "1: linker Anschluss (DACH)\r\n" : "2: rechter Anschluss (DACH)\r\n");
  }
}

TEST(ConnectionProgram, ResultsExportCarriesJointsAndTheirUtilisation) {
  Desk d;
  d.s.checks.connection_right = 0;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  const auto doc = Results_Json(d.s.calc, "DACH");
  ASSERT_EQ(doc["connections"].size(), 2u);
  const auto& left = doc["connections"][0];
  EXPECT_NEAR(left["utilisation"].get<double>(), Largest_N(d.s.calc.connection_table, 0) / 100,
              1e-4);
  EXPECT_EQ(doc["connections"][1]["status"], "nicht geführt");
  // Null rather than 0 keeps an unchecked joint distinguishable from one with no load.
  EXPECT_TRUE(doc["connections"][1]["utilisation"].is_null());
  // The summary rows of the joints: the handed-back value, the switch that is off.
  const auto& summary = doc["summary"];
  ASSERT_GE(summary.size(), 2u);
  // The joint rows close the summary, left before right, so they are addressed from its end.
  const auto& left_row = summary[summary.size() - 2];
  EXPECT_EQ(left_row["member"], "Kehlbalkenanschluss links");
  EXPECT_EQ(left_row["utilisation"].get<double>(), left["utilisation"].get<double>());
  EXPECT_EQ(summary.back()["verdict"], "nicht geführt: Anschlussnachweis ausgeschaltet");
}

TEST(ConnectionProgram, SwitchedOffJointWritesNothing) {
  Desk d;
  d.s.checks.connection_left = d.s.checks.connection_right = 0;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  EXPECT_TRUE(d.host.started.empty());
  EXPECT_FALSE(std::filesystem::exists(d.File("_01.X")));
  // The job is put together by hand from the finished calculation, to reach the return value that
  // Calculate_Results does not show.
  const ConnectionJob job{d.s.calc.roof, d.s.calc.checks, d.s.calc.work,
                          d.s.calc.results.connection, d.s.calc.connection_table,
                          std::string("x"), 0};
  const ConnectionContext ctx{d.exec.path, d.work.path, "DACH", d.host, d.s.connection_session};
  ConnectionResults results{};
  // A joint that is switched off counts as success, since there is nothing to do; joint 3 does not
  // exist and is refused.
  EXPECT_TRUE(Run_Connection_Program(job, ctx, 1, 0, results));
  EXPECT_FALSE(Run_Connection_Program(job, ctx, 3, 0, results));
}

TEST(ConnectionProgram, MissingProgramIsSaidOnceAndKeepsTheSwitches) {
  Desk d(false);
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  // The host collects messages over both calculations, so a single entry proves that the second
  // one stayed silent.
  ASSERT_EQ(d.host.messages.size(), 1u);
  EXPECT_EQ(d.host.messages[0].title, "Installationsfehler");
  EXPECT_EQ(d.s.checks.connection_left, 1);
  EXPECT_EQ(d.s.checks.connection_right, 1);
  for (const ConnectionResult& r : d.s.calc.connection_results) EXPECT_EQ(r.result_available, 0);
  // The summary of the verifications says why the joints were not checked.
  int joints = 0;
  for (const SummaryRow& row : Verification_Summary(d.s.calc))
    if (row.kind == SUMMARY_JOINT) {
      ++joints;
      EXPECT_EQ(Summary_Verdict_Text(row), "nicht geführt: kein Anschlussprogramm installiert");
    }
  // Guards the loop above, which would also pass if the summary held no joint rows.
  EXPECT_EQ(joints, 2);
}

TEST(ConnectionProgram, EveryFailedRunIsReportedAndNeverCounts) {
  struct Case {
    const char* steer;   // file that steers the stand-in
    const char* reason;  // part of the reason the summary shows
  };
  const Case cases[] = {
      {"STANDIN_FAIL", "endete mit einem Fehler"},        // exit 1, nothing appended
      {"STANDIN_VALUE_FAIL", "endete mit einem Fehler"},  // "#AUSNUTZUNG 0.42", then exit 1
      {"STANDIN_SILENT", "kein lesbarer Wert"},           // exit 0, no section
      {"STANDIN_NAN", "kein lesbarer Wert"},              // "nan"
      {"STANDIN_GARBAGE", "kein lesbarer Wert"},          // "0.5abc"
      {"STANDIN_DELETE", "Austauschdatei fehlt"},         // exchange file deleted
  };
  for (const Case& c : cases) {
    // A fresh desk for each case keeps steering files, messages and results of one case out of the
    // next.
    Desk d;
    d.s.checks.connection_right = 0;
    // A previous run left a result and a document behind.
    Write_Bytes(d.File("_01.X"), "\r\n#AUSNUTZUNG\r\n0.5\r\n");
    Write_Bytes(d.File("_01.OLI"), "old\r\n");
    Write_Bytes(d.work.path / c.steer, "");
    // The calculation itself still succeeds; only the joint lacks a value.
    ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
    const ConnectionResult& r = d.s.calc.connection_results[0];
    EXPECT_EQ(r.result_available, 0) << c.steer;
    EXPECT_NE(r.failure.find(c.reason), std::string::npos) << c.steer << ": " << r.failure;
    // The earlier document must not survive, or it would appear to belong to the failed run.
    EXPECT_NE(Read_Bytes(d.File("_01.OLI")), "old\r\n") << c.steer;
    // The message names the joint and the file.
    ASSERT_EQ(d.host.messages.size(), 1u) << c.steer;
    const auto& lines = d.host.messages[0].lines;
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(lines[0].rfind("Anschluss links: keine gültige Ausnutzung (", 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find(d.File("_01.X").string()), std::string::npos) << lines[1];
    // The summary says so instead of "nicht geführt".
    std::ostringstream summary;
    Write_Connection_Summary(summary, d.s.calc);
    EXPECT_NE(summary.str().find("links: keine gültige Ausnutzung (" + r.failure + ")"), std::string::npos)
        << summary.str();
    EXPECT_NE(summary.str().find("rechts: nicht geführt"), std::string::npos) << summary.str();
    EXPECT_EQ(Results_Json(d.s.calc, "DACH")["connections"][0]["status"], "keine gültige Ausnutzung");
    // The document's summary of the verifications says the same.
    const auto rows = Verification_Summary(d.s.calc);
    const auto left = std::find_if(rows.begin(), rows.end(),
                                   [](const SummaryRow& row) { return row.kind == SUMMARY_JOINT && row.index == 1; });
    ASSERT_NE(left, rows.end());
    EXPECT_EQ(left->note, "keine gültige Ausnutzung (" + r.failure + ")");
  }
}

TEST(ConnectionProgram, NegativeValueKeepsACleanMessageOf97Characters) {
  Desk d;
  d.s.checks.connection_right = 0;
  Write_Bytes(d.work.path / "STANDIN_NEG", "");
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  const ConnectionResult& r = d.s.calc.connection_results[0];
  // A negative value is a valid answer that comes with a message, unlike the unreadable ones, so
  // the result counts as available.
  ASSERT_EQ(r.result_available, 1);
  EXPECT_EQ(r.utilisation, -1.0);
  // The text breaks off in mid-word at 97 characters, with ö counted as one although UTF-8 stores
  // it in two bytes.
  const std::string expected =
      "Anschluss nicht möglich: Kehlbalken zu schmal fuer die gewaehlte Verbindung, bitte "
      "Querschnitt pr";
  EXPECT_EQ(r.message, expected);
}

TEST(ConnectionProgram, ParseIsStrict) {
  struct Case {
    const char* text;
    int ok;
    double value;
  };
  // The heading may follow other text, and blanks around the number are accepted. Infinity,
  // trailing characters, a missing number and a heading without # are refused.
  for (const Case c : {Case{"#AUSNUTZUNG\n0.85\n", 1, 0.85}, Case{"x\n#AUSNUTZUNG\n  1e-1 \n", 1, 0.1},
                       Case{"#AUSNUTZUNG\ninf\n", 0, 0}, Case{"#AUSNUTZUNG\n0.8x\n", 0, 0},
                       Case{"#AUSNUTZUNG\n", 0, 0}, Case{"AUSNUTZUNG\n0.5\n", 0, 0}}) {
    ConnectionResult r;
    EXPECT_EQ(Parse_Utilisation(c.text, r), c.ok) << c.text;
    // A refused text leaves 0 behind: "0.8x" must not deliver the 0.8 that was readable.
    EXPECT_EQ(r.utilisation, c.value) << c.text;
  }
}

TEST(ConnectionProgram, UnwritableExchangeFileStartsNothing) {
  Desk d;
  d.s.checks.connection_right = 0;
  // A directory with content in the exchange file's place: it can be
  // neither removed nor replaced.
  std::filesystem::create_directories(d.File("_01.X") / "inside");
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  // Without a freshly written exchange file the program would have no valid input, so it must not
  // be started at all.
  EXPECT_TRUE(d.host.started.empty());
  EXPECT_EQ(d.s.calc.connection_results[0].result_available, 0);
  ASSERT_FALSE(d.host.messages.empty());
  EXPECT_EQ(d.host.messages.back().title, "Kehlbalkenanschluss");
}

}  // namespace
