// The wind-and-snow tool's document as a chapter of the calculation document.
#include <gtest/gtest.h>

#include "../test_support.h"
#include "host/text_file.h"
#include "report/site_wind_snow_chapter.h"

using namespace kv;

TEST(SiteWindSnowChapter, TheToolsDocumentBecomesAChapterWhenItExists) {
  kv_test::TempDir dir;
  const auto file = dir.path / ("X" + std::string(SITE_DOCUMENT_SUFFIX));
  OliDocument none;
  Import_Site_Document(none, file);
  Import_Site_Document(none, "");
  EXPECT_EQ(none.out, "") << "no document, no chapter";

  SiteDescription site;  // zone 2, inland, A = 60 m, z = 10 m, snow zone 1
  OliDocument tool;
  Write_Site_Document(tool, site, Site_Wind_Snow_Values(site));
  ASSERT_TRUE(Write_Text_File(file, tool.out));
  OliDocument doc;
  Import_Site_Document(doc, file);
  EXPECT_NE(doc.out.find(SITE_CHAPTER_TITLE), std::string::npos);
  // inland, q_b = 0.39: q_p(10 m) = 1.7 x 0.39 = 0.663; zone 1 at 60 m: s_k = 0.65
  EXPECT_NE(doc.out.find("q(h) = 0.66 kN/m², s_k = 0.65 kN/m²"), std::string::npos) << doc.out;
  EXPECT_NE(doc.out.find("DIN EN 1991-1-3/NA"), std::string::npos);
}
