// Serviceability checks (Calc_Gebrauchslast, Calc_Gebrauchslast3): the
// deflections of every element at every result point against the limit
// l / divisor of the element's reference length, cantilever divisors for
// elements with a free end. Check 1: DIN rare situation (w_Q,inst and
// w_fin - w_G,inst) or Eurocode w_inst; check 2: DIN quasi-permanent w_fin or
// Eurocode w_fin; check 3: Eurocode w_net,fin from the permanent action and
// the collar-beam live load with creep.
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
//
// Deflections and reference lengths in m.
#pragma once
#include "analysis/working_data.h"
#include "checks/check_input.h"
#include "checks/check_results.h"
#include "model/check_settings.h"
#include "design/deflection_limits.h"

namespace kv {

// The deflection sums of one combination at one point [m].
// Factors of a variable action: psi of the instantaneous sums S, k of the
// creep sums C, when it leads and when it accompanies.
struct SlsFactors {
  double psi_lead = 0, psi_acc = 0;
  double k_lead = 0, k_acc = 0;
};

// The factors of every variable action (index 1..4) in check `mode`:
// check 1 psi 1.0 / psi_0 and k psi_2 k_def + 1 / psi_2 k_def + psi_0;
// check 2 Eurocode psi k_def psi_2 + 1 / k_def psi_2 + psi_0, DIN psi_2;
// k of check 2 (k_def + 1) psi_2.
std::array<SlsFactors, N_ACTIONS> Sls_Factors(const ActionTable& table, int standard, SlsMode mode,
                                              double kdef);

struct SlsSums {
  double S_max = 0;  // instantaneous: sum of psi w_max over actions with w_max > 0
  double S_min = 0;  // sum of psi w_min over actions with w_min < 0
  double C_max = 0;  // with creep: sum of k w_max over actions with w_max > 0
  double C_min = 0;  // sum of k w_min over actions with w_min < 0
};

// The utilisation of one combination and where it came from.
struct SlsValue {
  double U = 0;   // utilisation [-]
  int side = 0;   // 1: the maximum side governs (also on a tie), 0: the minimum side
  int type = 0;   // SlsGoverningPoint::type
  bool upward = false;  // the governing deflection is negative: against the loads (upwards)
};

// Utilisation of one combination in check 1 (mode 0) or 2 (mode 1), with the
// permanent deflection wG, k_def, the element's divisors and reference length
// l > 0:
//   DIN 0: max |d1 S / l| (type 1), or |(k_def wG + C) d2 / l| (type 2) when larger
//   DIN 1: max |d3 ((1 + k_def) wG + C) / l|
//   EC 0:  max |(wG + S) d1 / l|
//   EC 1:  max |((1 + k_def) wG + S) d2 / l|
// Source: DIN 1052:2008, 9.2; EN 1995-1-1, 2.2.3, Eq. (2.2)-(2.5)
SlsValue Sls_Combination_Utilisation(int design_standard, SlsMode mode, const SlsSums& sums, double wG,
                                     double kdef, const DeflectionDivisors& d, double l);

// Check 1 (MODE_SLS_1) or 2 (MODE_SLS_2) over all elements into `r`: the
// mode's component of sls_util per point, max_util[UTIL_SLS_1 + mode] and
// the governing point per member. Returns true on success or when the check
// is switched off; false for a value that is no SlsMode (nothing changes).
[[nodiscard]] bool Check_Serviceability(const RoofSystem& roof, const ActionTable& actions,
                                        const CheckSettings& s, const WorkingData& work, SlsMode mode,
                                        CheckResults& r);

// Check 3 (Eurocode w_net,fin): (1 + k_def)(wG + psi_2 wN) against l / d3,
// wN of the collar-beam live load only (snow and wind never enter). Returns
// true; does nothing in the DIN mode or when sls_check_3 is off.
[[nodiscard]] bool Check_Net_Final_Deflection(const RoofSystem& roof, const ActionTable& actions,
                                              const CheckSettings& s, const WorkingData& work,
                                              CheckResults& r);

// The same under the names of the pipeline's steps.
[[nodiscard]] bool Calc_Gebrauchslast(const CheckInput& in, SlsMode mode, CheckResults& r);
[[nodiscard]] bool Calc_Gebrauchslast3(const CheckInput& in, CheckResults& r);

}  // namespace kv
