// Buckling factors of the fields (see stability.h).
#include "design/stability.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

// Radius of gyration of a rectangle per cm of height, in m: 0.01 / sqrt(12).
constexpr double kGyrationPerCm = 0.00288675134594;

}  // namespace

double Straightness_Factor(MaterialFamily material_family) {
  return Is_Solid_Timber(material_family) ? 0.2 : 0.1;
}

double Relative_Slenderness(double fc0_k, double E0_05, double l_ef, double h_cm) {
  // Keeps both divisors below positive. The 0 returned here is raised to 0.3 in Buckling_Factor
  // and so ends as a factor of 1.0.
  if (E0_05 <= 0 || h_cm <= 0) return 0;  // no stiffness or no section: no slenderness
  // h_cm * kGyrationPerCm is the radius in m, matching l_ef. With strength 21, modulus 7400, 3 m
  // and 16 cm: 0.01696 * 3 / 0.0462 = 1.10.
  return std::sqrt(fc0_k / E0_05) / std::numbers::pi * l_ef / (h_cm * kGyrationPerCm);
}

double Buckling_Factor(double lambda_rel, double beta_c) {
  // At 0.3 the beta_c term vanishes: k = 0.545, the root is 0.455 and the result 1.0. A lambda of
  // 1.10 with beta_c 0.2 gives k = 1.187 and about 0.61.
  const double lambda = std::max(lambda_rel, 0.3);
  const double k = 0.5 * (1.0 + beta_c * (lambda - 0.3) + lambda * lambda);
  // k >= lambda always holds for beta_c >= 0; the clamp keeps the root real.
  const double l = std::min(lambda, k);
  return std::min(1.0, 1.0 / (k + std::sqrt(k * k - l * l)));
}

void Refresh_Buckling_Factors(RoofSystem& roof, double fc0_k, double E0_05) {
  const double beta_c = Straightness_Factor(roof.material_family);
  for (Member& m : roof.members)
    for (int s = 0; s < m.segment_count && s < N_SEGMENTS; ++s) {
      Segment& seg = m.segments[static_cast<std::size_t>(s)];
      for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) {
        Field& f = seg.fields[static_cast<std::size_t>(k)];
        if (!f.buckling_check) continue;
        // The default is stored in the field itself, so it must be set before the effective length
        // is formed from it.
        if (f.buckling_coefficient <= 0) f.buckling_coefficient = 1.0;
        f.effective_length = f.buckling_coefficient * f.length;
        f.kc = Buckling_Factor(Relative_Slenderness(fc0_k, E0_05, f.effective_length, m.h), beta_c);
      }
    }
}

void Refresh_Lateral_Buckling_Factor(RoofSystem& roof, bool laterally_held, double fc0_k,
                                     double E0_05) {
  Member& collar = roof.members[MEMBER_COLLAR_BEAM];
  // Cleared before the early return, so no factor of an earlier run survives;
  // Governing_Buckling_Factor reads 0 as no check.
  collar.kc_lateral = 0;
  if (laterally_held || !Has_Collar_Beam(roof) || collar.length <= 0) return;
  collar.kc_lateral = Buckling_Factor(Relative_Slenderness(fc0_k, E0_05, collar.length, collar.b),
                                      Straightness_Factor(roof.material_family));
}

double Governing_Buckling_Factor(double kc_in_plane, double kc_lateral) {
  // A plain minimum would pick the 0 marker: (0.6, 0) must give 0.6. With both 0, this branch
  // returns 0.
  if (kc_lateral <= 0) return kc_in_plane;
  if (kc_in_plane <= 0) return kc_lateral;
  return std::min(kc_in_plane, kc_lateral);
}

}  // namespace kv
