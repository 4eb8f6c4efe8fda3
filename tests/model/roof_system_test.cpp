// Roof system model: validation clamps, derived geometry, intermediate supports.
#include <gtest/gtest.h>

#include <cmath>

#include "model/input_clamps.h"
#include "model/roof_system.h"

using namespace kv;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

RoofSystem Default_Roof(RoofType roof_type) {
  RoofSystem r;
  Set_System_Defaults(r);
  r.roof_type = roof_type;
  Validate_System(r);
  return r;
}

// Every existing segment: fields chain from its start to its end and their
// lengths add up to the segment's length; every length is positive.
void Expect_Consistent(const RoofSystem& r) {
  for (const Member& m : r.members) {
    for (int s = 0; s < m.segment_count; ++s) {
      const Segment& seg = m.segments[s];
      ASSERT_GE(seg.field_count, 1);
      EXPECT_GT(seg.length, 0.0);
      double sum = 0;
      for (int k = 0; k < seg.field_count; ++k) {
        const Field& f = seg.fields[k];
        EXPECT_GT(f.length, 0.0);
        sum += f.length;
        EXPECT_NEAR(f.x1, k == 0 ? seg.x1 : seg.fields[k - 1].x2, 1e-9);
        EXPECT_NEAR(f.z1, k == 0 ? seg.z1 : seg.fields[k - 1].z2, 1e-9);
      }
      EXPECT_NEAR(sum, seg.length, 1e-9);
      EXPECT_NEAR(seg.fields[seg.field_count - 1].x2, seg.x2, 1e-9);
      EXPECT_NEAR(seg.fields[seg.field_count - 1].z2, seg.z2, 1e-9);
    }
  }
}

}  // namespace

TEST(RoofSystem, DefaultGableRoofWithCollarBeamHasTheHandCalculatedGeometry) {
  const RoofSystem r = Default_Roof(ROOF_COLLAR);
  EXPECT_TRUE(Has_Collar_Beam(r));
  // Upper left segment: from (-2.0/tan 42.5°, 2.0) to the ridge.
  const double dx = 2.0 / std::tan(42.5 * kDeg);  // 2.1827
  const Segment& upper = r.members[0].segments[1];
  EXPECT_NEAR(upper.x1, -dx, 1e-6);
  EXPECT_NEAR(upper.z1, 2.0, 1e-9);
  EXPECT_NEAR(upper.x2, 0.0, 1e-12);
  EXPECT_NEAR(r.members[2].length, 2 * dx, 1e-6);
  EXPECT_NEAR(r.members[2].length, 4.365, 5e-4);
  // Lower left segment ends at the collar joint and starts above the eaves support.
  const Segment& lower = r.members[0].segments[0];
  EXPECT_NEAR(lower.dx, 4.9 - 0.65 - dx, 1e-9);
  EXPECT_NEAR(lower.x1, -(4.9 - 0.65), 1e-9);
  EXPECT_NEAR(lower.z1, (4.9 - 0.65) * std::tan(42.5 * kDeg), 1e-9);
  EXPECT_EQ(lower.fields[0].support_flags, 3);             // eaves type 2: both directions
  EXPECT_EQ(r.members[1].segments[0].fields[0].support_flags, 0);  // ridge joint 1: hinge only
  EXPECT_EQ(r.members[2].segments[0].fields[0].lining[1], 1);      // collar beam lining default
  Expect_Consistent(r);
}

// A coordinate at the ridge or the eaves is zero, not negative zero: the
// file writes a derived value as "%f", and "-0.000000" would differ from
// the "0.000000" of the same roof built another way. Each roof type with
// and without overhangs, every written coordinate of the system section.
TEST(RoofSystem, NoDerivedCoordinateIsANegativeZero) {
  const auto negative_zeros = [](const RoofSystem& r) {
    int n = 0;
    const auto count = [&n](std::initializer_list<double> values) {
      for (double v : values) n += v == 0 && std::signbit(v);
    };
    for (const Member& m : r.members) {
      count({m.x1, m.z1, m.x2, m.z2});
      for (const Segment& seg : m.segments) {
        count({seg.x1, seg.z1, seg.x2, seg.z2});
        for (const Field& f : seg.fields) count({f.x1, f.z1, f.x2, f.z2});
      }
    }
    return n;
  };
  for (RoofType type : {ROOF_MONO_PITCH, ROOF_GABLE, ROOF_COLLAR}) {
    for (double overhang : {0.0, 0.5}) {
      RoofSystem r;
      Set_System_Defaults(r);
      r.roof_type = type;
      r.overhang_left = r.overhang_right = overhang;
      Validate_System(r);
      EXPECT_EQ(negative_zeros(r), 0) << "roof type " << static_cast<int>(type) << ", overhang " << overhang;
    }
  }
}

