// The purlin's load cases from rafter reactions: wind zones along the
// purlin, and the envelopes of additive and alternative actions.
#include <gtest/gtest.h>

#include "purlins/purlin_analysis.h"
#include "purlins/purlin_loads.h"

namespace kv {
namespace {

TEST(PurlinLoads, EavesWindCombinesEdgeAndMiddleZones) {
  // Building length 12 m, height 10 m: e = min(12, 20) = 12, e/4 = 3; a
  // purlin of 3 x 4 m gets [0, 3] edge, [3, 9] middle, [9, 12] edge.
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.switches.fill(0);
  roof.switches[SW_WIND_LEFT] = 1;
  roof.wind.length = 12;
  roof.wind.h = 10;
  roof.rafter_spacing = 0.8;
  WorkingData work;
  work.load_cases = {{1, "Eigengewicht", "", ACTION_G}, {2, "Wind von links (1)", "", ACTION_W},
                     {3, "Wind von links (5)", "", ACTION_W}};
  FrameNode node;
  node.reactions_z = {-2.0, 0.4, 0.8};  // support force on the rafter, +z downward
  node.reactions_x = {0.0, -0.2, 0.1};
  Purlin p;
  PurlinResult r;
  Build_Purlin_Points(roof, p, r);
  Build_Purlin_Load_Cases(roof, p, work, node, r);
  ASSERT_EQ(r.load_cases.size(), 2u);
  const PurlinLoadCase& w = r.load_cases[1];
  EXPECT_EQ(w.name, "Wind von links (1)");
  ASSERT_EQ(w.zone_count, 3);
  EXPECT_DOUBLE_EQ(w.x1, 3.0);
  EXPECT_DOUBLE_EQ(w.x2, 9.0);
  EXPECT_DOUBLE_EQ(w.v_loads[0], -0.8 / 0.8);  // edge case, reversed, per metre
  EXPECT_DOUBLE_EQ(w.v_loads[1], -0.4 / 0.8);  // middle case
  EXPECT_DOUBLE_EQ(w.v_loads[2], -0.8 / 0.8);
  EXPECT_DOUBLE_EQ(w.h_loads[1], 0.2 / 0.8);
  // Dead load: 2 kN per rafter pressing down, 0.8 m apart, plus own weight.
  EXPECT_DOUBLE_EQ(r.load_cases[0].v_loads[0], 2.0 / 0.8 + 0.2 * 0.3 * 5.0);
  // Points: span ends and the zone ends 3 and 9; supports at 0, 4, 8, 12.
  std::vector<double> xs;
  int supports = 0;
  for (const PurlinPoint& pt : r.points) {
    xs.push_back(pt.x);
    supports += pt.support;
  }
  EXPECT_EQ(xs, (std::vector<double>{0, 3, 4, 8, 9, 12}));
  EXPECT_EQ(supports, 4);
}

TEST(PurlinLoads, ManLoadsOnCantileverAndSpanMidpoints) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  roof.switches.fill(0);
  roof.switches[SW_MAN_LOAD] = 1;
  Purlin p;
  p.left_end = PURLIN_END_CANTILEVER;
  p.field_count_index = 1;
  p.span_lengths[0] = 1.5;
  p.span_lengths[1] = 5.0;
  PurlinResult r;
  Build_Purlin_Points(roof, p, r);
  EXPECT_EQ(r.points.front().support, 0);  // the cantilever end is free
  WorkingData work;
  FrameNode node;
  Build_Purlin_Load_Cases(roof, p, work, node, r);
  ASSERT_EQ(r.load_cases.size(), 3u);
  EXPECT_EQ(r.load_cases[1].zone_count, 0);
  EXPECT_DOUBLE_EQ(r.load_cases[1].x1, 0.0);  // at the cantilever tip
  EXPECT_DOUBLE_EQ(r.load_cases[2].x1, 1.5 + 2.5);
}

TEST(PurlinExtremes, LiveLoadsAddAndOtherActionsAlternate) {
  // At one sample: live cases +2 and -1 give max 2, min -1; +2 and +3 give
  // max 5, min 0. Snow cases +2 and +3 (alternative) give max 3, min 0.
  struct Case { int action; double a, b, lo, hi; } cases[] = {
      {ACTION_N, 2, -1, -1, 2}, {ACTION_N, 2, 3, 0, 5}, {ACTION_S, 2, 3, 0, 3}, {ACTION_M, -2, 1, -2, 1}};
  for (const Case& c : cases) {
    PurlinResult r;
    r.direction_mask = 2;
    r.samples = {1.0};
    for (double v : {c.a, c.b}) {
      PurlinLoadCase lc;
      lc.action_kind = c.action;
      lc.dir[PURLIN_DIR_V].M = {v};
      lc.dir[PURLIN_DIR_V].V = {v};
      lc.dir[PURLIN_DIR_V].w = {v};
      lc.dir[PURLIN_DIR_V].relevant = 1;
      r.load_cases.push_back(lc);
    }
    r.cases_per_action[static_cast<std::size_t>(c.action)] = 2;
    Build_Purlin_Extremes(r);
    ASSERT_EQ(r.extremes.size(), 1u);
    const PurlinEnvelope& e = r.extremes[0].dir[PURLIN_DIR_V];
    EXPECT_DOUBLE_EQ(e.M_min[0], c.lo) << c.action;
    EXPECT_DOUBLE_EQ(e.M_max[0], c.hi) << c.action;
  }
}

TEST(PurlinExtremes, WindCaseFarBelowTheEnvelopeIsNotRelevant) {
  PurlinResult r;
  r.direction_mask = 2;
  r.samples = {0.0, 1.0};
  const double values[2][2] = {{10, 8}, {0.5, 0.9}};  // the second never reaches 10 % of 10
  for (const auto& v : values) {
    PurlinLoadCase lc;
    lc.action_kind = ACTION_W;
    auto& d = lc.dir[PURLIN_DIR_V];
    d.M = d.V = d.w = {v[0], v[1]};
    d.relevant = 1;
    r.load_cases.push_back(lc);
  }
  r.cases_per_action[ACTION_W] = 2;
  Build_Purlin_Extremes(r);
  EXPECT_TRUE(r.load_cases[0].dir[PURLIN_DIR_V].relevant);
  EXPECT_FALSE(r.load_cases[1].dir[PURLIN_DIR_V].relevant);
}

}  // namespace
}  // namespace kv
