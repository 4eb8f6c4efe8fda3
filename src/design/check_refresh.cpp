// Refresh of the check settings (see check_refresh.h).
#include "design/check_refresh.h"

#include "design/deflection_limits.h"
#include "design/material.h"
#include "design/material_factors.h"
#include "design/stability.h"
#include "design/actions_refresh.h"

namespace kv {
namespace {

// k_def, gamma_M, gamma_M,A, gamma_M,fi, k_cr.
void Refresh_Material_Factors(const RoofSystem& roof, CheckSettings& s, const Ec5Block& ec5) {
  // The old k_def and gamma_M go in as arguments because each call hands them back when its switch
  // is off. Gamma_M is still raised to 1.0 in that case, so an entered 0.9 becomes 1.0.
  s.kdef = Refresh_Kdef(s.kdef, s.kdef_standard, roof.design_standard, roof.service_class, ec5);
  s.gamma_m = Refresh_Gamma_M(s.gamma_m, s.gamma_m_standard, roof.design_standard,
                              roof.material_family, ec5);
  // These three factors have no switch: whatever the settings held before is overwritten on every
  // refresh.
  const SpecialFactors f =
      Special_Material_Factors(roof.design_standard, roof.material_family, roof.grade, ec5);
  s.gamma_m_accidental = f.gamma_m_accidental;
  s.gamma_m_fire = f.gamma_m_fire;
  s.k_cr = f.k_cr;
}

}  // namespace

void Refresh_All_SavedNachweisDefaults(RoofSystem& roof, ActionTable& actions, CheckSettings& s,
                                       const NadStore& nad) {
  const ActionRefreshSwitches switches{s.main_coefficients_standard,
                                       s.special_coefficients_standard,
                                       s.fire_coefficients_standard, s.sls_psi_standard,
                                       s.combination_rule};
  Refresh_Action_Coefficients(actions, switches, roof, nad);  // action coefficients
  const Ec5Block& ec5 = Active_Ec5(roof, nad);
  Refresh_Material_Factors(roof, s, ec5);                      // k_def, gamma_M, k_cr
  // The rule can only change fv_k. The buckling calls below read fc0_k and e0_05, so their results
  // do not depend on it.
  const int crack_rule = Active_Crack_Rule(roof, nad);
  StrengthValues fk;
  StiffnessValues ek;
  // Both lookups must succeed before either result is used, since fk and ek start at zero.
  // Softwood C24 gives fc0_k = 21 * 1000 = 21000 and e0_05 = 11000 * 1000 * 2/3, about 7.33
  // million kN/m^2.
  const bool material = Get_Strength_Values(roof.design_standard, roof.material_family,
                                            roof.grade, crack_rule, fk) &&
                        Get_Stiffness_Values(roof.design_standard, roof.material_family,
                                             roof.grade, ek);
  if (material) {
    Refresh_Buckling_Factors(roof, fk.fc0_k, ek.e0_05);  // kc of the fields
    Refresh_Lateral_Buckling_Factor(roof, s.collar_laterally_held, fk.fc0_k, ek.e0_05);
  }
  Refresh_Reference_Lengths(s, roof);                                // reference lengths
  Refresh_Deflection_Limits(s, roof.design_standard, ec5);
  Update_Sls_Situations(s, roof);
}

const Ec5Block& Active_Ec5(const RoofSystem& roof, const NadStore& nad) {
  // Static because a reference to it is returned; an automatic local would be gone by the time the
  // caller reads it.
  static const Ec5Block kBuiltIn{};
  return roof.design_standard == STANDARD_EUROCODE ? Nad_Ready_Ec5(nad) : kBuiltIn;
}

int Active_Crack_Rule(const RoofSystem& roof, const NadStore& nad) {
  return Crack_Rule(roof.design_standard, Active_Ec5(roof, nad));
}

}  // namespace kv
