// The shipped wind coefficient tables are exactly what the generator script
// makes of the reference values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../test_support.h"

namespace {

const std::string kSource = KV_SOURCE_DIR;

// The exit status of the shell command decides, and both output streams are discarded. A machine
// without python3 therefore skips the tests below instead of failing them.
bool Python_Available() { return std::system("python3 --version >/dev/null 2>&1") == 0; }

}  // namespace

TEST(WindTablesData, ShippedFilesEqualTheGeneratorOutputOfTheReference) {
  if (!Python_Available()) GTEST_SKIP() << "python3 is needed to run scripts/gen_wind_tables.py";
  kv_test::TempDir dir;
  // The single quotes keep a path that contains spaces together as one argument when the shell
  // splits the command.
  const std::string command = "python3 '" + kSource + "/scripts/gen_wind_tables.py' --csv '" +
                              kSource + "/scripts/gen_wind_tables_cpe.csv' --out-dir '" +
                              dir.path.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name : {"VENIX-Tabs.def", "VENIX-Tabs.val"}) {
    const std::string shipped = kv_test::Read_Bytes(kSource + "/data/NAD/" + name);
    // Two empty strings would compare equal, so an empty shipped file has to fail here before the
    // comparison.
    ASSERT_FALSE(shipped.empty()) << name;
    EXPECT_EQ(shipped, kv_test::Read_Bytes(dir.path / name)) << name;
  }
}

// A reference with a cell missing must not produce half a table file.
TEST(WindTablesData, AnIncompleteReferenceIsRefusedAndWritesNothing) {
  if (!Python_Available()) GTEST_SKIP() << "python3 is needed to run scripts/gen_wind_tables.py";
  kv_test::TempDir dir;
  const std::string csv = kv_test::Read_Bytes(kSource + "/scripts/gen_wind_tables_cpe.csv");
  // Starting at size - 2 steps over the newline that ends the file, so the search finds the one
  // before the last row. For "a\nb\n" (size 4) it starts at 2 and finds 1, and the substr below
  // keeps "a\n".
  const std::size_t last_line = csv.rfind('\n', csv.size() - 2);
  ASSERT_NE(last_line, std::string::npos);
  kv_test::Write_Bytes(dir.path / "short.csv", csv.substr(0, last_line + 1));
  const std::string command = "python3 '" + kSource + "/scripts/gen_wind_tables.py' --csv '" +
                              (dir.path / "short.csv").string() + "' --out-dir '" +
                              dir.path.string() + "' 2>/dev/null";
  // A refusal shows as a non-zero exit status; its error text is expected and goes to /dev/null.
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "VENIX-Tabs.val"));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "VENIX-Tabs.def"));
}
