// Reading OLI documents for display: each block kind from a small
// hand-written fixture, checked on the parsed structure, and the tolerance
// for damaged documents.
#include <gtest/gtest.h>

#include "document/oli_parse.h"

using namespace kv;

namespace {

// Fetches item i as a T. EXPECT_LT only records a failure; at() then throws on a bad index and
// std::get on another block kind, which ends the test. The reference points into p, so p must
// outlive it.
template <class T>
const T& Block(const OliParsed& p, std::size_t i) {
  EXPECT_LT(i, p.items.size());
  return std::get<T>(p.items.at(i).block);
}

}  // namespace

TEST(OliParse, TableWithCaptionRulesHeadingsUnitsAndRows) {
  const OliParsed p = Parse_Oli_Document(
      "#SHOWTABLE\n"
      " 1 1 3\n"
      " extremale Lagerreaktionen\n"
      " auf charakteristischem Lastniveau\n"
      " \n"
      " Positive vertikale Reaktionskräfte (V) wirken von unten nach oben.\n"
      " Positive horizontale Reaktionskräfte (H) wirken von rechts nach links.\n"
      " 2 1 -1 -1 3\n"
      " 7.0 16.3 34.3\n"
      "             G             Q\n"
      "                      H        V\n"
      "            kN/m     kN/m\n"
      " ╬{╬R0xf00}╬bLager A╬r\n"
      " ╬{U8.0 15.5}min H╬\\A╬r     2.31\n"
      "#END_OF_TEXT\n");
  ASSERT_EQ(p.items.size(), 1u);
  const auto& t = Block<OliTable>(p, 0);
  EXPECT_FALSE(t.caption_only);
  EXPECT_EQ(t.caption.titles, std::vector<std::string>{"extremale Lagerreaktionen"});
  EXPECT_EQ(t.caption.subtitles, std::vector<std::string>{"auf charakteristischem Lastniveau"});
  // The line holding a single blank counts as the first of the three notes; skipping it would pull
  // the column line into the caption.
  ASSERT_EQ(t.caption.notes.size(), 3u);
  EXPECT_EQ(t.caption.notes[0], "");
  EXPECT_EQ(t.rules, (std::vector<double>{7.0, 16.3, 34.3}));
  EXPECT_EQ(t.headings.size(), 2u);
  // Exactly one leading blank goes: twelve in the source leave eleven here. Removing more would
  // shift the columns against the rules.
  EXPECT_EQ(t.units, std::vector<std::string>{"           kN/m     kN/m"});
  EXPECT_EQ(t.rows, (std::vector<std::string>{"╬{╬R0xf00}╬bLager A╬r", "╬{U8.0 15.5}min H╬\\A╬r     2.31"}));
  EXPECT_TRUE(p.problems.empty());
}

// A caption-only table ends with its column line; the next command is read
// as the next block, and a " 0 0 0 0 0" table with rows keeps its rows.
TEST(OliParse, CaptionOnlyTableAndPlainTable) {
  const OliParsed p = Parse_Oli_Document(
      "#SHOWTABLE\n 0 1 0\n Lastfall 4 - Mannlast links\n 0 0 0 0 0\n"
      "#SHOWTABLE\n0 0 0\n 0 0 0 0 0\n zwei Zeilen\n ohne Kopf\n#END_OF_TEXT\n");
  ASSERT_EQ(p.items.size(), 2u);
  EXPECT_TRUE(Block<OliTable>(p, 0).caption_only);
  EXPECT_EQ(Block<OliTable>(p, 0).caption.subtitles, std::vector<std::string>{"Lastfall 4 - Mannlast links"});
  EXPECT_FALSE(Block<OliTable>(p, 1).caption_only);
  EXPECT_EQ(Block<OliTable>(p, 1).rows.size(), 2u);
  EXPECT_TRUE(p.problems.empty());
}

