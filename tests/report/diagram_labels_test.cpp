// The texts of dense result diagrams (a collar roof: three members, many
// nodes, every load case and every action's envelopes) read back from the
// drawing commands: no two texts of a figure cover each other, every label
// lies inside the figure's frame, and the largest and smallest value of
// each envelope, printed in its caption, is also written at its ordinate.
// The text boxes are measured here with the Helvetica advance widths of the
// characters written out below, not with the program's own measure.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "model/input_clamps.h"
#include "nad/nad_store.h"
#include "report/result_blocks.h"
#include "../test_support.h"

using namespace kv;

namespace {

// Helvetica advance widths [1/1000 em] of the characters in the diagrams'
// texts; any other character counts a full em, which only makes a box larger.
double Em_Width(const std::string& utf8) {
  static const std::map<char, int> widths = {
      {' ', 278}, {'+', 584}, {'-', 333}, {'.', 278}, {',', 278}, {'=', 584}, {'(', 333}, {')', 333},
      {'0', 556}, {'1', 556}, {'2', 556}, {'3', 556}, {'4', 556}, {'5', 556}, {'6', 556}, {'7', 556},
      {'8', 556}, {'9', 556}, {'M', 833}, {'N', 722}, {'V', 667}, {'Q', 778}, {'a', 556}, {'e', 556},
      {'f', 278}, {'i', 222}, {'k', 500}, {'l', 222}, {'m', 833}, {'n', 556}, {'o', 556}, {'r', 333},
      {'t', 278}, {'u', 556}, {'w', 722}, {'x', 500}};
  double units = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
    const auto it = widths.find(utf8[i]);
    units += it == widths.end() ? 1000 : it->second;
  }
  return units / 1000.0;
}

struct Text {
  std::string text;
  double left, top, right, bottom;  // [cm], y down
};

// Texts of a drawing: "7 s" sets the size (style 2 0.20 cm, 3 0.24 cm,
// 4 0.30 cm), "2 x y «text»" writes at the left end of the baseline; the
// ink reaches 0.70 em up (digits, capitals) and 0.20 em down (brackets).
std::vector<Text> Texts(const std::string& commands) {
  std::vector<Text> out;
  std::istringstream in(commands);
  double size = 0.30;
  for (std::string line; std::getline(in, line);) {
    int style = 0;
    double x = 0, y = 0;
    if (std::sscanf(line.c_str(), " 7 %d", &style) == 1 && line.find('.') == std::string::npos)
      size = style <= 2 ? 0.20 : style == 3 ? 0.24 : 0.30;
    const std::size_t a = line.find("«"), z = line.find("»");
    if (a == std::string::npos || z == std::string::npos || std::sscanf(line.c_str(), " 2 %lf %lf", &x, &y) != 2)
      continue;
    const std::string text = line.substr(a + 2, z - a - 2);
    out.push_back({text, x, y - 0.70 * size, x + Em_Width(text) * size, y + 0.20 * size});
  }
  return out;
}

bool Is_Label(const Text& t) { return t.text[0] == '+' || t.text[0] == '-'; }

// Every pair of texts that cover each other and every label beyond the frame.
std::vector<std::string> Faults(const std::string& commands, LayoutSize frame) {
  const std::vector<Text> texts = Texts(commands);
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Text& a = texts[i];
    if (Is_Label(a) && (a.left < 0 || a.top < 0 || a.right > frame.width || a.bottom > frame.height))
      faults.push_back("'" + a.text + "' beyond the frame");
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Text& b = texts[j];
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
        faults.push_back("'" + a.text + "' covers '" + b.text + "'");
    }
  }
  return faults;
}

// The extremes of the caption "max X = a unit, min X = b unit" (or in
// brackets) as their labels print them; a value printing as zero has none.
std::vector<std::string> Caption_Extremes(const std::string& commands, bool deflection) {
  std::vector<std::string> wanted;
  for (const Text& t : Texts(commands)) {
    char q = 0;
    double hi = 0, lo = 0;
    if (std::sscanf(t.text.c_str(), "max %c = %lf %*s min %*c = %lf", &q, &hi, &lo) != 3 &&
        std::sscanf(t.text.c_str(), "(max %c = %lf %*s min %*c = %lf", &q, &hi, &lo) != 3)
      continue;
    char buf[32];
    for (const double v : {hi, lo}) {
      std::snprintf(buf, sizeof buf, deflection ? "%+.1f" : "%+.2f", v);
      const std::string s = buf;
      if (s != "+0.00" && s != "-0.00" && s != "+0.0" && s != "-0.0") wanted.push_back(s);
    }
  }
  return wanted;
}

struct CollarRoof {
  ProgramState p;
  CollarRoof() {
    static kv_test::TempDir dram;
    Nad_Configure(p.nad, std::string(KV_SOURCE_DIR) + "/data", dram.path, dram.path, Logger{});
    Set_System_Defaults(p.roof);
    p.roof.roof_type = ROOF_COLLAR;
    Validate_System(p.roof);
    EXPECT_EQ(Calculate_Results(p), 1);
  }
};

TEST(DiagramLabels, TextsOfTheCollarRoofsDiagramsCoverNothingAndEveryEnvelopeExtremeIsWritten) {
  CollarRoof roof;
  const WorkingData& work = roof.p.calc.work;
  ASSERT_GT(work.load_cases.size(), 3u);
  int labels = 0;
  for (int lc = 0; lc < static_cast<int>(work.load_cases.size()); ++lc) {
    DrawingLayout l;
    const LayoutSize frame = Layout_Triple(roof.p.roof, 18.0, 5.0, l);
    OliDocument doc;
    Draw_Force_Diagrams(doc, work, l, lc);
    EXPECT_EQ(Faults(doc.out, frame), std::vector<std::string>{}) << "load case " << lc + 1;
    for (const Text& t : Texts(doc.out)) labels += Is_Label(t);
  }
  for (int action = 0; action < N_ACTIONS; ++action) {
    if (work.load_case_count[static_cast<std::size_t>(action)] == 0) continue;  // an action without load cases draws nothing
    DrawingLayout triple, single;
    const LayoutSize forces_frame = Layout_Triple(roof.p.roof, 18.0, 5.0, triple);
    const LayoutSize deflection_frame = Layout_Single(roof.p.roof, 6.0, 5.0, single);
    OliDocument forces, deflections;
    for (const int quantity : {2, 4, 3}) {  // moments, normal forces, shear forces
      OliDocument one;
      const int i = quantity == 2 ? 0 : quantity == 4 ? 1 : 2;
      Draw_Action_Envelope(one, work, triple, action, quantity, i);
      const std::vector<std::string> wanted = Caption_Extremes(one.out, false);
      for (const std::string& w : wanted)
        EXPECT_NE(one.out.find("«" + w + "»"), std::string::npos) << "action " << action << ": " << w;
      forces.out += one.out;
    }
    Draw_Action_Envelope(deflections, work, single, action, 0, 0);
    for (const std::string& w : Caption_Extremes(deflections.out, true))
      EXPECT_NE(deflections.out.find("«" + w + "»"), std::string::npos) << "action " << action << ": " << w;
    EXPECT_EQ(Faults(forces.out, forces_frame), std::vector<std::string>{}) << "action " << action;
    EXPECT_EQ(Faults(deflections.out, deflection_frame), std::vector<std::string>{}) << "action " << action;
  }
  EXPECT_GT(labels, 100) << "a dense diagram";
}

}  // namespace
