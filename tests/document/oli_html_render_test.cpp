// The HTML calculation document: structure of headings, contents, tables,
// drawings, rows and page rules from hand-written fixtures; escaping of
// everything a document carries; the shipped pictures; the files and the
// command line.
#include <gtest/gtest.h>

#include <sstream>

#include "app/command_line.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "document/oli_html.h"
#include "document/oli_html_style.h"
#include "document/oli_render_picture.h"
#include "../test_support.h"

using namespace kv;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(KV_SOURCE_DIR) / "tests/document/fixtures";
const std::filesystem::path kPictures = std::filesystem::path(KV_SOURCE_DIR) / "data/pictures";

std::string Render(std::string_view doc, const PictureLibrary& lib = {}) {
  return Render_Oli_Html(doc, HtmlOptions{"DACH1"}, lib);
}

bool Has(const std::string& html, std::string_view part) { return html.find(part) != std::string::npos; }

std::size_t Count(const std::string& html, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t p = html.find(part); p != std::string::npos; p = html.find(part, p + 1)) ++n;
  return n;
}

// A numbered heading as the writer's helpers put it into a document.
std::string Heading(const std::string& number, const std::string& title, int level) {
  std::string s = "#RESERVESPACE\n6.00\n#SETYPOS\n1 0.30\n#BOOKMARK\n16\n ╬@" + number + " " + title + "\n";
  if (level == 1) s += "#PAGEHEADER\n " + title + "\n";
  s += level <= 2 ? "#SHOWPARA\n0x0\n5\n-1\n ╬@" + number + " " + title + "\n"
                  : "#SHOWPARA\n0x0\n4\n-1\n ╬H╬@" + number + " " + title + "╬r\n";
  return s + "#END_OF_TEXT\n0x0\n-1\n";
}

}  // namespace

// The pages of a first print fill the contents' page column in entry order
// (the hidden outline title counts as the heading's entry); the foot and the
// title block name program, version and date.
TEST(OliHtml, ContentsPagesFootAndStamp) {
  HtmlOptions o{"DACH1"};
  o.program = "KV-TOLP2 9.8.7";
  o.date = "24.12.2026";
  o.contents_pages = {2, 0, 7};
  std::vector<std::string> contents;
  o.contents_out = &contents;
  const std::string html = Render_Oli_Html(
      Heading("1.", "Systemangaben", 1) + "#BOOKMARK\n16\n ╬@1.1. nicht ausgewiesen\n"
      "#SHOWPARA\n0x0\n5\n-1\n ╬@1.1. Ausnutzung\n#END_OF_TEXT\n0x0\n-1\n" + Heading("2.", "Lasten", 1),
      o, {});
  EXPECT_EQ(contents, (std::vector<std::string>{"1. Systemangaben", "1.1. Ausnutzung", "2. Lasten"}));
  EXPECT_TRUE(Has(html, "Systemangaben</span><span class=\"pg\">2</span>"));
  EXPECT_TRUE(Has(html, "Ausnutzung</span><span class=\"pg\"></span>"));
  EXPECT_TRUE(Has(html, "Lasten</span><span class=\"pg\">7</span>"));
  EXPECT_TRUE(Has(html, "\"Seite \" counter(page) \" von \" counter(pages)"));
  EXPECT_TRUE(Has(html, "@bottom-left { content: " + Css_String("KV-TOLP2 9.8.7 \u00B7 Statische Berechnung \u00B7 berechnet am 24.12.2026")));
  EXPECT_TRUE(Has(html, "KV-TOLP2 9.8.7 &#183; berechnet am 24.12.2026"));
}