TEST(OliParse, GraphicBlocksInCentimetreAndPictureFrames) {
  // The frame line is read by mode: after -1, width and height are its third and fourth numbers
  // (17.5 and 2.4), after -2 the second and third (710 and 721). A line with just 0 ends the
  // graphic, with or without a leading blank.
  const OliParsed p = Parse_Oli_Document(
      "#SHOWGRAFIC\n1 0 0\n Wind von links\n0 0 0\n-1\n 0.000000 0.000000 17.500000 2.400000\n"
      "6 0.1\n\n"
      " 1 1.900 0.600 8.850 0.600\n"
      " 9 2.000 0.600 8.750 0.600 210 «5.00»\n"
      "35 2.000000 6.225000 0.500000 90.000000 P-Fest\n"
      "  2 0.100000 0.400000 «Dachneigung:»\n"
      "0\n\n"
      "#SHOWGRAFIC\n 0 0 0\n0 0 0\n-2\n 0 710 721 0\n27 0 0 %%FONT%%\\ExtremLager.ocm\n 0\n");
  ASSERT_EQ(p.items.size(), 2u);
  const auto& g = Block<OliGraphic>(p, 0);
  EXPECT_EQ(g.caption.titles, std::vector<std::string>{"Wind von links"});
  EXPECT_EQ(g.mode, OLI_FRAME_CM);
  EXPECT_DOUBLE_EQ(g.width, 17.5);
  EXPECT_DOUBLE_EQ(g.height, 2.4);
  ASSERT_EQ(g.commands.size(), 5u);
  EXPECT_EQ(g.commands[1].code, 1);
  EXPECT_EQ(g.commands[1].values, (std::vector<double>{1.9, 0.6, 8.85, 0.6}));
  EXPECT_EQ(g.commands[2].code, 9);
  // The 210 before the quoted text still belongs to the values, while the 5.00 between guillemets
  // stays text and does not become a sixth number.
  EXPECT_EQ(g.commands[2].values, (std::vector<double>{2.0, 0.6, 8.75, 0.6, 210}));
  EXPECT_EQ(g.commands[2].text, "5.00");
  EXPECT_EQ(g.commands[3].text, "P-Fest");
  EXPECT_EQ(g.commands[3].values, (std::vector<double>{2.0, 6.225, 0.5, 90.0}));
  EXPECT_EQ(g.commands[4].text, "Dachneigung:");
  const auto& pic = Block<OliGraphic>(p, 1);
  EXPECT_EQ(pic.mode, OLI_FRAME_PICTURE);
  EXPECT_DOUBLE_EQ(pic.width, 710);
  EXPECT_DOUBLE_EQ(pic.height, 721);
  ASSERT_EQ(pic.commands.size(), 1u);
  EXPECT_EQ(pic.commands[0].text, "%%FONT%%\\ExtremLager.ocm");
  EXPECT_TRUE(p.problems.empty());
}

// Free text: two runs of one paragraph, the first ended by character
// format 0x4 ("another run follows"), the last by "-1".
TEST(OliParse, ParagraphWithTwoRunsAndHeadingParagraph) {
  const OliParsed p = Parse_Oli_Document(
      "#SHOWPARA\n0x0\n5\n-1\n ╬@1.2. Systemkennwerte\n#END_OF_TEXT\n0x0\n-1\n"
      "\n#SHOWPARA\n0x0\n4\n-1\n erste Zeile \n#END_OF_TEXT\n0x1004\n2 0.3\n"
      "0x410\n4\n2 1.5\n1.2\n-1\n  \n zweite\n#END_OF_TEXT\n0x2000\n-1\n");
  ASSERT_EQ(p.items.size(), 2u);
  const auto& h = Block<OliParagraph>(p, 0);
  ASSERT_EQ(h.runs.size(), 1u);
  EXPECT_EQ(h.runs[0].style, 5);
  EXPECT_EQ(h.runs[0].lines, std::vector<std::string>{"╬@1.2. Systemkennwerte"});
  const auto& f = Block<OliParagraph>(p, 1);
  ASSERT_EQ(f.runs.size(), 2u);
  EXPECT_EQ(f.runs[0].lines, std::vector<std::string>{"erste Zeile "});
  EXPECT_EQ(f.runs[0].char_flags, 0x1004u);
  EXPECT_EQ(f.runs[1].flags, 0x410u);
  EXPECT_EQ(f.runs[1].style, 4);
  // Two blanks in the source leave one and the line is kept, so an empty line as Write_Free_Text
  // writes it is not lost.
  EXPECT_EQ(f.runs[1].lines, (std::vector<std::string>{" ", "zweite"}));
  EXPECT_TRUE(p.problems.empty());
}

