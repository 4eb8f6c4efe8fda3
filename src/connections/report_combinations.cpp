// Connection forces of the report (see report_combinations.h).
#include "connections/report_combinations.h"

#include <cmath>
#include <vector>

#include "connections/combination_rules.h"
#include "host/angles.h"

namespace kv {
namespace {

// The order fixes the index of each result, because Report_Combinations writes the k-th entry here
// into out[k]. Each entry is the position of a value, and its companion sits one position further
// on.
constexpr std::array<int, 4> kEntries = {CF_MAX_N, CF_MIN_N, CF_MAX_V, CF_MIN_V};

// The actions of one combination with the combination coefficient each
// takes (0 for an action that is not in it).
struct Combination {
  // Starts at 0 for every action, so whatever Enumerate does not fill in is skipped by Evaluate.
  std::array<double, N_ACTIONS> psi{};
};

// One quantity of one combination; k_mod 0 when no action added. The
// characteristic pair sums the unfactored extremes of the actions that
// added to the design value, so it belongs to the same combination.
struct Candidate {
  double value = 0, companion = 0, k_mod = 0;
  double characteristic = 0, characteristic_companion = 0;
};

Candidate Evaluate(const ActionTable& actions, const std::array<ActionQuantities, N_ACTIONS>& q,
                   const std::array<int, N_ACTIONS>& present, const Combination& c, int situation,
                   int entry, bool maximum) {
  Candidate out;
  for (std::size_t a = 0; a < N_ACTIONS; ++a) {
    if (!present[a] || !(c.psi[a] > 0)) continue;
    const Action& act = actions.action[a];
    const SituationFactors f = Situation_Factors(act, situation);
    const double v = q[a][static_cast<std::size_t>(entry)];
    const bool unfavourable = maximum ? v > 0 : v < 0;
    const double factor = (unfavourable ? f.gamma_sup : f.gamma_inf) * c.psi[a];
    if (!(factor > 0)) continue;
    const double companion = q[a][static_cast<std::size_t>(entry + 1)];
    out.value += factor * v;
    out.companion += factor * companion;
    out.characteristic += v;
    out.characteristic_companion += companion;
    if (act.k_mod > out.k_mod) out.k_mod = act.k_mod;
  }
  return out;
}

// The combinations in enumeration order; the first one (M leading, no
// variable action) is the starting point of the search.
std::vector<Combination> Enumerate(const ActionTable& actions, const std::array<int, N_ACTIONS>& present,
                                   int situation, int rule) {
  // The simplified rule is confined to the persistent situation; the accidental one is enumerated
  // in full even under rule 2.
  const bool simplified = rule == 2 && situation == SITUATION_PERSISTENT;
  std::vector<Combination> out;
  // The full rule gives 4 x 16 = 64 combinations, the simplified one 16 plus one per variable
  // action present. If the leading action is not in the subset, all members take psi_sub. Repeated
  // combinations do no harm, since Governs replaces only on a strict improvement.
  for (int leading = 1; leading <= (simplified ? 1 : 4); ++leading)
    for (int subset = 0; subset < 16; ++subset) {
      const auto in = Combination_Members(subset, situation);
      Combination c;
      for (int a = 0; a < N_ACTIONS; ++a) {
        const std::size_t ai = static_cast<std::size_t>(a);
        if (!in[ai]) continue;
        const SituationFactors f = Situation_Factors(actions.action[ai], situation);
        c.psi[ai] = !simplified && a == leading ? f.psi_dom : f.psi_sub;
      }
      out.push_back(c);
    }
  if (!simplified) return out;
  // The simplified rule also takes each variable action alone with G.
  for (int b = 1; b < N_ACTIONS; ++b) {
    const std::size_t bi = static_cast<std::size_t>(b);
    if (!present[bi]) continue;
    Combination c;
    // Reading the persistent psi_dom directly is right here because `simplified` implies the
    // persistent situation.
    c.psi[ACTION_G] = actions.action[ACTION_G].psi_dom;
    c.psi[bi] = actions.action[bi].psi_dom;
    out.push_back(c);
  }
  return out;
}

// True when `c` governs over `best`: larger (maximum) or smaller (minimum)
// value / k_mod; a start without any contribution is always replaced.
bool Governs(const Candidate& c, const Candidate& best, bool maximum) {
  // Dividing by k_mod lets a smaller force govern: 13.5 / 0.6 = 22.5 beats 16.5 / 0.9 = 18.3.
  // These two tests also keep the division below away from a zero k_mod. On a tie the earlier
  // combination stays.
  if (!(c.k_mod > 0)) return false;
  if (!(best.k_mod > 0)) return true;
  const double r = c.value / c.k_mod, b = best.value / best.k_mod;
  return maximum ? r > b : r < b;
}

// The load cases of `action` in creation order (their indices).
std::vector<std::size_t> Cases_Of(const WorkingData& work, int action) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < work.load_cases.size(); ++i)
    if (work.load_cases[i].action == action) out.push_back(i);
  return out;
}

