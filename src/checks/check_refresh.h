// The refresh of the check settings before every calculation
// (Refresh_All_SavedNachweisDefaults) and the check steps of the pipeline.
// The refresh overwrites every value whose standard switch is on with the
// value of the active design standard (built-in DIN 1052:2008 / DIN 1055-100
// numbers, or the national-annex blocks in the Eurocode mode), computes the
// buckling factors, reference lengths and fire sections, and clears the
// results of the previous run. The check steps then run the ultimate limit
// states, the serviceability checks and the overall utilisation:
// model -> [refresh] -> frame -> loads -> solution -> envelopes -> [checks].
#pragma once
#include "app/program_state.h"

namespace kv {

// The seven steps, in this order:
//   1. action coefficients under their switches (with k_mod);
//   2. k_mod of every action (done with step 1);
//   3. k_def when kdef_standard is set;
//   4. gamma_M (raised to 1.0, from the standard when gamma_m_standard is
//      set), gamma_M,A, gamma_M,fi and k_cr;
//   5. buckling factors of the fields;
//   6. reference lengths and, when deflection_limits_standard is set, the
//      six limit divisors;
//   7. the fire step, when fire_check is set.
// Then the number of serviceability situations. A material outside the
// tables leaves the buckling factors and fire values as they are (the
// ultimate-limit-state step then stops the run). Cannot fail.
void Refresh_All_SavedNachweisDefaults(RoofSystem& roof, ActionTable& actions, CheckSettings& s,
                                       NadStore& nad);

// Pipeline steps 14 to 17: Calc_Traglast(0), (1), (4), Calc_Gebrauchslast(0),
// (1), Calc_Gebrauchslast3, Calc_Ausnutzung_Over_All, each with its trace
// line. Returns true when all succeeded; false at the first failing step.
[[nodiscard]] bool Run_Timber_Checks(ProgramState& state);

}  // namespace kv