TEST(RoofSystem, ValidationClampsPitchesSpansAndOverhangs) {
  RoofSystem mono = Default_Roof(ROOF_MONO_PITCH);
  mono.pitch_left = 0;
  Validate_System(mono);
  EXPECT_EQ(mono.pitch_left, 0);
  EXPECT_EQ(mono.pitch_right, 0);  // follows the one rafter
  EXPECT_FALSE(Has_Collar_Beam(mono));
  RoofSystem gable = Default_Roof(ROOF_GABLE);
  gable.pitch_left = 2;
  gable.pitch_right = 85;
  gable.span_left = 0.7;
  gable.span_right = 0.1;
  gable.rafter_spacing = 0.1;
  Validate_System(gable);
  EXPECT_EQ(gable.pitch_left, 3);
  EXPECT_EQ(gable.pitch_right, 80);
  EXPECT_NEAR(gable.overhang_left, 0.55, 1e-12);  // 0.7 - 0.15
  EXPECT_EQ(gable.span_right, 0.3);
  EXPECT_EQ(gable.rafter_spacing, 0.25);
  Expect_Consistent(gable);
}

// Clamps that the plain rules leave open: degenerate segments and notches.
TEST(RoofSystem, NoSegmentCollarDepthOrNotchDegenerates) {
  RoofSystem flat = Default_Roof(ROOF_COLLAR);
  flat.pitch_left = flat.pitch_right = 3;
  flat.span_left = flat.span_right = 0.8;
  flat.collar_depth = 2.0;
  std::vector<InputClamp> clamps;
  Validate_System(flat, clamps);
  // Rafters rising (0.8 - 0.65) m x tan 3° = 7.9 mm cannot hold a collar beam
  // 0.1 m below the ridge and 0.1 m above the eaves. The pitch stays as
  // typed; the collar beam is drawn at half the rise and the roof is not
  // calculated.
  const double rise = std::tan(3 * kDeg) * (0.8 - 0.65);
  EXPECT_EQ(flat.pitch_left, 3);
  EXPECT_EQ(flat.pitch_right, 3);
  EXPECT_NEAR(flat.collar_depth, rise / 2, 1e-12);
  for (int m = 0; m < 3; ++m)
    for (int s = 0; s < flat.members[m].segment_count; ++s)
      EXPECT_GT(flat.members[m].segments[s].length, 0) << m << "/" << s;
  EXPECT_NE(Collar_Beam_Problem(flat).find("0.01 m"), std::string::npos) << Collar_Beam_Problem(flat);
  ASSERT_NE(Find_Clamp(clamps, ClampedInput::CollarDepth), nullptr);
  EXPECT_EQ(Find_Clamp(clamps, ClampedInput::CollarDepth)->typed, 2.0);
  Expect_Consistent(flat);

  RoofSystem mono = Default_Roof(ROOF_MONO_PITCH);
  mono.span_left = 1.0;
  mono.overhang_left = 0.8;
  mono.overhang_right = 0.8;  // together longer than the rafter
  Validate_System(mono);
  EXPECT_GE(mono.members[0].segments[0].dx, 0.15 - 1e-12);
  Expect_Consistent(mono);

  RoofSystem notched = Default_Roof(ROOF_GABLE);
  notched.members[0].h = 10;
  notched.members[0].segments[0].fields[0].notch_depth = 12;
  notched.end_notch_depth = 50;
  Validate_System(notched);
  EXPECT_LT(notched.members[0].segments[0].fields[0].notch_depth, 10);
  EXPECT_LT(notched.end_notch_depth, notched.members[1].h);
}