// Page breaks: a table of more rows than a third of a page may break
// between rows, a short one not (the printed record's test checks that no
// page ends with a heading).
TEST(OliHtml, LongTablesMayBreakBetweenRows) {
  const auto table = [](int rows) {
    std::string t = "#SHOWTABLE\n 1 0 0\n Tabelle\n 0 0 -1 -1 0\n";
    for (int i = 0; i < rows; ++i) t += " Zeile " + std::to_string(i) + "\n";
    return t + "#END_OF_TEXT\n";
  };
  const std::string html = Render(Heading("1.", "System", 1) + table(25) + Heading("1.1.", "Lasten", 2) + table(26));
  EXPECT_EQ(Count(html, "class=\"blk long\""), 1u);
  EXPECT_GT(html.find("class=\"blk long\""), html.find("<h2 class=\"h\"><span class=\"num\">1.1.</span>Lasten"));
  EXPECT_TRUE(Has(html, ".blk:has(> .h) { break-after: avoid; }"));
}

TEST(OliHtml, HeadingsContentsAndPageHeaders) {
  const std::string html = Render(
      "#BOOKMARK\n14\n \n" + Heading("1.", "Systemangaben", 1) + Heading("1.1.", "statisches System", 2) +
      Heading("1.1.1.", "Verformungen", 3) +
      // The diagram chapter: its outline hides the title, the contents take the heading's.
      "#BOOKMARK\n17\n \n#BOOKMARK\n16\n ╬@1.1.2. nicht ausgewiesen\n"
      "#SHOWPARA\n0x0\n4\n-1\n ╬H╬@1.1.2. maximale Ausnutzung╬r\n#END_OF_TEXT\n0x0\n-1\n" +
      "#BOOKMARK\n17\n \n#BOOKMARK\n17\n \n#BOOKMARK\n17\n \n" + Heading("2.", "Schneelasten", 1));
  EXPECT_TRUE(Has(html, "<h1 class=\"h\"><span class=\"num\">1.</span>Systemangaben</h1>"));
  EXPECT_TRUE(Has(html, "<h2 class=\"h\"><span class=\"num\">1.1.</span>statisches System</h2>"));
  EXPECT_TRUE(Has(html, "<h3 class=\"h\"><span class=\"num\">1.1.1.</span>Verformungen</h3>"));
  EXPECT_TRUE(Has(html, "<h3 class=\"h\"><span class=\"num\">1.1.2.</span>maximale Ausnutzung</h3>"));
  EXPECT_TRUE(Has(html, "<a class=\"t1\" href=\"#k1\"><span class=\"num\">1.</span><span class=\"tt\">Systemangaben"));
  EXPECT_TRUE(Has(html, "<a class=\"t3\" href=\"#k3\"><span class=\"num\">1.1.1.</span>"));
  EXPECT_TRUE(Has(html, "<a class=\"t1\" href=\"#k5\"><span class=\"num\">2.</span>"));
  EXPECT_TRUE(Has(html, "<a class=\"t3\" href=\"#k4\"><span class=\"num\">1.1.2.</span><span class=\"tt\">maximale Ausnutzung<"));
  for (const char* id : {"id=\"k1\"", "id=\"k2\"", "id=\"k3\"", "id=\"k4\"", "id=\"k5\""}) EXPECT_TRUE(Has(html, id));
  // Each chapter on its named page, whose header shows "number title".
  EXPECT_TRUE(Has(html, "style=\"page:p0\""));
  EXPECT_TRUE(Has(html, "@page p0 { @top-center { content: " + Css_String("1. Systemangaben") + "; } }"));
  EXPECT_TRUE(Has(html, "@page p1 { @top-center { content: " + Css_String("2. Schneelasten") + "; } }"));
  EXPECT_TRUE(Has(html, "content: " + Css_String("Bauteil DACH1") + ";"));
  EXPECT_TRUE(Has(html, "\"Seite \" counter(page)"));
  // Keep 6 cm: the heading's block carries the reserve below it.
  EXPECT_EQ(Count(html, "class=\"blk keep\" style=\"margin-top:0.55cm;padding-bottom:6.00cm;margin-bottom:-6.00cm;\""),
            4u);
}

