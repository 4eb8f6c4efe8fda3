// The timber values a collar-beam joint is designed with that the member
// checks do not use: the characteristic density rho_k of every grade and
// k_mod of a load-duration group for the fasteners. Both members of a joint
// share the roof's material.
//   ... connection forces -> [joint timber values] -> joint design
#pragma once
#include <optional>

#include "model/material_family.h"

namespace kv {

// rho_k [kg/m^3] of a grade; empty for a family or grade without a tabled
// density (the laminated veneer lumber products).
std::optional<double> Characteristic_Density(MaterialFamily family, int grade);

// The source line of the density of a family ("EN 338:2016, Table 1").
const char* Density_Source(MaterialFamily family);

// k_mod of load-duration group 0..5 (permanent .. short-very short) in
// service class index 0..2; indices outside are taken at the nearest end.
// Cannot fail.
double Joint_Kmod(int group, int service_class);

}  // namespace kv
