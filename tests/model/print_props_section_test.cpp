// "#PRINTPROPS": the two lines of the defaults, a section of only its first
// line (flag 1 without further values, or flag 0) keeping the purlin
// options, and a stop at a value that does not read.
#include <gtest/gtest.h>

#include "model/print_props_section.h"

namespace {

using namespace kv;

TEST(PrintProps, DefaultsAreWrittenAsTwoLinesAndReadBack) {
  std::string out;
  Write_PrintProps(out, PrintOptions{});
  EXPECT_EQ(out, "\n#PRINTPROPS\n 1 1 1 1 1 1 0 0 0 1 1 1 1 0 0 0 1\n"
                 " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n");
  PrintOptions all_off;
  all_off.on.fill(false);
  SectionFile f{"#SYSTEM\n 1\n" + out};
  ASSERT_EQ(Read_PrintProps(f, all_off), 1);
  EXPECT_EQ(all_off.on, PrintOptions{}.on);
}

TEST(PrintProps, AFirstLineAloneKeepsThePurlinOptions) {
  const char* texts[] = {
      "#PRINTPROPS\n 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1\n",  // flag 1, nothing follows
      "#PRINTPROPS\n 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0\n 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n",  // flag 0
  };
  for (const char* text : texts) {
    PrintOptions o;
    o.on.fill(false);
    o.on[20] = o.on[29] = true;
    SectionFile f{text};
    ASSERT_EQ(Read_PrintProps(f, o), 1);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(o.on[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(o.on[15]);
    for (int i = 16; i < 30; ++i) EXPECT_EQ(o.on[static_cast<std::size_t>(i)], i == 20 || i == 29) << text;
  }
}

TEST(PrintProps, WithoutTheSectionOrAtABadValueTheRestStays) {
  PrintOptions o;
  SectionFile none{"#SYSTEM\n 1 2 3\n"};
  EXPECT_EQ(Read_PrintProps(none, o), 0);
  EXPECT_EQ(o.on, PrintOptions{}.on);
  SectionFile bad{"#PRINTPROPS\n 0 0 x 0\n"};
  EXPECT_EQ(Read_PrintProps(bad, o), 1);
  EXPECT_FALSE(o.on[0]);
  EXPECT_FALSE(o.on[1]);
  EXPECT_TRUE(o.on[2]);
  EXPECT_TRUE(o.on[3]);
  EXPECT_EQ(bad.damage.size(), 1u);
}

}  // namespace
