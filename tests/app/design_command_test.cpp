// `--design`: the table of the section search from the command line; the
// component file changes only with --apply, and then holds the best row,
// which a batch run of its own finds passing, with the document's line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../test_support.h"
#include "executable_support.h"

namespace fs = std::filesystem;

using kv_test::Read_File;
using kv_test::Run_Executable;

TEST(DesignCommand, TableJsonAndApply) {
  kv_test::TempDir tmp;
  // Run_Executable only names this directory in DRAM and does not create it, so the test has to.
  fs::create_directories(tmp.path / "dram");
  fs::copy_file(KV_SOURCE_DIR "/fuzz/corpus/component_fuzz/COLLAR.INP", tmp.path / "C.INP");
  // The bytes before the first run serve both checks on C.INP: equal after the plain search,
  // different after --apply.
  const std::string typed = Read_File(tmp.path / "C.INP");

  ASSERT_EQ(Run_Executable(tmp.path, "--design C --width 8 --json t.json"), 0) << Read_File(tmp.path / "err.txt");
  EXPECT_EQ(Read_File(tmp.path / "C.INP"), typed) << "no --apply: the component file stays";
  // Each run overwrites out.txt and err.txt, so the table has to be read before the next run.
  const std::string table = Read_File(tmp.path / "out.txt");
  EXPECT_NE(table.find("  1. "), std::string::npos) << table;
  EXPECT_NE(table.find("Sparren 8/"), std::string::npos) << table;
  EXPECT_NE(Read_File(tmp.path / "t.json").find("\"rows\""), std::string::npos);

  ASSERT_EQ(Run_Executable(tmp.path, "--design C --width 8 --apply"), 0) << Read_File(tmp.path / "err.txt");
  const std::string applied = Read_File(tmp.path / "out.txt");
  // The literal is split after \x9C because a hex escape takes in every hex digit that follows,
  // and the b and e of "bernommen" are such digits.
  EXPECT_NE(applied.find("\xC3\x9C" "bernommen: Sparren 8/"), std::string::npos) << applied;
  EXPECT_NE(Read_File(tmp.path / "C.INP"), typed);
  EXPECT_NE(Read_File(tmp.path / "C.INP").find("#BEMESSUNG"), std::string::npos);

  // This run reads the section back from C.INP, so status 0 judges what was written to the file,
  // not what the search held in memory.
  EXPECT_EQ(Run_Executable(tmp.path, "--batch C"), 0) << "the best row passes on its own: " << Read_File(tmp.path / "out.txt");
  EXPECT_NE(Read_File(tmp.path / "C_DOC.OLI").find("aus der Bemessung"), std::string::npos);
}

// Status 2 answers options that do not fit together or do not parse, status 1 a search that is
// well formed but names an unknown grade or a width without a section.
TEST(DesignCommand, WrongOptions) {
  kv_test::TempDir tmp;
  fs::create_directories(tmp.path / "dram");
  fs::copy_file(KV_SOURCE_DIR "/fuzz/corpus/component_fuzz/GABLE.INP", tmp.path / "G.INP");
  EXPECT_EQ(Run_Executable(tmp.path, "--apply G"), 2) << "the search's options need --design";
  EXPECT_EQ(Run_Executable(tmp.path, "--design G --limit x"), 2);
  EXPECT_EQ(Run_Executable(tmp.path, "--design G --grades C99"), 1);
  EXPECT_NE(Read_File(tmp.path / "err.txt").find("Sortierklasse \"C99\""), std::string::npos);
  EXPECT_EQ(Run_Executable(tmp.path, "--design G --width 7"), 1) << "no 7 cm wide section in the catalogue";
  EXPECT_NE(Read_File(tmp.path / "err.txt").find("kein Querschnitt"), std::string::npos) << Read_File(tmp.path / "err.txt");
}
