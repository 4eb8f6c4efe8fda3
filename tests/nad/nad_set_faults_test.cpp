// An installed national-annex set that is missing, damaged or holds a value
// no annex can state: a Eurocode run names the set and its fault and calls
// no result valid; the intact set is the control.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "../test_support.h"
#include "app/command_line.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "nad/nad_set_check.h"
#include "nad/nad_set_file.h"

namespace kv {
namespace {

struct SetRun {
  int status = 0;
  std::string out;
  std::string messages;
};

SetRun Run_With_Germany_Set_In(const kv_test::TempDir& dir, const std::string* bytes);

// Runs --batch on the default roof (Eurocode) with a copy of the installed
// tree in which "Deutschland.NAD" holds `bytes` (nullptr: the file is gone).
SetRun Run_With_Germany_Set(const std::string* bytes) {
  kv_test::TempDir dir;
  return Run_With_Germany_Set_In(dir, bytes);
}

// The same in `dir`, which may hold the component from an earlier run.
SetRun Run_With_Germany_Set_In(const kv_test::TempDir& dir, const std::string* bytes) {
  namespace fs = std::filesystem;
  if (!fs::exists(dir.path / "exec")) fs::copy(KV_BINARY_DIR "/exec", dir.path / "exec", fs::copy_options::recursive);
  const fs::path set = dir.path / "exec" / "KV-TOLP2" / "DATA" / "NAD" / "Deutschland.NAD";
  if (bytes) kv_test::Write_Bytes(set, *bytes);
  else fs::remove(set);
  const auto old = fs::current_path();
  fs::current_path(dir.path);
  HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = (dir.path / "exec").string();
  host.env["DRAM"] = (dir.path / "dram").string();
  std::ostringstream out, err;
  SetRun r;
  r.status = Kv_Main({"kv-tolp2", "--batch", "E"}, host, out, err);
  fs::current_path(old);
  r.out = out.str();
  for (const Message& m : host.messages)
    for (const std::string& l : m.lines) r.messages += l + "\n";
  return r;
}

std::string Installed_Germany() {
  return kv_test::Read_Bytes(KV_BINARY_DIR "/exec/KV-TOLP2/DATA/NAD/Deutschland.NAD");
}

// The installed set with its first partial factor (gamma_G,sup of the
// persistent situation, the first value after "#EC0") replaced.
std::string With_Gamma_G(const std::string& value) {
  std::string s = Installed_Germany();
  const std::size_t at = s.find(" 1.35", s.find("#EC0"));
  return s.replace(at + 1, 4, value);
}

TEST(NadSetFaults, AMissingDamagedOrImplausibleSetFailsTheEurocodeRun) {
  const std::string good = Installed_Germany();
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: missing
    const char* message;
  } cases[] = {
      {"missing", std::nullopt, "Datei fehlt"},
      {"empty", std::string(), "Kopf nicht lesbar"},
      {"garbage", std::string("\x01\x02\xff garbage\r\n", 13), "Kopf nicht lesbar"},
      {"cut in the EC0 block", good.substr(0, good.find("#EC0") + 40), "besch\u00E4digt"},
      {"gamma_G -1.35", With_Gamma_G("-1.35"), "gamma_G,sup"},
      {"gamma_G 0", With_Gamma_G("0.00"), "gamma_G,sup"},
      {"gamma_G 1e308", With_Gamma_G("1e308"), "gamma_G,sup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SetRun r = Run_With_Germany_Set(c.bytes ? &*c.bytes : nullptr);
    EXPECT_EQ(r.status, EXIT_FAILED);
    EXPECT_NE(r.out.find("Ergebnisse: ung\u00FCltig"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Parametersatz"), std::string::npos) << r.out;
    EXPECT_NE(r.messages.find("\u00BBDeutschland\u00AB"), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find(c.message), std::string::npos) << r.messages;
  }
}

// The installed set's values as the set reader gives them: "" when the
// text reads as damaged or fails the set's plausibility ranges, else the set
// written again (which holds every value read).
std::string Set_Values(const std::string& text) {
  NadSetContent content;
  if (!Read_Nad_Set_Text(text, content, Logger{})) return "";
  if (content.damaged || !Find_Implausible_Set_Value(content).empty()) return "";
  std::string out;
  Write_Nad_Set_Text(out, content);
  return out;
}

// Every line of the installed set deleted, and every line duplicated: the
// set either reads as damaged or implausible, or gives the intact set's
// values.
TEST(NadSetFaults, ALostOrDuplicatedLineNeverShiftsTheSetsValues) {
  const std::string text = Decode_From_Disk(Installed_Germany());
  const std::string intact = Set_Values(text);
  ASSERT_FALSE(intact.empty());
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t next = std::min(text.find('\n', start), text.size()) + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  int refused = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    for (const bool duplicate : {false, true}) {
      std::string changed;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k != n || duplicate) changed += lines[k];
        if (k == n && duplicate) changed += lines[k];
      }
      const std::string values = Set_Values(changed);
      if (values.empty()) {
        ++refused;
        continue;
      }
      EXPECT_TRUE(values == intact) << "line " << n + 1 << (duplicate ? " duplicated" : " deleted")
                                    << " gives other values than the intact set";
    }
  }
  EXPECT_GT(refused, 0);
}

// The case through the program: line 40 of the installed set twice.
// The Eurocode run names the set, its file and the line where it stops, and
// calls no result valid.
TEST(NadSetFaults, TheInstalledSetWithADuplicatedLineIsReportedAndNotUsed) {
  const std::string good = Installed_Germany();
  std::size_t at = 0;
  for (int line = 1; line < 40; ++line) at = good.find('\n', at) + 1;
  const std::string doubled = good.substr(0, at) + good.substr(at, good.find('\n', at) + 1 - at) + good.substr(at);
  const SetRun r = Run_With_Germany_Set(&doubled);
  EXPECT_EQ(r.status, EXIT_FAILED);
  EXPECT_NE(r.out.find("Ergebnisse: ung\u00FCltig"), std::string::npos) << r.out;
  EXPECT_NE(r.messages.find("Deutschland.NAD"), std::string::npos) << r.messages;
  EXPECT_NE(r.messages.find("#EC0: Zeile "), std::string::npos) << r.messages;
}

TEST(NadSetFaults, TheIntactSetRunsCleanAndIsNamedInTheSummary) {
  const std::string good = Installed_Germany();
  const SetRun r = Run_With_Germany_Set(&good);
  EXPECT_EQ(r.status, EXIT_OK) << r.messages;
  EXPECT_NE(r.out.find("Ergebnisse: g\u00FCltig"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Parametersatz: Deutschland\n"), std::string::npos) << r.out;
}


// A run with an unusable set must not store what the built-in fallback
// derives in its place (load-duration classes and k_mod of the actions): the
// component file that a run with the intact set saved stays byte for byte.
TEST(NadSetFaults, AnUnusableSetLeavesTheSavedComponentAsItWas) {
  const std::string good = Installed_Germany();
  const std::string broken = With_Gamma_G("0.00");
  kv_test::TempDir dir;
  ASSERT_EQ(Run_With_Germany_Set_In(dir, &good).status, EXIT_OK);
  const std::string saved = kv_test::Read_Bytes(dir.path / "E.INP");
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(Run_With_Germany_Set_In(dir, &broken).status, EXIT_FAILED);
  EXPECT_EQ(kv_test::Read_Bytes(dir.path / "E.INP"), saved);
  EXPECT_EQ(Run_With_Germany_Set_In(dir, &good).status, EXIT_OK);
  EXPECT_EQ(kv_test::Read_Bytes(dir.path / "E.INP"), saved);
}

}  // namespace
}  // namespace kv
