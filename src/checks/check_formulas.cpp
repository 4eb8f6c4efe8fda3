// Check formulas of one point (see check_formulas.h).
#include "checks/check_formulas.h"

#include <cmath>

#include "host/kv_assert.h"

namespace kv {

// For h = 20 and b = 10 this gives cN = 50, cM = 1500 and cV = 75.
SectionFactors Section_Factors(double h_cm, double b_cm) {
  KV_ASSERT(h_cm > 0 && b_cm > 0, "section dimensions must be positive");
  return {10000.0 / (h_cm * b_cm), 6000000.0 / (h_cm * h_cm * b_cm), 15000.0 / (h_cm * b_cm)};
}

// Changes the moments in place, so a second call would add the eccentricity again. With N = -10 kN
// and t = 4 cm, M changes by -0.2 kNm.
void Add_Notch_Eccentricity(ForceMatrix& m, double t_cm) {
  for (auto& row : m) row[1] += row[0] * t_cm * 0.005;
}

ForceMatrix Block_Stresses(const ForceMatrix& forces, const SectionFactors& f, double k_mod) {
  KV_ASSERT(k_mod > 0, "a block without k_mod has no stresses");
  ForceMatrix s{};
  for (std::size_t k = 0; k < 3; ++k) {
    s[k][0] = forces[k][0] * f.cN / k_mod;
    s[k][1] = forces[k][1] * f.cM / k_mod;
    s[k][2] = forces[k][2] * f.cV / k_mod;
  }
  return s;
}

CheckValue Axial_Bending_Check(double sigma_N, double sigma_m, const DesignStrengths& f, double kc,
                               bool use_kc) {
  const double bending = std::fabs(sigma_m / f.f_m);
  // >= 0: a point without normal force is checked with the tension formula.
  if (sigma_N >= 0) return {bending + std::fabs(sigma_N / f.f_t0), 1};
  // With bending at 0.5, sigma_N = -2000, f_c0 = 10000 and kc = 0.5, this gives 0.5 + 0.4 = 0.9;
  // the squared form below gives 0.54. Testing kc > 0 also prevents a division by zero.
  if (use_kc && kc > 0) return {bending + std::fabs(sigma_N / (kc * f.f_c0)), 2};
  const double c = sigma_N / f.f_c0;
  return {bending + c * c, 2};
}

CheckValue Shear_Check(double tau, const DesignStrengths& f) { return {std::fabs(tau / f.f_v), 3}; }

}  // namespace kv
