// Utilisation bounds of a combination (see utilisation_bound.h).
#include "checks/utilisation_bound.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// Raises every component of `m` to |a x row| (a > 0).
void Widen(ForceTriple& m, double a, const ForceTriple& row) {
  for (std::size_t c = 0; c < 3; ++c) m[c] = std::max(m[c], std::fabs(a * row[c]));
}

}  // namespace

ActionBound Action_Bound(const ActionExtremes& x, const CombinationFactors& f) {
  ActionBound b;
  for (std::size_t k = 0; k < 3; ++k) {
    const double a = (x.max[k][k] <= 0 ? f.gamma_inf : f.gamma_sup) * f.psi;
    if (a > 0) {
      Widen(b.A, a, x.max[k]);
      b.adds_A = true;
    }
    const double c = (x.min[k][k] >= 0 ? f.gamma_inf : f.gamma_sup) * f.psi;
    if (c > 0) {
      Widen(b.B, c, x.min[k]);
      b.adds_B = true;
    }
  }
  return b;
}

double Block_Utilisation_Bound(const ForceTriple& S, double k_mod, const PointSection& p) {
  // |M + N t / 2| <= S_M + S_N t / 2, in the operation order of Add_Notch_Eccentricity
  const double S_M = p.notch > 0 ? S[1] + S[0] * p.notch * 0.005 : S[1];
  // the stresses as Block_Stresses forms them
  const double sigma_N = S[0] * p.factors.cN / k_mod;
  const double sigma_m = S_M * p.factors.cM / k_mod;
  const double tau = S[2] * p.factors.cV / k_mod;
  const double bending = sigma_m / std::fabs(p.f.f_m);
  const double tension = bending + sigma_N / std::fabs(p.f.f_t0);
  double compression = 0;
  if (p.use_kc && p.kc > 0) {
    compression = bending + sigma_N / std::fabs(p.kc * p.f.f_c0);
  } else {
    const double c = sigma_N / std::fabs(p.f.f_c0);
    compression = bending + c * c;
  }
  const double shear = tau / std::fabs(p.f.f_v);
  // std::max would drop a NaN of its second argument
  if (std::isnan(tension) || std::isnan(compression) || std::isnan(shear)) return NAN;
  return std::max({tension, compression, shear});
}

}  // namespace kv
