// A component file that lost its end or one of its lines, or has a line
// twice, is never a valid roof: each such file either reads as damaged (and
// is not calculated), or reads back to the calculation of the whole file.
// The roofs are the fuzz seeds and the default roof as the program saves it;
// the mutations are every cut at a line end, every deleted and every
// duplicated line, and every two neighbouring lines of different counts of
// values swapped.
#include "../../fuzz/component_oracle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../test_support.h"

namespace kv {
namespace {

const NadStore& Installed_Store() {
  static const NadStore nad = kv_oracle::Prepared_Nad_Store(std::string(KV_SOURCE_DIR) + "/data");
  return nad;
}

// The default roof's component file as a save writes it (UTF-8, LF).
std::string Default_Roof_File() {
  ProgramState s;
  kv_oracle::Fresh_State(s, Installed_Store());
  return kv_oracle::Save_Text(s);
}

std::string Seed_File(const std::string& name) {
  const auto path = std::filesystem::path(KV_SOURCE_DIR) / "fuzz/corpus/component_fuzz" / name;
  return Decode_From_Disk(kv_test::Read_Bytes(path));
}

// What a start-up makes of `text` saved as the component file: the results
// JSON when the calculation counts as valid, "" when it does not; whether
// the loader refused the file as damaged or unreadable, and whether it told
// the user of an assumption (the older-file fallback).
struct Outcome {
  std::string results;
  bool refused = false;
  bool told = false;
};

Outcome Load_And_Calculate(const std::string& text) {
  kv_test::TempDir dir;
  ProgramState s;
  kv_oracle::Fresh_State(s, Installed_Store());
  s.dirs.component = dir.path;
  s.component_id = "X";
  EXPECT_TRUE(Write_Text_File(Component_Path(s, ".INP"), text));
  HeadlessHost host;
  host.use_process_env = false;
  Outcome o;
  static_cast<void>(Load_Component(s, host));  // the outcome is judged by the flags below
  o.refused = s.component_damaged != 0 || s.component_unreadable != 0;
  for (const Message& m : host.messages)
    if (m.title.rfind("Bauteildatei ", 0) == 0 && !m.lines.empty() && m.lines[0].find("DIN angenommen") != std::string::npos)
      o.told = true;
  if (!s.component_unreadable && Calculate_Results(s) && !s.calc.results_invalid)
    o.results = Results_Json(s.calc, "X").dump();
  return o;
}

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, next - start));
    start = next;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l;
  return text;
}

std::size_t Word_Count(const std::string& line) {
  std::size_t count = 0;
  bool in_word = false;
  for (const char c : line) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!space && !in_word) ++count;
    in_word = !space;
  }
  return count;
}

struct Mutation {
  std::string what;
  std::string text;
};

// Every cut at a line end, every line deleted, every line duplicated and
// every two neighbouring lines of different counts of values swapped.
std::vector<Mutation> Mutations_Of(const std::string& text) {
  const std::vector<std::string> lines = Lines_Of(text);
  std::vector<Mutation> out;
  for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
    const std::string line = std::to_string(n + 1);
    out.push_back({"cut after line " + line, Joined({lines.begin(), lines.begin() + static_cast<long>(n + 1)})});
    std::vector<std::string> deleted = lines;
    deleted.erase(deleted.begin() + static_cast<long>(n));
    out.push_back({"line " + line + " deleted", Joined(deleted)});
    std::vector<std::string> doubled = lines;
    doubled.insert(doubled.begin() + static_cast<long>(n), lines[n]);
    out.push_back({"line " + line + " duplicated", Joined(doubled)});
    // Two lines of the same count of values swap undetectably (two lines of
    // six reals); lines of different counts must not.
    if (Word_Count(lines[n]) == Word_Count(lines[n + 1])) continue;
    std::vector<std::string> swapped = lines;
    std::swap(swapped[n], swapped[n + 1]);
    out.push_back({"lines " + line + " and " + std::to_string(n + 2) + " swapped", Joined(swapped)});
  }
  return out;
}

class DamagedFile : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedFile, NeverLoadsAsAValidRoofOfOtherResults) {
  const std::string name = GetParam();
  const std::string text = name == "default roof" ? Default_Roof_File() : Seed_File(name);
  const Outcome whole = Load_And_Calculate(text);
  ASSERT_FALSE(whole.refused) << name;
  ASSERT_FALSE(whole.results.empty()) << name << ": the whole file calculates";
  int refused = 0;
  for (const Mutation& m : Mutations_Of(text)) {
    const Outcome o = Load_And_Calculate(m.text);
    if (o.refused) {
      EXPECT_TRUE(o.results.empty()) << name << ", " << m.what << ": refused, but calculated";
      ++refused;
      continue;
    }
    // A calculation that fails is no valid roof; a file without the
    // standard's entry opens as DIN and says so.
    if (o.results.empty() || o.told) continue;
    EXPECT_EQ(o.results, whole.results) << name << ", " << m.what << ": valid, but other results";
  }
  EXPECT_GT(refused, 0) << name;
}

INSTANTIATE_TEST_SUITE_P(Roofs, DamagedFile,
                         ::testing::Values("default roof", "MONO.INP", "GABLE.INP", "COLLAR.INP"));

}  // namespace
}  // namespace kv
