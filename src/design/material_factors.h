// The material-dependent design factors: gamma_M of the main check, gamma_M,A
// of the accidental situation, gamma_M,fi of the fire check, the crack factor
// k_cr on the shear strength, k_mod for a class of load duration and service
// class, and k_def. DIN mode takes the built-in values of DIN 1052:2008;
// Eurocode mode takes the EC5 block of the active national-annex set. The
// check-settings refresh calls these before every calculation:
// model -> [design factors] -> frame -> loads -> solution -> checks.
#pragma once
#include "model/material_family.h"
#include "nad/nad_store.h"

namespace kv {

// gamma_M of the main check. A value below 1.0 becomes 1.0. With the
// standard switch on: DIN 1.3; Eurocode the block's gamma_M of solid timber
// for softwood and hardwood, of glulam for every other family. Cannot fail.
double Refresh_Gamma_M(double gamma_m, int gamma_m_standard, int standard, MaterialFamily family,
                       const Ec5Block& ec5);

struct SpecialFactors {
  double gamma_m_accidental = 1.0;  // gamma_M,A [-]
  double gamma_m_fire = 1.0;        // gamma_M,fi [-]
  double k_cr = 1.0;                // crack factor on f_v [-]
};

// gamma_M,A, gamma_M,fi and k_cr. DIN: 1.0 each. Eurocode: the block's
// gamma_M,A and gamma_M,fi; k_cr the block's fixed value when its
// crack-factor rule is 1, otherwise derived from the Eurocode f_v,k of the
// grade. A material outside the tables gets k_cr 1.0. Cannot fail.
SpecialFactors Special_Material_Factors(int standard, MaterialFamily family, int grade, const Ec5Block& ec5);

// k_mod for a class of load duration (0..5) and a service class index
// (0..2). DIN: DIN 1052:2008 table; Eurocode: the block's table. Class 5
// ("k. - s.k.") is the mean of classes 3 and 4 in both modes. Indices outside
// their ranges are taken at the nearest end. Cannot fail.
double Kmod_Value(int standard, int kled, int service_class, const Ec5Block& ec5);

// k_def: with the standard switch on, DIN 0.6 / 0.8 / 2.0 for service class
// 1 / 2 / 3, Eurocode the block's value; with it off, `kdef` unchanged.
double Refresh_Kdef(double kdef, int kdef_standard, int standard, int service_class,
                    const Ec5Block& ec5);

}  // namespace kv
