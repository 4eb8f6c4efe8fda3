// The project block travels in the document itself: the cover and the page
// header of the rendered page come from the OLI text alone.
#include <gtest/gtest.h>

#include "document/oli_html.h"
#include "document/oli_html_style.h"
#include "document/oli_parse.h"
#include "report/project_block.h"

using namespace kv;

namespace {

std::string Document(const ProjectData& p, const OfficeData& o) {
  OliDocument doc;
  Write_Document_Frame(doc);
  Write_Project_Block(doc, p, o);
  return doc.out;
}

bool Has(const std::string& html, std::string_view part) { return html.find(part) != std::string::npos; }

}  // namespace

TEST(ProjectBlockDocument, CoverAndHeaderShowTheFieldsGiven) {
  const ProjectData p{"Halle \u00ABNord\u00BB <b>", "4.2", "", "Ing.-B\u00FCro Holz", "erste Fassung"};
  const OfficeData o{"Ing.-B\u00FCro Holz", "Waldweg 1, 12345 Tann"};
  const std::string doc = Document(p, o);
  EXPECT_TRUE(Parse_Oli_Document(doc).problems.empty());
  const std::string html = Render_Oli_Html(doc, HtmlOptions{"DACH1"}, {});
  EXPECT_FALSE(Has(html, "Parts of the document that were skipped"));
  // Guillemets become quotes and mark-up is escaped; nothing of the text is lost.
  EXPECT_TRUE(Has(html, "<tr><td>Bauvorhaben:</td><td>Halle &quot;Nord&quot; &lt;b&gt;</td></tr>")) << html;
  EXPECT_TRUE(Has(html, "<tr><td>Position:</td><td>4.2</td></tr>"));
  EXPECT_FALSE(Has(html, "Bauherr:")) << "an empty field prints nothing";
  // The office's name equals the Aufsteller: printed once, the address below it.
  EXPECT_TRUE(Has(html, "<tr><td>Aufsteller:</td><td>Ing.-B\u00FCro Holz<br>Waldweg 1, 12345 Tann</td></tr>"));
  EXPECT_TRUE(Has(html, "<tr><td>Bemerkung:</td><td>erste Fassung</td></tr>"));
  EXPECT_TRUE(Has(html, "@top-left { content: " + Css_String("Bauteil DACH1\nHalle \"Nord\" <b> \u00B7 Pos. 4.2")));
}

TEST(ProjectBlockDocument, TheHeaderCutsALongBauvorhabenAndPosition) {
  const ProjectData p{std::string(20, 'a') + std::string(20, 'b'), "123456789012345", "", "", ""};
  const std::string html = Render_Oli_Html(Document(p, {}), HtmlOptions{"DACH1"}, {});
  // 28 characters of the Bauvorhaben and 12 of the Position, each the last one an ellipsis.
  const std::string cut = "Bauteil DACH1\n" + std::string(20, 'a') + std::string(7, 'b') + "\u2026 \u00B7 Pos. " +
                          "12345678901\u2026";
  EXPECT_TRUE(Has(html, "@top-left { content: " + Css_String(cut) + ";")) << html.substr(0, 3000);
}

TEST(ProjectBlockDocument, LineBreaksInATextCannotOpenACommand) {
  const ProjectData p{"a\n#SHOWPARA\nx", "", "", "", ""};
  const std::string doc = Document(p, {});
  const OliParsed parsed = Parse_Oli_Document(doc);
  EXPECT_TRUE(parsed.problems.empty());
  std::size_t project = 0;
  for (const OliItem& item : parsed.items) {
    const auto* c = std::get_if<OliCommand>(&item.block);
    EXPECT_TRUE(c == nullptr || c->name != "#SHOWPARA");
    if (c && c->name == "#PROJECT") {
      ++project;
      EXPECT_EQ(c->lines.size(), OLI_PROJECT_LINES);
      EXPECT_EQ(c->lines.front(), "a#SHOWPARAx");
    }
  }
  EXPECT_EQ(project, 1u);
}

TEST(ProjectBlockDocument, NoDataWritesNoBlockAndACutBlockIsSkipped) {
  EXPECT_FALSE(Has(Document({}, {}), "#PROJECT"));
  const std::string html = Render_Oli_Html("#PROJECT\n Halle\n 1\n", HtmlOptions{"DACH1"}, {});
  EXPECT_TRUE(Has(html, "Parts of the document that were skipped"));
  EXPECT_FALSE(Has(html, "Bauvorhaben:"));
  EXPECT_TRUE(Has(html, "@top-left { content: " + Css_String("Bauteil DACH1") + ";"));
}
