// The connection program's document of one joint ("ID_01.OLI" / "ID_02.OLI"
// in the OLI format): inputs, the governing force per load-duration group,
// every intermediate value with its source, the spacing table and the
// utilisation, so a checker can follow the design by hand. The print list
// of the roof copies it in behind its own chapters.
//   joint design -> [document] -> ID_0n.OLI
#pragma once
#include <string>

#include "connections/joint_design.h"
#include "connections/joint_exchange.h"

namespace kv {

// What the document says about where the layout came from.
enum class LayoutOrigin : int {
  STORED = 0,    // the layout stored with the component
  PROPOSED = 1,  // none stored: the program's proposal
  DAMAGED = 2,   // the stored line did not read: the proposal
};

// The whole document (UTF-8, LF). `design` holds the design of the layout
// used; for a joint without a layout that fits, `design.failure` is printed.
// Cannot fail.
std::string Joint_Document(const JointInput& in, const JointDesign& design, LayoutOrigin origin, int joint);

// The figures of "#NACHWEISWERTE" from a design with a utilisation.
JointFigures Joint_Figures(const JointDesign& design);

}  // namespace kv
