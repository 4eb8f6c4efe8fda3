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
