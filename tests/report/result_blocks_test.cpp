// Result building blocks written into a document of their own: the force
// and reaction tables of a simply supported beam read back against the
// closed forms and the results in memory, the triple layout of a flat
// mono-pitch roof, and a diagram without moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "model/input_clamps.h"
#include "../analysis/analysis_fixture.h"
#include "report/result_blocks.h"

namespace {

using namespace kv;

constexpr double kL = 4.0;  // span [m]
constexpr double kQ = 2.5;  // uniform load, downward [kN/m]

// A 4 m simply supported beam (held in x and z at A, in z at B) under q.
struct Beam {
  ProgramState s;
  Beam() {
    kv_test::Make_Simple_Beam(s.roof, kL);
    EXPECT_EQ(Build_Frame(s.roof, kv_test::kE, s.calc.work, s.log), 1);
    const int lc = New_Load_Case(s.calc.work, ACTION_G, "T", "").value();
    EXPECT_EQ(Add_Element_Load(s.calc.work, &s.calc.work.elements[0],
                               {LOAD_DISTRIBUTED, DIRECTION_PERPENDICULAR, 0, 0, kQ, kQ}, lc), 1);
    EXPECT_EQ(kv_test::Solve(s), 1);
  }
};

// The rows between the unit line and "#END_OF_TEXT".
std::vector<std::string> Rows(const std::string& table, const std::string& last_head_line) {
  std::vector<std::string> rows;
  std::istringstream in(table.substr(table.find(last_head_line) + last_head_line.size() + 1));
  for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) rows.push_back(line);
  return rows;
}

TEST(ResultBlocks, ForceTableOfASimpleBeamListsStartMaximumMomentAndEnd) {
  Beam b;
  OliDocument doc;
  Write_Force_Table(doc, b.s.roof, b.s.calc.work, 0, 0);
  EXPECT_EQ(doc.out.substr(0, doc.out.find("   x ")),
            "#SHOWTABLE\n 0 1 1\n Schnittgrößen (tabellarisch)\n von unten links nach oben rechts\n"
            " 1 1 -1 -1 1\n 6.0\n");
  const auto rows = Rows(doc.out, "   m      kNm      kN      kN");
  ASSERT_EQ(rows.size(), 3u) << doc.out;
  // At the printed x: M = q x (L - x) / 2, V = q (L/2 - x), N = 0. The
  // middle row is the result point of the largest moment, within one point
  // spacing of mid-span, where qL²/8 = 5.00 kNm is the maximum.
  const auto& pos = b.s.calc.work.elements[0].positions;
  double spacing = 0;
  for (std::size_t i = 1; i < pos.size(); ++i) spacing = std::max(spacing, pos[i] - pos[i - 1]);
  double x[3];
  for (std::size_t r = 0; r < 3; ++r) {
    double M, V, N;
    ASSERT_EQ(std::sscanf(rows[r].c_str(), "%lf %lf %lf %lf", &x[r], &M, &V, &N), 4) << rows[r];
    EXPECT_NEAR(M, kQ * x[r] * (kL - x[r]) / 2, 0.01) << rows[r];
    EXPECT_NEAR(V, kQ * (kL / 2 - x[r]), 0.02) << rows[r];
    EXPECT_NEAR(N, 0.0, 0.005) << rows[r];
    EXPECT_LE(M, kQ * kL * kL / 8 + 0.005);
  }
  EXPECT_NEAR(x[0], 0.0, 0.005);
  EXPECT_NEAR(x[1], kL / 2, spacing);
  EXPECT_NEAR(x[2], kL, 0.005);
}

TEST(ResultBlocks, ReactionTableShowsTheForcesOnTheSupportsAsPrintedFromMemory) {
  Beam b;
  OliDocument doc;
  Write_Reaction_Table(doc, b.s.calc.work, 0);
  const auto rows = Rows(doc.out, " Lager     H      V");
  const WorkingData& w = b.s.calc.work;
  ASSERT_EQ(rows.size(), 2u) << doc.out;
  // A holds both ways, B vertically only: "-" for B's H. Each V = qL/2 = 5.00
  // kN, positive: the beam presses down on its supports.
  double h = 0, v = 0;
  ASSERT_EQ(std::sscanf(rows[0].c_str(), "   ╬bA╬r   %lf %lf", &h, &v), 2) << rows[0];
  EXPECT_NEAR(h, -w.nodes[0].reactions_x[0], 0.005);
  EXPECT_NEAR(v, -w.nodes[0].reactions_z[0], 0.005);
  EXPECT_NEAR(v, kQ * kL / 2, 0.005);
  EXPECT_EQ(rows[0].substr(rows[0].size() - 14, 7), "   0.00") << "no negative zero";
  ASSERT_EQ(std::sscanf(rows[1].c_str(), "   ╬bB╬r       -   %lf", &v), 1) << rows[1];
  EXPECT_NEAR(v, kQ * kL / 2, 0.005);
}

TEST(ResultBlocks, TripleLayoutOfAFlatMonoPitchRoofUsesTheTallerTextBand) {
  RoofSystem r;
  Set_System_Defaults(r);
  r.roof_type = ROOF_MONO_PITCH;
  r.span_left = 5.0;
  r.pitch_left = std::atan(1.0 / 5.0) * 180.0 / std::acos(-1.0);  // rise 1.0 m
  r.eaves_left = EAVES_HELD;
  r.eaves_right = EAVES_SLIDING;
  Validate_System(r);
  ASSERT_NEAR(r.members[0].dz, 1.0, 1e-9);
  DrawingLayout l;
  const LayoutSize size = Layout_Triple(r, 17.0, 5.0, l);
  // g = (17 - 0.8 - 1.2) / 3 = 5, h = 5 - 0.9 = 4.1; H = 1.5: s = min(4.1/1.5, 5/5) = 1.
  EXPECT_NEAR(l.s, 1.0, 1e-12);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(l.y0[static_cast<std::size_t>(i)], 0.6, 1e-12);
  EXPECT_NEAR(l.x0[1], 5.0 + 0.4 + 0.6 + 5.0, 1e-12);
  EXPECT_NEAR(size.height, 1.5 + 0.6 + 0.9, 1e-12);
  EXPECT_NEAR(size.width, 0.8 + 1.2 + 15.0, 1e-12);
}

