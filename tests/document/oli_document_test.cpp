// OLI writer: heading counters and outline, chapter numbers, free text.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "document/oli_document.h"
#include "document/text_width.h"

using namespace kv;

namespace {

// Blank lines inside the text stay as empty entries, but a final line feed adds none: "a\n\nb\n"
// gives three entries. The index checks below rely on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace

TEST(OliDocument, DocumentStartsWithTheFrame) {
  OliDocument doc;
  Write_Document_Frame(doc);
  const auto lines = Lines(doc.out);
  // An ASSERT, because the indexing and the begin() + 7 below would run past the end of a shorter
  // list.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "#LIBMASK");
  EXPECT_EQ(lines[2], "%%FONT%%\\MASKEN.OLI");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "#LIBMACRO");
  EXPECT_EQ(lines[6], "%%EXEC%%\\KV-TOLP2\\OLI-MCRO.LB");
  // Then flags 0x200, the numbering reset (writes nothing), outline setting
  // 18 1 and the outline start 14.
  const std::vector<std::string> rest(lines.begin() + 7, lines.end());
  // Compares everything after the seventh line, so additional output at the end of the frame fails
  // too. The flags 0x200 appear in decimal, as 512.
  EXPECT_EQ(rest, (std::vector<std::string>{"", "#SETFLAGS", "512", "#BOOKMARKINT", "18 1",
                                            "#BOOKMARK", "14", " "}));
}

TEST(OliDocument, HeadingCountersNumberTheChapters) {
  OliDocument doc;
  // A level-0 heading without a title does not advance the chapter counter: the next level-1
  // heading is still number 1.
  Write_Chapter_Heading(doc, "", 0);
  Write_Chapter_Heading(doc, "System", 1);
  EXPECT_NE(doc.out.find(" ╬@1. System\n"), std::string::npos);
  Write_Chapter_Heading(doc, "Geometrie", 2);
  EXPECT_NE(doc.out.find(" ╬@1.1. Geometrie\n"), std::string::npos);
  Write_Chapter_Heading(doc, "Lasten", 1);
  EXPECT_NE(doc.out.find(" ╬@2. Lasten\n"), std::string::npos);
  Write_Chapter_Heading(doc, "Schnee", 2);
  // Geometrie had already raised the second counter to 1; without the restart at Lasten this would
  // be 2.2.
  EXPECT_EQ(Get_Chapter_Number(doc, 2), "╬@2.1.") << "deeper counters restart";
  // A level-1 heading puts its title into the page header.
  EXPECT_NE(doc.out.find("#PAGEHEADER\n Lasten\n"), std::string::npos);
}

TEST(OliDocument, LevelThreeHeadingIsEmphasisedWithStyleFour) {
  OliDocument doc;
  Write_Chapter_Heading(doc, "A", 1);
  Write_Chapter_Heading(doc, "B", 2);
  // Marks where the output of the two parent headings ends, so that the searches below see only
  // the third one.
  const std::size_t start = doc.out.size();
  Write_Chapter_Heading(doc, "Sparren", 3);
  const std::string block = doc.out.substr(start);
  EXPECT_NE(block.find("#SHOWPARA\n0x0\n4\n-1\n ╬H╬@1.1.1. Sparren╬r\n#END_OF_TEXT\n0x0\n-1\n"),
            std::string::npos);
  // The outline entry repeats number and title without the emphasis codes that the printed
  // paragraph carries.
  EXPECT_NE(block.find("#RESERVESPACE\n6.00\n#SETYPOS\n1 0.30\n#BOOKMARK\n16\n ╬@1.1.1. Sparren\n"),
            std::string::npos);
}

TEST(OliDocument, GoingUpToLevelOneClosesTheOpenOutlineLevels) {
  OliDocument doc;
  Write_Chapter_Heading(doc, "A", 1);
  Write_Chapter_Heading(doc, "B", 2);
  Write_Chapter_Heading(doc, "C", 3);
  const std::size_t start = doc.out.size();
  Write_Chapter_Heading(doc, "D", 1);
  const std::string block = doc.out.substr(start);
  EXPECT_EQ(Count(block, "#BOOKMARK\n17\n"), 3);
  // The last closing entry stands before the first new one, so all three levels are closed before
  // D is entered.
  EXPECT_LT(block.rfind("#BOOKMARK\n17\n"), block.find("#BOOKMARK\n16\n"));
}