// '.' is U+002E: every character but letters, digits and blanks becomes a
// six-digit escape closed by a blank.
TEST(OliHtml, CssStringsEscapeEverythingButLettersDigitsAndBlanks) {
  EXPECT_EQ(Css_String("1. A"), "\"1\\00002e  A\"");
  EXPECT_EQ(Css_String("\"}</style>"), "\"\\000022 \\00007d \\00003c \\00002f style\\00003e \"");
  EXPECT_EQ(Css_String("Größe"), "\"Gr\\0000f6 \\0000df e\"");
}

TEST(OliHtml, TableRulesDoubleRulesBandsAndWidth) {
  const std::string html = Render(
      "#SHOWTABLE\n 1 0 0\n Anschlussschnittgrößen\n 1 1 -1 -1 4\n 7.0 26.3 33.6 33.7\n"
      "             N╬\\d╬r       V╬\\d╬r\n             kN       kN\n"
      " ╬{U8.0 16.0}min N   -3.12     0.40\n#END_OF_TEXT\n");
  EXPECT_TRUE(Has(html, "<div class=\"ct\">Anschlussschnittgrößen</div>"));
  EXPECT_TRUE(Has(html, "<span class=\"vr\" style=\"left:7.00ch\"></span>"));
  EXPECT_TRUE(Has(html, "<span class=\"vr\" style=\"left:26.30ch\"></span>"));
  EXPECT_TRUE(Has(html, "<span class=\"vr vr2\" style=\"left:33.60ch\"></span>"));
  EXPECT_FALSE(Has(html, "left:33.70ch"));
  EXPECT_TRUE(Has(html, "<span class=\"band\" style=\"left:8.00ch;width:8.00ch\"></span>"));
  EXPECT_TRUE(Has(html, "N<span class=\"sub\">d</span>"));
  // Widest line "min N   -3.12     0.40" has 22 characters: 33.7 + 1 is wider.
  EXPECT_TRUE(Has(html, "<div class=\"grid\" style=\"width:35.30ch\">"));
  EXPECT_TRUE(Has(html, "<div class=\"head\">"));
}

// 1 cm of a centimetre frame is 1 cm on paper; picture frames use
// 0.009 cm per unit, so 2001 units are 18.009 cm.
TEST(OliHtml, GraphicsAtTrueSize) {
  const std::string html = Render(
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0.000000 0.000000 17.500000 2.400000\n6 0.1\n\n"
      "1 2.000000 6.225000 8.750000 1.500000\n61\n50 0 0 255\n4 2\n60\n1 0.75 2.32 1.05 2.7\n"
      "18 3 1 1 2 1 1.5 2\n  7 4\n  2 0.1 0.4 «Dachneigung: 35.00║»\n0\n\n"
      "#SHOWGRAFIC\n 0 0 0\n0 0 0\n-2\n 0 2001 397 0\n 0\n");
  EXPECT_TRUE(Has(html, "width=\"17.5cm\" height=\"2.4cm\" viewBox=\"0 0 17.5 2.4\""));
  EXPECT_TRUE(Has(html, "<path d=\"M2 6.225 L8.75 1.5\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.1\""));
  // Colour blue and line style 2 for the hatch line: a line style brings
  // back the thin pen (0.02 cm), style 2 draws half of it.
  EXPECT_TRUE(Has(html, "<path d=\"M0.75 2.32 L1.05 2.7\" fill=\"none\" stroke=\"#0000ff\" stroke-width=\"0.01\""));
  EXPECT_TRUE(Has(html, "<polygon points=\"1,1 2,1 1.5,2\" fill=\"#0000ff\"/>"));
  EXPECT_TRUE(Has(html, "font-size=\"0.3\" fill=\"#0000ff\" x=\"0.1\" y=\"0.4\"><tspan>Dachneigung: 35.00α</tspan>"));
  EXPECT_TRUE(Has(html, "width=\"18.009cm\" height=\"3.573cm\" viewBox=\"0 0 2001 397\""));
}

