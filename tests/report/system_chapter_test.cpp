// The system chapter: the drawing's dimension texts are the model's lengths
// and the drawing stays inside its frame, the narrow-field and narrow-rise
// dimension texts, the notch list of eight supports, the elastic values by
// hand, and the chapter switched by the print options.
#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "model/input_clamps.h"
#include "analysis/frame_model.h"
#include "host/logger.h"
#include "report/system_chapter.h"

namespace {

using namespace kv;

// Each test puts a roof or a hand-made working state through one writer of the chapter and then
// searches the text gathered in doc.out. Roofs for the drawing, the elastic table and the whole
// chapter come from Make_Roof, which also fills the working data. The drawing is read row by row:
// the leading number tells the kind of row, coordinates follow, and a dimension text stands
// between « and ». The dimension and notch tests skip the frame calculation and supply their own
// positions and nodes, so their expected rows can be worked out by hand.
struct Roof {
  RoofSystem roof;
  WorkingData work;
};

Roof Make_Roof(RoofType type, double span, double pitch) {
  Roof r;
  Set_System_Defaults(r.roof);
  r.roof.roof_type = type;
  r.roof.span_left = r.roof.span_right = span;
  r.roof.pitch_left = r.roof.pitch_right = pitch;
  Validate_System(r.roof);
  EXPECT_EQ(Build_Frame(r.roof, 11000000.0, r.work, Logger{}), 1);
  return r;
}

// Rounds as the dimension texts are printed, so lengths can be compared as strings without a
// tolerance.
std::string Two(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// The result is sorted because the order of drawing does not matter, but duplicates stay, so a
// dimension that is missing or drawn twice shows up.
std::vector<std::string> Dimension_Texts(const std::string& out) {
  std::vector<std::string> texts;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(" 9 ", 0) == 0)
      texts.push_back(line.substr(line.find("«") + 2, line.find("»") - line.find("«") - 2));
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(SystemChapter, DimensionTextsAreTheModelsOverhangsFieldLengthsAndRises) {
  const Roof r = Make_Roof(ROOF_COLLAR, 4.9, 42.5);
  OliDocument doc;
  Write_System_Drawing(doc, r.roof, r.work);
  std::vector<std::string> expected = {Two(r.roof.overhang_left), Two(r.roof.overhang_right)};
  for (int m = 0; m < N_MEMBERS; ++m)
    for (int g = 0; g < r.roof.members[m].segment_count; ++g)
      for (int k = 0; k < r.roof.members[m].segments[g].field_count; ++k) {
        const Field& f = r.roof.members[m].segments[g].fields[k];
        expected.push_back(Two(f.dx));
        // Member 2 adds its horizontal lengths only; no rise is expected for it.
        if (m != 2) expected.push_back(Two(f.dz));
      }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Dimension_Texts(doc.out), expected) << doc.out;
  EXPECT_NE(doc.out.find("P-SFest"), std::string::npos);
}

// Every drawn point (lines, macros, texts) inside the frame " 0 0 w h".
void Expect_Inside_Frame(const Roof& r) {
  OliDocument doc;
  Write_System_Drawing(doc, r.roof, r.work);
  double w = 0, h = 0;
  const std::size_t f = doc.out.find("-1\n", doc.out.find("#SHOWGRAFIC"));
  ASSERT_EQ(std::sscanf(doc.out.c_str() + f + 3, " %*f %*f %lf %lf", &w, &h), 2);
  std::istringstream in(doc.out.substr(f + 3));
  int lines = 0, texts = 0;
  for (std::string line; std::getline(in, line);) {
    int code = 0;
    double x1, y1, x2, y2;
    const int n = std::sscanf(line.c_str(), "%d %lf %lf %lf %lf", &code, &x1, &y1, &x2, &y2);
    if ((code == 1 || code == 9) && n == 5) {
      ++lines;
      for (double x : {x1, x2}) EXPECT_TRUE(x >= 0 && x <= w) << line << " w " << w;
      for (double y : {y1, y2}) EXPECT_TRUE(y >= 0 && y <= h) << line << " h " << h;
    } else if ((code == 2 || code == 34 || code == 35) && n >= 3) {
      ++texts;
      EXPECT_TRUE(x1 >= 0 && x1 <= w && y1 >= 0 && y1 <= h) << line;
    }
  }
  EXPECT_GT(lines, 3);
  EXPECT_GT(texts, 0) << "the drawing has its dimension texts";
}

TEST(SystemChapter, TheDrawingStaysInsideItsFrameForTheSmallestAndTheLargestRoof) {
  Expect_Inside_Frame(Make_Roof(ROOF_MONO_PITCH, 1.0, 5.0));
  // A 20 m run at 75 degrees rises about 20 x 3.73 = 74.6 m, a 1 m run at 5 degrees only 0.09 m,
  // so the scale has to cope with both height and width.
  Expect_Inside_Frame(Make_Roof(ROOF_MONO_PITCH, 20.0, 75.0));
  Expect_Inside_Frame(Make_Roof(ROOF_GABLE, 1.0, 5.0));
  Expect_Inside_Frame(Make_Roof(ROOF_COLLAR, 20.0, 75.0));
}

TEST(SystemChapter, AMonoPitchRoofBelowTenDegreesHasNoVerticalDimensions) {
  const Roof r = Make_Roof(ROOF_MONO_PITCH, 6.0, 5.0);
  OliDocument doc;
  Write_System_Drawing(doc, r.roof, r.work);
  // Vertical dimensions are the only ones drawn at x = 1.0 from y to y.
  EXPECT_EQ(doc.out.find(" 1 1.000 "), std::string::npos) << doc.out;
}

TEST(SystemChapter, ANarrowSpanSetsItsTextBesideTheDimensionLine) {
  struct Case {
    double xa, xb;
    const char* line;
    const char* text_line;
  };
  const Case cases[] = {
      // 0.5 cm < 0.65 cm: beside, 3 mm above and ending 1.5 mm short.
      {2.0, 2.5, " 1 1.900 0.600 2.600 0.600", " 9 2.000 0.300 2.350 0.300 212 «0.37»"},
      // 1.0 - 0.35 is exactly the double 0.65: the text fits along the line.
      {0.35, 1.0, " 1 0.250 0.600 1.100 0.600", " 9 0.350 0.600 1.000 0.600 210 «0.37»"},
  };
  for (const Case& c : cases) {
    OliDocument doc;
    // The ends xa and xb are positions on the drawing, while 0.37 is the model length to print;
    // the text does not depend on the distance drawn.
    Write_Horizontal_Dimension(doc, 0.6, c.xa, c.xb, 1, 0.37);
    EXPECT_NE(doc.out.find(std::string(c.text_line) + "\n"), std::string::npos) << doc.out;
    EXPECT_NE(doc.out.find(std::string(c.line) + "\n"), std::string::npos) << "1 mm beyond each end";
  }
  OliDocument none;
  // A length of zero writes nothing, even though the ends lie 2 cm apart.
  Write_Horizontal_Dimension(none, 0.6, 1.0, 3.0, 1, 0.0);
  EXPECT_TRUE(none.out.empty());
  OliDocument vertical;
  // The ends are only 0.1 cm apart, so this text too is set beside its line: it ends at x = 0.9,
  // left of the line at 1.0.
  Write_Vertical_Dimension(vertical, 1.0, 3.0, 2.9, 1, 0.12);
  EXPECT_NE(vertical.out.find(" 9 0.600 3.100 0.900 3.200 212 «0.12»\n"), std::string::npos)
      << vertical.out;
}

// `count` vertically held supports A, B, ... with notches 2.0 cm deep, each
// `step` cm deeper than the one before.
WorkingData Notched_Supports(int count, double step) {
  WorkingData work;
  for (int i = 0; i < count; ++i) {
    FrameNode n;
    n.fix_z = 1;
    n.support_number = i;
    n.notch_depth = 2.0 + step * i;
    work.nodes.push_back(n);
  }
  return work;
}

TEST(SystemChapter, EightNotchedSupportsWrapAfterTheSixthEntry) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.roof_type = ROOF_MONO_PITCH;
  Validate_System(roof);
  WorkingData work = Notched_Supports(8, 0.5);
  work.nodes.push_back(FrameNode{});  // a free node: no entry
  OliDocument doc;
  Write_System_Values(doc, roof, work, "Deutschland");
  // Rows at y 0.4 (pitch), 0.9 (spacing), 1.4 (material), 1.9 (section),
  // 2.4 (notches), continued 0.38 cm lower at 2.78.
  EXPECT_NE(doc.out.find("  2 3.300000 2.400000 «an den Lagerpunkten: A: 2.0cm, B: 2.5cm, C: 3.0cm, "
                         "D: 3.5cm, E: 4.0cm, F: 4.5cm, »\n"),
            std::string::npos)
      << doc.out;
  EXPECT_NE(doc.out.find("  2 3.300000 2.780000 «G: 5.0cm, H: 5.5cm»\n"), std::string::npos) << doc.out;
  EXPECT_NE(doc.out.find("  2 3.300000 3.280000 «links: "), std::string::npos) << "next row 0.5 cm lower";
  EXPECT_NE(doc.out.find("«NA-DE (Deutschland)»"), std::string::npos);
}

