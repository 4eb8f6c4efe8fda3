// Checks of a designed purlin along its samples: load-bearing capacity in
// the persistent/transient and (when switched on) the accidental design
// situation, fire resistance, the three deflection checks and the overall
// maximum. Each check gives one utilisation per sample and its maximum.
//
// Where these checks differ from the rafter checks on purpose (see
// docs/PURLINS.md): gamma_M is 1.0 in the accidental situation, and every
// admitted variable action is taken as leading in turn. The shear strength
// is the rafters' (Crack_Factor of the purlin's grade on the shear area).
#pragma once
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/purlin_input.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"
#include "purlins/purlin_results.h"

namespace kv {

// Biaxial bending with k_m = 0.7 from the two stress ratios sigma/f_m,d:
// max(rh + 0.7 rv, rv + 0.7 rh).
double Biaxial_Bending(double ratio_h, double ratio_v);

// The distinct k_mod values of the actions with purlin load cases, ascending.
std::vector<double> Purlin_Kmod_Levels(const ActionTable& actions, const PurlinResult& r);

// Runs the checks in their order (capacity, accidental, fire, w_inst,
// w_fin, w_net,fin, overall) into r.checks and r.fire. Needs a solved
// purlin; `ec5` is the active annex's timber block (not read in the DIN
// mode). Cannot fail.
void Run_Purlin_Checks(const ActionTable& actions, const CheckSettings& s, const RoofSystem& roof,
                       const Purlin& p, const Ec5Block& ec5, PurlinResult& r);

}  // namespace kv
