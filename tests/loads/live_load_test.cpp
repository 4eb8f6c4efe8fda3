// Man loads and collar-beam live loads: numbering, descriptions and
// positions of the man-load cases, the live-load cases of the collar beam,
// the input rules and the "#NUTZLASTEN" section.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "app/program_state.h"
#include "analysis/frame_model.h"
#include "analysis/load_cases.h"
#include "loads/live_load.h"
#include "model/live_load_file.h"

namespace {

using namespace kv;

// Builds a small roof, generates its man loads and collar-beam live loads, and lets the tests
// compare the load cases with values worked out by hand. The constructor sets the defaults and the
// roof type; a test then changes the input and calls Run, which builds the frame and places the
// loads on its elements. Input must be changed before Run, because the frame and the loads are
// derived from it there. Load_Of leads from a load case back to the element that carries it. The
// last tests need no roof and check the input rules and the file section.
struct Roof {
  ProgramState s;
  explicit Roof(RoofType roof_type) {
    Set_System_Defaults(s.roof);
    s.roof.roof_type = roof_type;
    Validate_System(s.roof);
  }
  // Splits field 0 of every rafter segment into two equal fields.
  void Two_Fields_Per_Segment() {
    // Members 0 and 1 are the left and the right rafter; the collar beam is member 2.
    for (int m = 0; m < 2; ++m)
      for (int sg = 0; sg < s.roof.members[m].segment_count; ++sg) {
        Segment& seg = s.roof.members[m].segments[sg];
        EXPECT_TRUE(Insert_Support(seg, 0, 0.5 * seg.fields[0].dx, 0.5 * seg.fields[0].dx));
      }
  }
  void Run() {
    // The loads are placed on elements, so the frame has to exist first. A failed ASSERT leaves
    // only Run, not the test that called it.
    ASSERT_EQ(Build_Frame(s.roof, 11e6, s.calc.work, s.log), 1);
    ASSERT_TRUE(Create_Live_Load_Pictures(s.roof, s.calc.work));
  }
  // Element index and position of the point load of load case lc.
  std::pair<int, const ElementLoad*> Load_Of(int lc) const {
    // Returns the first load found, which is enough for man loads, as each of their cases holds a
    // single point load. The pointer leads into the frame's own data and is good only until the
    // frame is built again.
    for (std::size_t i = 0; i < s.calc.work.elements.size(); ++i)
      for (const ElementLoad& l : s.calc.work.elements[i].loads)
        if (l.load_case == lc) return {static_cast<int>(i), &l};
    return {-1, nullptr};
  }
};

TEST(ManLoads, GableRoofNumbersOverhangsAndFieldsInOrder) {
  Roof r(ROOF_GABLE);
  r.Two_Fields_Per_Segment();
  r.Run();
  const WorkingData& w = r.s.calc.work;
  ASSERT_EQ(w.load_cases.size(), 6u);
  const char* descriptions[] = {"auf Dachüberstand (links)", "auf linkem Sparren Feld 1",
                                "auf linkem Sparren Feld 2", "auf rechtem Sparren Feld 1",
                                "auf rechtem Sparren Feld 2", "auf Dachüberstand (rechts)"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w.load_cases[i].name, "Mannlast(" + std::to_string(i + 1) + ")");
    EXPECT_EQ(w.load_cases[i].description, descriptions[i]);
    EXPECT_EQ(w.load_cases[i].action, ACTION_M);
    // Element order: left overhang, two left fields, two right fields, right overhang.
    const auto [el, load] = r.Load_Of(i);
    // This must be an ASSERT: without a load, Load_Of gives -1 and a null pointer, which the next
    // lines would follow.
    ASSERT_EQ(el, i);
    EXPECT_EQ(load->kind, LOAD_POINT);
    EXPECT_EQ(load->qa, 1.0);
    const double L = w.elements[el].length;
    // Elements run from left to right, so the free end is the start of the left overhang but the
    // end of the right one.
    const double expected = i == 0 ? 0.0 : i == 5 ? L : 0.5 * L;  // free end or mid-field
    EXPECT_NEAR(load->a, expected, 1e-9) << i;
  }
  EXPECT_EQ(w.load_case_count[ACTION_M], 6);
}

