// Token reading of sectioned files: keyword search, sticky stop, tolerances.
#include <gtest/gtest.h>

#include "model/section_file.h"

using namespace kv;

TEST(SectionFile, FindsAKeywordLineWithTrailingCharactersAndReadsItsTarget) {
  SectionFile f{"x\n#SYSTEM 12 rest\n 1 2\n#OTHER-X\n 7\n"};
  int target = 0;
  ASSERT_EQ(Find_Section(f, "#SYSTEM", &target), 1);
  EXPECT_EQ(target, 12);
  int a = 0, b = 0;
  EXPECT_EQ(Read_Int(f, a), 1);
  EXPECT_EQ(Read_Int(f, b), 1);
  EXPECT_EQ(a + b, 3);
  ASSERT_EQ(Find_Section(f, "#OTHER"), 1);  // any order: the search rewinds
  EXPECT_EQ(Read_Int(f, a), 1);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(Find_Section(f, "#MISSING"), 0);
  EXPECT_EQ(Find_Section(f, " #OTHER"), 0) << "the keyword must start the line";
}

TEST(SectionFile, TheFirstUnreadableValueStopsTheSection) {
  SectionFile f{"#S\n 1 2.5 abc 4 5\n#T\n 9\n"};
  ASSERT_EQ(Find_Section(f, "#S"), 1);
  int i = 0;
  double d = 0;
  EXPECT_EQ(Read_Int(f, i), 1);
  EXPECT_EQ(Read_Real(f, d), 1);
  EXPECT_DOUBLE_EQ(d, 2.5);
  int later = -1;
  EXPECT_EQ(Read_Int(f, later), 0);
  EXPECT_EQ(Read_Int(f, later), 0) << "4 is behind the bad token: the section stays stopped";
  EXPECT_EQ(later, -1);
  ASSERT_EQ(Find_Section(f, "#T"), 1);  // a new section reads again
  EXPECT_EQ(Read_Int(f, later), 1);
  EXPECT_EQ(later, 9);
}

TEST(SectionFile, NumbersReadLikeScanfAndNonFiniteRealsAreUnreadable) {
  SectionFile f{"#S\n 3.5 -2 +4 1e3\n"};
  EXPECT_TRUE(Find_Section(f, "#S"));
  int i = 0;
  double d = 0;
  EXPECT_EQ(Read_Int(f, i), 1);
  EXPECT_EQ(i, 3);  // "%d" stops at the point ...
  EXPECT_EQ(Read_Real(f, d), 1);
  EXPECT_DOUBLE_EQ(d, 0.5);  // ... and "%lf" takes the rest
  EXPECT_EQ(Read_Int(f, i), 1);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(Read_Int(f, i), 1);
  EXPECT_EQ(i, 4);
  EXPECT_EQ(Read_Real(f, d), 1);
  EXPECT_DOUBLE_EQ(d, 1000.0);
  for (const char* bad : {"#S\n nan\n", "#S\n inf\n", "#S\n 1e999\n", "#S\n"}) {
    SectionFile g{bad};
    EXPECT_TRUE(Find_Section(g, "#S"));
    double v = 7;
    EXPECT_EQ(Read_Real(g, v), 0) << bad;
    EXPECT_EQ(v, 7);
  }
}

TEST(SectionFile, OutOfRangeIndicesKeepTheirValueButTheSectionGoesOn) {
  SectionFile f{"#S\n 9 2\n"};
  EXPECT_TRUE(Find_Section(f, "#S"));
  int a = 1, b = 0;
  EXPECT_EQ(Read_Int_In_Range(f, a, 0, 3), 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(Read_Int_In_Range(f, b, 0, 3), 1);
  EXPECT_EQ(b, 2);
}

// A value that is there and does not read is recorded once per section with
// its line; a section that ends early (next keyword, end of the text) is not
// damage.
TEST(SectionFile, DamageIsRecordedOncePerSectionAndAnEndingSectionIsNone) {
  SectionFile f{"#A\n 1 2\n 3 x7 4\n#B\n 5\n#C\n 6\n"};
  int v = 0;
  double d = 0;
  ASSERT_EQ(Find_Section(f, "#A"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Read_Real(f, d), 1);
  EXPECT_EQ(Read_Int(f, v), 0);
  EXPECT_EQ(Read_Int(f, v), 0);  // stopped: no second record
  ASSERT_EQ(Find_Section(f, "#B"), 1);
  EXPECT_EQ(Read_Int(f, v), 1);
  v = 9;
  EXPECT_EQ(Read_Marker(f, v), 0);  // "#C" follows: the section ends, quietly
  EXPECT_EQ(v, 0);
  ASSERT_EQ(Find_Section(f, "#C"), 1);
  EXPECT_EQ(Read_Int(f, v), 1);
  EXPECT_EQ(Read_Marker(f, v), 0);  // end of the text
  EXPECT_EQ(Read_Real(f, d), 0);    // a shorter section
  ASSERT_EQ(f.damage.size(), 1u);
  EXPECT_EQ(f.damage[0].section, "#A");
  EXPECT_EQ(f.damage[0].value, "x7");
  EXPECT_EQ(f.damage[0].line, 3);
  EXPECT_EQ(Describe_Damage(f.damage), std::vector<std::string>{"#A: Zeile 3, Wert \u00BBx7\u00AB"});
}
