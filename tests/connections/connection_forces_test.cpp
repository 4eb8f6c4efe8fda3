// The connection force recorder: groups by load-duration class, extreme
// rows, governing triples and the removal of repeated triples.
#include <gtest/gtest.h>

#include "model/input_clamps.h"
#include "../checks/check_fixture.h"
#include "connections/connection_forces.h"
#include "checks/ultimate_limit_state.h"

using namespace kv;
using kv_test::CheckFixture;

TEST(ConnectionForces, RecordsExtremeRowsPerGroup) {
  ConnectionForces cf;
  const ForceMatrix A{{{5, 1, 1}, {2, 3, 1}, {1, 1, 4}}};
  const ForceMatrix B{{{-5, -1, -1}, {-2, -3, -1}, {-1, -1, -4}}};
  Record_Connection_Forces(cf, 0, 1, 0, 2, A, 4, B);
  const ConnectionGroup& g2 = cf.groups[0][1][0][2];
  const ConnectionGroup& g4 = cf.groups[0][1][0][4];
  EXPECT_EQ(g2.max_rows, A);
  EXPECT_EQ(g4.min_rows, B);
  EXPECT_EQ(g2.min_rows, ForceMatrix{});  // block B went to group 4 only
  const ForceMatrix smaller{{{4, 9, 9}, {9, 2, 9}, {9, 9, 3}}};
  Record_Connection_Forces(cf, 0, 1, 0, 2, smaller, -1, B);  // no larger diagonal: rows stay
  EXPECT_EQ(g2.max_rows, A);
  EXPECT_EQ(g2.last_A, smaller);
  Record_Connection_Maximum(cf, 0, 1, 0, 2, true, 1);
  EXPECT_EQ(g2.governing, (ForceTriple{9, 2, 9}));
  Record_Connection_Forces(cf, 2, 0, 0, 0, A, 0, B);  // no such side: ignored
  Clear_Connection_Forces(cf, 0);
  EXPECT_EQ(g2.max_rows, ForceMatrix{});
  EXPECT_EQ(g2.last_A, smaller);
}

// Triples repeated within 0.01 are zeroed after the first occurrence,
// except in group 5 (triples 35 to 41).
TEST(ConnectionForces, DuplicateRemovalKeepsTheFirstAndGroupFive) {
  ConnectionForces cf;
  const ForceMatrix A{{{5, 1, 1}, {2, 3, 1}, {1, 1, 4}}};
  const ForceMatrix A2{{{5.005, 1, 1}, {2, 3, 1}, {1, 1, 4}}};
  Record_Connection_Forces(cf, 1, 0, 1, 0, A, -1, A);
  Record_Connection_Forces(cf, 1, 0, 1, 3, A2, -1, A);
  Record_Connection_Forces(cf, 1, 0, 1, 5, A, -1, A);
  Remove_Duplicate_Connection_Forces(cf, 1);
  EXPECT_EQ(Connection_Triple(cf, 1, 0, 1, 1), (ForceTriple{5, 1, 1}));    // group 0, R+0
  EXPECT_EQ(Connection_Triple(cf, 1, 0, 1, 3 * 7 + 1), ForceTriple{});     // group 3, R+0
  EXPECT_EQ(Connection_Triple(cf, 1, 0, 1, 5 * 7 + 1), (ForceTriple{5, 1, 1}));
  EXPECT_EQ(Connection_Triple(cf, 1, 0, 1, 42), ForceTriple{});            // out of range
}

// A parameter set whose k_mod table differs from the built-in one still
// records: the group is the load-duration class of the action that set
// k_mod. G alone (class 0, k_mod 0.65) lands in group 0; G with snow (class
// 3, k_mod 0.95) in group 3. At the end of the left rafter's segment 0 with
// G M = 2 kNm the first combination (G alone) gives group 0 its governing
// row (0, 1.35 x 2, 0); the equal row R+1 is then removed as a repeat.
TEST(ConnectionForces, GroupFollowsTheLoadDurationClassWithAnyKmodTable) {
  CheckFixture f;
  f.roof.roof_type = ROOF_COLLAR;
  Validate_System(f.roof);
  const int e0 = f.Add_Element(0, 2);
  const int e1 = f.Add_Element(0, 2);
  f.Set_Permanent(e0, ACTION_G, 0, 2, 0);
  f.Set_Permanent(e1, ACTION_G, 0, 2, 0);
  f.Set_Variable(e0, ACTION_S, 1, 0);
  f.actions.action[ACTION_G].k_mod = 0.65;
  f.actions.action[ACTION_S].k_mod = 0.95;
  f.work.field_element[0][0][0] = 0;
  f.work.field_element[0][1][0] = 1;
  ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
  const ConnectionForces& cf = f.r.connection;
  EXPECT_EQ(cf.ends[0][0].element, e0);
  EXPECT_EQ(cf.ends[0][0].point, 1);
  EXPECT_EQ(cf.ends[0][1].element, e1);
  EXPECT_EQ(cf.ends[0][1].point, 0);
  EXPECT_EQ(cf.groups[0][0][0][0].governing, (ForceTriple{0, 2.7, 0}));
  EXPECT_EQ(cf.groups[0][0][0][0].max_rows[1], ForceTriple{});
  // G + S leading: 1.35 x 2 + 1.5 x 1 = 4.2 kNm in group 3.
  EXPECT_NEAR(cf.groups[0][0][0][3].governing[1], 4.2, 1e-12);
  EXPECT_EQ(cf.groups[0][1][0][3].governing, ForceTriple{});  // no snow on e1
  EXPECT_EQ(cf.groups[0][1][0][0].governing, (ForceTriple{0, 2.7, 0}));
}
