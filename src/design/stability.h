// Stability by the equivalent member method ("Ersatzstabverfahren"): the
// buckling factor kc of every field from its buckling length beta x length,
// in the plane of the frame (radius of gyration from the section height),
// which the ultimate-limit-state check divides the compressive stress by.
// Run by the check-settings refresh before the frame is built; the frame
// copies each field's kc into its element:
// model -> [stability factors] -> frame -> loads -> solution -> checks.
#pragma once
#include "model/roof_system.h"

namespace kv {

// Straightness factor beta_c: 0.2 for solid timber (softwood, hardwood), 0.1
// for glued laminated and laminated veneer products.
// Source: EN 1995-1-1, 6.3.2, Eq. (6.29)
double Straightness_Factor(MaterialFamily material_family);

// Relative slenderness of a member of depth h [cm] in the buckling
// direction (the height in the frame plane, the width out of it) and
// buckling length l_ef [m]: lambda_rel = (1/pi) sqrt(f_c,0,k / E_0,05)
// l_ef / i with i = h / sqrt(12). Strengths and moduli in the same unit.
// Source: EN 1995-1-1, 6.3.2, Eq. (6.21); DIN 1052:2008, 10.3.1
double Relative_Slenderness(double fc0_k, double E0_05, double l_ef, double h_cm);

// Buckling factor kc = 1 / (k + sqrt(k^2 - lambda_rel^2)),
// k = 0.5 (1 + beta_c (lambda_rel - 0.3) + lambda_rel^2); lambda_rel below 0.3
// counts as 0.3 and the result is at most 1.0.
// Source: EN 1995-1-1, 6.3.2, Eq. (6.25), (6.27)
double Buckling_Factor(double lambda_rel, double beta_c);

// For every existing field with its buckling_check set: beta = its
// buckling_coefficient (set to 1.0 when not positive), effective_length =
// beta x length and kc from the member's height. Fields without the check
// keep their values. Cannot fail.
void Refresh_Buckling_Factors(RoofSystem& roof, double fc0_k, double E0_05);

// The collar beam's kc_lateral: 0 when it is held laterally or there is
// none; otherwise kc out of the frame plane with the collar's length as
// buckling length and its width as the buckling dimension,
// lambda_rel = (1/pi) sqrt(f_c,0,k / E_0,05) L sqrt(12) / b. Cannot fail.
void Refresh_Lateral_Buckling_Factor(RoofSystem& roof, bool laterally_held, double fc0_k,
                                     double E0_05);

// The buckling factor a compression check divides by: the smaller of the
// in-plane kc and the collar beam's lateral one, a factor of 0 meaning
// "no such check"; 0 when neither applies.
double Governing_Buckling_Factor(double kc_in_plane, double kc_lateral);

}  // namespace kv