// Solid lines in a row with one pen are one path: a line that starts where
// the one before ended goes on from there, any other starts a new subpath.
// A new pen, a dashed line (its own element, so its dashes start at its
// end) and a text (which must stay on top of the lines before it and below
// those after it) each end the path.
TEST(OliHtml, SolidLinesOfOnePenFormOnePath) {
  const std::string html = Render(
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 10 10\n6 0.1\n"
      "1 0 0 1 1\n1 1.000000 1.000000 2 0\n1 5 5 6 6\n6 0.05\n1 6 6 7 7\n"
      "4 3\n1 0 9 9 9\n4 1\n1 0 8 1 8\n2 1 1 «T»\n1 1 8 2 8\n0\n");
  EXPECT_TRUE(Has(html, "<path d=\"M0 0 L1 1 L2 0 M5 5 L6 6\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.1\" "
                        "stroke-linejoin=\"round\"/>"));
  EXPECT_TRUE(Has(html, "<path d=\"M6 6 L7 7\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.05\""));
  EXPECT_TRUE(Has(html, "<line x1=\"0\" y1=\"9\" x2=\"9\" y2=\"9\" stroke=\"#000000\" stroke-width=\"0.02\" "
                        "stroke-dasharray=\"0.15 0.08\"/>"));
  const std::size_t before = html.find("<path d=\"M0 8 L1 8\"");
  const std::size_t text = html.find(">T</tspan>");
  const std::size_t after = html.find("<path d=\"M1 8 L2 8\"");
  ASSERT_NE(before, std::string::npos);
  EXPECT_LT(before, text);
  EXPECT_LT(text, after);
  EXPECT_NE(after, std::string::npos);
  EXPECT_EQ(Count(html, "<path"), 4u);
}

TEST(OliHtml, PicturesAtTheirReferencePointAndPlaceholders) {
  PictureLibrary lib;
  ASSERT_EQ(Parse_Picture("; an icon\nPICTURE 44 44 0 44\n1 0 0 44 44\n0\n", lib.pictures["einwirkung"]), 1);
  const std::string html = Render(
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 9.0 4.1\n27 5.0 0.25 %%FONT%%\\Einwirkung.ocm\n"
      "27 1 1 %%FONT%%\\W_<b>.ocm\n0\n"
      "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 2000 0 85\n27 470 89 %%FONT%%\\EINWIRKUNG.OCM\n0\n",
      lib);
  // In a cm frame: scaled by 0.009 cm per unit, reference point (0, 44) at (5.0, 0.25).
  EXPECT_TRUE(Has(html, "<g transform=\"translate(5 -0.146) scale(0.009)\">"));
  // In a stripe 85 units high, y counts upward from its bottom edge: y 89 is
  // 85 - 89 = -4 from the top; the reference point (0, 44) goes there.
  EXPECT_TRUE(Has(html, "<g transform=\"translate(470 -48) scale(1)\">"));
  EXPECT_EQ(Count(html, "<path d=\"M0 0 L44 44\""), 2u);
  EXPECT_TRUE(Has(html, "Bild \u201EW_&lt;b&gt;\u201C"));
}

TEST(OliHtml, SideBySideRowsAndVerticalMoves) {
  const std::string html = Render(
      "#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 6.0 3.1\n0\n"
      "#SETMARGINS\n257 8.000000 0\n#SETYPOS\n1024 1\n#SETLAYOUT\n 2\n"
      "#SHOWTABLE\n 0 1 0\n Auflagerreaktionen in kN\n 1 0 -1 -1 1\n 6.0\n Lager     H      V\n#END_OF_TEXT\n"
      "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n#SETYPOS\n257 -0.60\n"
      "#SHOWTABLE\n 0 0 1\n außergewöhnliche Bemessungssituation:\n 0 0 0 0 0\n"
      "#SETMARGINS\n257 5.000000 0\n#SHOWTABLE\n 0 0 1\n eingerückt\n 0 0 0 0 0\n");
  EXPECT_TRUE(Has(html, "<div class=\"row\" style=\"grid-template-columns:8.00cm auto\">"));
  EXPECT_EQ(Count(html, "<div class=\"cell\">"), 2u);
  EXPECT_TRUE(Has(html, "<div class=\"blk layout2\"><div class=\"table\">"));
  // Moved up by 0.6 cm, but only by the 0.3 cm the row leaves free below it.
  EXPECT_TRUE(Has(html, "<div class=\"blk\" style=\"margin-top:-0.30cm;\"><div class=\"table caponly\">"));
  EXPECT_TRUE(Has(html, "<div class=\"blk\" style=\"margin-left:5.00cm;\">"));
}

