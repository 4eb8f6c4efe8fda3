// Load cases and the adders that place loads on elements.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "analysis/frame_model.h"
#include "analysis/load_cases.h"

namespace {

using namespace kv;

// A horizontal element of 2 m between member positions x0 = 2 and x1 = 4.
struct OneElement {
  WorkingData w;
  // Points into w.elements, so it stays valid only while that vector is not resized; a copied
  // OneElement would still point at the original's element.
  FrameElement* el = nullptr;
  int lc = 0;
  OneElement() {
    w.elements.resize(1);
    el = &w.elements[0];
    // With dx equal to length the slope factor length / dx is 1, so member distances carry over to
    // the element unchanged.
    el->length = el->dx = 2.0;
    lc = New_Load_Case(w, ACTION_G, "T", "").value();
  }
};

TEST(LoadCases, DistributedLoadIsClippedToTheElementWithInterpolatedIntensities) {
  OneElement o;
  // 1.0 .. 3.0 rising 1 -> 3 on the element 2.0 .. 4.0: 2 -> 3 over its first half.
  ASSERT_EQ(Add_Field_Load(o.w, o.el, 2.0, 4.0, {LOAD_DISTRIBUTED, 0, 1.0, 3.0, 1.0, 3.0}, o.lc, 0),
            LoadPlacement::Placed);
  // The intensity rises by 1 per metre from 1.0 at position 1.0, which gives 2.0 at the element
  // start. The load stops at 3.0, so e, measured back from the element end, is 4.0 - 3.0 = 1.0.
  const ElementLoad& l = o.el->loads.at(0);
  EXPECT_DOUBLE_EQ(l.qa, 2.0);
  EXPECT_DOUBLE_EQ(l.qe, 3.0);
  EXPECT_DOUBLE_EQ(l.a, 0.0);
  EXPECT_DOUBLE_EQ(l.e, 1.0);
  // Loads beside the element or of no length attach nothing.
  EXPECT_EQ(Add_Field_Load(o.w, o.el, 2.0, 4.0, {LOAD_DISTRIBUTED, 0, 0.0, 2.0, 1, 1}, o.lc, 0), LoadPlacement::Outside);
  // This load only touches the element end at 4.0; an overlap of zero length counts as outside,
  // unlike a point load at the same position.
  EXPECT_EQ(Add_Field_Load(o.w, o.el, 2.0, 4.0, {LOAD_DISTRIBUTED, 0, 4.0, 5.0, 1, 1}, o.lc, 0), LoadPlacement::Outside);
  EXPECT_EQ(o.el->loads.size(), 1u);
}

TEST(LoadCases, PointLoadOnTheSharedEndIsAcceptedByBothNeighbours) {
  OneElement o;
  const LoadShape p{LOAD_POINT, 0, 4.0, 0, 1.5, 1.5};
  EXPECT_EQ(Add_Field_Load(o.w, o.el, 2.0, 4.0, p, o.lc, 0), LoadPlacement::Placed);
  // The same element stands in for the right neighbour, now spanning 4.0 to 6.0.
  EXPECT_EQ(Add_Field_Load(o.w, o.el, 4.0, 6.0, p, o.lc, 1), LoadPlacement::Placed);
  EXPECT_EQ(Add_Field_Load(o.w, o.el, 2.0, 3.9, p, o.lc, 0), LoadPlacement::Outside);
  // A point load's e is the element length minus a.
  EXPECT_DOUBLE_EQ(o.el->loads[0].a, 2.0);
  EXPECT_DOUBLE_EQ(o.el->loads[0].e, 0.0);
}

TEST(LoadCases, HorizontalDistancesBecomeDistancesAlongTheElement) {
  OneElement o;
  o.el->dx = 1.6;  // slope: length / dx = 1.25
  ASSERT_EQ(Add_Element_Load(o.w, o.el, {LOAD_POINT, 0, 0.8, 0.0, 2.0, 2.0}, o.lc), 1);
  EXPECT_DOUBLE_EQ(o.el->loads[0].a, 1.0);
  EXPECT_EQ(Add_Element_Load(o.w, nullptr, {}, o.lc), 0);
  // Only load case 0 exists, so index 7 is refused, just as the null element is.
  EXPECT_EQ(Add_Element_Load(o.w, o.el, {}, 7), 0);
}

TEST(LoadCases, NamesAreCutAndCountsFollowTheActions) {
  WorkingData w;
  const std::string forty(40, 'x');
  const std::string seventy(70, 'y');
  // The return value is the zero-based index of the new case, whereas its number field counts from
  // 1.
  EXPECT_EQ(New_Load_Case(w, ACTION_W, forty, seventy), 0);
  EXPECT_EQ(New_Load_Case(w, ACTION_W, "Wind von rechts (4)", ""), 1);
  EXPECT_EQ(New_Load_Case(w, 5, "x", ""), std::nullopt);
  EXPECT_EQ(w.load_cases.size(), 2u) << "a refused action creates nothing";
  EXPECT_EQ(w.load_cases[0].name, std::string(32, 'x'));
  EXPECT_EQ(w.load_cases[0].description, std::string(65, 'y'));
  EXPECT_EQ(w.load_cases[1].number, 2);
  EXPECT_EQ(w.load_case_count[ACTION_W], 2);
  EXPECT_EQ(w.load_case_count[ACTION_G], 0);
}

TEST(LoadCases, MemberLoadsNeedAMemberAndANonZeroLoad) {
  RoofSystem r;
  Set_System_Defaults(r);
  r.roof_type = ROOF_MONO_PITCH;
  // Derives the segments from the inputs; Build_Frame refuses a roof without them.
  Validate_System(r);
  WorkingData w;
  Logger log;
  ASSERT_EQ(Build_Frame(r, 11e6, w, log), 1);
  const int lc = New_Load_Case(w, ACTION_G, "T", "").value();
  // True means no error, not that a load was placed; false is kept for a load kind this adder does
  // not take.
  EXPECT_TRUE(Add_Member_Load(r, w, 0, {LOAD_DISTRIBUTED, 0, 0, 0, 0.0, 0.0}, lc)) << "nothing to place";
  EXPECT_TRUE(Add_Member_Load(r, w, 1, {LOAD_DISTRIBUTED, 0, 0, 0, 1.0, 1.0}, lc)) << "no such rafter";
  EXPECT_FALSE(Add_Member_Load(r, w, 0, {LOAD_POINT, 0, 1.0, 0, 1.0, 1.0}, lc)) << "no member load";
  for (const FrameElement& el : w.elements) EXPECT_TRUE(el.loads.empty());
  // A whole-member load reaches both overhangs and the field.
  ASSERT_TRUE(Add_Member_Load(r, w, 0, {LOAD_DISTRIBUTED, 0, 0, 0, 1.0, 1.0}, lc));
  for (const FrameElement& el : w.elements) {
    // Exactly one load per element also shows that the three earlier calls left nothing behind.
    // The positions passed are both 0, yet the load spans each element from end to end.
    ASSERT_EQ(el.loads.size(), 1u);
    EXPECT_NEAR(el.loads[0].a, 0.0, 1e-12);
    EXPECT_NEAR(el.loads[0].e, 0.0, 1e-12);
  }
}

}  // namespace