// With 32 notched supports the notch list wraps into seven rows; the frame of
// the values grows with them, so no row prints below it (over the next
// heading). Every text's baseline lies inside the frame's height.
TEST(SystemChapter, TheValuesFrameHoldsALongNotchList) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  Validate_System(roof);
  const WorkingData work = Notched_Supports(32, 0.0);
  OliDocument doc;
  Write_System_Values(doc, roof, work, "Deutschland");
  double height = 0;
  ASSERT_EQ(std::sscanf(doc.out.c_str() + doc.out.find("-1\n", doc.out.find("#SHOWGRAFIC")) + 3, " %*f %*f %*f %lf", &height), 1) << doc.out;
  const std::regex text("  2 [0-9.]+ ([0-9.]+) «");
  double lowest = 0;
  for (auto it = std::sregex_iterator(doc.out.begin(), doc.out.end(), text); it != std::sregex_iterator(); ++it)
    lowest = std::max(lowest, std::stod((*it)[1].str()));
  // The default mono-pitch roof: four rows of 0.5 cm before the notches;
  // 32 entries = 6 + 5 x 5 + 1, so six continuation rows 0.38 cm apart;
  // then overhangs, standards and annex.
  EXPECT_NEAR(lowest, 0.4 + 0.5 * 4 + 6 * 0.38 + 0.5 * 3, 1e-6) << doc.out;
  EXPECT_GT(height, lowest) << doc.out;
}

