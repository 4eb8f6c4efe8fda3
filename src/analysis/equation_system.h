// Equation system, stiffness and solution: the displacement method for the
// plane frame of Euler-Bernoulli beams with axial stiffness and optional
// moment hinges, solved for all load cases at once (model -> frame -> loads
// -> [solution] -> envelopes -> checks -> document). Shear deformation is
// not modelled; supports are rigid.
//
// Degrees of freedom: node n has 3n (u along x), 3n+1 (phi, rotation,
// phi = -dw/dx) and 3n+2 (w along z, downward).
#pragma once
#include "analysis/working_data.h"
#include "model/roof_system.h"

namespace kv {

// Releases the nodal moments of equivalent loads f at the element's hinges
// (the load counterpart of the stiffness condensation): a moment at a hinge
// moves into the transverse forces and, with one hinge, half of it to the
// other end. Cannot fail.
void Release_Hinges(Vector6& f, const FrameElement& el);

// Allocates and zeroes K (its band as wide as the elements reach), R and the
// held flags and sets the held flags from the nodes. Returns true, or false
// (nothing allocated) when there is no load case.
[[nodiscard]] bool Prepare_System_of_Equations(WorkingData& work);

// The member rotation matrices (kept in the working data) and, per element,
// the local stiffness with its hinges condensed, assembled into K. Cannot
// fail.
[[nodiscard]] bool Calc_StiffnessMatrix(const RoofSystem& roof, WorkingData& work);

// Equivalent nodal loads of every element load: kept unreleased in the
// element's end values of its load case, released at hinges, rotated and
// added to the load case's row of R. Cannot fail.
[[nodiscard]] bool Assemble_Load_Vectors(WorkingData& work);

// [K_ff]{D_f} = {F_f} for every load case at once (Solve_Band_System); held
// degrees of freedom keep zero displacement. R then holds the displacements
// and every held node its reactions. Returns true, or false (R and reactions
// unusable, K as assembled) when a pivot is below SINGULAR_PIVOT or not a
// finite number: the frame is a mechanism (Find_Mechanism names it).
[[nodiscard]] bool Resolve_System_of_Equations(WorkingData& work);

}  // namespace kv
