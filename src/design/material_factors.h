// The material-dependent design factors: gamma_M of the main check, gamma_M,A
// of the accidental situation, gamma_M,fi of the fire check, the crack factor
// k_cr on the shear strength, k_mod for a class of load duration and service
// class, and k_def. DIN mode takes the built-in values of DIN 1052:2008;
// Eurocode mode takes the EC5 block of the active national-annex set. The
// check-settings refresh calls these before every calculation:
// model -> [design factors] -> frame -> loads -> solution -> checks.
#pragma once
#include <array>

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

// gamma_M,A, gamma_M,fi and k_cr. DIN: gamma_M,A = gamma_M,fi = 1.0.
// Eurocode: the block's gamma_M,A and gamma_M,fi. k_cr is Crack_Factor of
// the grade. Cannot fail.
SpecialFactors Special_Material_Factors(int standard, MaterialFamily family, int grade, const Ec5Block& ec5);

// The crack rule for f_v: the block's in the Eurocode mode, 1 in the DIN
// mode (where the block is not read).
int Crack_Rule(int standard, const Ec5Block& ec5);

// The crack factor k_cr on f_v,k of a grade; the one rule for every member
// (rafters, collar beam, purlins), so that k_cr * f_v,k is the effective
// shear strength of that grade wherever it is checked. A strength taken from
// EN 14080 ("BSH (EC)") carries its crack factor 2.5 / f_v,k in both
// standards. Otherwise DIN: 1.0 (the DIN 1052 values hold no separate
// factor, the LVL approvals none). Eurocode: the block's fixed k_cr under
// crack rule 1, else 2.0 / f_v,k (softwood), 0.67 (hardwood), 2.5 / f_v,k
// (glulam), 1.0 (LVL), f_v,k the grade's Eurocode value in N/mm^2. Never
// above 1.0; a material outside the tables gets 1.0. Cannot fail.
double Crack_Factor(int standard, MaterialFamily family, int grade, const Ec5Block& ec5);

// k_mod for a class of load duration (0..5) and a service class index
// (0..2). DIN: DIN 1052:2008 table; Eurocode: the block's table. Class 5
// ("k. - s.k.") is the mean of classes 3 and 4 in both modes. Indices outside
// their ranges are taken at the nearest end. Cannot fail.
double Kmod_Value(int standard, int kled, int service_class, const Ec5Block& ec5);

// k_mod per service class index (0..2) and class of load duration (0..5).
using KmodTable = std::array<std::array<double, 6>, 3>;

// The whole table of the standard, as Kmod_Value gives each entry. Cannot fail.
KmodTable Kmod_Table_Of(int standard, const Ec5Block& ec5);

// k_def: with the standard switch on, DIN 0.6 / 0.8 / 2.0 for service class
// 1 / 2 / 3, Eurocode the block's value; with it off, `kdef` unchanged.
double Refresh_Kdef(double kdef, int kdef_standard, int standard, int service_class,
                    const Ec5Block& ec5);

}  // namespace kv
