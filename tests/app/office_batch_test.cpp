// The office batch: every component of a directory recalculated side by
// side gives the files its own batch run gives, byte for byte; the table
// names each verdict; a damaged component is reported and keeps its file;
// the exit status says whether every roof passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../test_support.h"
#include "executable_support.h"

namespace fs = std::filesystem;

using kv_test::Read_File;
using kv_test::Run_Executable;

TEST(OfficeBatch, AllComponentsOfADirectoryAsTheirOwnRunsAndOneTable) {
  kv_test::TempDir tmp;
  // Both runs write files of the same names, so each gets its own directory with its own copies;
  // otherwise the comparison below would read one file twice.
  const fs::path all = tmp.path / "all", single = tmp.path / "single";
  fs::create_directories(all / "dram");
  fs::create_directories(single / "dram");
  const char* roofs[] = {"COLLAR", "GABLE", "MONO"};
  for (const char* r : roofs)
    for (const fs::path& d : {all, single})
      fs::copy_file(fs::path(KV_SOURCE_DIR "/fuzz/corpus/component_fuzz") / (std::string(r) + ".INP"),
                    d / (std::string(r) + ".INP"));
  // The explicit length is needed because the text starts with a NUL, at which the constructor
  // without a length would stop and give an empty string. The 21 bytes are the 20 written ones and
  // the literal's closing NUL.
  const std::string garbage("\x00\x01 no component file", 21);  // binary: not a component file at all
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the executable reads it.
  std::ofstream(all / "BAD.INP", std::ios::binary) << garbage;

  const int status = Run_Executable(all, "--batch --all . --json table.json");
  EXPECT_EQ(status, 1) << "a damaged component and roofs that do not pass";
  for (const char* r : roofs) {
    // Status 1 is allowed, since a roof that does not pass still gets its documents; a wrong
    // command line (2) or a run stopped at the time limit (124) ends the test.
    ASSERT_LE(Run_Executable(single, std::string("--batch ") + r), 1) << r;
    for (const char* suffix : {".INP", "_DOC.OLI", "_DOC.html"}) {
      const std::string name = std::string(r) + suffix;
      // Read_File gives "" for a file it cannot read, so two missing files would compare as equal
      // without this check.
      EXPECT_FALSE(Read_File(all / name).empty()) << name;
      EXPECT_EQ(Read_File(all / name), Read_File(single / name)) << name << " differs from its own batch run";
    }
  }
  EXPECT_EQ(Read_File(all / "BAD.INP"), garbage) << "the damaged file is kept";
  const std::string table = Read_File(all / "out.txt");
  EXPECT_EQ(table.rfind("Bauteil ", 0), 0u) << table;
  // The line break before and the space after the name make it a whole entry at the start of a
  // row, not part of another word.
  for (const char* r : roofs) EXPECT_NE(table.find(std::string("\n") + r + " "), std::string::npos) << r;
  EXPECT_NE(table.find("BAD "), std::string::npos);
  EXPECT_NE(table.find("Fehler"), std::string::npos) << table;
  EXPECT_NE(Read_File(all / "table.json").find("\"component\": \"COLLAR\""), std::string::npos);
}

TEST(OfficeBatch, NamedComponentsAndTheExitStatusOfRoofsThatPass) {
  kv_test::TempDir tmp;
  fs::create_directories(tmp.path / "dram");
  fs::copy_file(KV_SOURCE_DIR "/fuzz/corpus/component_fuzz/COLLAR.INP", tmp.path / "A.INP");
  fs::copy_file(KV_SOURCE_DIR "/fuzz/corpus/component_fuzz/COLLAR.INP", tmp.path / "B.INP");
  // Both components are copies of one roof that passes, so status 0 needs no roof to be excused.
  EXPECT_EQ(Run_Executable(tmp.path, "--batch A B"), 0) << Read_File(tmp.path / "out.txt") << Read_File(tmp.path / "err.txt");
  const std::string table = Read_File(tmp.path / "out.txt");
  EXPECT_NE(table.find("\nA "), std::string::npos);
  EXPECT_NE(table.find("\nB "), std::string::npos);
  EXPECT_EQ(Run_Executable(tmp.path, "--all . A"), 2) << "--all belongs to a batch run";
}