TEST(SystemChapter, ElasticValuesOfTheDefaultRafterByHand) {
  const Roof r = Make_Roof(ROOF_MONO_PITCH, 4.9, 42.5);
  OliDocument doc;
  Write_Elastic_Values(doc, r.roof, r.work);
  // b/h = 12/16 cm: A = 192 cm², I = 12 * 16³ / 12 = 4096 cm⁴, W = 16² * 12 / 6 = 512 cm³;
  // E = 11000 N/mm²; length = 4.9 / cos 42.5°.
  char row[160];
  // The column widths are part of the expected text. The length comes to 4.9 / 0.7373 = 6.646 m.
  std::snprintf(row, sizeof row, " Sparren           %7.3f %8.0f %7.1f %7.1f %9.1f %9.1f %9.1f\n",
                4.9 / std::cos(42.5 * std::acos(-1.0) / 180.0), 11000.0, 16.0, 12.0, 192.0, 4096.0, 512.0);
  EXPECT_NE(doc.out.find(row), std::string::npos) << doc.out;
  // The search starts one character past the row just found, so only a second rafter row could
  // match.
  EXPECT_EQ(doc.out.find(" Sparren  ", doc.out.find(row) + 1), std::string::npos) << "one row per member";
}

TEST(SystemChapter, TheOptionsSwitchTheParts) {
  const Roof r = Make_Roof(ROOF_GABLE, 4.9, 42.5);
  struct Case {
    std::array<bool, 4> on;
    bool chapter, drawing, values, elastic;
  };
  // The second flag alone brings the values and the fourth alone the elastic table. One part is
  // enough for the chapter heading, and with no part the heading is left out too.
  const Case cases[] = {
      {{true, true, true, true}, true, true, true, true},
      {{false, false, false, true}, true, false, false, false},
      {{false, false, false, false}, false, false, false, false},
      {{false, true, false, false}, true, false, true, false},
  };
  for (const Case& c : cases) {
    PrintOptions o;
    for (std::size_t i = 0; i < 4; ++i) o.on[i] = c.on[i];
    OliDocument doc;
    Write_System_Chapter(doc, r.roof, r.work, o, "Deutschland");
    EXPECT_EQ(doc.out.find("Systemangaben") != std::string::npos, c.chapter);
    EXPECT_EQ(doc.out.find("statisches System") != std::string::npos, c.drawing);
    EXPECT_EQ(doc.out.find("Systemkennwerte") != std::string::npos, c.values);
    EXPECT_EQ(doc.out.find("elastische Rechenwerte") != std::string::npos, c.elastic);
  }
}

}  // namespace
