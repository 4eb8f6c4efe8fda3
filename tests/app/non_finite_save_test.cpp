// A save refuses a text that would hold a number that is not finite, but a
// user text that merely contains the word ("… DIN 68 inf") is a name, and a
// section the program carries unread is written back as it came.
#include <gtest/gtest.h>

#include "app/component.h"

using namespace kv;

TEST(NonFiniteSave, NumbersCountUserTextsAndCarriedSectionsDoNot) {
  RoofSystem roof;
  const struct {
    const char* text;
    bool refused;
  } cases[] = {
      {"#EIGENGEWICHT\n 1 0.100000 \u00AB1,3 cm Spanplatte DIN 68 inf\u00BB\n", false},
      {"#EIGENGEWICHT\n 1 0.100000 \u00ABnan\u00BB 0.5\n", false},
      {"#EIGENGEWICHT\n 1 inf \u00ABPlatte\u00BB\n", true},
      {"#SYSTEM\n 4.900000 -nan 42.5\n", true},
      {"#EIGENGEWICHT\n \u00ABunclosed inf\n 2 inf\n", true},  // an unclosed text ends with its line
  };
  for (const auto& c : cases) EXPECT_EQ(Writes_Non_Finite_Number(c.text, roof), c.refused) << c.text;
  roof.carried_sections.push_back({"#FREMD\n inf\n"});
  EXPECT_FALSE(Writes_Non_Finite_Number("#FREMD\n inf\n", roof)) << "a carried section is written back as it came";
}