TEST(ResultBlocks, ALoadCaseWithoutMomentsDrawsTheOtherDiagramsOnly) {
  Beam b;
  for (ResultPoint& p : b.s.calc.work.elements[0].results) {
    p.M = 0;
    p.N = -3.0;  // a constant compression
  }
  DrawingLayout l;
  Layout_Triple(b.s.roof, 17.0, 5.0, l);
  OliDocument doc;
  Draw_Force_Diagrams(doc, b.s.calc.work, l, 0);
  EXPECT_EQ(doc.out.find("Momente"), std::string::npos);
  EXPECT_NE(doc.out.find("«Normalkräfte»"), std::string::npos);
  EXPECT_NE(doc.out.find("«max N = -3.00 kN, min N = -3.00 kN»"), std::string::npos);
  EXPECT_NE(doc.out.find("«Querkräfte»"), std::string::npos);
  EXPECT_NE(doc.out.find("«max V = 5.00 kN, min V = -5.00 kN»"), std::string::npos);
  EXPECT_NE(doc.out.find("61\n50 255 0 0\n4 2\n60\n"), std::string::npos) << "negative values in red";
  EXPECT_NE(doc.out.find("61\n50 0 0 255\n4 2\n60\n"), std::string::npos) << "positive values in blue";
}

// The diagrams of the beam: M = q x (L - x) / 2 keeps one sign, V = q (L/2 -
// x) changes sign at mid-span, N is zero (no diagram). The hatch lines of a
// curve are written together per colour: three colour brackets in all,
// however many result points, and no line whose two ends print alike.
TEST(ResultBlocks, HatchLinesShareOneColourBracketPerColourAndNoLineIsADot) {
  Beam b;
  DrawingLayout l;
  Layout_Triple(b.s.roof, 17.0, 5.0, l);
  OliDocument doc;
  Draw_Force_Diagrams(doc, b.s.calc.work, l, 0);
  const auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = doc.out.find(what); at != std::string::npos; at = doc.out.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("61\n50 0 0 255\n4 2\n60\n") + count("61\n50 255 0 0\n4 2\n60\n"), 3u) << doc.out;
  EXPECT_EQ(count("61\n50 0 0 0\n4 1\n\n60\n"), 3u);
  std::istringstream in(doc.out);
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    double x1, y1, x2, y2;
    if (std::sscanf(line.c_str(), "1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4) continue;
    ++lines;
    EXPECT_FALSE(x1 == x2 && y1 == y2) << line;
  }
  EXPECT_GT(lines, 3 * static_cast<int>(b.s.calc.work.elements[0].results.size())) << "outlines and hatches drawn";
}

// The shear diagram of the beam names its ordinates: V = q (L/2 - x) is
// +5.00 kN at A and -5.00 kN at B (qL/2), each label with its sign; the
// moment diagram's one label is its extreme qL²/8 = 5.00 kNm (zero at the
// supports is not labelled). A negative value's hatch leans, a positive
// one's stands perpendicular to the (horizontal) beam, so the signs differ
// without colour too.
TEST(ResultBlocks, ForceDiagramsLabelTheirOrdinatesWithSignsAndHatchNegativesLeaning) {
  Beam b;
  DrawingLayout layout;
  static_cast<void>(Layout_Single(b.s.roof, 8.0, 4.0, layout));
  const auto labels = [&](int quantity) {
    OliDocument doc;
    Draw_Force_Diagram(doc, b.s.calc.work, layout, 0, quantity);
    std::vector<std::string> out;
    std::istringstream in(doc.out);
    for (std::string line; std::getline(in, line);) {
      const std::size_t a = line.find("«"), z = line.find("»");
      if (a == std::string::npos || z == std::string::npos) continue;
      const std::string text = line.substr(a + 2, z - a - 2);
      if (text[0] == '+' || text[0] == '-') out.push_back(text);
    }
    return std::make_pair(out, doc.out);
  };
  const auto [shear, shear_doc] = labels(2);
  EXPECT_EQ(shear, (std::vector<std::string>{"+5.00", "-5.00"})) << shear_doc;
  const auto [moment, moment_doc] = labels(0);
  ASSERT_EQ(moment.size(), 1u) << moment_doc;
  EXPECT_NEAR(std::abs(std::stod(moment[0])), kQ * kL * kL / 8, 0.01);

  // Hatch lines follow their colour command: blue 0 0 255, red 255 0 0.
  int upright = 0, leaning = 0;
  std::istringstream in(shear_doc);
  std::string colour;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("50 ", 0) == 0) colour = line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if ((colour != "50 0 0 255" && colour != "50 255 0 0") || std::sscanf(line.c_str(), "1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4) continue;
    if (colour == "50 0 0 255") {
      EXPECT_NEAR(x1, x2, 1e-6) << line;
      ++upright;
    } else {
      EXPECT_NEAR(std::abs(x1 - x2), 0.3 * std::abs(y1 - y2), 1e-5) << line;  // foot moved 0.3 of the ordinate
      EXPECT_GT(std::abs(y1 - y2), 0.0) << line;
      ++leaning;
    }
  }
  EXPECT_GT(upright, 0);
  EXPECT_GT(leaning, 0);
}

}  // namespace