TEST(OliDocument, ChapterNumberOfLevelThree) {
  OliDocument doc;
  Write_Chapter_Heading(doc, "a", 1);
  Write_Chapter_Heading(doc, "b", 1);
  Write_Chapter_Heading(doc, "c", 2);
  // The numbers run 1, 2, 2.1 and then 2.1.1 to 2.1.4.
  for (int i = 0; i < 4; ++i) Write_Chapter_Heading(doc, "d", 3);
  EXPECT_EQ(Get_Chapter_Number(doc, 3), "╬@2.1.4.");
}

TEST(OliDocument, FreeTextIsOneParagraphOfWrappedLines) {
  OliDocument doc;
  Write_Free_Text(doc, "Erste Zeile\n\nDritte");
  EXPECT_EQ(doc.out,
            "#SETFLAGS\n16777216\n#SETFLAGS\n134217728\n#SETFLAGS\n512\n"
            "\n#SHOWPARA\n0x0\n4\n-1\n"
            " Erste Zeile\n"
            "  \n"  // an empty source line: a text line of two blanks
            " Dritte\n"
            "#END_OF_TEXT\n0x2000\n-1\n"
            "#SETFLAGS\n33554432\n");
}

// A lone blank or line feed counts as empty too, and then even the flag commands around the
// paragraph are left out.
TEST(OliDocument, EmptyFreeTextsWriteNothing) {
  for (const char* t : {"", " ", "\n"}) {
    OliDocument doc;
    Write_Free_Text(doc, t);
    EXPECT_EQ(doc.out, "") << '"' << t << '"';
  }
}

TEST(OliDocument, LongFreeTextLinesBreakAtABlankOrAtTheWrapWidth) {
  // 200 'm' (833/1000 em at 13.33 px/em = 11.1 px each): 675 px hold 60.
  OliDocument doc;
  Write_Free_Text(doc, std::string(200, 'm'));
  std::vector<std::string> text_lines;
  // Text lines are told from commands and their arguments by the leading blank, which is removed
  // so that only the text itself is measured.
  for (const auto& l : Lines(doc.out))
    if (!l.empty() && l[0] == ' ') text_lines.push_back(l.substr(1));
  // Cutting after 61 characters gives 61 + 61 + 61 + 17 = 200, hence four lines.
  ASSERT_EQ(text_lines.size(), 4u);
  EXPECT_EQ(text_lines[0].size(), 61u) << "the first 61 characters exceed 675 px: cut there";
  EXPECT_GT(Report_Text_Width(text_lines[0]), 675);
  // Without one 'm' the line fits (60 x 11.1 = 666 px), so the cut comes right after the character
  // that crosses the limit.
  EXPECT_LE(Report_Text_Width(text_lines[0].substr(1)), 675);

  OliDocument words;
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Sparren ";
  Write_Free_Text(words, text);
  int wrapped = 0;
  for (const auto& l : Lines(words.out)) {
    // Skips commands, their arguments and lines whose text is empty or starts with a blank.
    if (l.size() < 2 || l[0] != ' ' || l[1] == ' ') continue;
    ++wrapped;
    EXPECT_EQ(l.back(), ' ') << "a wrapped line keeps its blank at the end: " << l;
    // Measures without the leading blank and the one at the end, so the blank at the break may
    // reach past 675 px.
    EXPECT_LE(Report_Text_Width(l.substr(1, l.size() - 2)), 675);
  }
  EXPECT_GE(wrapped, 2) << "forty words take several lines";
}

TEST(OliDocument, UserTextCannotStartCommandsOrMarkUp) {
  // The line feed goes without a replacement, carriage return and tab together leave one blank,
  // guillemets become plain quotes, and of the mark-up code only its letter H remains.
  EXPECT_EQ(Sanitize_User_Text("a\n#END_OF_TEXT\r\tb«c»╬Hd"), "a#END_OF_TEXT b\"c\"Hd");
  // An overlong encoding of a line feed is no line feed in disguise.
  EXPECT_EQ(Sanitize_User_Text("x\xC0\x8A#SHOWTABLE"), "x#SHOWTABLE");
  // Umlauts and the middle dot must survive; the report font prints the dot as ³.
  EXPECT_EQ(Sanitize_User_Text("Dämmung 3·"), "Dämmung 3·");
  OliDocument doc;
  Write_Free_Text(doc, "Zeile\n#SHOWTABLE");
  // Free text keeps its line breaks, so here the blank before each text line is what keeps the #
  // from starting a command.
  EXPECT_EQ(doc.out.find("\n#SHOWTABLE"), std::string::npos);
  EXPECT_NE(doc.out.find("\n #SHOWTABLE\n"), std::string::npos);
}
