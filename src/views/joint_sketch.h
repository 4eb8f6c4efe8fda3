// The sketch of a collar-beam joint on its layout page: the rafter at its
// pitch, the collar beam lapped onto it, the fasteners and their spacings,
// end and edge distances, all drawn to scale (one factor in both
// directions) from the joint design. Shapes only; the page places them.
#pragma once
#include <vector>

#include "connections/joint_design.h"
#include "host/sheet.h"

namespace kv {

// Shapes of the lap for joint 1 (left rafter) or 2 (right, mirrored) in a
// drawing of `w` x `h` pixels. Cannot fail.
std::vector<Shape> Joint_Sketch(const JointInput& in, const JointDesign& design, int joint, int w, int h);

}  // namespace kv