// A table wider than its cell of a row is set in a smaller font so that it
// ends kCellGap before the next cell: 8 pt monospaced characters are
// 0.602 em = 0.602 x 8 x 2.54 / 72 cm = 0.1699 cm wide.
TEST(OliHtml, ATableWiderThanItsCellIsSetSmallerToEndBeforeTheNextCell) {
  const auto row = [](int chars) {
    const std::string line = " " + std::string(static_cast<std::size_t>(chars), 'x');
    return Render("#SETYPOS\n768 1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 20.0\n" + line + "\n" + line +
                  "\n#END_OF_TEXT\n#SETMARGINS\n257 11.000000 0\n#SETYPOS\n1024 1\n"
                  "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 6.0 3.1\n0\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n");
  };
  // 62.6 characters (62 + 0.6) need 10.63 cm: with 0.2 cm to spare they fit 11 cm.
  EXPECT_EQ(Count(row(62), "<div class=\"cell\">"), 2u);
  // 72.6 characters need 12.33 cm; in 10.8 cm the characters are
  // 10.8 / 72.6 = 0.14876 cm = 7.00 pt x 0.602 x 2.54 / 72 wide.
  const std::string wide = row(72);
  EXPECT_TRUE(Has(wide, "<div class=\"row\" style=\"grid-template-columns:11.00cm auto\">"));
  EXPECT_TRUE(Has(wide, "<div class=\"cell\" style=\"--grid-pt:7.00pt\">"));
  EXPECT_EQ(Count(wide, "<div class=\"cell\">"), 1u);  // the sketch's cell keeps the normal size
  // Never below 6 pt: 200 characters run on.
  EXPECT_TRUE(Has(row(200), "--grid-pt:6.00pt"));
}

// Whatever a document holds reaches the page only as text: no element,
// no attribute, no end of the style sheet or of the problem comment.
TEST(OliHtml, NothingFromTheDocumentBecomesMarkup) {
  const std::string evil = "<script>alert(1)</script>";
  const std::string html = Render(
      "#BOOKMARK\n16\n ╬@1. " + evil + "\n#PAGEHEADER\n </style><script>x</script>\n" +
      "#SHOWPARA\n0x0\n4\n-1\n " + evil + "\n#END_OF_TEXT\n0x0\n-1\n" +
      "#SHOWTABLE\n 1 0 0\n " + evil + "\n 1 0 -1 -1 0\n <img src=x onerror=y>\n#END_OF_TEXT\n" +
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n 0 0 5 2\n2 1 1 «" + evil + "»\n27 0 0 \"><script>\n34 1 1 <svg/onload=x>\n0\n" +
      "#SETPROGNAME\n" + evil + "\n#--><script>\n");
  EXPECT_FALSE(Has(html, "<script"));
  EXPECT_FALSE(Has(html, "<img"));
  EXPECT_FALSE(Has(html, "<svg/"));
  EXPECT_EQ(Count(html, "</style>"), 1u);
  EXPECT_EQ(Count(html, "-->"), 1u);  // only the end of the problem comment
  EXPECT_TRUE(Has(html, "&lt;script&gt;alert(1)&lt;/script&gt;"));
}

