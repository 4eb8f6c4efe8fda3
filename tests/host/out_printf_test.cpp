// The formatted appends: no negative zero in any conversion, every other
// conversion as printf writes it, and padding that counts characters.
#include <gtest/gtest.h>

#include <string>

#include "host/out_printf.h"

namespace kv {
namespace {

// A value that rounds to zero at the printed precision prints as the value 0
// with the same format would; a value that does not round to zero keeps its
// sign. The expected texts are printf's own for +0.0, written out by hand.
TEST(OutPrintf, NoNegativeZeroInAnyFloatingConversion) {
  struct Case { const char* format; double v; const char* text; };
  const Case cases[] = {
      {"%.2f", -0.001, "0.00"},        {"%6.2f", -0.001, "  0.00"},   {"%-6.2f|", -0.004, "0.00  |"},
      {"%+.1f", -0.01, "+0.0"},        {"%.3f", -0.0, "0.000"},       {"%.0f", -0.4, "0"},
      {"%.2e", -0.0, "0.00e+00"},      {"%g", -0.0, "0"},             {"%.2f", -0.006, "-0.01"},
      {"min M = %.2f kNm", -1e-17, "min M = 0.00 kNm"}, {"%9.3f kN", -0.0002, "    0.000 kN"},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_TRUE(Out_Printf(out, c.format, c.v)) << c.format;
    EXPECT_EQ(out, c.text) << c.format << " of " << c.v;
  }
}

// The text holding a negative zero is formatted conversion by conversion:
// every other kind of argument, '*' widths and long texts come out unchanged.
TEST(OutPrintf, OtherConversionsUnchangedBesideANegativeZero) {
  std::string out = "vorher ";
  const std::string long_text(600, 'x');
  ASSERT_TRUE(Out_Printf(out, "%s|%d|%ld|%zu|%c|%5.1f%%|%*.*f|%x|%s", "a-0", -3, 12L, static_cast<std::size_t>(7),
                         'q', 2.5, 7, 2, -0.001, 255u, long_text.c_str()));
  EXPECT_EQ(out, "vorher a-0|-3|12|7|q|  2.5%|   0.00|ff|" + long_text);
}

TEST(OutPrintf, FindsNegativeZerosOnlyWhereAllDigitsAreZero) {
  struct Case { const char* text; bool zero; };
  const Case cases[] = {{"-0.00", true},  {"x = -0 m", true},  {"-0.000e+00", true}, {"-0.01", false},
                        {"1e-05", false}, {"2010-12", false}, {"-- -", false},      {"-.5", false}};
  for (const Case& c : cases) EXPECT_EQ(Holds_Negative_Zero(c.text, 0), c.zero) << c.text;
  EXPECT_FALSE(Holds_Negative_Zero("-0.00 und 1.00", 1)) << "the text before `from` is not looked at";
}

// "%-20s" pads by bytes: an umlaut (two bytes in UTF-8) made a row one column
// short. Left_Aligned counts characters.
TEST(LeftAligned, PadsByCharactersNotBytes) {
  EXPECT_EQ(Left_Aligned("Schnee", 8), "Schnee  ");
  EXPECT_EQ(Left_Aligned("maßgebend", 12), "maßgebend   ");
  EXPECT_EQ(Left_Aligned("Eigengewicht Dächer", 21), "Eigengewicht Dächer  ");
  EXPECT_EQ(Left_Aligned("zu lang", 3), "zu lang");
}

}  // namespace
}  // namespace kv
