// Dimension texts of the drawings never cover each other: Place_Labels moves
// a text along its normal until it is clear of those placed before it.
#include "views/roof_sketch.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kv
