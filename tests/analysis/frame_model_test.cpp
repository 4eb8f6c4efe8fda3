// Frame model generation: node and element order, supports, hinges and free
// ends of the typical roofs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/input_clamps.h"
#include "analysis/frame_model.h"
#include "app/program_state.h"

namespace {

using namespace kv;

struct Frame {
  ProgramState s;
  int Build() { return Build_Frame(s.roof, 11e6, s.calc.work, s.log); }
  const FrameNode& node(int i) const { return s.calc.work.nodes.at(static_cast<std::size_t>(i)); }
  const FrameElement& element(int i) const { return s.calc.work.elements.at(static_cast<std::size_t>(i)); }
};

Frame Collar_Roof(RidgeJoint ridge_joint) {
  Frame f;
  Set_System_Defaults(f.s.roof);
  f.s.roof.roof_type = ROOF_COLLAR;
  f.s.roof.ridge_joint = ridge_joint;
  Validate_System(f.s.roof);
  return f;
}

TEST(FrameModel, DefaultCollarRoofHasSevenNodesInWalkOrder) {
  Frame f = Collar_Roof(RIDGE_HINGED);
  ASSERT_EQ(f.Build(), 1);
  ASSERT_EQ(f.s.calc.work.elements.size(), 7u);
  ASSERT_EQ(f.s.calc.work.nodes.size(), 7u);
  // Left tip, left eaves, left collar joint, ridge, right collar joint,
  // right eaves, right tip: x rises along the walk.
  const double tL = std::tan(42.5 * std::numbers::pi / 180.0);
  EXPECT_NEAR(f.node(0).x, -4.9, 1e-12);
  EXPECT_NEAR(f.node(1).x, -4.25, 1e-12);
  EXPECT_NEAR(f.node(2).x, -2.0 / tL, 1e-9);
  EXPECT_NEAR(f.node(3).x, 0.0, 1e-12);
  EXPECT_NEAR(f.node(6).x, 4.9, 1e-12);
  // Eaves type 2: held both ways; the tips free; supports numbered A, B.
  EXPECT_TRUE(f.node(1).fix_x && f.node(1).fix_z);
  EXPECT_TRUE(f.node(5).fix_x && f.node(5).fix_z);
  EXPECT_EQ(f.node(1).support_number, 0);
  EXPECT_EQ(f.node(5).support_number, 1);
  EXPECT_EQ(f.node(0).support_number, -1);
  EXPECT_EQ(f.node(1).notch_depth, 4.0);
  EXPECT_EQ(f.node(0).notch_depth, 0.0);
  // Overhangs are free ends, the collar beam is pinned at both ends, the
  // right rafter hinged at the ridge.
  EXPECT_EQ(f.s.calc.work.left_overhang, 0);
  EXPECT_EQ(f.s.calc.work.right_overhang, 5);
  EXPECT_EQ(f.element(0).free_end, 1);
  EXPECT_EQ(f.element(5).free_end, 1);
  EXPECT_EQ(f.element(3).hinge_start, 1);
  const FrameElement& collar = f.element(6);
  EXPECT_EQ(collar.member_type, 2);
  EXPECT_EQ(collar.node_start, 2);
  EXPECT_EQ(collar.node_end, 4);
  EXPECT_TRUE(collar.hinge_start && collar.hinge_end);
  EXPECT_NEAR(collar.length, 2 * 2.0 / tL, 1e-9);
  // Angles: left rafter -pitch, right +pitch.
  EXPECT_NEAR(f.element(1).sin, -std::sin(42.5 * std::numbers::pi / 180.0), 1e-12);
  EXPECT_NEAR(f.element(4).sin, std::sin(42.5 * std::numbers::pi / 180.0), 1e-12);
  // Cross-section 16/12 cm.
  EXPECT_NEAR(collar.A, 0.0192, 1e-15);
  EXPECT_NEAR(collar.I, 0.12 * 0.16 * 0.16 * 0.16 / 12, 1e-15);
  // Every field links to its element.
  EXPECT_EQ(Field_Element(f.s.calc.work, 2, 0, 0), &f.s.calc.work.elements[6]);
}

TEST(FrameModel, RidgeWithoutContactGivesTwoRidgeNodesAndFreeEnds) {
  Frame f = Collar_Roof(RIDGE_APART);
  ASSERT_EQ(f.Build(), 1);
  ASSERT_EQ(f.s.calc.work.nodes.size(), 8u);
  EXPECT_EQ(f.node(3).x, 0.0);
  EXPECT_EQ(f.node(4).x, 0.0);
  EXPECT_EQ(f.element(2).node_end, 3);
  EXPECT_EQ(f.element(3).node_start, 4);
  EXPECT_EQ(f.element(2).free_end, 1);
  EXPECT_EQ(f.element(3).free_end, 1);
  EXPECT_EQ(f.element(3).hinge_start, 0);
}

TEST(FrameModel, CollarBeamOfThreeFieldsHasTwoNewNodesAndHingesOnlyAtItsEnds) {
  Frame f = Collar_Roof(RIDGE_HINGED);
  Segment& seg = f.s.roof.members[2].segments[0];
  ASSERT_EQ(Insert_Support(seg, 0, 1.0, 3.0), 1);
  seg.fields[1].support_flags = SUPPORT_VERTICAL;
  ASSERT_EQ(Insert_Support(seg, 1, 1.0, 1.0), 2);
  seg.fields[2].support_flags = 0;
  ASSERT_EQ(f.Build(), 1);
  ASSERT_EQ(f.s.calc.work.nodes.size(), 9u);
  ASSERT_EQ(f.s.calc.work.elements.size(), 9u);
  const FrameElement& c0 = f.element(6);
  const FrameElement& c1 = f.element(7);
  const FrameElement& c2 = f.element(8);
  EXPECT_EQ(c0.node_start, 2);
  EXPECT_EQ(c0.node_end, 7);
  EXPECT_EQ(c1.node_start, 7);
  EXPECT_EQ(c1.node_end, 8);
  EXPECT_EQ(c2.node_start, 8);
  EXPECT_EQ(c2.node_end, 4);
  EXPECT_EQ(c0.hinge_start + c0.hinge_end + c1.hinge_start + c1.hinge_end + c2.hinge_start + c2.hinge_end, 2);
  EXPECT_TRUE(c0.hinge_start && c2.hinge_end);
  EXPECT_TRUE(f.node(7).fix_z && !f.node(7).fix_x);
  EXPECT_EQ(f.node(7).support_number, 2);  // after A and B of the rafters
  EXPECT_FALSE(f.node(8).fix_z || f.node(8).fix_x);
}

TEST(FrameModel, OverhangTypeWithoutOverhangBecomesThePlainSupport) {
  Frame f;
  Set_System_Defaults(f.s.roof);
  f.s.roof.roof_type = ROOF_MONO_PITCH;
  f.s.roof.overhang_left = 0.0;
  f.s.roof.eaves_right = EAVES_SLIDING;
  Validate_System(f.s.roof);
  ASSERT_EQ(f.Build(), 1);
  EXPECT_EQ(f.s.roof.eaves_left, EAVES_HELD_OVERHANG);  // the input stays as entered
  EXPECT_EQ(f.s.calc.work.left_overhang, -1);
  ASSERT_EQ(f.s.calc.work.elements.size(), 1u);
  EXPECT_TRUE(f.node(0).fix_x && f.node(0).fix_z);
  // Upper end of type 1: held vertically only, with the end notch.
  EXPECT_TRUE(!f.node(1).fix_x && f.node(1).fix_z);
  EXPECT_EQ(f.node(1).notch_depth, f.s.roof.end_notch_depth);
  // Upper end of type 2 without its overhang: held both ways, as type 0.
  f.s.roof.eaves_right = EAVES_HELD_OVERHANG;
  f.s.roof.overhang_right = 0.0;
  Validate_System(f.s.roof);
  ASSERT_EQ(f.Build(), 1);
  EXPECT_EQ(f.s.calc.work.right_overhang, -1);
  EXPECT_TRUE(f.node(1).fix_x && f.node(1).fix_z);
}

// The last field of a mono-pitch rafter ends at the upper end: its free_end
// mark follows the upper support type (type 4: no support).
TEST(FrameModel, MonoPitchFreeEndsFollowTheSupports) {
  struct Case { EavesType eaves_left, eaves_right; int first_free, last_free; };
  const Case cases[] = {{EAVES_FREE, EAVES_HELD, 1, 0}, {EAVES_HELD, EAVES_FREE, 0, 1}, {EAVES_HELD, EAVES_SLIDING, 0, 0}};
  for (const Case& c : cases) {
    Frame f;
    Set_System_Defaults(f.s.roof);
    f.s.roof.roof_type = ROOF_MONO_PITCH;
    f.s.roof.eaves_left = c.eaves_left;
    f.s.roof.eaves_right = c.eaves_right;
    f.s.roof.ridge_joint = RIDGE_APART;  // no meaning on a mono-pitch roof
    Validate_System(f.s.roof);
    Segment& seg = f.s.roof.members[0].segments[0];
    ASSERT_EQ(Insert_Support(seg, 0, 1.0, 1.0), 1);
    ASSERT_EQ(f.Build(), 1);
    ASSERT_EQ(f.s.calc.work.elements.size(), 2u);
    EXPECT_EQ(f.element(0).free_end, c.first_free) << Enum_Int(c.eaves_left) << Enum_Int(c.eaves_right);
    EXPECT_EQ(f.element(1).free_end, c.last_free) << Enum_Int(c.eaves_left) << Enum_Int(c.eaves_right);
    EXPECT_EQ(f.node(0).fix_x || f.node(0).fix_z, c.eaves_left != EAVES_FREE);
  }
}

TEST(FrameModel, MaterialOutsideItsTableBuildsNothing) {
  Frame f = Collar_Roof(RIDGE_HINGED);
  f.s.roof.grade = 99;
  EXPECT_EQ(Prepare_Nodes_And_Elements(f.s.roof, f.s.calc.work, f.s.log), 0);
  EXPECT_TRUE(f.s.calc.work.nodes.empty());
  EXPECT_TRUE(f.s.calc.work.elements.empty());
  EXPECT_EQ(Field_Element(f.s.calc.work, 0, 0, 0), nullptr);
}

}  // namespace

namespace {

// A roof whose segments were never derived (no Validate_System) is refused,
// for every roof type, instead of being walked past its first segment.
TEST(FrameModel, RoofWithoutDerivedSegmentsIsRefused) {
  for (RoofType type : {ROOF_MONO_PITCH, ROOF_GABLE, ROOF_COLLAR}) {
    Frame f;
    Set_System_Defaults(f.s.roof);
    f.s.roof.roof_type = type;
    EXPECT_FALSE(f.Build()) << Enum_Int(type);
    EXPECT_TRUE(f.s.calc.work.elements.empty()) << Enum_Int(type);
  }
}

}  // namespace
