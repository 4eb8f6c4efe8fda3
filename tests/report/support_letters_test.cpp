// A roof with more supports than the alphabet has capitals: every support
// keeps a letter of its own, one character wide, in the document's tables
// (A to Z, then a to z), never a bracket or another sign.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "../installed_data.h"
#include "app/program_state.h"
#include "model/input_clamps.h"
#include "report/print_list.h"

using namespace kv;

namespace {

// A collar roof whose rafters sit on a vertical support at every field
// start: both segments of each rafter split into ten fields.
ProgramState Many_Supports() {
  ProgramState s;
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  for (int m = 0; m < 2; ++m)
    for (Segment& seg : s.roof.members[static_cast<std::size_t>(m)].segments) {
      while (seg.field_count < N_FIELDS) {
        const double dx = seg.fields[static_cast<std::size_t>(seg.field_count - 1)].dx;
        if (!Insert_Support(seg, seg.field_count - 1, 0.5 * dx, 0.5 * dx)) break;
      }
      for (int f = 1; f < seg.field_count; ++f) seg.fields[static_cast<std::size_t>(f)].support_flags = SUPPORT_VERTICAL;
    }
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  return s;
}

}  // namespace

TEST(SupportLetters, EverySupportOfALargeSystemHasALetterOfItsOwn) {
  ProgramState s = Many_Supports();
  ASSERT_TRUE(Calculate_Results(s)) << s.calc.failure;
  OliDocument doc;
  Write_Document(doc, PrintListInput{s.calc, s.print, "Deutschland", {}, {}});
  // The rows of the permanent action's reaction table: "   ╬b<letter>╬r   ".
  const std::string table = doc.out.substr(doc.out.find(" Summe aus allen ständigen Lasten in kN"));
  const std::string row = "   ╬b";
  std::set<char> letters;
  int rows = 0;
  for (std::size_t p = table.find("\n" + row); p != std::string::npos && p < table.find("#END_OF_TEXT");
       p = table.find("\n" + row, p + 1), ++rows) {
    const char letter = table[p + 1 + row.size()];
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(letter))) << "row " << rows << ": '" << letter << "'";
    EXPECT_EQ(table.compare(p + 2 + row.size(), 4, "╬r"), 0) << "one character per letter";
    letters.insert(letter);
  }
  EXPECT_GT(rows, 26) << "the roof has more supports than capitals";
  EXPECT_EQ(letters.size(), static_cast<std::size_t>(rows)) << "two supports share a letter";
}
