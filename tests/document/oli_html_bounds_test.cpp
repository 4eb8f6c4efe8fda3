// The renderer's bounds: a missing picture directory gives placeholders and
// one notice; a huge document is cut at the page limit or refused before it
// is read, so the memory of a rendering stays bounded.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "document/oli_html.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "../test_support.h"

using namespace kv;

namespace {

const std::filesystem::path kSample = std::filesystem::path(KV_SOURCE_DIR) / "tests/document/fixtures/sample_document.oli";

std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// `n` paragraphs of one line each, numbered.
std::string Paragraphs(int n) {
  std::string doc;
  for (int i = 0; i < n; ++i)
    doc += "#SHOWPARA\n0x0\n4\n-1\n Absatz " + std::to_string(i) + " mit etwas Text\n#END_OF_TEXT\n0x0\n-1\n";
  return doc;
}

TEST(OliHtmlBounds, MissingPictureDirectoryGivesPlaceholdersAndOneNotice) {
  kv_test::TempDir dir;
  const std::filesystem::path oli = dir.path / "P1_DOC.OLI";
  std::filesystem::copy_file(kSample, oli);
  const std::filesystem::path gone = dir.path / "no-pictures";
  std::string error;
  std::vector<std::string> notices;
  ASSERT_TRUE(Render_Document_Html(oli, HtmlOptions{"P1"}, gone, &error, &notices)) << error;
  ASSERT_EQ(notices.size(), 1u) << "one notice, however many pictures the document places";
  EXPECT_NE(notices[0].find(gone.string()), std::string::npos);
  const std::string html = kv_test::Read_Bytes(Html_Path_For(oli));
  EXPECT_EQ(Count(html, "<div class=\"notice\">"), 1u);
  // The sample places more than one picture; with no directory each is a placeholder.
  EXPECT_GT(Count(html, "class=\"missing\""), 1u);

  // On the command line the notice goes to stderr and the page is written.
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path);
  HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = (dir.path / "empty-exec").string();
  std::ostringstream out, err;
  const int status = Kv_Main({"kv-tolp2", "--html", "P1"}, host, out, err);
  std::filesystem::current_path(old);
  EXPECT_EQ(status, EXIT_OK);
  EXPECT_EQ(Count(err.str(), "Bildverzeichnis"), 1u) << err.str();
}

TEST(OliHtmlBounds, LongDocumentIsCutAtThePageLimitWithANotice) {
  const std::string empty_page = Render_Oli_Html("", HtmlOptions{"L1"}, {});
  struct Case { int paragraphs; std::size_t limit; bool cut; };
  const Case cases[] = {{50, 64 * 1024, false}, {20000, 64 * 1024, true}, {20000, 256 * 1024, true}};
  for (const Case& c : cases) {
    const std::string doc = Paragraphs(c.paragraphs);
    HtmlOptions options{"L1"};
    options.max_body_bytes = c.limit;
    std::vector<std::string> notices;
    const std::string html = Render_Oli_Html(doc, options, {}, &notices);
    EXPECT_EQ(notices.size(), c.cut ? 1u : 0u) << c.paragraphs;
    EXPECT_EQ(Count(html, "<div class=\"notice\">"), c.cut ? 1u : 0u);
    // The body stops at the first item past the limit: one paragraph is far
    // below a kilobyte of HTML; the notice and the contents add little.
    EXPECT_LT(html.size(), empty_page.size() + c.limit + 4096) << c.paragraphs;
    EXPECT_EQ(Count(html, "Absatz 49 mit"), 1u) << "the beginning is always there";
    if (c.cut) {
      EXPECT_EQ(Count(html, "Absatz 19999 mit"), 0u);
      EXPECT_NE(notices[0].find("von 20000 Abschnitten"), std::string::npos) << notices[0];
    }
  }
}

// A document beyond the size limit (a roof with many long purlins reaches
// it) renders its beginning: only MAX_DOCUMENT_BYTES are read, so a text
// placed after them never reaches the page, and a notice names the size.
TEST(OliHtmlBounds, DocumentBeyondTheSizeLimitRendersItsBeginningOnly) {
  kv_test::TempDir dir;
  const std::filesystem::path oli = dir.path / "H1_DOC.OLI";
  std::string doc = Paragraphs(1);
  doc.resize(MAX_DOCUMENT_BYTES + 1000, ' ');
  doc += "\n" + Paragraphs(1);
  doc.replace(doc.rfind("Absatz 0"), 8, "Jenseits der Grenze");
  kv_test::Write_Bytes(oli, doc);
  std::string error;
  std::vector<std::string> notices;
  ASSERT_TRUE(Render_Document_Html(oli, HtmlOptions{"H1"}, dir.path, &error, &notices)) << error;
  std::string html;
  ASSERT_EQ(Read_Text_File(Html_Path_For(oli), html), FileStatus::Ok);
  EXPECT_NE(html.find("Absatz 0 mit"), std::string::npos) << "the beginning is there";
  EXPECT_EQ(html.find("Jenseits der Grenze"), std::string::npos) << "the end was not read";
  const std::string size = std::to_string(doc.size()) + " Bytes zu umfangreich";
  bool named = false;
  for (const std::string& n : notices) named = named || n.find(size) != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_NE(html.find(std::to_string(doc.size()) + " Bytes zu umfangreich"), std::string::npos);
}

}  // namespace
