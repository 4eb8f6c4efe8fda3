// Inline mark-up and the report font's symbols.
#include <gtest/gtest.h>

#include "host/codec_cp850.h"
#include "document/oli_markup.h"

using namespace kv;

// The bytes the report font shows as symbols, as the chapters use them:
// byte on disk -> the symbol printed.
TEST(OliMarkup, ReportFontSymbolsFromTheirCp850Bytes) {
  const struct {
    unsigned char byte;
    const char* shown;
  } table[] = {
      {0xBA, "α"}, {0xBB, "β"}, {0xC0, "γ"}, {0xB8, "ψ"}, {0xFA, "³"}, {0xCC, "σ"}, {0xCB, "τ"},
      {0xD1, "ξ"}, {0xF3, "≤"}, {0xA3, "Δ"}, {0xC6, "μ"}, {0xB2, "Σ"}, {0x88, "▸"},
      // ordinary German text stays as it is
      {0x84, "ä"}, {0x94, "ö"}, {0x81, "ü"}, {0xE1, "ß"}, {0xF8, "°"}, {0xFD, "²"},
  };
  for (const auto& row : table) {
    const std::string decoded = Cp850_To_Utf8(std::string(1, static_cast<char>(row.byte)));
    EXPECT_EQ(Map_Report_Symbols(decoded), row.shown) << std::hex << int(row.byte);
  }
  // "kN/m·" (0xFA) is kN/m³; "└╬\M╬r" is γ with index M.
  EXPECT_EQ(Plain_Text("kN/m·"), "kN/m³");
  EXPECT_EQ(Plain_Text("└╬\\M╬r = 1.30"), "γM = 1.30");
}

TEST(OliMarkup, AttributesEndAtRegular) {
  const MarkupLine l = Parse_Markup("N╬\\d╬r, cm╬/4╬r, ╬b╬_fett╬r, ╬Hbetont╬r");
  ASSERT_EQ(l.spans.size(), 8u);
  EXPECT_EQ(l.spans[0].text, "N");
  EXPECT_TRUE(l.spans[1].sub);
  EXPECT_EQ(l.spans[1].text, "d");
  EXPECT_FALSE(l.spans[2].sub);
  EXPECT_TRUE(l.spans[3].sup);
  EXPECT_EQ(l.spans[3].text, "4");
  EXPECT_TRUE(l.spans[5].bold && l.spans[5].underline);
  EXPECT_EQ(l.spans[5].text, "fett");
  EXPECT_TRUE(l.spans[7].emphasis);
}

// "╬{U8.0 15.5}" shades columns 8.0 to 15.5; "╬{╬R0xf00}" is red (one hex
// digit per channel: f -> ff); "╬@" marks a chapter number and vanishes.
TEST(OliMarkup, BandsColoursAndChapterMarks) {
  const MarkupLine l = Parse_Markup(" ╬{U8.0 15.5}min H╬{U35.0 43.5}  2.31");
  ASSERT_EQ(l.bands.size(), 2u);
  EXPECT_DOUBLE_EQ(l.bands[0].from, 8.0);
  EXPECT_DOUBLE_EQ(l.bands[0].to, 15.5);
  EXPECT_DOUBLE_EQ(l.bands[1].from, 35.0);
  EXPECT_EQ(Markup_Columns(l), std::string(" min H  2.31").size());
  const MarkupLine red = Parse_Markup("╬{╬R0xf00}╬bLager A╬r");
  ASSERT_EQ(red.spans.size(), 1u);
  EXPECT_EQ(red.spans[0].rgb, 0xff0000);
  EXPECT_TRUE(red.spans[0].bold);
  EXPECT_EQ(Parse_Markup("╬{╬R0x08c}x").spans[0].rgb, 0x0088cc);
  EXPECT_EQ(Plain_Text("╬@╬@10.1.2. Verbindungsmittel"), "10.1.2. Verbindungsmittel");
  // Broken or unknown codes are dropped, never read beyond the text.
  EXPECT_EQ(Plain_Text("a╬{U8.0"), "aU8.0");
  EXPECT_EQ(Plain_Text("a╬Zb╬"), "ab");
}

TEST(OliMarkup, HtmlEscapeLeavesNoMarkup) {
  EXPECT_EQ(Html_Escape("<script>alert('x&y')</script>\""),
            "&lt;script&gt;alert(&#39;x&amp;y&#39;)&lt;/script&gt;&quot;");
  EXPECT_EQ(Html_Escape(std::string("a\x01\x7f" "b", 4)), "ab");  // control bytes dropped
  EXPECT_EQ(Html_Escape("\xC3(\xE2\x82"), "\uFFFD(\uFFFD\uFFFD");  // malformed UTF-8
  // Overlong forms and surrogates are malformed too: no "<" or line feed in disguise.
  EXPECT_EQ(Html_Escape("\xC0\xBC\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}
