// OLI block writers: the line layout of tables, caption-only tables and graphics.
#include <gtest/gtest.h>

#include "document/oli_blocks.h"

using namespace kv;

TEST(OliBlocks, TableBlockWithCaptionRulesHeadingsAndRows) {
  OliDocument doc;
  // The three caption groups hold one, no and two lines, which gives the count line "1 0 2". The
  // empty string counts as a line and is written as a lone space.
  Oli_Begin_Table(doc, {{"Lasten"}, {}, {"Hinweis", ""}}, {{"Nr  Bez."}, {"    kN"}, {7.0, 16.3, 16.4}});
  Oli_Text_Line(doc, "1   G");
  Oli_End_Table(doc);
  EXPECT_EQ(doc.out,
            "#SHOWTABLE\n 1 0 2\n Lasten\n Hinweis\n \n"
            " 1 1 -1 -1 3\n 7.0 16.3 16.4\n Nr  Bez.\n     kN\n 1   G\n#END_OF_TEXT\n");
}

TEST(OliBlocks, CaptionOnlyTableHasNoEndOfText) {
  OliDocument doc;
  Oli_Caption_Only_Table(doc, {{"Eigengewicht"}, {}, {}});
  // The header line is still written, but as five zeros and without column positions.
  EXPECT_EQ(doc.out, "#SHOWTABLE\n 1 0 0\n Eigengewicht\n 0 0 0 0 0\n");
}

TEST(OliBlocks, GraphicBlockInACentimetreFrame) {
  OliDocument doc;
  Oli_Begin_Graphic_Cm(doc, {}, 17.5, 2.4);
  Oli_G_Color(doc, 255, 0, 0);
  Oli_G_Line(doc, 0, 0, 1.5, 2);
  Oli_G_Text(doc, 1, 1, "A");
  Oli_G_Polygon(doc, {{0, 0}, {1, 0}, {0, 1}});
  Oli_G_Picture(doc, 2, 2, "SchneeVoll");
  Oli_G_Macro_Scaled(doc, 3, 3, 0.5, 90, "P-Fest");
  Oli_End_Graphic(doc);
  // The whole text is compared, so number formats count too: coordinates carry six decimals, while
  // the macro's scale and angle are written short as 0.5 and 90.
  EXPECT_EQ(doc.out,
            "#SHOWGRAFIC\n 0 0 0\n0 0 0\n-1\n 0.000000 0.000000 17.500000 2.400000\n"
            "50 255 0 0\n1 0.000000 0.000000 1.500000 2.000000\n2 1.000000 1.000000 «A»\n"
            "18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000\n"
            "27 2.000000 2.000000 %%FONT%%\\SchneeVoll.ocm\n35 3.000000 3.000000 0.5 90 P-Fest\n0\n\n");
}
