// The one number grammar of the program's readers, the blanks around
// values, and the version line of the sibling programs.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/program_version.h"
#include "host/text_scan.h"
#include "../test_support.h"

namespace {

using namespace kv;

// Tests the text readers from the narrowest to the widest: number prefixes, whole texts, trimming,
// and the version line of a program. The prefix readers return how many characters they used, with
// 0 for a refusal, while the parsers return success and hand the number back through a reference.
// The tables preset that number, so a refusal that still overwrites it is caught. Real numbers
// here take a decimal point; only the reader for typed text also takes a comma.
TEST(TextScan, RealPrefixesReadAsFarAsTheNumberGoes) {
  struct Case { const char* text; std::size_t used; double value; };
  // Reading stops at the first character that cannot continue the number: "7,5" gives 7 with one
  // character used, and "0x1A" gives only the leading 0, where strtod would read hexadecimal.
  // "1e999" is too large for a double and is refused, not turned into infinity.
  const Case cases[] = {
      {"4.9", 3, 4.9},     {"-0.5 x", 4, -0.5}, {"+2", 2, 2.0},    {".5", 2, 0.5},
      {"1e2", 3, 100.0},   {"3.5abc", 3, 3.5},  {"7,5", 1, 7.0},   {"0x1A", 1, 0.0},
      // refused: the value stays as it was (-1)
      {"", 0, -1},         {" 1", 0, -1},       {"abc", 0, -1},    {"+", 0, -1},
      {"+-5", 0, -1},      {"--1", 0, -1},      {"inf", 0, -1},    {"nan", 0, -1},
      {"1e999", 0, -1},
  };
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(Read_Real_Prefix(c.text, v), c.used) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(TextScan, IntPrefixesReadLikePercentD) {
  struct Case { const char* text; std::size_t used; int value; };
  // "3.5" stops at the point and gives 3. The eleven nines exceed a 32-bit int and are refused
  // rather than cut to the largest value.
  const Case cases[] = {
      {"12", 2, 12},   {"-3 4", 2, -3},  {"+7", 2, 7},   {"3.5", 1, 3},
      {"", 0, -1},     {"x1", 0, -1},    {"+-5", 0, -1}, {"99999999999", 0, -1},
  };
  for (const Case& c : cases) {
    int v = -1;
    EXPECT_EQ(Read_Int_Prefix(c.text, v), c.used) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// A whole text: blanks around the number only. Typed by the user, blanks
// inside and a decimal comma as well.
TEST(TextScan, WholeTextsAndTypedNumbers) {
  struct Case { const char* text; bool whole; bool typed; double value; };
  const Case cases[] = {
      {"4.9", true, true, 4.9},      {" 4.9\t", true, true, 4.9},  {"4,90", false, true, 4.9},
      {"1 000", false, true, 1000},  {"-0.5", true, true, -0.5},   {"1e2", true, true, 100},
      {"", false, false, 0},         {"4.9m", false, false, 0},    {"nan", false, false, 0},
      {"1,2,3", false, false, 0},    {"--1", false, false, 0},     {"   ", false, false, 0},
  };
  for (const Case& c : cases) {
    double whole = 0, typed = 0;
    EXPECT_EQ(Parse_Real(c.text, whole), c.whole) << c.text;
    EXPECT_EQ(Parse_User_Number(c.text, typed), c.typed) << c.text;
    // a refused text leaves the value at 0
    EXPECT_EQ(whole, c.whole ? c.value : 0.0) << c.text;
    EXPECT_DOUBLE_EQ(typed, c.typed ? c.value : 0.0) << c.text;
  }
  int i = 5;
  EXPECT_TRUE(Parse_Int(" 42 ", i));
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(Parse_Int("4.2", i));
  EXPECT_EQ(i, 42) << "a refused text leaves the value";
  double v = 0;
  // The length alone decides here: 65 ones are about 1.1e64, which a double could hold.
  EXPECT_FALSE(Parse_User_Number(std::string(65, '1'), v)) << "more than 64 characters";
}

TEST(TextScan, TrimRemovesBlanksButNoLineFeed) {
  // The blank between a and b stays, since only the ends are trimmed.
  EXPECT_EQ(Trim(" \t a b \r\v\f"), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\nx\n"), "\nx\n");
  EXPECT_EQ(Trim_Start("  a "), "a ");
}

TEST(ProgramVersion, TheLineGivesMonthAndYear) {
  struct Case { const char* text; int month, year; };
  // Month and year 0 mean the line was not recognised. Blanks and line breaks may follow the colon
  // or the slash, but none may come before the program name or the slash. In the last row the 11
  // could be read, yet the month stays 0 too, so no half-read version comes out.
  const Case cases[] = {
      {"KV-TESK2 Version: 2/2013\r\n", 2, 2013}, {"KV-TESK2  Version:\n 11/ 2020", 11, 2020},
      {"KV-TESK2 Version 2/2013", 0, 0},          {"KV-RIMO2 Version: 2/2013", 0, 0},
      {" KV-TESK2 Version: 2/2013", 0, 0},        {"KV-TESK2 Version: 2-2013", 0, 0},
      {"KV-TESK2 Version: 11 /2020", 0, 0},
  };
  for (const Case& c : cases) {
    const ProgramVersion v = Parse_Program_Version(c.text, "KV-TESK2");
    EXPECT_EQ(v.month, c.month) << c.text;
    EXPECT_EQ(v.year, c.year) << c.text;
  }
  // The boundary is met by the month itself.
  EXPECT_TRUE(Is_Version_At_Least({8, 2012}, 8, 2012));
  EXPECT_FALSE(Is_Version_At_Least({7, 2012}, 8, 2012));
  // The year decides before the month: 1/2013 is later than 8/2012 though its month is smaller,
  // and 12/2011 is earlier though its month is larger.
  EXPECT_TRUE(Is_Version_At_Least({1, 2013}, 8, 2012));
  EXPECT_FALSE(Is_Version_At_Least({12, 2011}, 8, 2012));
}

TEST(ProgramVersion, AProgramWithoutVersionFileIsNotInstalled) {
  kv_test::TempDir exec;
  EXPECT_FALSE(Read_Program_Version(exec.path, "KV-QRM74"));
  std::filesystem::create_directories(exec.path / "KV-QRM74");
  // The program name serves twice, as the directory under EXEC and as the start of the line in its
  // VERSION file.
  kv_test::Write_Bytes(exec.path / "KV-QRM74" / "VERSION", "KV-QRM74 Version: 9/2014\r\n");
  const std::optional<ProgramVersion> v = Read_Program_Version(exec.path, "KV-QRM74");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->month, 9);
  EXPECT_EQ(v->year, 2014);
}

}  // namespace
