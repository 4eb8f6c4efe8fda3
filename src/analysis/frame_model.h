// Frame model generation: the first analysis step. Turns the roof system
// into a plane frame of nodes and elements: every field of every segment
// becomes one element, each existing overhang one more; the rafters meet at
// the ridge, the collar beam is hinged to the rafters, supports sit at field
// starts and at the right-hand end (model -> [frame] -> loads -> solution ->
// envelopes -> checks -> document).
//
// Node order: left overhang tip; the field starts of the left rafter; on a
// mono-pitch roof the upper support and the upper tip; on a gable roof the
// left rafter's own ridge node when the rafters have no contact, the field
// starts of the right rafter, the right support and the right tip; last the
// inner nodes of the collar beam. Elements follow the same walk, the collar
// beam last.
#pragma once
#include "analysis/working_data.h"
#include "host/logger.h"
#include "model/roof_system.h"

namespace kv {

constexpr int N_NODES_MAX = 53;
constexpr int N_ELEMENTS_MAX = 52;

// Builds nodes and elements from the roof with the modulus E [kN/m2] of
// every element and links every field to its element (in the working data);
// the overhang eaves types with a zero overhang count as the plain ones
// (Effective_Eaves_Type). Returns true and fills
// `work`; returns false with no nodes and no elements when E is not a positive number or
// the walk does not produce the counted nodes and elements.
[[nodiscard]] bool Build_Frame(const RoofSystem& roof, double E, WorkingData& work, const Logger& log);

// The frame of the roof with the mean modulus parallel to the grain of its
// material. Returns true, or false (no nodes, no elements) when the material is not
// in the tables or Build_Frame fails.
[[nodiscard]] bool Prepare_Nodes_And_Elements(const RoofSystem& roof, WorkingData& work, const Logger& log);

}  // namespace kv
