// Bearing pressure at the supports of a designed purlin: compression
// perpendicular to the grain over the effective bearing area Aef, once per
// load-duration level (the distinct k_mod of the acting actions), each with
// the most unfavourable combination of the actions admitted at that level.
//
//   F_d        = gamma_G,sup FG  (lowest level)
//              = max over leading L: gamma_G,sup FG + sum gamma_f psi_f F_f
//   sigma_c90  = F_d 1000 / (Aef 100)            [N/mm²]
//   f_c90,d    = f_c90,k k_mod / gamma_M          [N/mm²]
//   U          = sigma_c90 / (k_c90 f_c90,d), k_c90 = 1.5 softwood,
//                1.75 glulam, 1.0 otherwise
// Source: EN 1995-1-1, 6.1.5; DIN 1052, 10.2.4
#pragma once
#include "model/action_table.h"
#include "model/purlin_input.h"
#include "purlins/purlin_results.h"

namespace kv {

// k_c,90 of a material family.
double Bearing_Kc90(MaterialFamily family);

// The maximum vertical reaction of each action per support (kN, positive
// pressing the support; permanent: its own reaction, additive live loads:
// the sum of the pressing cases). Empty without vertical results.
std::vector<std::array<double, N_ACTIONS>> Purlin_Max_Vertical_Reactions(const PurlinResult& r);

// Fills r.bearing (support by support, ascending k_mod). Cannot fail; a
// support with Aef <= 0 or without pressing permanent reaction gives no rows.
void Check_Bearing_Pressure(int standard, const ActionTable& actions, double gamma_m, const Purlin& p,
                            PurlinResult& r);

}  // namespace kv
