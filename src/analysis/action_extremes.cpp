// Extremes of actions (see action_extremes.h).
#include "analysis/action_extremes.h"

#include <algorithm>

namespace kv {
namespace {

// One state (N, M, V, w) of a load case at a result point.
void Add_State(ActionExtremes& x, const std::array<double, 3>& v, double w, int mode) {
  // With a negative mode the cases act together, so they are summed regardless of sign and the
  // minimum equals the maximum.
  if (mode < 0) {
    for (auto& row : x.max)
      for (int c = 0; c < 3; ++c) row[c] += v[c];
    x.min = x.max;
    x.w_max += w;
    x.w_min = x.w_max;
    return;
  }
  // Row k belongs to the extreme of component k (0 N, 1 M, 2 V) and carries the other two values
  // acting at the same time. In mode 0, starting from zero, the cases (-5, 2, 1) and (3, -4, 2)
  // give max[0] = (3, -4, 2), min[0] = (-5, 2, 1) and max[2] = (-2, -2, 3).
  for (int k = 0; k < 3; ++k) {
    if (mode == 0) {
      if (v[k] > 0)
        for (int c = 0; c < 3; ++c) x.max[k][c] += v[c];
      if (v[k] < 0)
        for (int c = 0; c < 3; ++c) x.min[k][c] += v[c];
      continue;
    }
    // In a positive mode the cases exclude each other: the whole triple is replaced, never mixed
    // from two cases.
    if (v[k] > x.max[k][k]) x.max[k] = v;
    if (v[k] < x.min[k][k]) x.min[k] = v;
  }
  if (mode == 0) {
    if (w > 0) x.w_max += w;
    if (w < 0) x.w_min += w;
  } else {
    x.w_max = std::max(x.w_max, w);
    x.w_min = std::min(x.w_min, w);
  }
}

void Element_Extremes(FrameElement& el, const WorkingData& work, int action, int mode) {
  const std::size_t points = static_cast<std::size_t>(el.point_count);
  std::vector<ActionExtremes>& ext = el.extremes[static_cast<std::size_t>(action)];
  ext.assign(points, ActionExtremes{});
  for (std::size_t lc = 0; lc < work.load_cases.size(); ++lc) {
    if (work.load_cases[lc].action != action) continue;
    for (std::size_t s = 0; s < points; ++s) {
      // Results are stored case after case over all load cases, not just those of this action:
      // with 3 points, case 2 and point 1 are at index 7.
      const ResultPoint& rp = el.results[lc * points + s];
      Add_State(ext[s], {rp.N, rp.M, rp.V}, rp.w, mode);
    }
  }
}

// Updates one pair (Rx, Rz) of the extremes whose deciding component is c
// (0 Rx, 1 Rz).
void Add_Reaction(ReactionExtremes& x, double rx, double rz, int mode) {
  const std::array<double, 2> r = {rx, rz};
  if (mode < 0) {
    for (int c = 0; c < 2; ++c) {
      x.max_x[c] += r[c];
      x.max_z[c] += r[c];
    }
    x.min_x = x.max_x;
    x.min_z = x.max_z;
    return;
  }
  if (mode == 0) {
    for (int c = 0; c < 2; ++c) {
      if (rx > 0) x.max_x[c] += r[c];
      if (rx < 0) x.min_x[c] += r[c];
      if (rz > 0) x.max_z[c] += r[c];
      if (rz < 0) x.min_z[c] += r[c];
    }
    return;
  }
  // The deciding component is index 0 in the x pairs and index 1 in the z pairs; the other entry
  // is the simultaneous reaction.
  if (rx > x.max_x[0]) x.max_x = r;
  if (rx < x.min_x[0]) x.min_x = r;
  if (rz > x.max_z[1]) x.max_z = r;
  if (rz < x.min_z[1]) x.min_z = r;
}

void Node_Extremes(FrameNode& node, const WorkingData& work, int action, int mode) {
  ReactionExtremes& x = node.reaction_extremes[static_cast<std::size_t>(action)];
  x = ReactionExtremes{};
  for (std::size_t lc = 0; lc < work.load_cases.size(); ++lc) {
    if (work.load_cases[lc].action != action) continue;
    // A free direction, or a case without a stored reaction, counts as 0.
    const double rx = node.fix_x && lc < node.reactions_x.size() ? node.reactions_x[lc] : 0.0;
    const double rz = node.fix_z && lc < node.reactions_z.size() ? node.reactions_z[lc] : 0.0;
    Add_Reaction(x, rx, rz, mode);
  }
}

}  // namespace

bool Build_Extremes_of_Einwirk(const ActionTable& actions, WorkingData& work) {
  for (int a = 0; a < N_ACTIONS; ++a) {
    const int mode = actions.action[static_cast<std::size_t>(a)].superposition;
    const bool has_cases = work.load_case_count[static_cast<std::size_t>(a)] > 0;
    for (FrameElement& el : work.elements) {
      // Without load cases the list is emptied, which also drops results of an earlier run, so it
      // must be checked before indexing by point.
      if (has_cases) Element_Extremes(el, work, a, mode);
      else el.extremes[static_cast<std::size_t>(a)].clear();
    }
  }
  for (FrameNode& node : work.nodes) {
    if (!node.fix_x && !node.fix_z) continue;
    for (int a = 0; a < N_ACTIONS; ++a)
      Node_Extremes(node, work, a, actions.action[static_cast<std::size_t>(a)].superposition);
  }
  return true;
}

}  // namespace kv
