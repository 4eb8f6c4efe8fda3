// Fire resistance: the charring depth for the required fire resistance
// time, the residual (or ideal) cross-sections of the rafters and the collar
// beam, their fire design strengths and the buckling factors of the residual
// sections, by the reduced cross-section method (method 0) or the reduced
// properties method (method 1) of EN 1995-1-2 / DIN 4102-22. Run by the
// check-settings refresh when the fire check is on; the fire situation of
// the ultimate-limit-state check uses the results:
// model -> [fire sections] -> frame -> loads -> solution -> checks.
//
// Units: charring depth and sections in cm, time in minutes, strengths in
// kN/m2.
#pragma once
#include "analysis/working_data.h"
#include "model/check_settings.h"
#include "design/material.h"

namespace kv {

// Charring rate beta [cm/min] of a material family: softwood 0.08, hardwood
// 0.055 (beech 0.08), glulam and laminated veneer 0.07, "Steico" 0.05.
// Source: EN 1995-1-2, 3.4.2, Table 3.1; DIN 4102-22, 5.5.2
double Charring_Rate(MaterialFamily material_family, int beech);

// k_fi, the ratio of the 20 % fractile to the characteristic strength: 1.25
// for solid timber (softwood, hardwood), 1.15 otherwise.
// Source: EN 1995-1-2, 2.3, Table 2.1
double Fire_Kfi(MaterialFamily material_family);

// Depth of the zero-strength layer d0 k0 [cm]: 0.7; in the Eurocode mode
// below 20 minutes 0.7 x t / 20.
// Source: EN 1995-1-2, 4.2.2, Table 4.1
double Zero_Strength_Layer(int design_standard, double t_min);

// Residual section of one member charred by d [cm] (fills h, b, u, A of
// `out`). The collar beam (`collar`) and four-sided rafters lose d at top
// and bottom, three-sided rafters at the bottom only; both faces always;
// a two-part collar beam also its two inner faces. With method 0 the
// zero-strength layer dz is taken off the same faces. Method 1 uses the
// heated perimeter u of the residual section. Returns true, or false when a
// residual dimension is not positive (the section burns away; `out` then
// holds the dimensions found).
[[nodiscard]] bool Residual_Section(const CheckSettings& s, double h, double b, double d, double dz, bool collar,
                     FireSection& out);

// Fire design strengths and stiffness of a residual section (fills f_m,
// f_c0, f_t0, E05 of `sec`): k_fi x f_k, with method 1 further reduced by
// the modification factors of the perimeter/area ratio p/A [1/m]
//   bending     1 - p/A / 200  (DIN: / 225)
//   compression 1 - p/A / 125
//   tension, E  1 - p/A / 330  (DIN: / 333)
// which in the Eurocode mode below 20 minutes are interpolated linearly
// from 1.0 at t = 0: k = 1 - (t/20) (1 - k_20).
// Returns true, or false when a strength or the stiffness is not positive.
// Source: EN 1995-1-2, 4.2.3, Eq. (4.2)-(4.4); DIN 4102-22, 5.5.2 b)
[[nodiscard]] bool Fire_Strengths(int design_standard, int method, double t_min, double kfi,
                   const StrengthValues& fk, double E0_05, FireSection& sec);

// The fire step of the refresh: fire_status, the charring depth (from
// duration x charring rate when charring_standard is set; a negative
// duration becomes 0), the residual sections and strengths of every
// existing member. Stops at the first member whose section burns away
// (status 1) or has no reserve (status 2). Cannot fail otherwise.
void Fire_Step(CheckSettings& s, const RoofSystem& roof, const StrengthValues& fk, double E0_05);

// Buckling factor kc_fire of a field in fire: the factor of the member's
// residual section `sec` (its fire strength f_c0 and stiffness E05) over the
// buckling length beta x length, never above the field's ambient kc; 0
// without buckling check.
// Source: EN 1995-1-2, 4.3.1 (with EN 1995-1-1, 6.3.2)
double Fire_Buckling_Factor(const Field& f, const FireSection& sec, double beta_c);

// kc_fire of the element of every field (a result of the calculation, not
// an input): Fire_Buckling_Factor with the member's residual section from
// the fire step. Does nothing unless the fire check is on and the fire step
// found every section (fire_status FIRE_OK); overhang elements keep 0.
void Fire_Buckling_Factors(const RoofSystem& roof, const CheckSettings& s, WorkingData& work);

}  // namespace kv