// The pointer refers into work.elements and holds only while that vector is unchanged; nullptr
// when no element has member_type 1.
const FrameElement* First_Right_Rafter_Element(const WorkingData& work) {
  for (const FrameElement& el : work.elements)
    if (el.member_type == 1) return &el;
  return nullptr;
}

// Adds the state (h, v) to the extremes by the superposition mode.
void Superpose(int mode, double h, double v, bool first, ActionQuantities& x) {
  // For the states h = 3, 2 and -5 a negative mode gives 0 as both maximum and minimum, mode 0
  // gives 5 and -5, and a positive mode gives 3 and -5.
  if (mode < 0) {
    for (int k = 0; k < 4; ++k) {
      const bool h_first = k < 2;
      // Entries 0 to 3 hold h with companion v, entries 4 to 7 hold v with companion h.
      x[static_cast<std::size_t>(2 * k)] += h_first ? h : v;
      x[static_cast<std::size_t>(2 * k + 1)] += h_first ? v : h;
    }
    return;
  }
  // Value, companion, maximum? per entry.
  const std::array<std::array<double, 2>, 4> states = {{{h, v}, {h, v}, {v, h}, {v, h}}};
  for (std::size_t k = 0; k < 4; ++k) {
    const bool maximum = k == 0 || k == 2;
    double& value = x[2 * k];
    double& companion = x[2 * k + 1];
    const double s = states[k][0], c = states[k][1];
    if (mode == 0) {
      if (maximum ? s > 0 : s < 0) {
        value += s;
        companion += c;
      }
    } else if (first || (maximum ? s > value : s < value)) {
      // The first state overwrites the initial zeros; otherwise a set of purely negative states
      // would report a maximum of 0.
      value = s;
      companion = c;
    }
  }
}

}  // namespace

ReportQuantities Report_Combinations(const ActionTable& actions,
                                     const std::array<ActionQuantities, N_ACTIONS>& q,
                                     const std::array<int, N_ACTIONS>& present, int situation,
                                     int rule) {
  const std::vector<Combination> combinations = Enumerate(actions, present, situation, rule);
  ReportQuantities out{};
  for (std::size_t k = 0; k < kEntries.size(); ++k) {
    const int entry = kEntries[k];
    const bool maximum = entry == CF_MAX_N || entry == CF_MAX_V;
    Candidate best = Evaluate(actions, q, present, combinations.front(), situation, entry, maximum);
    for (std::size_t c = 1; c < combinations.size(); ++c) {
      const Candidate cand = Evaluate(actions, q, present, combinations[c], situation, entry, maximum);
      if (Governs(cand, best, maximum)) best = cand;
    }
    out[k].design = best.value;
    out[k].design_companion = best.companion;
    out[k].k_mod = best.k_mod;
    out[k].characteristic = best.characteristic;
    out[k].characteristic_companion = best.characteristic_companion;
  }
  return out;
}

bool Has_Ridge_Point(const RoofSystem& roof) {
  return !Is_Mono_Pitch(roof) && roof.ridge_joint == RIDGE_HINGED;
}

bool Ridge_Quantities(const RoofSystem& roof, const ActionTable& actions, const WorkingData& work,
                      int action, ActionQuantities& out) {
  // Cleared first because Superpose accumulates into it. The caller may use it only after a true
  // return, since a later exit can leave part of the cases summed.
  out = {};
  if (action < 0 || action >= N_ACTIONS) return false;
  const FrameElement* el = First_Right_Rafter_Element(work);
  const std::vector<std::size_t> cases = Cases_Of(work, action);
  if (!el || el->point_count <= 0 || cases.empty()) return false;
  const double alpha = roof.pitch_right * kDegToRad;
  const double c = std::cos(alpha), s = std::sin(alpha);
  const int mode = actions.action[static_cast<std::size_t>(action)].superposition;
  bool first = true;
  for (std::size_t lc : cases) {
    // The results lie case after case with point_count points each, so this is the element's first
    // point: case 3 with 11 points starts at index 33.
    const std::size_t at = lc * static_cast<std::size_t>(el->point_count);
    if (at >= el->results.size()) return false;
    const ResultPoint& p = el->results[at];
    // Turns the rafter's axial and shear force into horizontal and vertical parts. At 30 degrees N
    // = -10 and V = 2 give H = -9.66 and V = -3.27.
    Superpose(mode, p.N * c - p.V * s, p.N * s + p.V * c, first, out);
    first = false;
  }
  return true;
}

}  // namespace kv
