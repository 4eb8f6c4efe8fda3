// The modulus of the frame elements: the mean modulus of elasticity parallel
// to the grain of the roof's one material, in the value set of its design
// standard. First input of the frame model (model -> [frame] -> ...).
#pragma once
#include "model/roof_system.h"

namespace kv {

// E0,mean [kN/m2] of the roof's material family and grade. Returns 1 and
// sets E; returns 0 and leaves E unchanged when family or grade lie outside
// the tables.
int Material_E0_Mean(const RoofSystem& roof, double& E);

}  // namespace kv
