// The load generators stop when a load cannot be placed: a frame whose
// field has lost its element must fail the load step, never be solved with
// the load left out.
#include <gtest/gtest.h>

#include <functional>

#include "analysis/frame_model.h"
#include "analysis/load_cases.h"
#include "app/program_state.h"
#include "loads/dead_load.h"
#include "loads/live_load.h"
#include "loads/load_pictures.h"
#include "loads/snow_load_cases.h"

namespace {

using namespace kv;

// The default gable roof with the dead, man and snow loads switched on and
// the wind off (no coefficient tables needed). With `cut`, the first field
// of the left rafter has no element any more.
struct Frame {
  ProgramState s;
  explicit Frame(bool cut) {
    Set_System_Defaults(s.roof);
    s.roof.roof_type = ROOF_GABLE;
    Validate_System(s.roof);
    for (int sw : {SW_DEAD_WEIGHT, SW_MAN_LOAD, SW_SNOW_FULL}) s.roof.switches[sw] = 1;
    for (int sw : {SW_WIND_LEFT, SW_WIND_RIGHT, SW_WIND_GABLE}) s.roof.switches[sw] = 0;
    s.roof.members[0].segments[0].fields[0].man_load = true;
    EXPECT_EQ(Build_Frame(s.roof, 11e6, s.calc.work, s.log), 1);
    Update_Load_Inputs(s.roof);
    if (cut) s.calc.work.field_element[0][0][0] = -1;
  }
};

TEST(LoadPictures, AGeneratorThatCannotPlaceALoadFails) {
  struct Generator {
    const char* name;
    std::function<bool(Frame&)> run;
  };
  const Generator generators[] = {
      {"dead loads", [](Frame& f) { return Create_Dead_Load_Pictures(f.s.roof, f.s.calc.work); }},
      {"man loads", [](Frame& f) { return Create_Live_Load_Pictures(f.s.roof, f.s.calc.work); }},
      {"snow", [](Frame& f) { return Create_Snow_Load_Pictures(f.s.roof, f.s.calc.work); }},
      {"all", [](Frame& f) { return Create_Load_Pictures(f.s.roof, WindSnowBlock{}, f.s.log, f.s.calc.work); }},
  };
  for (const Generator& g : generators) {
    Frame intact(false);
    EXPECT_TRUE(g.run(intact)) << g.name;
    EXPECT_FALSE(intact.s.calc.work.load_cases.empty()) << g.name;
    Frame cut(true);
    EXPECT_FALSE(g.run(cut)) << g.name;
  }
}

// The adders tell a load that has no place (nothing of it on the element)
// from one they refuse (element or load case absent).
TEST(LoadPictures, AddersRefuseAMissingElementOrLoadCase) {
  Frame f(true);
  WorkingData& w = f.s.calc.work;
  const int lc = New_Load_Case(w, ACTION_G, "T", "").value();
  const LoadShape q{LOAD_DISTRIBUTED, DIRECTION_VERTICAL, 0.0, 1.0, 1.0, 1.0};
  EXPECT_EQ(Add_Field_Load(w, nullptr, 0.0, 1.0, q, lc, 0), LoadPlacement::Refused);
  EXPECT_EQ(Add_Field_Load(w, &w.elements[0], 0.0, 1.0, q, lc + 1, 0), LoadPlacement::Refused);
  EXPECT_EQ(Add_Field_Load(w, &w.elements[0], 2.0, 3.0, q, lc + 1, 0), LoadPlacement::Outside);
  EXPECT_FALSE(Add_Element_Load(w, nullptr, q, lc));
  EXPECT_FALSE(Add_Member_Load(f.s.roof, w, 0, q, lc)) << "field 0 of the left rafter has no element";
  EXPECT_TRUE(Add_Member_Load(f.s.roof, w, 1, q, lc)) << "the right rafter is intact";
  EXPECT_FALSE(Add_Member_Load(f.s.roof, w, 3, q, lc)) << "no member 3";
}

}  // namespace
