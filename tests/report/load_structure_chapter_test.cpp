// The "Belastungsstruktur" chapter: the stripe graphic line by line, actions
// without load cases left out, the snow text at exactly 1000 m.
#include <gtest/gtest.h>

#include <vector>

#include "report/load_structure_chapter.h"

namespace kv {
namespace {

// Writes the chapter into a fresh document with a default ActionTable and returns the whole text,
// so altitude and load cases are the only inputs that differ between the checks.
std::string Chapter(double altitude, const std::vector<LoadCaseLabel>& cases) {
  OliDocument doc;
  Write_Load_Structure_Chapter(doc, ActionTable{}, altitude, cases);
  return doc.out;
}

TEST(LoadStructureChapter, TreeOfActionsAndLoadCases) {
  // The snow case sits between the two permanent ones on purpose: the output must group by action,
  // giving 1, 3, 2, while each case keeps its own number. The guillemets around "oben" must come
  // out as plain quotes, because « and » delimit the graphic texts.
  const std::vector<LoadCaseLabel> cases = {
      {ACTION_G, 1, "Eigengewicht", ""},
      {ACTION_S, 2, "Schnee voll", "s = 0.68 kN/m\u00B2"},
      {ACTION_G, 3, "Ausbau", "Lage \u00ABoben\u00BB"},
  };
  const std::string out = Chapter(1000.0, cases);
  // Drops the heading, which is checked only for presence. Without the marker, substr throws
  // std::out_of_range and the test fails there.
  const std::string body = out.substr(out.find("#STRIPEGRAFIC"));
  EXPECT_NE(out.find("Belastungsstruktur"), std::string::npos);
  // An empty description leaves a bare "additiv"; otherwise it follows in parentheses. Action
  // titles appear twice, 2 units apart in x.
  EXPECT_EQ(body,
            "#STRIPEGRAFIC\n"
            "0 0 2\n"
            " Auf der linken Seite sind die Beziehungen der Einwirkungen und Lastfälle zueinander"
            " in einer Baumstruktur dargestellt. Auf der\n"
            " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden"
            " Objekten zugeordnet angegeben. \n"
            "0 0 0\n-2\n0 2000 0 85\n"
            " 2 0 46 «verwendete Symbole:»\n"
            "27 470 89 %%FONT%%\\EINWIRKUNG.OCM\n"
            " 2 560 46 «Einwirkung»\n"
            "27 830 87 %%FONT%%\\LOADCASE.OCM\n"
            " 2 920 46 «Lastfall»\n"
            " 1 0 15 2000 15\n"
            "0\n"
            "65 260\n27 0 59 %%FONT%%\\EINWIRKUNG.OCM\n"
            " 2 90 16 «ständige Lasten»\n 2 92 16 «ständige Lasten»\n"
            " 2 800 16 «immer wirkend»\n 2 802 16 «immer wirkend»\n0\n"
            "58 58\n27 45 53 %%FONT%%\\LOADCASE.OCM\n"
            " 2 135 16 «1: Eigengewicht»\n 2 800 16 «additiv»\n"
            " 1 25  0 25 58\n 1 25 30 45 30\n0\n"
            "58 58\n27 45 53 %%FONT%%\\LOADCASE.OCM\n"
            " 2 135 16 «3: Ausbau»\n 2 800 16 «additiv (Lage \"oben\")»\n"
            " 1 25 30 25 58\n 1 25 30 45 30\n0\n"
            "65 260\n27 0 59 %%FONT%%\\EINWIRKUNG.OCM\n"
            " 2 90 16 «Schneelasten»\n 2 92 16 «Schneelasten»\n"
            " 2 800 16 «Orte bis NN+1000m»\n 2 802 16 «Orte bis NN+1000m»\n0\n"
            "58 58\n27 45 53 %%FONT%%\\LOADCASE.OCM\n"
            " 2 135 16 «2: Schnee voll»\n 2 800 16 «alternativ (s = 0.68 kN/m²)»\n"
            " 1 25 30 25 58\n 1 25 30 45 30\n0\n");
}

TEST(LoadStructureChapter, SnowTextAboveOneThousandMetresAndEmptyChapter) {
  const std::vector<LoadCaseLabel> snow = {{ACTION_S, 1, "Schnee", ""}};
  // Together with the 1000.0 case above, this pins the limit: exactly 1000 m still counts as
  // "bis".
  EXPECT_NE(Chapter(1000.1, snow).find("«Orte über NN+1000m»"), std::string::npos);
  EXPECT_EQ(Chapter(60.0, snow).find("Windlasten"), std::string::npos);
  // Without load cases not even the heading is written.
  EXPECT_EQ(Chapter(60.0, {}), "");
}

}  // namespace
}  // namespace kv