// The names the chapters give to code 27 all have a drawing of ours, and
// every drawing stays inside its own frame.
TEST(OliHtml, ShippedPicturesForEveryNamedPicture) {
  const PictureLibrary lib = Load_Picture_Library(kPictures);
  for (const char* name : {"EINWIRKUNG", "LOADCASE", "SchneeVoll", "SchneeVollPult", "SchneeLinks", "SchneeRechts",
                           "SchneeWeheL", "SchneeWeheM", "SchneeWeheR", "SchneeWehePult", "W_Satteldach",
                           "W_Pultdach", "KB-Nutzlast", "BrandBem", "ExtremLager", "FirstAnschluss",
                           "KBAnschlussLinks", "KBAnschlussRechts"}) {
    const OliPicture* pic = Find_Picture(lib, std::string("%%FONT%%\\") + name + ".ocm");
    ASSERT_NE(pic, nullptr) << name;
    EXPECT_FALSE(pic->commands.empty()) << name;
    for (const OliGraphicCommand& c : pic->commands) {
      if (c.code != 1 && c.code != 2) continue;
      for (std::size_t i = 0; i + 1 < c.values.size() && i < (c.code == 1 ? 4u : 2u); i += 2) {
        EXPECT_GE(c.values[i], 0) << name;
        EXPECT_LE(c.values[i], pic->width) << name;
        EXPECT_GE(c.values[i + 1], 0) << name;
        EXPECT_LE(c.values[i + 1], pic->height) << name;
      }
    }
  }
}

// The rich sample: every chapter in the contents, nothing skipped, and every
// picture drawn from the library (the wind sub-case too), no placeholder.
TEST(OliHtml, SampleDocumentRendersCompletely) {
  std::string doc;
  ASSERT_EQ(Read_Text_File(kFixtures / "sample_document.oli", doc), FileStatus::Ok);
  const std::string html = Render(doc, Load_Picture_Library(kPictures));
  EXPECT_FALSE(Has(html, "<!--"));
  for (const char* t : {"Systemangaben", "ständige Lasten", "Schneelasten", "Nachweise",
                        "Lagerreaktionen und Anschlussschnittgrößen", "Kehlbalkenanschluss links"}) {
    EXPECT_TRUE(Has(html, std::string("<span class=\"tt\">") + t + "</span>")) << t;
  }
  EXPECT_EQ(Count(html, "class=\"missing\""), 0u);
  EXPECT_FALSE(Has(html, "Bild \u201EWind_SL1\u201C"));
  EXPECT_TRUE(Has(html, "<div class=\"prog\">Ausdruck des Programms KV-QRM74</div>"));
}

TEST(OliHtml, DocumentFileToHtmlFileBesideIt) {
  kv_test::TempDir dir;
  const std::filesystem::path oli = dir.path / "D1_DOC.OLI";
  std::string error;
  EXPECT_EQ(Render_Document_Html(oli, HtmlOptions{"D1"}, kPictures, &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path / "D1_DOC.html"));
  // "║ = 35.00°" on disk: 0xBA is shown as α, written as a character reference.
  kv_test::Write_Bytes(oli, "#SHOWPARA\r\n0x0\r\n4\r\n-1\r\n \xBA = 35.00\xF8\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n");
  ASSERT_EQ(Render_Document_Html(oli, HtmlOptions{"D1"}, kPictures, &error), 1);
  const std::string html = kv_test::Read_Bytes(dir.path / "D1_DOC.html");
  EXPECT_TRUE(Has(html, "&#945; = 35.00&#176;"));
  for (char c : html) ASSERT_EQ(static_cast<unsigned char>(c) & 0x80, 0);
}

// "kv-tolp2 --html ID" needs neither EXEC nor DRAM.
TEST(OliHtml, CommandLineRendersWithoutEnvironment) {
  kv_test::TempDir dir;
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path);
  HeadlessHost host;
  host.use_process_env = false;
  std::ostringstream out, err;
  const int missing = Kv_Main({"kv-tolp2", "--html", "R1"}, host, out, err);
  std::filesystem::copy_file(kFixtures / "sample_document.oli", dir.path / "R1_DOC.OLI");
  const int written = Kv_Main({"kv-tolp2", "--html", "R1"}, host, out, err);
  const bool exists = std::filesystem::exists(dir.path / "R1_DOC.html");
  std::filesystem::current_path(old);
  EXPECT_EQ(missing, EXIT_FAILED);
  EXPECT_EQ(written, EXIT_OK);
  EXPECT_TRUE(exists);
}
