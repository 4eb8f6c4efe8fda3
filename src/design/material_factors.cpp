// Design factor rules of the timber checks (see material_factors.h).
#include "design/material_factors.h"

#include <algorithm>
#include <array>

#include "design/material.h"

namespace kv {
namespace {

// Source: DIN 1052:2008, Table F.1: k_mod of solid timber and glulam,
// [kled 0..4][service class 1/2, 3].
constexpr std::array<std::array<double, 2>, 5> kDinKmod = {
    {{0.6, 0.5}, {0.7, 0.55}, {0.8, 0.65}, {0.9, 0.7}, {1.1, 0.9}}};

// Source: DIN 1052:2008, Table F.2: k_def of solid timber, service classes 1, 2, 3.
constexpr std::array<double, 3> kDinKdef = {0.6, 0.8, 2.0};

constexpr double kDinGammaM = 1.3;  // Source: DIN 1052:2008, 5.2 (gamma_M of timber)

double Kmod_Table(int standard, int kled, int sc, const Ec5Block& ec5) {
  if (standard == 0) return kDinKmod[kled][sc == 2 ? 1 : 0];
  return ec5.k_mod[kled][sc];
}

}  // namespace

double Refresh_Gamma_M(double gamma_m, int gamma_m_standard, int standard, MaterialFamily family,
                       const Ec5Block& ec5) {
  if (gamma_m < 1.0) gamma_m = 1.0;
  if (!gamma_m_standard) return gamma_m;
  if (standard == 0) return kDinGammaM;
  return Is_Solid_Timber(family) ? ec5.gamma_m_solid : ec5.gamma_m_glulam;
}

SpecialFactors Special_Material_Factors(int standard, MaterialFamily family, int grade, const Ec5Block& ec5) {
  SpecialFactors f;
  f.k_cr = Crack_Factor(standard, family, grade, ec5);
  if (standard == 0) return f;
  f.gamma_m_accidental = ec5.gamma_m_accidental;
  f.gamma_m_fire = ec5.gamma_m_fire;
  return f;
}

int Crack_Rule(int standard, const Ec5Block& ec5) { return standard == 0 ? 1 : ec5.crack_rule; }

double Crack_Factor(int standard, MaterialFamily family, int grade, const Ec5Block& ec5) {
  const bool en14080 = family == FAMILY_GLULAM_EC;
  if (standard == 0 && !en14080) return 1.0;
  if (standard != 0 && ec5.crack_rule == 1) return ec5.k_cr;
  StrengthValues s;
  if (!Get_Strength_Values(standard, family, grade, Crack_Rule(standard, ec5), s)) return 1.0;
  const double fv = s.fv_k != 0.0 ? s.fv_k : 1.0;  // [kN/m^2]
  // Source: DIN EN 1995-1-1/NA, NDP 6.1.7(2): k_cr = 2.0 / f_v,k (solid softwood),
  // 2.5 / f_v,k (glulam), 0.67 (hardwood); f_v,k in N/mm^2. EN 1995-1-1/A1,
  // 6.1.7(2): 1.0 for the wood-based products of EN 14374 (LVL).
  double k = 1.0;
  switch (family) {
    case FAMILY_SOFTWOOD: k = 2000.0 / fv; break;
    case FAMILY_HARDWOOD: k = 0.67; break;
    case FAMILY_GLULAM_DIN:
    case FAMILY_GLULAM_EC: k = 2500.0 / fv; break;
    default: break;
  }
  return std::min(1.0, k);
}

double Kmod_Value(int standard, int kled, int service_class, const Ec5Block& ec5) {
  const int sc = std::clamp(service_class, 0, 2);
  const int k = std::clamp(kled, 0, 5);
  // Class "k. - s.k." (short to very short): the mean of "kurz" and "sehr kurz",
  // e.g. DIN service class 1: (0.9 + 1.1) / 2 = 1.0.
  if (k == 5) return 0.5 * (Kmod_Table(standard, 3, sc, ec5) + Kmod_Table(standard, 4, sc, ec5));
  return Kmod_Table(standard, k, sc, ec5);
}

KmodTable Kmod_Table_Of(int standard, const Ec5Block& ec5) {
  KmodTable t{};
  for (int sc = 0; sc < 3; ++sc)
    for (int k = 0; k < 6; ++k)
      t[static_cast<std::size_t>(sc)][static_cast<std::size_t>(k)] = Kmod_Value(standard, k, sc, ec5);
  return t;
}

double Refresh_Kdef(double kdef, int kdef_standard, int standard, int service_class,
                    const Ec5Block& ec5) {
  if (!kdef_standard) return kdef;
  const int sc = std::clamp(service_class, 0, 2);
  return standard == 0 ? kDinKdef[sc] : ec5.k_def[sc];
}

}  // namespace kv
