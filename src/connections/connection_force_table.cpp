// Collar-beam connection forces (see connection_force_table.h).
#include "connections/connection_force_table.h"

#include <cmath>

#include "connections/combination_rules.h"

namespace kv {
namespace {

// Turns the characteristic envelopes at both ends of the collar beam into design pairs of N and V,
// sorted by load-duration class. For each end Calc_KB_Anschluss gathers eight numbers per action;
// Combine_Connection_Forces then runs through leading actions and subsets, sums each quantity with
// Combine and lets Keep hold the extreme of its class. Duplicates are cleared last, because Keep
// needs the full entries to compare against.
constexpr double kSame = 0.01;  // [kN]

// One quantity of a combination: value, companion and the largest KLED of
// the actions that added to it (-1: none added).
struct Combined {
  double value = 0, companion = 0;
  int kled = -1;
};

// Combines quantity `entry` (value at entry, companion at entry + 1) for
// one combination; a maximum when `maximum`.
Combined Combine(const ActionTable& actions, const std::array<ActionQuantities, N_ACTIONS>& q,
                 const std::array<int, N_ACTIONS>& present, const std::array<int, N_ACTIONS>& in,
                 int leading, int situation, int entry, bool maximum) {
  Combined c;
  for (int a = 0; a < N_ACTIONS; ++a) {
    const std::size_t ai = static_cast<std::size_t>(a);
    if (!present[ai] || !in[ai]) continue;
    const Action& act = actions.action[ai];
    const SituationFactors f = Situation_Factors(act, situation);
    const double v = q[ai][static_cast<std::size_t>(entry)];
    // The sign of the action's own value picks the partial factor; a value of exactly 0 counts as
    // favourable. For a maximum with gamma_sup 1.35 and gamma_inf 0, v = 2 adds 2.7, while v = -1
    // adds nothing.
    const bool unfavourable = maximum ? v > 0 : v < 0;
    const double factor = (unfavourable ? f.gamma_sup : f.gamma_inf) *
                          (a == leading ? f.psi_dom : f.psi_sub);
    // An action with factor 0 must be left out entirely, or it would still raise the load-duration
    // class of a combination it adds nothing to.
    if (!(factor > 0)) continue;
    c.value += factor * v;
    // The companion takes the factor chosen for the value, whatever its own sign, so that both
    // stay forces of one load state.
    c.companion += factor * q[ai][static_cast<std::size_t>(entry + 1)];
    if (act.kled > c.kled) c.kled = act.kled;
  }
  return c;
}

// Entries start at 0 and the comparison is strict, so a maximum is stored only when positive and a
// minimum only when negative. On a tie the earlier combination stays.
void Keep(ConnectionGroupForces& g, int entry, const Combined& c, bool maximum) {
  const std::size_t e = static_cast<std::size_t>(entry);
  if (maximum ? c.value > g[e] : c.value < g[e]) {
    g[e] = c.value;
    g[e + 1] = c.companion;
  }
}

// The (N, V) pair of an entry: N quantities carry V as companion, V
// quantities carry N.
std::array<double, 2> Pair_Of(const ConnectionGroupForces& g, int entry) {
  const std::size_t e = static_cast<std::size_t>(entry);
  if (entry == CF_MAX_N || entry == CF_MIN_N) return {g[e], g[e + 1]};
  return {g[e + 1], g[e]};
}

// The first entry of a pair is cleared and the second kept, so max N survives any match. With max
// N = 12 (V 3) and max V = 3 (N 12) both read as (12, 3), and the max V slots become 0.
void Remove_Duplicates(ConnectionGroupForces& g) {
  static constexpr int kPairs[6][2] = {{CF_MIN_N, CF_MAX_N}, {CF_MAX_V, CF_MAX_N},
                                       {CF_MIN_V, CF_MAX_N}, {CF_MAX_V, CF_MIN_N},
                                       {CF_MIN_V, CF_MIN_N}, {CF_MIN_V, CF_MAX_V}};
  for (const auto& p : kPairs) {
    const auto a = Pair_Of(g, p[0]);
    const auto b = Pair_Of(g, p[1]);
    if (std::fabs(a[0] - b[0]) < kSame && std::fabs(a[1] - b[1]) < kSame) {
      g[static_cast<std::size_t>(p[0])] = 0;
      g[static_cast<std::size_t>(p[0] + 1)] = 0;
    }
  }
}

// Relies on the stored element order: the first match is the left end, the last match the right
// end. The pointer leads into work.elements and is null without a collar element.
const FrameElement* Collar_Element(const WorkingData& work, bool last) {
  const FrameElement* found = nullptr;
  for (const FrameElement& el : work.elements) {
    if (el.member_type != 2) continue;
    if (!found || last) found = &el;
    if (!last) break;
  }
  return found;
}

}  // namespace

bool Collar_End_Quantities(const WorkingData& work, int end, int action, ActionQuantities& out) {
  if (action < 0 || action >= N_ACTIONS) return false;
  const FrameElement* el = Collar_Element(work, end == 1);
  if (!el) return false;
  const auto& ext = el->extremes[static_cast<std::size_t>(action)];
  if (ext.empty()) return false;
  const ActionExtremes& x = end == 1 ? ext.back() : ext.front();
  // Row 0 holds the extremes of N and row 2 those of V; value and companion come from the same
  // row. On the failing returns above, `out` is left as it was.
  out = {x.max[0][0], x.max[0][2], x.min[0][0], x.min[0][2],
         x.max[2][2], x.max[2][0], x.min[2][2], x.min[2][0]};
  return true;
}

void Combine_Connection_Forces(const ActionTable& actions,
                               const std::array<ActionQuantities, N_ACTIONS>& q,
                               const std::array<int, N_ACTIONS>& present, bool accidental,
                               std::array<std::array<ConnectionGroupForces, N_KLED>, 2>& out) {
  out = {};
  static constexpr int kEntries[4] = {CF_MAX_N, CF_MIN_N, CF_MAX_V, CF_MIN_V};
  for (int situation = 0; situation < (accidental ? 2 : 1); ++situation)
    for (int leading = 1; leading <= 4; ++leading)
      for (int subset = 0; subset < 16; ++subset) {
        // Different subsets can give the same members: 9 (M and S) becomes 8 (S alone). Such
        // repeats cost time but change nothing, since Keep wants a strict improvement.
        const auto in = Combination_Members(subset, situation);
        for (int entry : kEntries) {
          const bool maximum = entry == CF_MAX_N || entry == CF_MAX_V;
          const Combined c = Combine(actions, q, present, in, leading, situation, entry, maximum);
          // Class -1 means that no action contributed; it must not reach the index below.
          if (c.kled < 0 || c.kled >= N_KLED) continue;
          Keep(out[static_cast<std::size_t>(situation)][static_cast<std::size_t>(c.kled)], entry,
               c, maximum);
        }
      }
  for (auto& situation : out)
    for (auto& group : situation) Remove_Duplicates(group);
}

void Calc_KB_Anschluss(const RoofSystem& roof, const ActionTable& actions,
                       const CheckSettings& checks, const WorkingData& work,
                       ConnectionForceTable& table) {
  table = {};
  if (!Has_Collar_Beam(roof)) return;
  for (int end = 0; end < 2; ++end) {
    std::array<ActionQuantities, N_ACTIONS> q{};
    std::array<int, N_ACTIONS> present{};
    for (int a = 0; a < N_ACTIONS; ++a) {
      const std::size_t ai = static_cast<std::size_t>(a);
      // The load-case test comes first, so an action without load cases never has its envelope
      // read and keeps zeros in q.
      present[ai] = actions.action[ai].load_case_count > 0 &&
                    Collar_End_Quantities(work, end, a, q[ai]);
    }
    Combine_Connection_Forces(actions, q, present, checks.special_check != 0,
                              table[static_cast<std::size_t>(end)]);
  }
}

}  // namespace kv