// The load structure: the first stripe's height from its frame line
// "0 2000 0 85", the others from their head lines ("65 260", "58 58").
TEST(OliParse, StripeGraphic) {
  const OliParsed p = Parse_Oli_Document(
      "#STRIPEGRAFIC\n0 1 0\n Erläuterung\n0 0 0\n-2\n0 2000 0 85\n 2 0 46 «verwendete Symbole:»\n0\n"
      "65 260\n27 0 59 %%FONT%%\\EINWIRKUNG.OCM\n 2 90 16 «ständige Lasten»\n0\n"
      "58 58\n 1 25 30 25 58\n0\n"
      "#SETYPOS\n1 0.30\n");
  ASSERT_EQ(p.items.size(), 2u);
  const auto& s = Block<OliStripeGraphic>(p, 0);
  EXPECT_DOUBLE_EQ(s.width, 2000);
  ASSERT_EQ(s.stripes.size(), 3u);
  EXPECT_DOUBLE_EQ(s.stripes[0].height, 85);
  // Of 65 260 the first number is the height; 58 58 alone would not tell which.
  EXPECT_DOUBLE_EQ(s.stripes[1].height, 65);
  EXPECT_DOUBLE_EQ(s.stripes[2].height, 58);
  EXPECT_EQ(s.stripes[1].commands[1].text, "ständige Lasten");
  // The 0 that closes the third stripe is followed by a command, which ends the block instead of
  // opening a fourth stripe.
  EXPECT_EQ(Block<OliCommand>(p, 1).values, (std::vector<double>{1, 0.3}));
}

TEST(OliParse, LayoutAndOutlineCommands) {
  const OliParsed p = Parse_Oli_Document(
      "#SETMARGINS\n257 8.000000 0\n#SETFLAGS\n 0\n\n#SETLAYOUT\n 2\n#BOOKMARK\n16\n ╬@3.2. Schneelasten\n"
      "#PAGEHEADER\n Schneelasten\n#SETPROGNAME\nKV-QRM74\n#ACTIONSTRING\n1 2 links\nzweite Zeile\n#RESERVESPACE\n6.00\n");
  // Eight commands give eight items; the empty line after #SETFLAGS adds neither an item nor a
  // problem.
  ASSERT_EQ(p.items.size(), 8u);
  EXPECT_EQ(Block<OliCommand>(p, 0).values, (std::vector<double>{257, 8, 0}));
  EXPECT_EQ(Block<OliCommand>(p, 1).values, std::vector<double>{0});
  EXPECT_EQ(Block<OliCommand>(p, 3).text, "╬@3.2. Schneelasten");
  EXPECT_EQ(Block<OliCommand>(p, 4).text, "Schneelasten");
  EXPECT_EQ(Block<OliCommand>(p, 5).text, "KV-QRM74");
  EXPECT_EQ(Block<OliCommand>(p, 6).lines.size(), 2u);
  EXPECT_TRUE(p.problems.empty());
}

// Damaged documents: an unknown command with its arguments, a table cut
// short, a graphic without its end line and stray text are skipped and
// listed; the blocks after them are still read.
TEST(OliParse, DamagedPartsAreSkippedAndListed) {
  const OliParsed p = Parse_Oli_Document(
      "#NEWPAGE\n3 4\n some text\n"
      "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 6.0\n Lager\n   A\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 5 2\n 1 0 0 1 1\n"
      "stray line\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-3\n 0 0 5 2\n0\n"
      "#SHOWTABLE\n 0 1 0\n Auflagerreaktionen in kN\n 0 0 0 0 0\n");
  // The unknown command, the stray line and the graphic with frame mode -3 leave no item; the two
  // incomplete blocks and the final table do.
  ASSERT_EQ(p.items.size(), 3u);
  EXPECT_EQ(Block<OliTable>(p, 0).rows.size(), 1u);        // cut short, kept
  EXPECT_EQ(Block<OliGraphic>(p, 1).commands.size(), 1u);  // no end line, kept
  EXPECT_TRUE(Block<OliTable>(p, 2).caption_only);
  // One entry for each of the five damaged parts; the argument lines of #NEWPAGE get none of their
  // own.
  ASSERT_EQ(p.problems.size(), 5u);
  EXPECT_EQ(p.problems[0], "line 1: unknown command skipped: #NEWPAGE");
}

