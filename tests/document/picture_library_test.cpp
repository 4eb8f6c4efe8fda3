// The pictures a page reads: only those its document draws, found by name
// without regard to case, in drawings and in stripes.
#include <gtest/gtest.h>

#include "document/oli_parse.h"
#include "document/oli_render_picture.h"
#include "host/text_file.h"
#include "../test_support.h"

namespace {

using namespace kv;

TEST(PictureLibrary, OnlyThePicturesTheDocumentDrawsAreRead) {
  kv_test::TempDir dir;
  // Mixed-case file names meet upper-case and lower-case references below, so a match has to
  // ignore case. No drawing names Wind, which makes it the file that must stay unread.
  for (const char* name : {"Einwirkung", "SchneeVoll", "Wind"})
    ASSERT_TRUE(Write_Text_File(dir.path / (std::string(name) + ".pic"), "PICTURE 44 44 0 44\n1 0 0 44 44\n0\n"));
  const OliParsed parsed = Parse_Oli_Document(
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 9.0 4.1\n27 5.0 0.25 %%FONT%%\\EINWIRKUNG.OCM\n0\n"
      "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 2000 0 85\n27 470 89 %%FONT%%\\schneevoll.ocm\n0\n");
  // The set holds bare lower-case names, without the font prefix or the extension, and collects
  // from the drawing and the stripe alike.
  const std::set<std::string> drawn = Pictures_Drawn(parsed);
  EXPECT_EQ(drawn, (std::set<std::string>{"einwirkung", "schneevoll"}));
  // Passing the set limits the load to two of the three files; leaving the argument out loads the
  // whole folder.
  const PictureLibrary lib = Load_Picture_Library(dir.path, &drawn);
  EXPECT_EQ(lib.pictures.size(), 2u);
  EXPECT_NE(Find_Picture(lib, "%%FONT%%\\Einwirkung.ocm"), nullptr);
  EXPECT_NE(Find_Picture(lib, "%%FONT%%\\SchneeVoll.ocm"), nullptr);
  EXPECT_EQ(Find_Picture(lib, "%%FONT%%\\Wind.ocm"), nullptr);
  EXPECT_EQ(Load_Picture_Library(dir.path).pictures.size(), 3u) << "without names: every picture";
}

}  // namespace
