// Checks of a designed purlin along its samples: load-bearing capacity in
// the persistent/transient and (when switched on) the accidental design
// situation, fire resistance, the three deflection checks and the overall
// maximum. Each check gives one utilisation per sample and its maximum.
//
// Where these checks differ from the rafter checks on purpose (see
// docs/PURLINS.md): k_cr is 0.67 for every family but softwood and glulam
// in both standards, gamma_M is 1.0 in the accidental situation, and every
// admitted variable action is taken as leading in turn.
#pragma once
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/purlin_input.h"
#include "model/roof_system.h"
#include "purlins/purlin_results.h"

namespace kv {

// The crack factor on the shear area: 2.0 / f_v,k for softwood, 2.5 / f_v,k
// for glulam (both tables), 0.67 otherwise (f_v,k in N/mm²), never above
// 1.0.
// Source: DIN EN 1995-1-1/NA, NDP 6.1.7(2); EN 1995-1-1, 6.1.7(2)
double Purlin_Crack_Factor(MaterialFamily family, double fv_k_n_mm2);

// Biaxial bending with k_m = 0.7 from the two stress ratios sigma/f_m,d:
// max(rh + 0.7 rv, rv + 0.7 rh).
double Biaxial_Bending(double ratio_h, double ratio_v);

// The distinct k_mod values of the actions with purlin load cases, ascending.
std::vector<double> Purlin_Kmod_Levels(const ActionTable& actions, const PurlinResult& r);

// Runs the checks in their order (capacity, accidental, fire, w_inst,
// w_fin, w_net,fin, overall) into r.checks and r.fire. Needs a solved
// purlin. Cannot fail.
void Run_Purlin_Checks(const ActionTable& actions, const CheckSettings& s, const RoofSystem& roof,
                       const Purlin& p, int crack_rule, PurlinResult& r);

}  // namespace kv
