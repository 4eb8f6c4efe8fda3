// Every command-line mode of the executable ends by itself with stdin
// closed and no display: none of them waits for a browser or a click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../test_support.h"
#include "executable_support.h"

using kv_test::Run_Executable;

TEST(CommandLineModes, EveryModeEndsByItselfWithStdinClosed) {
  kv_test::TempDir dir;
  std::filesystem::create_directories(dir.path / "dram");
  std::filesystem::copy_file(KV_SOURCE_DIR "/fuzz/corpus/component_fuzz/COLLAR.INP", dir.path / "COLLAR.INP");
  struct Case {
    const char* args;
    bool succeeds;  // exit status 0 expected; otherwise it only has to end
  };
  const Case cases[] = {
      {"--batch COLLAR", true},
      {"--export tesk COLLAR", true},  // a collar-beam roof: the export asks about the split roof
      {"--export rimo COLLAR", true},
      {"--html COLLAR", true},
      {"--export tesk NONE", false},   // no component file: the defaults are exported or refused, never waited on
      {"--help", true},
  };
  for (const Case& c : cases) {
    const int status = Run_Executable(dir.path, c.args);
    EXPECT_NE(status, 124) << c.args << ": still running after 120 s";
    EXPECT_GE(status, 0) << c.args;
    EXPECT_TRUE(!c.succeeds || status == 0) << c.args << ": status " << status;
  }
  // --pdf needs Chromium; with or without it, it ends by itself.
  EXPECT_NE(Run_Executable(dir.path, "--pdf COLLAR"), 124);
}

// --version names the program, its version, the commit and the editions of
// the standards; it needs no component and no environment.
TEST(CommandLineModes, VersionNamesProgramCommitAndStandards) {
  kv_test::TempDir dir;
  std::filesystem::create_directories(dir.path / "dram");
  ASSERT_EQ(Run_Executable(dir.path, "--version"), 0);
  const std::string text = kv_test::Read_File(dir.path / "out.txt");
  EXPECT_EQ(text.rfind("KV-TOLP2 2.0.0 (Stand ", 0), 0u) << text;
  for (const char* edition : {"DIN 1052:2008-12", "DIN 1055-4:2005-03", "DIN 1055-5:2005-07", "EN 1995-1-1:2004"})
    EXPECT_NE(text.find(edition), std::string::npos) << edition;
}
