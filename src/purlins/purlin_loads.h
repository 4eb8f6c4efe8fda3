// The beam model and the load cases of one designed purlin: its points (span
// ends, man-load positions, wind-zone ends), the permanent loads from the
// rafters' reactions merged into one case, the man loads placed on the
// purlin itself, the live loads, the wind cases combining edge and middle
// zones along the purlin, and the snow loads. Every rafter reaction is
// reversed (the force of the rafter on the purlin) and divided by the rafter
// spacing.
#pragma once
#include "analysis/working_data.h"
#include "model/purlin_input.h"
#include "model/roof_system.h"
#include "purlins/purlin_results.h"

namespace kv {

// The points of the purlin and their support flags (fills points and
// support_point_count of `r`). L is the span sum. Cannot fail.
void Build_Purlin_Points(const RoofSystem& roof, const Purlin& p, PurlinResult& r);

// The permanent loads and the load cases in their order (permanent, man
// loads, live loads, wind, snow) from the reactions of `node`. Cannot fail.
void Build_Purlin_Load_Cases(const RoofSystem& roof, const Purlin& p, const WorkingData& work,
                             const FrameNode& node, PurlinResult& r);

}  // namespace kv
