// The connection program's documents: "#CONTENTS" replaced, only the first
// chapter mark of a line numbered, library commands and NUL bytes of a
// foreign document dropped, no link followed, and the chapters only for a
// roof with a collar beam and a connection that counts.
#include <gtest/gtest.h>

#include "../test_support.h"
#include "host/text_file.h"
#include "report/connection_documents.h"

namespace {

using namespace kv;

// Each library command goes together with the argument line below it, so neither the EVIL.OLI path
// nor X.LB reaches the output.
TEST(ConnectionDocuments, CopyRenumbersTheFirstMarkAndDropsForeignLibraries) {
  kv_test::TempDir dir;
  // The explicit length 3 keeps the NUL and the y; built from the bare literal, the string would
  // end after x.
  const std::string nul("x\0y", 3);
  ASSERT_EQ(Write_Text_File(dir.path / "A_01.OLI",
                            "\n#LIBMASK\n%%FONT%%\\EVIL.OLI\n#CONTENTS\n 3 4\n"
                            "#SHOWPARA\n ╬@1.2. Titel ╬@3.\n" + nul + "\n#LIBMACRO\nX.LB\n 100% %s\n"),
            1);
  OliDocument doc;
  ASSERT_EQ(Copy_Sibling_Document(dir.path / "A_01.OLI", "╬@10.", doc), 1);
  // The prefix goes in behind the first mark, so "╬@1.2." becomes "╬@╬@10.1.2." while "╬@3." later
  // in the line stays; the percent signs come through as plain text.
  EXPECT_EQ(doc.out, "\n#ACTIONSTRING\n 3 4\n#SHOWPARA\n ╬@╬@10.1.2. Titel ╬@3.\nxy\n 100% %s\n");
}

TEST(ConnectionDocuments, OnlyARegularFileIsCopiedAndALongLineStaysWhole) {
  kv_test::TempDir dir;
  const std::string long_line(10000, 'a');
  ASSERT_EQ(Write_Text_File(dir.path / "A_01.OLI", long_line + "\n"), 1);
  OliDocument doc;
  ASSERT_EQ(Copy_Sibling_Document(dir.path / "A_01.OLI", "╬@1.", doc), 1);
  EXPECT_EQ(doc.out, long_line + "\n");
  // The link's target was just copied successfully, so the 0 below comes from the link and not
  // from the content.
  std::filesystem::create_symlink(dir.path / "A_01.OLI", dir.path / "B_01.OLI");
  OliDocument linked;
  EXPECT_EQ(Copy_Sibling_Document(dir.path / "B_01.OLI", "╬@1.", linked), 0);
  EXPECT_EQ(Copy_Sibling_Document(dir.path, "╬@1.", linked), 0);
  // Both refused calls share this document, so text left behind by either one would show here.
  EXPECT_TRUE(linked.out.empty());
}

TEST(ConnectionDocuments, ChaptersOnlyForACollarBeamAndAConnectionThatCounts) {
  kv_test::TempDir dir;
  ASSERT_EQ(Write_Text_File(dir.path / "A_01.OLI", " links\n"), 1);
  ASSERT_EQ(Write_Text_File(dir.path / "A_02.OLI", " rechts\n"), 1);
  const auto base = dir.path / "A";
  // Both ends have both flags set, leaving the false argument as the only reason for an empty
  // document.
  const std::array<ConnectionImport, 2> both{{{true, true}, {true, true}}};
  OliDocument mono;
  Import_Connection_Documents(mono, false, both, base);
  EXPECT_TRUE(mono.out.empty());
  OliDocument not_taken;
  // Each end has just one of its two flags, a different one each time: neither flag suffices
  // alone.
  Import_Connection_Documents(not_taken, true, {{{true, false}, {false, true}}}, base);
  EXPECT_TRUE(not_taken.out.empty());
  OliDocument right;
  // Uses up chapter number 1; the right end must then get 2, which shows that the skipped left end
  // takes no number.
  Write_Chapter_Heading(right, "Systemangaben", 1);
  Import_Connection_Documents(right, true, {{{false, false}, {true, true}}}, base);
  EXPECT_NE(right.out.find("\n#SETPROGNAME\nKV-QRM74\n"), std::string::npos);
  EXPECT_EQ(right.out.find("links"), std::string::npos);
  EXPECT_NE(right.out.find("Kehlbalkenanschluss rechts"), std::string::npos);
  // " rechts\n" is 8 bytes, so the text of A_02.OLI must close the output.
  EXPECT_EQ(right.out.substr(right.out.size() - 8), " rechts\n");
  EXPECT_NE(right.out.find("2. Kehlbalkenanschluss rechts"), std::string::npos) << right.out;
}

}  // namespace