// Regression: the ridge notch sits on the right rafter's first field but
// cuts the left rafter too wherever the rafters share the ridge node; it was
// clamped to the right rafter's height alone (left 10 cm, right 30 cm,
// notch 25 cm stayed 25 cm). Rafters without contact (ridge joint 0) meet
// at two nodes, and the notch cuts the right rafter only.
TEST(RoofSystem, RidgeNotchStaysShortOfBothRafters) {
  struct Case { RoofType roof_type; RidgeJoint ridge_joint; double expected; };
  for (const Case c : {Case{ROOF_GABLE, RIDGE_HINGED, 9.0}, Case{ROOF_COLLAR, RIDGE_HELD, 9.0},
                       Case{ROOF_GABLE, RIDGE_APART, 25.0}}) {
    RoofSystem r = Default_Roof(c.roof_type);
    r.ridge_joint = c.ridge_joint;
    r.members[0].h = 10;
    r.members[1].h = 30;
    r.members[1].segments[0].fields[0].notch_depth = 25;
    Validate_System(r);
    EXPECT_DOUBLE_EQ(r.members[1].segments[0].fields[0].notch_depth, c.expected)
        << Enum_Int(c.roof_type) << "/" << Enum_Int(c.ridge_joint);
  }
}

TEST(RoofSystem, ChangingTheCollarDepthKeepsTheFieldProportions) {
  RoofSystem r = Default_Roof(ROOF_COLLAR);
  Segment& lower = r.members[0].segments[0];
  ASSERT_EQ(Insert_Support(lower, 0, 1.0, 2.0), 1);
  ASSERT_EQ(Insert_Support(lower, 1, 1.0, 1.0), 2);
  const double l0 = lower.fields[0].length, l1 = lower.fields[1].length, l2 = lower.fields[2].length;
  EXPECT_NEAR(l0 / (l0 + l1 + l2), 1.0 / 3.0, 1e-9);
  r.collar_depth = 1.2;
  Validate_System(r);
  EXPECT_NEAR(lower.fields[0].length / lower.fields[1].length, l0 / l1, 1e-9);
  EXPECT_NEAR(lower.fields[1].length / lower.fields[2].length, l1 / l2, 1e-9);
  Expect_Consistent(r);
}

TEST(RoofSystem, IntermediateSupportsInsertMoveAndRemove) {
  RoofSystem r = Default_Roof(ROOF_GABLE);
  Segment& seg = r.members[1].segments[0];
  seg.fields[0].deflection_check = false;  // a setting of the left field
  for (int i = 0; i < 9; ++i) ASSERT_EQ(Insert_Support(seg, i, 1, 1), i + 1);
  EXPECT_EQ(seg.field_count, 10);
  EXPECT_EQ(Insert_Support(seg, 0, 1, 1), std::nullopt) << "an 11th field is refused";
  EXPECT_EQ(seg.field_count, 10);
  EXPECT_EQ(seg.fields[1].support_flags, SUPPORT_VERTICAL);
  Expect_Consistent(r);

  // The sheet passes lengths that add up to both fields' horizontal length.
  const double total = seg.fields[0].dx + seg.fields[1].dx;
  ASSERT_EQ(Move_Support(seg, 1, 0.25 * total, 0.75 * total), 1);
  EXPECT_NEAR(seg.fields[0].dx, 0.25 * total, 1e-12);
  EXPECT_NEAR(seg.fields[1].x1, seg.fields[0].x1 + 0.25 * total, 1e-9);

  const double merged = seg.fields[0].length + seg.fields[1].length;
  seg.fields[1].deflection_check = true;
  ASSERT_EQ(Remove_Support(seg, 1), 1);
  EXPECT_EQ(seg.field_count, 9);
  EXPECT_NEAR(seg.fields[0].length, merged, 1e-12);
  EXPECT_FALSE(seg.fields[0].deflection_check) << "the left field keeps its settings";
  EXPECT_EQ(Remove_Support(seg, 0), 0);
  Expect_Consistent(r);
}

TEST(RoofSystem, SupportsAreCollectedInLetterOrder) {
  RoofSystem r = Default_Roof(ROOF_COLLAR);
  r.collar_joint_left = COLLAR_JOINT_HELD_VERTICAL;
  Validate_System(r);
  ASSERT_TRUE(Insert_Support(r.members[1].segments[1], 0, 1, 1));
  const auto supports = Collect_Supports(r);
  // A: left eaves, B: left collar joint, C: intermediate support on the right
  // rafter, D: right eaves (end support).
  ASSERT_EQ(supports.size(), 4u);
  EXPECT_EQ(supports[0].flags, 3);
  EXPECT_NEAR(supports[0].x, -(4.9 - 0.65), 1e-9);
  EXPECT_EQ(supports[1].flags, 2);
  EXPECT_EQ(supports[2].flags, SUPPORT_VERTICAL);
  EXPECT_EQ(supports[3].flags, 3);
  EXPECT_NEAR(supports[3].x, 4.9 - 0.65, 1e-9);
}
