// The page of a collar-beam joint: the verdict follows the design, the
// sketch draws every fastener to scale in both directions, and a layout
// that does not fit says why instead of a utilisation.
#include <gtest/gtest.h>

#include <cmath>

#include "views/joint_layout_sheet.h"

namespace {

using namespace kv;

JointInput Collar_Joint() {
  JointInput in;
  in.eurocode = true;
  in.family = FAMILY_SOFTWOOD;
  in.grade = 5;
  in.rafter = {24, 10};
  in.collar = {20, 10};
  in.pitch = 40;
  in.loads.push_back({2, 0, -12, 3});
  return in;
}

const SheetItem& Item(const Sheet& s, int id) {
  for (const SheetItem& it : s.items)
    if (it.id == id) return it;
  static const SheetItem none;
  ADD_FAILURE() << "no item " << id;
  return none;
}

std::string Verdict(const Sheet& s) {
  for (const SheetItem& it : s.items)
    if (it.kind == ItemKind::Text && it.bold) return it.text;
  return {};
}

TEST(JointLayoutSheet, SketchDrawsEveryFastenerToScale) {
  const JointInput in = Collar_Joint();
  const JointLayout layout{FastenerKind::BOLT, 12, 2, 3, false, false, 0};
  JointDesign d;
  ASSERT_TRUE(Design_Joint(in, layout, d)) << d.failure;
  const Sheet s = Build_Joint_Layout_Sheet(in, layout, 1, 1024, 768);
  std::vector<const Shape*> dots;
  for (const Shape& sh : Item(s, JL_SKETCH).shapes)
    if (sh.kind == Shape::Kind::Circle) dots.push_back(&sh);
  ASSERT_EQ(dots.size(), 6u);
  // Columns first: dots 0, 1 one row apart (s2), dots 0, 2 one column apart (s1).
  const double dy = std::fabs(dots[1]->points[1] - dots[0]->points[1]);
  const double dx = std::fabs(dots[2]->points[0] - dots[0]->points[0]);
  EXPECT_NEAR(dy / dx, d.spacing.s2 / d.spacing.s1, 1e-9);
  EXPECT_NEAR(dots[0]->points[2] / dx, 6.0 / d.spacing.s1, 1e-9) << "radius d / 2 on the same scale";
  EXPECT_EQ(Verdict(s).rfind("Ausnutzung U = ", 0), 0u) << Verdict(s);
}

TEST(JointLayoutSheet, LayoutThatDoesNotFitSaysWhy) {
  const Sheet s = Build_Joint_Layout_Sheet(Collar_Joint(), {FastenerKind::BOLT, 24, 4, 1, false, false, 0}, 2,
                                           1024, 768);
  EXPECT_EQ(s.title, "Kehlbalkenanschluss (rechts)");
  EXPECT_NE(Verdict(s).find("Kein Nachweis: Anordnung passt nicht"), std::string::npos) << Verdict(s);
}

}  // namespace
