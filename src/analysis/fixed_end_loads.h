// Equivalent nodal loads of one element load: the loads that a beam clamped
// at both ends passes to its nodes, in local coordinates. Part of the
// solution step (model -> frame -> loads -> [solution] -> ...); the member
// results start from the same values.
#pragma once
#include "analysis/working_data.h"

namespace kv {

// f0..f5 for the local degrees of freedom (u, phi, w) at the start and at the
// end: f0, f3 along local +x, f2, f5 along local +z, f1, f4 moments in the
// phi sense (phi = -dw/dx). A vertical load (direction 0) splits into a
// transverse part (x cos) and an axial part (x sin). Cannot fail; a load of
// zero loaded length gives zeros.
Vector6 Fixed_End_Loads(const ElementLoad& load, double L, double cos, double sin);

}  // namespace kv
