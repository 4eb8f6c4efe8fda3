// The mechanism of a frame whose equation system has no solution: the motion
// the supports and hinges leave free, found from the support geometry (the
// whole frame slides or turns) or from a motion without strain energy of the
// assembled stiffness (a part of the frame moves). It runs only after the
// solution step failed (model -> frame -> loads -> [solution] -> envelopes
// -> checks -> document) and is the basis of the reason the user is shown.
#pragma once
#include <array>

#include "analysis/working_data.h"
#include "model/roof_system.h"

namespace kv {

enum MechanismKind {
  MECHANISM_NONE = 0,             // no free motion found
  MECHANISM_UNSUPPORTED,          // no node is held at all
  MECHANISM_SLIDES_HORIZONTALLY,  // the whole frame moves along x: no support holds horizontally
  MECHANISM_SLIDES_VERTICALLY,    // the whole frame moves along z: no support holds vertically
  MECHANISM_ROTATES,              // the whole frame turns about one point
  MECHANISM_PART,                 // a part of the frame moves, the rest stays (see `members`)
  MECHANISM_NODE_ROTATES,         // only the rotation of one node is free (every element hinged there)
};

// How one member moves in a MECHANISM_PART motion. Each member is
// continuous inside, so it moves as one rigid body.
enum MemberMotionKind {
  MEMBER_STAYS = 0,
  MEMBER_TURNS_ABOUT_NODE,      // turns about `node`, a node of the member that stays in place
  MEMBER_TURNS,                 // turns about a point that is no node of the member
  MEMBER_SLIDES_HORIZONTALLY,   // moves along x without turning
  MEMBER_SLIDES_VERTICALLY,     // moves along z without turning
  MEMBER_SLIDES,                // moves obliquely without turning
};

struct MemberMotion {
  int kind = MEMBER_STAYS;  // MemberMotionKind
  int node = -1;            // MEMBER_TURNS_ABOUT_NODE: the node it turns about; else -1
};

struct Mechanism {
  int kind = MECHANISM_NONE;  // MechanismKind
  int node = -1;              // MECHANISM_ROTATES: the support node the frame turns about (-1: a
                              // point that is no node); MECHANISM_NODE_ROTATES: the free node
  int dof = -1;               // the first free degree of freedom the elimination found without
                              // stiffness (3 x node + 0 u, 1 phi, 2 w); -1 for a whole-frame motion
  std::array<MemberMotion, N_MEMBERS> members{};  // MECHANISM_PART: per MemberKind
};

// Smallest shift [m] of a support position that still counts as a different
// line of support.
constexpr double kSameSupportLine = 1e-6;

// Looks at the nodes' supports and the assembled stiffness K with its held
// flags (as Prepare_System_of_Equations and Calc_StiffnessMatrix leave them;
// the solution step keeps K when it fails). A whole-frame motion the supports
// allow comes first; otherwise the first motion without strain energy, with
// the same pivot rule as the solution (below SINGULAR_PIVOT). Returns true and
// fills `out` when a free motion exists; false, `out` unchanged, when K is
// regular, not of the assembled size or not finite.
[[nodiscard]] bool Find_Mechanism(const WorkingData& work, Mechanism& out);

}  // namespace kv
