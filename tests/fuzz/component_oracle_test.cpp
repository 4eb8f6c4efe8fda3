// The properties the component fuzzer checks, on the seed corpus and on the
// extreme inputs that once gave wrong results called valid; and the oracle
// itself must see a violation when there is one.
#include "../../fuzz/component_oracle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "../test_support.h"

namespace kv {
namespace {

const NadStore& Installed_Store() {
  static const NadStore nad = kv_oracle::Prepared_Nad_Store(std::string(KV_SOURCE_DIR) + "/data");
  return nad;
}

std::string Seed(const char* name) {
  return kv_test::Read_Bytes(std::filesystem::path(KV_SOURCE_DIR) / "fuzz/corpus/component_fuzz" / name);
}

// The seed with the first occurrence of `from` replaced by `to`.
std::string Changed(const char* seed, const std::string& from, const std::string& to) {
  std::string bytes = Seed(seed);
  const std::size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

TEST(ComponentOracle, HoldsOnTheSeedsAndOnExtremeInputs) {
  struct Case { const char* what; std::string bytes; };
  // GABLE.INP line 3 of "#SYSTEM": spans, pitches, collar depth, left
  // overhang; line 4: right overhang, spacing, end notch, site altitude.
  const Case cases[] = {
      {"mono-pitch seed", Seed("MONO.INP")},
      {"gable seed", Seed("GABLE.INP")},
      {"collar-beam seed", Seed("COLLAR.INP")},
      {"span 1e308", Changed("GABLE.INP", " 4.900000 4.900000 42.5", " 1e308 4.900000 42.5")},
      {"spacing 1e308", Changed("GABLE.INP", " 0.700000 4.000000 60.0", " 1e308 4.000000 60.0")},
      {"altitude 1e308", Changed("GABLE.INP", " 4.000000 60.000000", " 4.000000 1e308")},
      {"dead-load layer 1e308", Changed("GABLE.INP", " 1 0.550000", " 1 1e308")},
      {"largest span and pitch", Changed("GABLE.INP", " 4.900000 4.900000 42.500000 42.500000",
                                         " 50.000000 50.000000 85.000000 85.000000")},
      {"smallest pitch and span", Changed("GABLE.INP", " 4.900000 4.900000 42.500000 42.500000",
                                          " 0.000000 0.000000 0.000000 0.000000")},
      {"cut after 24 bytes", Seed("GABLE.INP").substr(0, 24)},
      {"cut after 1485 bytes", Seed("GABLE.INP").substr(0, 1485)},
      {"empty", ""},
      // A section the program reads, doubled: only the first copy is read,
      // and a save must not leave the second in its place.
      {"project block doubled", Seed("GABLE.INP") + "\r\n#PROJEKT 1\r\n 0\r\n\r\n#PROJEKT 1\r\n 0\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kv_oracle::Check_Component_Properties(c.bytes, Installed_Store()), "") << c.what;
}

TEST(ComponentOracle, SeesEachKindOfViolation) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  EXPECT_EQ(kv_oracle::First_Value_Out_Of_Range(s), "");
  s.roof.rafter_spacing = 11.0;  // above the 10 m of the range
  EXPECT_NE(kv_oracle::First_Value_Out_Of_Range(s).find("Sparrenabstand"), std::string::npos);
  s.roof.rafter_spacing = 0.8;
  s.checks.limit_fin = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NE(kv_oracle::First_Value_Out_Of_Range(s), "");

  using nlohmann::json;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case { json results; bool bad; };
  const Case cases[] = {
      {{{"a", 1.5}, {"max_util", {0.0, 0.9, 1000.0}}}, false},
      {{{"a", {1.0, nan}}}, true},
      {{{"m", {{"max_util", 1000.5}}}}, true},
      {{{"m", {{"uls_util", -0.1}}}}, true},
      {{{"m", {{"overall_util", nullptr}}}}, false},  // a check that does not apply
  };
  for (const Case& c : cases)
    EXPECT_EQ(!kv_oracle::First_Bad_Number(c.results, "r", false).empty(), c.bad) << c.results.dump();
}

}  // namespace
}  // namespace kv
