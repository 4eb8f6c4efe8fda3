// The refresh of the check settings (Refresh_All_SavedNachweisDefaults).
// The refresh overwrites every value whose standard switch is on with the
// value of the active design standard (built-in DIN 1052:2008 / DIN 1055-100
// numbers, or the national-annex blocks in the Eurocode mode) and computes
// the buckling factors and reference lengths. The calculation runs it on its
// own copies of the inputs; the save runs it on the inputs themselves:
// model -> [refresh] -> frame -> loads -> solution -> envelopes -> checks.
#pragma once
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// Refreshes, in this order:
//   - the action coefficients under their switches, with k_mod of every
//     action;
//   - k_def when kdef_standard is set;
//   - gamma_M (raised to 1.0, from the standard when gamma_m_standard is
//     set), gamma_M,A, gamma_M,fi and k_cr;
//   - the buckling factors of the fields;
//   - the reference lengths and, when deflection_limits_standard is set,
//     the six limit divisors;
//   - the number of serviceability situations.
// The fire step (Fire_Step in checks/fire: charring depth, residual
// sections) follows in the calculation. A material outside the tables
// leaves the buckling factors and fire values as they are (the
// ultimate-limit-state step then stops the run). Cannot fail.
void Refresh_All_SavedNachweisDefaults(RoofSystem& roof, ActionTable& actions, CheckSettings& s,
                                       const NadStore& nad);

// The EC5 block of the active set in the Eurocode mode; the built-in block in
// the DIN mode, where it is not read (the store is then not touched).
const Ec5Block& Active_Ec5(const RoofSystem& roof, const NadStore& nad);

// The crack rule for f_v: the active national-annex set's in the Eurocode
// mode, 1 in the DIN mode (the store is then not touched). Cannot fail.
int Active_Crack_Rule(const RoofSystem& roof, const NadStore& nad);

}  // namespace kv
