// Plausibility of a national-annex set (see nad_set_check.h).
#include "nad/nad_set_check.h"


namespace kv {
namespace {

// The first value outside its range among `values`, described; "" when none.
std::string First_Outside(std::initializer_list<std::pair<double, const ValueRange*>> values) {
  // The list order decides which value is named: the scan stops at the first one outside its
  // range, so later ones go unreported.
  for (const auto& [v, range] : values)
    if (!In_Range(v, *range)) return Describe_Out_Of_Range(v, *range);
  return "";
}

std::string Check_Ec0(const Ec0Block& b) {
  // The permanent factor is tested first against its own, narrower range: 0.5 lies within the
  // general 0 to 10 of kGamma and would pass the loop below, but fails the 1 to 10 of kGammaG.
  std::string problem = First_Outside({{b.gamma[EC0_PERSISTENT][EC0_PERMANENT].sup, &kGammaG}});
  // After a finding the loops run on without testing, which keeps the first problem in place.
  for (const auto& situation : b.gamma)
    for (const GammaPair& p : situation)
      if (problem.empty()) problem = First_Outside({{p.sup, &kGamma}, {p.inf, &kGamma}});
  for (const PsiValues& p : b.psi)
    if (problem.empty()) problem = First_Outside({{p.psi0, &kPsi}, {p.psi1, &kPsi}, {p.psi2, &kPsi}});
  return problem;
}

std::string Check_Ec5(const Ec5Block& b) {
  std::string problem = First_Outside({{b.gamma_m_solid, &kGammaM}, {b.gamma_m_glulam, &kGammaM},
                                       {b.gamma_m_accidental, &kGammaM}, {b.gamma_m_fire, &kGammaM},
                                       {b.k_cr, &kRangeCrackFactor}});
  for (const auto& row : b.k_mod)
    for (double v : row)
      if (problem.empty()) problem = First_Outside({{v, &kKmod}});
  for (double v : b.k_def)
    if (problem.empty()) problem = First_Outside({{v, &kRangeKdef}});
  // Without this guard the assignment would replace a k_mod or k_def problem, and plausible
  // divisors would turn it into "no problem".
  if (problem.empty())
    problem = First_Outside({{b.limit_inst, &kRangeDeflectionDivisor},
                             {b.limit_inst_cantilever, &kRangeDeflectionDivisor},
                             {b.limit_fin, &kRangeDeflectionDivisor},
                             {b.limit_fin_cantilever, &kRangeDeflectionDivisor},
                             {b.limit_net_fin, &kRangeDeflectionDivisor},
                             {b.limit_net_fin_cantilever, &kRangeDeflectionDivisor}});
  return problem;
}

}  // namespace

std::string Find_Implausible_Set_Value(const NadSetContent& set) {
  std::string problem = Check_Ec0(set.ec0);
  if (problem.empty()) problem = Check_Ec5(set.ec5);
  return problem;
}

}  // namespace kv
