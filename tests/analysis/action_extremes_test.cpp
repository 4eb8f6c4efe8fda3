// Envelopes of the actions by their superposition modes, on one result point
// and one supported node with hand-set states.
#include <gtest/gtest.h>

#include "analysis/action_extremes.h"

namespace {

using namespace kv;

// One element with one result point and one node held both ways; load case
// k has the moment M[k] (N = 10 M, V = -M, w = M / 100) and reactions
// (M, -M).
WorkingData States(int action, const std::vector<double>& moments) {
  WorkingData w;
  FrameElement& el = w.elements.emplace_back();
  el.point_count = 1;
  FrameNode& n = w.nodes.emplace_back();
  n.fix_x = n.fix_z = 1;
  for (double M : moments) {
    w.load_cases.push_back({static_cast<int>(w.load_cases.size()) + 1, "T", "", action});
    ResultPoint rp;
    rp.N = 10 * M;
    rp.M = M;
    rp.V = -M;
    rp.w = M / 100;
    el.results.push_back(rp);
    n.reactions_x.push_back(M);
    n.reactions_z.push_back(-M);
  }
  w.load_case_count[static_cast<std::size_t>(action)] = static_cast<int>(moments.size());
  return w;
}

struct ModeCase {
  const char* what;
  int action;
  std::vector<double> moments;
  double max_M, min_M;        // diagonal of the moment rows
  double N_with_max_M;        // N of the state of the largest moment
  double w_max, w_min;
};

TEST(ActionExtremes, EachSuperpositionModeByHand) {
  const ModeCase cases[] = {
      // Permanent (-1): 3 + (-1) = 2 both ways.
      {"permanent", ACTION_G, {3, -1}, 2, 2, 20, 0.02, 0.02},
      // Independent (0): positive parts 3 + 2, negative -1.
      {"live", ACTION_N, {3, -1}, 3, -1, 30, 0.03, -0.01},
      {"live, third case", ACTION_N, {3, -1, 2}, 5, -1, 50, 0.05, -0.01},
      // Alternatives (1): the single extreme cases with their own N.
      {"wind", ACTION_W, {3, -1, 2}, 3, -1, 30, 0.03, -0.01},
      // Only positive moments: the minimum is the state without the action.
      {"man loads", ACTION_M, {1, 4}, 4, 0, 40, 0.04, 0.0},
  };
  ActionTable table;
  for (const ModeCase& c : cases) {
    WorkingData w = States(c.action, c.moments);
    ASSERT_EQ(Build_Extremes_of_Einwirk(table, w), 1);
    const ActionExtremes& x = w.elements[0].extremes[static_cast<std::size_t>(c.action)].at(0);
    EXPECT_DOUBLE_EQ(x.max[1][1], c.max_M) << c.what;
    EXPECT_DOUBLE_EQ(x.min[1][1], c.min_M) << c.what;
    EXPECT_DOUBLE_EQ(x.max[1][0], c.N_with_max_M) << c.what;
    EXPECT_DOUBLE_EQ(x.w_max, c.w_max) << c.what;
    EXPECT_DOUBLE_EQ(x.w_min, c.w_min) << c.what;
    // Reactions follow the same rule with Rx = M.
    const ReactionExtremes& r = w.nodes[0].reaction_extremes[static_cast<std::size_t>(c.action)];
    EXPECT_DOUBLE_EQ(r.max_x[0], c.max_M) << c.what;
    EXPECT_DOUBLE_EQ(r.min_x[0], c.min_M) << c.what;
    for (int a = 0; a < N_ACTIONS; ++a)
      if (a != c.action) {
        EXPECT_TRUE(w.elements[0].extremes[static_cast<std::size_t>(a)].empty());
      }
  }
}

TEST(ActionExtremes, AlternativesKeepTheCompanionForcesOfTheirOwnState) {
  WorkingData w = States(ACTION_S, {3, -1, 2});
  ActionTable table;
  ASSERT_EQ(Build_Extremes_of_Einwirk(table, w), 1);
  const ActionExtremes& x = w.elements[0].extremes[ACTION_S][0];
  // Largest N is 30 (M = 3); smallest V is -3 (the same state).
  EXPECT_DOUBLE_EQ(x.max[0][0], 30);
  EXPECT_DOUBLE_EQ(x.min[2][2], -3);
  EXPECT_DOUBLE_EQ(x.min[2][1], 3);
  // Largest V is 1, in the state with M = -1.
  EXPECT_DOUBLE_EQ(x.max[2][2], 1);
  EXPECT_DOUBLE_EQ(x.max[2][0], -10);
  const ReactionExtremes& r = w.nodes[0].reaction_extremes[ACTION_S];
  EXPECT_DOUBLE_EQ(r.max_z[1], 1);
  EXPECT_DOUBLE_EQ(r.max_z[0], -1);
}

}  // namespace
