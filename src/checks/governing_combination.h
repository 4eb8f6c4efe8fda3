// The design forces at a member's governing point taken apart by action:
// which actions acted in the governing combination, with which partial
// factor and combination coefficient, their characteristic contributions to
// the governing row and the design sums the check turned into stresses.
// The formal verification of the document prints them.
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
#pragma once
#include <vector>

#include "analysis/working_data.h"
#include "checks/check_results.h"
#include "model/action_table.h"
#include "model/check_settings.h"

namespace kv {

struct ActionContribution {
  int action = 0;              // ActionIndex
  double gamma = 0;            // partial factor chosen by the sign of the governing component [-]
  double psi = 0;              // combination coefficient (leading or accompanying) [-]
  ForceTriple characteristic{};  // (N, M, V) of the action's extreme row [kN, kNm, kN]
  ForceTriple design{};        // gamma psi x characteristic; zero when gamma psi <= 0
};

struct GoverningCombination {
  std::vector<ActionContribution> actions;  // G first, then the acting variable actions
  ForceTriple sum{};        // sum of the design contributions
  ForceTriple checked{};    // the forces the check used: sum, with M += N t / 2 at a notch
  bool maximum_block = true;  // kinds 1 to 3: the maximum block; 4 to 6 the minimum block
};

// Rebuilds the governing combination of `g` (found by Calc_Traglast in
// `mode` on element `el`) from the element's envelopes and the action
// table, exactly as the check formed it. An unchecked point (element -1)
// gives an empty record. Cannot fail.
GoverningCombination Governing_Combination(const ActionTable& table, const CheckSettings& s,
                                           int design_standard, const FrameElement& el,
                                           const GoverningPoint& g, UlsMode mode);

}  // namespace kv