// Counts beyond the data, numbers beyond range and bytes of any value
// never make the reader read past the text or fail.
TEST(OliParse, ExtremeCountsAndNumbers) {
  // The explicit length 25 carries the text past its zero byte, where a plain literal would end.
  // Code 18 claims 999999 points and gives one; 4000000000 exceeds a signed 32-bit count.
  const std::string cases[] = {
      "#SHOWTABLE\n 99999999 99999999 99999999\n one\n",
      "#SHOWTABLE\n 0 0 0\n 4000000000 0 -1 -1 4000000000\n 1e308 nan inf -1e999\n",
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 1e300 -5\n18 999999 1 2\n0\n",
      "#SHOWPARA\n0x43\n",
      std::string("#SHOWPARA\n0x0\n4\n-1\n \xff\xfe\x00\x01\n", 25),
      "#BOOKMARK\n",
      "#",
  };
  for (const std::string& c : cases) {
    // No exact result is asked for here: the check is that each call returns, and that whatever
    // items come out have a line number counted from 1.
    const OliParsed p = Parse_Oli_Document(c);
    for (const OliItem& item : p.items) EXPECT_GE(item.line, 1) << c;
  }
  const OliParsed g = Parse_Oli_Document(cases[2]);
  ASSERT_EQ(g.items.size(), 1u);
  EXPECT_DOUBLE_EQ(Block<OliGraphic>(g, 0).width, 1.0e6);  // clamped, drawn clamped
}

// The page keeps a drawing's commands as text and reads them where it draws
// them: the same commands, the same problems and the same blocks as the
// reading of every command at once, for well-formed and damaged lists
// (blank, unreadable and odd-coded lines, a picture, a list cut short).
TEST(OliParse, CommandsKeptAsTextReadAsTheCommandsThemselves) {
  const std::string docs[] = {
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 17.5 2.4\n6 0.1\r\n\n 1 1.9 0.6 8.85 0.6\n  \t\n"
      " 9 2.0 0.6 8.75 0.6 210 «5.00»\nkaputt 1 2\n-1 5\n0x1B 3\n12345 1\n1e2 7\n"
      "27 0 0 %%FONT%%\\Lager.ocm\n 0\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 5 5\n0\n",
      "#SHOWGRAFIC\n1 0 0\n Titel\n0 0 0\n-2\n 0 710 721 0\n50 0 0 255\n 1 0 0 1 1\n",  // no end line
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 5 5\n 1 0 0 1 1\n#SETYPOS\n1 0.5\n",          // cut by a command
  };
  for (const std::string& doc : docs) {
    const OliParsed all = Parse_Oli_Document(doc);
    const OliParsed kept = Parse_Oli_Document(doc, OliGraphicReading::Text_For_Display);
    EXPECT_EQ(kept.problems, all.problems) << doc;
    ASSERT_EQ(kept.items.size(), all.items.size()) << doc;
    std::vector<OliGraphicCommand> read;  // reused from drawing to drawing, as the page does
    std::vector<double> numbers;
    std::size_t drawings = 0;
    for (std::size_t i = 0; i < all.items.size(); ++i) {
      const auto* g = std::get_if<OliGraphic>(&all.items[i].block);
      if (!g) continue;
      ++drawings;
      const auto& k = std::get<OliGraphic>(kept.items[i].block);
      const std::size_t n = Read_Graphic_Command_Text(k.command_text, read, numbers);
      ASSERT_EQ(n, g->commands.size()) << doc;
      for (std::size_t c = 0; c < n; ++c) {
        EXPECT_EQ(read[c].code, g->commands[c].code) << doc;
        EXPECT_EQ(read[c].values, g->commands[c].values) << doc;
        EXPECT_EQ(read[c].text, g->commands[c].text) << doc;
      }
      std::size_t pictures = 0;  // the pictures are read at once, for the library
      for (const OliGraphicCommand& c : g->commands) pictures += c.code == 27;
      EXPECT_EQ(k.commands.size(), pictures) << doc;
    }
    EXPECT_GT(drawings, 0u) << doc;
  }
}
