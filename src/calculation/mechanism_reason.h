// The reason a frame without solution is shown to the user: the mechanism
// (analysis/mechanism.h) in roof terms, naming the supports by their letters,
// the joints (ridge, collar-beam joints, rafter ends) and the members. Read
// by the calculation when the solution step failed.
#pragma once
#include <string>

#include "analysis/mechanism.h"
#include "analysis/working_data.h"
#include "model/roof_system.h"

namespace kv {

// The node in roof terms: "Lager B" for a support, "First", "Kehlbalkenanschluss
// links", "Sparrenende rechts" (mono-pitch: "unteres Sparrenende"), otherwise
// the member and the position, e.g. "Sparren (links) bei x = -2.35 m". An index
// outside the nodes gives "Knoten". Cannot fail.
std::string Node_Name(const RoofSystem& roof, const WorkingData& work, int node);

// "Das System ist verschieblich: ..." and what moves, e.g. "kein Lager hält es
// waagerecht (Lager A und B halten nur vertikal)". Cannot fail.
std::string Mechanism_Reason(const RoofSystem& roof, const WorkingData& work, const Mechanism& m);

// The reason for a failed solution of `work` (its K as assembled): the
// mechanism Find_Mechanism names, or, when it finds none, that the equation
// system cannot be solved. Cannot fail.
std::string Unsolvable_System_Reason(const RoofSystem& roof, const WorkingData& work);

}  // namespace kv