// Without the left overhang the elements are 0 and 1 on the left rafter, 2 and 3 on the right, and
// 4 for the right overhang. Element 2 is switched off, which leaves four cases. The third lies on
// element 3 and is described as Feld 1, so the field number in the text counts loaded fields, not
// the position on the rafter.
TEST(ManLoads, MissingOverhangAndSwitchedOffFieldCloseUpTheNumbers) {
  Roof r(ROOF_GABLE);
  r.s.roof.overhang_left = 0.0;
  r.Two_Fields_Per_Segment();
  r.s.roof.members[1].segments[0].fields[0].man_load = false;
  r.Run();
  const WorkingData& w = r.s.calc.work;
  ASSERT_EQ(w.load_cases.size(), 4u);
  EXPECT_EQ(w.load_cases[0].description, "auf linkem Sparren Feld 1");
  EXPECT_EQ(w.load_cases[2].description, "auf rechtem Sparren Feld 1");
  EXPECT_EQ(w.load_cases[2].name, "Mannlast(3)");
  EXPECT_EQ(r.Load_Of(2).first, 3);  // the second field of the right rafter
}

TEST(ManLoads, WithoutRidgeContactTheLoadsStandAtTheRidge) {
  Roof r(ROOF_GABLE);
  r.s.roof.ridge_joint = RIDGE_APART;
  r.Run();
  const WorkingData& w = r.s.calc.work;
  // Left overhang, left field, right field, right overhang.
  const FrameElement& left = w.elements[1];
  // The ridge is the end of the left element and the start of the right one. With ridge contact
  // both loads would stand at mid-field.
  EXPECT_NEAR(r.Load_Of(1).second->a, left.length, 1e-9);
  EXPECT_NEAR(r.Load_Of(2).second->a, 0.0, 1e-12);
  EXPECT_EQ(r.Load_Of(2).first, 2);
}

TEST(ManLoads, MonoPitchDescriptionsAndZeroLoad) {
  Roof r(ROOF_MONO_PITCH);
  r.Run();
  ASSERT_EQ(r.s.calc.work.load_cases.size(), 3u);
  EXPECT_EQ(r.s.calc.work.load_cases[1].description, "auf Sparren Feld 1");
  EXPECT_EQ(r.s.calc.work.load_cases[2].description, "auf Dachüberstand (rechts)");
  Roof none(ROOF_MONO_PITCH);
  // The man-load switch stays as it was; the zero load alone suppresses the cases, and Run still
  // expects the generator to report success.
  none.s.roof.live_loads.man_load = 0.0;
  none.Run();
  EXPECT_TRUE(none.s.calc.work.load_cases.empty());
}

TEST(CollarLiveLoad, OneFieldOneCaseOfTheFloorLoadTimesTheSpacing) {
  Roof r(ROOF_COLLAR);
  r.s.roof.switches[SW_MAN_LOAD] = 0;
  r.s.roof.live_loads.collar_category = COLLAR_LIVING;
  // Turns the category into its floor load, here 2.0 kN/m2, so the category has to be set before.
  // Times the spacing of 0.7 m this gives the line load checked below.
  Update_Live_Load_Input(r.s.roof.live_loads, r.s.roof.members[2].length);
  r.Run();
  const WorkingData& w = r.s.calc.work;
  ASSERT_EQ(w.load_cases.size(), 1u);
  EXPECT_EQ(w.load_cases[0].name, "Nutzlast");
  EXPECT_EQ(w.load_cases[0].description, "Nutzlast auf Kehlbalken");
  EXPECT_EQ(w.load_cases[0].action, ACTION_N);
  // The collar beam's element comes last. Both distances a and e are 0, so the load covers its
  // whole length.
  const ElementLoad& l = w.elements.back().loads.at(0);
  EXPECT_NEAR(l.qa, 2.0 * 0.7, 1e-12);  // 1.4 kN/m
  EXPECT_EQ(l.a, 0.0);
  EXPECT_EQ(l.e, 0.0);
}

