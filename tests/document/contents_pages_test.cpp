// The contents' page numbers read back from a first print: the contents
// pages themselves are skipped, headings are found in order, also when the
// text extraction puts the page header between number and title.
#include "document/contents_pages.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ContentsPages, EachHeadingOnTheFirstPageAfterThePreviousThatHoldsIt) {
  // Page 1 and 2: the contents (they list every heading). Page 3: chapter 1
  // with 1.1; page 4: 1.2 with its number and title split by the header
  // and a line break; page 5: chapter 2, whose header repeats on page 6.
  const std::string pages =
      "Inhaltsverzeichnis\n1. System 3\n1.1. Geometrie 3\n1.2. Kennwerte 4\f"
      "Inhaltsverzeichnis\n2. Lasten 5\n2.1. Wind 6\f"
      "Bauteil X  1. System  Seite 3 von 6\n1.      System\n1.1.   Geometrie\f"
      "Bauteil X  Seite 4 von 6\n1.2.\n1. System\nKennwerte\f"
      "Bauteil X  2. Lasten  Seite 5 von 6\n2.   Lasten\f"
      "Bauteil X  2. Lasten  Seite 6 von 6\n2.1.  Wind\n";
  const std::vector<int> found =
      Contents_Pages(pages, {"1. System", "1.1. Geometrie", "1.2. Kennwerte", "2. Lasten", "2.1. Wind", "3. Fehlt"});
  EXPECT_EQ(found, (std::vector<int>{3, 3, 4, 5, 6, 0}));
}

TEST(ContentsPages, NothingPrintedGivesNoPages) {
  EXPECT_EQ(Contents_Pages("", {"1. System"}), std::vector<int>{0});
  EXPECT_TRUE(Contents_Pages("Inhaltsverzeichnis\f1. System", {}).empty());
}

}  // namespace
}  // namespace kv
