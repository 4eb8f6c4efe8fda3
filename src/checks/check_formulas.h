// The check formulas of one result point in the ultimate limit states: the
// section factors that turn forces into stresses, the eccentricity moment at
// a notched end, the stress blocks divided by k_mod, and the three checks
// (tension with bending, compression with bending with or without the
// buckling factor, shear). Pure arithmetic used by Calc_Traglast:
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
//
// Units: forces kN, moments kNm, section dimensions cm, stresses and
// strengths kN/m2.
#pragma once
#include "analysis/working_data.h"

namespace kv {

// Design strengths of one design situation [kN/m2].
struct DesignStrengths {
  double f_m = 0;   // bending f_m,d
  double f_t0 = 0;  // tension parallel f_t,0,d
  double f_c0 = 0;  // compression parallel f_c,0,d
  double f_v = 0;   // shear f_v,d (with k_cr)
};

// Multipliers from forces to stresses of a rectangle h x b [cm]:
// sigma_N = N cN, sigma_m = M cM, tau = V cV = 1.5 V / A.
struct SectionFactors {
  double cN = 0;  // 1 / A = 10000 / (h b) [1/m2]
  double cM = 0;  // 1 / W = 6000000 / (h^2 b) [1/m3]
  double cV = 0;  // 1.5 / A = 15000 / (h b) [1/m2]
};

// A check result: the utilisation and which formula gave it.
struct CheckValue {
  double U = 0;   // utilisation [-]
  int kind = 0;   // UlsCheckKind of the maximum block (1..3); the caller adds 3 for the minimum block
};

// Section factors of h x b [cm]; both must be positive (asserted in every
// build: the ultimate limit state check clamps each notch to 1 cm short of
// the member's height and refuses a member whose net section is not
// positive before it takes any section factors).
SectionFactors Section_Factors(double h_cm, double b_cm);

// The normal force of each row acts at half the notch depth t [cm] from the
// net section's axis: M_k += N_k t / 2 (t x 0.005 in m).
void Add_Notch_Eccentricity(ForceMatrix& m, double t_cm);

// Stresses of a force block: every column multiplied by its section factor
// and divided by k_mod (k_mod > 0), so that design stresses can be compared
// with f_d = f_k / gamma_M.
ForceMatrix Block_Stresses(const ForceMatrix& forces, const SectionFactors& f, double k_mod);

// Axial force with bending of one stress row (sigma_N, sigma_m):
//   sigma_N >= 0 (zero counts as tension): |sigma_m / f_m| + |sigma_N / f_t0|  kind 1
//   sigma_N < 0 with the buckling factor:  |sigma_m / f_m| + |sigma_N / (kc f_c0)|  kind 2
//   sigma_N < 0 without it (kc <= 0 or use_kc false):
//                                          |sigma_m / f_m| + (sigma_N / f_c0)^2  kind 2
// Source: EN 1995-1-1, 6.2.3, Eq. (6.17); 6.2.4, Eq. (6.19); 6.3.2, Eq. (6.23);
//         DIN 1052:2008, 10.2.4, 10.2.5, 10.3.1
CheckValue Axial_Bending_Check(double sigma_N, double sigma_m, const DesignStrengths& f, double kc,
                               bool use_kc);

// Shear: |tau / f_v|, kind 3.
// Source: EN 1995-1-1, 6.1.7, Eq. (6.13)
CheckValue Shear_Check(double tau, const DesignStrengths& f);

}  // namespace kv