TEST(CollarLiveLoad, SeveralFieldsGetOneCaseEachWhereTheStretchReaches) {
  Roof r(ROOF_COLLAR);
  r.s.roof.switches[SW_MAN_LOAD] = 0;
  Segment& seg = r.s.roof.members[2].segments[0];
  const double Lc = seg.dx;
  // The two lengths add up to the field being split: first Lc into 1/4 and 3/4, then the new field
  // 1 of 3/4 into 1/4 and 1/2.
  ASSERT_TRUE(Insert_Support(seg, 0, 0.25 * Lc, 0.75 * Lc));
  ASSERT_TRUE(Insert_Support(seg, 1, 0.25 * Lc, 0.5 * Lc));  // fields of Lc/4, Lc/4, Lc/2
  r.s.roof.live_loads.collar_free_start = 0.3 * Lc;  // the first field stays unloaded
  r.Run();
  const WorkingData& w = r.s.calc.work;
  ASSERT_EQ(w.load_cases.size(), 2u);
  // Unlike the man loads, these names keep the field's own number, so the unloaded first field
  // leaves a gap and the count starts at 2.
  EXPECT_EQ(w.load_cases[0].name, "Nutzlast (Feld 2)");
  EXPECT_EQ(w.load_cases[1].name, "Nutzlast (Feld 3)");
  EXPECT_EQ(w.load_cases[0].description, "");
  const FrameElement& second = w.elements[w.elements.size() - 2];
  ASSERT_EQ(second.loads.size(), 1u);
  // The second field runs from 0.25 Lc to 0.5 Lc and the load starts at 0.3 Lc, so 0.05 Lc of the
  // field stays free.
  EXPECT_NEAR(second.loads[0].a, 0.05 * Lc, 1e-9);
}

TEST(CollarLiveLoad, InputRulesScaleTheFreeLengths) {
  LiveLoadInput l;
  l.man_load_standard = 1;
  l.man_load = 2.5;
  l.collar_free_start = 3.0;
  l.collar_free_end = 3.0;
  l.collar_category = COLLAR_USER;
  l.collar_live_load = 3.5;
  Update_Live_Load_Input(l, 5.0);
  // The standard setting overrides the 2.5 entered above.
  EXPECT_EQ(l.man_load, 1.0);
  // Together 3.0 + 3.0 exceed the beam length of 5.0. Both are scaled by the same factor of 0.8 to
  // 2.4, which leaves 0.2 for the load.
  EXPECT_DOUBLE_EQ(l.collar_free_start, 2.4);
  EXPECT_DOUBLE_EQ(l.collar_free_end, 2.4);
  // With the user category the entered load is kept, not replaced by a table value.
  EXPECT_EQ(l.collar_live_load, 3.5);
}

TEST(CollarLiveLoad, SectionRoundTrip) {
  // The values follow the order of the members, which is also the order in the written line, so
  // reordering the struct would break this list.
  LiveLoadInput l{0, 2, 1.25, 0.5, 0.75, 3.5};
  std::string text;
  Write_Nutzlasten(text, l);
  EXPECT_EQ(text, "\n#NUTZLASTEN\n 0 2 1.250000 0.500000 0.750000 3.500000\n 0\n");
  SectionFile f{text};
  LiveLoadInput r;
  ASSERT_EQ(Read_Nutzlasten(f, r), 1);
  EXPECT_EQ(r.man_load_standard, 0);
  EXPECT_EQ(r.collar_category, 2);
  EXPECT_EQ(r.man_load, 1.25);
  EXPECT_EQ(r.collar_free_start, 0.5);
  EXPECT_EQ(r.collar_free_end, 0.75);
  EXPECT_EQ(r.collar_live_load, 3.5);
  // The section is there, so reading still returns 1; each bad value only leaves its own default
  // in place.
  SectionFile bad{"#NUTZLASTEN\n 1 7 x\n"};
  LiveLoadInput keep;
  ASSERT_EQ(Read_Nutzlasten(bad, keep), 1);
  EXPECT_EQ(keep.collar_category, 0);  // out of range: kept
  EXPECT_EQ(keep.man_load, 1.0);       // unreadable: kept
}

}  // namespace
