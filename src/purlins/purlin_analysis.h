// Calc_Pfetten, the last step of the calculation: for every purlin switched
// to "berechnen" the beam model and load cases from the rafter analysis, the
// continuous-beam solution per direction (horizontal, vertical), the
// extremes of every variable action, then the checks (purlin_checks.h) and
// the bearing pressure (bearing_pressure.h).
//
// A purlin whose beam cannot be solved (a mechanism, e.g. fewer than two
// supports) is marked PURLIN_UNSOLVABLE: it keeps its model and load cases
// but no results, extremes or checks.
#pragma once
#include "analysis/working_data.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"
#include "purlins/purlin_results.h"

namespace kv {

struct PurlinInputs {
  const RoofSystem& roof;       // as calculated (refreshed copy)
  const ActionTable& actions;
  const CheckSettings& checks;
  const WorkingData& work;      // the solved rafter frame
  const Ec5Block& ec5;          // timber block of the active annex (built-in in the DIN mode)
};

// Rebuilds `out` for every designed purlin. Returns the number of purlin
// positions. Cannot fail; see PurlinStatus for purlins without results.
// The arrays of the results `out` holds on entry are reused for the new
// ones (no allocation in a steady run); none of their values is kept.
int Calc_Pfetten(const PurlinInputs& in, PurlinResults& out);

// The analysis of one purlin up to its action extremes (used by
// Calc_Pfetten and the tests). Returns true, or false when the beam cannot
// be solved (status PURLIN_UNSOLVABLE).
[[nodiscard]] bool Analyse_Purlin_Beam(const RoofSystem& roof, const Purlin& p, PurlinResult& r);

// Start `a` and end `b` [m] of line-load zone k (0..zone_count-1) of case
// `c` along a purlin of length L: zone 1 from 0 to x1, zone 2 from x1 to x2,
// the last zone to L. Cannot fail.
void Purlin_Zone_Bounds(const PurlinLoadCase& c, int k, double L, double& a, double& b);

// Fills the action extremes and the relevance of the cases from the solved
// load cases. Cannot fail.
void Build_Purlin_Extremes(PurlinResult& r);

}  // namespace kv
