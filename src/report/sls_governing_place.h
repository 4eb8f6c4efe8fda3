// Where a member's governing serviceability value lies, in words for the
// user: the overhang and its tip, or the numbered section and the position
// along it, and whether the deflection points along the loads or against
// them. Read by the batch summary and the utilisation strip, so a check that
// is not met names its reason: ... -> checks -> [place text] -> summary.
#pragma once
#include <string>

#include "analysis/working_data.h"
#include "checks/check_results.h"

namespace kv {

// "Kragarm links, Spitze, nach oben", "Kragarm rechts, x = 0.40 m, nach
// unten", "Abschnitt 3, x = 1.75 m, nach unten" (sections numbered from 1
// in element order, as in the chapter of reference lengths; x from the
// section's start). "" when the point is not in the frame (no check ran).
std::string Sls_Governing_Place(const WorkingData& work, const SlsGoverningPoint& g);

}  // namespace kv
