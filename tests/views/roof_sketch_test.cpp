// Dimension texts of the drawings never cover each other: Place_Labels moves
// a text along its normal until it is clear of those placed before it.
#include "views/roof_sketch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

struct Box {
  double x1, y1, x2, y2;
};

Box Box_Of(const Shape& s) {
  const double half = Label_Width(s.text) / 2;
  return {s.points[0] - half, s.points[1] - 14, s.points[0] + half, s.points[1]};
}

bool Overlap(const Box& a, const Box& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

TEST(RoofSketch, LabelsOfShortFieldsAreMovedApart) {
  // Ten fields 20 px apart along a level member: the texts "0.250" (35 px
  // wide) of neighbours would cover each other at the same height.
  std::vector<PendingLabel> labels;
  for (int i = 0; i < 10; ++i) labels.push_back({100.0 + 20 * i, 100, 0, -1, "0.250"});
  std::vector<Shape> out;
  Place_Labels(labels, out);
  ASSERT_EQ(out.size(), 10u);
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_DOUBLE_EQ(out[i].points[0], 100.0 + 20 * static_cast<double>(i)) << "moved along the normal only";
    EXPECT_LE(out[i].points[1], 100.0) << "never towards the member";
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(Box_Of(out[i]), Box_Of(out[j]))) << i << " " << j;
  }
  EXPECT_DOUBLE_EQ(out[0].points[1], 100.0) << "the first stays where it was asked";
}

TEST(RoofSketch, LabelsWithRoomStayInPlace) {
  // 60 px apart: a 35 px text plus 2 px air each side fits.
  std::vector<PendingLabel> labels = {{100, 50, 0, -1, "1.500"}, {160, 50, 0, -1, "1.500"}};
  std::vector<Shape> out;
  Place_Labels(labels, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_DOUBLE_EQ(out[1].points[1], 50.0);
  EXPECT_DOUBLE_EQ(Label_Width("Außenhaut"), 63.0) << "characters, not bytes";
}

TEST(RoofSketch, FieldLengthStaysClearOfItsMember) {
  // A 200 px member through (300, 200) at several slopes, the label
  // "3.600" (35 x 14 px) above it (below for the collar beam): every corner
  // of the text's box lies on the asked side of the member's line, at least
  // the gap away (distance = cross product / length).
  struct Case { double degrees; bool below; };
  const Case cases[] = {{0, false}, {30, false}, {45, false}, {-45, false}, {70, false}, {-85, false},
                        {0, true},  {20, true},  {-60, true}};
  for (const Case& c : cases) {
    const double a = c.degrees * 3.14159265358979 / 180;
    const double x1 = 300 - 100 * std::cos(a), y1 = 200 + 100 * std::sin(a);
    const double x2 = 300 + 100 * std::cos(a), y2 = 200 - 100 * std::sin(a);
    const PendingLabel l = Label_Beside(x1, y1, x2, y2, "3.600", c.below, 3);
    std::vector<Shape> out;
    Place_Labels({l}, out);
    const Box b = Box_Of(out.at(0));
    const double corners[4][2] = {{b.x1, b.y1}, {b.x2, b.y1}, {b.x1, b.y2}, {b.x2, b.y2}};
    for (const auto& p : corners) {
      // Positive below the line in screen coordinates (y grows downward);
      // every corner keeps the gap of 3 on the side asked for.
      const double side = ((x2 - x1) * (p[1] - y1) - (y2 - y1) * (p[0] - x1)) / 200.0;
      EXPECT_GE(c.below ? side : -side, 3 - 1e-9) << c.degrees;
    }
  }
}

}  // namespace
}  // namespace kv
