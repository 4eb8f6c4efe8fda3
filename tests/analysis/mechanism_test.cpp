// The mechanism of a frame without solution, on a gable frame of two
// one-field rafters (spans 5 m, pitch 30 deg): the kinematics of each case
// follow by hand from its supports and hinges.
#include <gtest/gtest.h>

#include "analysis/equation_system.h"
#include "analysis/frame_model.h"
#include "analysis/load_cases.h"
#include "analysis/mechanism.h"
#include "analysis_fixture.h"

namespace {

using namespace kv;

struct Gable {
  ProgramState s;
  WorkingData& w = s.calc.work;
  Gable(EavesType eaves_left, EavesType eaves_right, RidgeJoint ridge) {
    Set_System_Defaults(s.roof);
    RoofSystem& r = s.roof;
    r.roof_type = ROOF_GABLE;
    r.span_left = r.span_right = 5.0;
    r.pitch_left = r.pitch_right = 30.0;
    r.eaves_left = eaves_left;
    r.eaves_right = eaves_right;
    r.ridge_joint = ridge;
    Validate_System(r);
  }
  // The frame with its stiffness assembled; `edit` changes the frame first.
  void Assemble(void (*edit)(WorkingData&) = nullptr) {
    ASSERT_EQ(Build_Frame(s.roof, kv_test::kE, w, s.log), 1);
    if (edit) edit(w);
    ASSERT_TRUE(New_Load_Case(w, ACTION_G, "T", ""));
    ASSERT_EQ(Prepare_System_of_Equations(w), 1);
    ASSERT_EQ(Calc_StiffnessMatrix(s.roof, w), 1);
  }
  int Support(int number) const {
    for (std::size_t i = 0; i < w.nodes.size(); ++i)
      if (w.nodes[i].support_number == number) return static_cast<int>(i);
    return -1;
  }
};

// Pinned feet and a hinged ridge: the three-hinged frame is stable.
TEST(Mechanism, ARegularFrameHasNoneAndLeavesTheRecord) {
  Gable g(EAVES_HELD, EAVES_HELD, RIDGE_HINGED);
  g.Assemble();
  Mechanism m;
  m.kind = MECHANISM_PART;
  m.dof = 99;
  EXPECT_FALSE(Find_Mechanism(g.w, m));
  EXPECT_EQ(m.kind, MECHANISM_PART);
  EXPECT_EQ(m.dof, 99);
  g.w.K.upper.pop_back();  // not the assembled size
  EXPECT_FALSE(Find_Mechanism(g.w, m));
  EXPECT_EQ(m.dof, 99);
}

TEST(Mechanism, WholeFrameMotionsFollowFromTheSupports) {
  struct Case {
    const char* why;
    EavesType eaves_left, eaves_right;
    RidgeJoint ridge;
    int kind;
    int pivot_support;  // support number of the pivot; -1 none
  } cases[] = {
      {"both feet on rollers: nothing holds along x", EAVES_SLIDING, EAVES_SLIDING, RIDGE_HINGED,
       MECHANISM_SLIDES_HORIZONTALLY, -1},
      {"one pin only: the frame turns about it", EAVES_HELD, EAVES_FREE, RIDGE_HINGED, MECHANISM_ROTATES, 0},
      {"no support at all", EAVES_FREE, EAVES_FREE, RIDGE_HINGED, MECHANISM_UNSUPPORTED, -1},
  };
  for (const Case& c : cases) {
    Gable g(c.eaves_left, c.eaves_right, c.ridge);
    g.Assemble();
    Mechanism m;
    ASSERT_TRUE(Find_Mechanism(g.w, m)) << c.why;
    EXPECT_EQ(m.kind, c.kind) << c.why;
    EXPECT_EQ(m.node, c.pivot_support < 0 ? -1 : g.Support(c.pivot_support)) << c.why;
    EXPECT_EQ(m.dof, -1) << c.why;
  }
}

// Rafters apart at the ridge: each is a lever on its pinned foot, so each
// turns about its own support while the other stays; the solver fails and
// leaves the stiffness as assembled for the search.
TEST(Mechanism, SeparateLeversTurnAboutTheirOwnPins) {
  Gable g(EAVES_HELD, EAVES_HELD, RIDGE_APART);
  g.Assemble();
  const BandMatrix K = g.w.K;
  EXPECT_FALSE(Resolve_System_of_Equations(g.w));
  EXPECT_EQ(g.w.K.upper, K.upper);
  EXPECT_EQ(g.w.K.lower, K.lower);
  Mechanism m;
  ASSERT_TRUE(Find_Mechanism(g.w, m));
  EXPECT_EQ(m.kind, MECHANISM_PART);
  EXPECT_EQ(m.members[MEMBER_LEFT_RAFTER].kind, MEMBER_TURNS_ABOUT_NODE);
  EXPECT_EQ(m.members[MEMBER_LEFT_RAFTER].node, g.Support(0));
  EXPECT_EQ(m.members[MEMBER_RIGHT_RAFTER].kind, MEMBER_TURNS_ABOUT_NODE);
  EXPECT_EQ(m.members[MEMBER_RIGHT_RAFTER].node, g.Support(1));
  EXPECT_EQ(m.members[MEMBER_COLLAR_BEAM].kind, MEMBER_STAYS);
}

// Both rafters hinged at the ridge node: the three-hinged frame still holds
// the node in place, but nothing resists its rotation (dof 3 n + 1).
TEST(Mechanism, ANodeWithOnlyHingedElementsTurnsFreely) {
  Gable g(EAVES_HELD, EAVES_HELD, RIDGE_HINGED);
  g.Assemble([](WorkingData& w) { w.elements[0].hinge_end = 1; });
  const int ridge = g.w.elements[0].node_end;
  Mechanism m;
  ASSERT_TRUE(Find_Mechanism(g.w, m));
  EXPECT_EQ(m.kind, MECHANISM_NODE_ROTATES);
  EXPECT_EQ(m.node, ridge);
  EXPECT_EQ(m.dof, 3 * ridge + 1);
}

}  // namespace
