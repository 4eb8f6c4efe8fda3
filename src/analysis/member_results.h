// Member results: from the node displacements of the solution, the
// displacements and internal forces along every element for every load case
// (model -> frame -> loads -> solution -> [results] -> envelopes -> checks).
// Calc_Local_Results finds each element's start values, Prepare_Internal_
// Results chooses the result points (about one every 0.15 m, a double point
// wherever a load starts, ends or acts as a point load) and Fill_Internal_
// Results integrates the beam equations from point to point:
//   dN/dx = -n, dV/dx = -q, dM/dx = V, dphi/dx = M/EI, dw/dx = -phi, du/dx = N/EA.
#pragma once
#include "analysis/working_data.h"
#include "model/roof_system.h"

namespace kv {

constexpr double KEY_POSITION_MIN_GAP = 0.002;  // key positions closer than this merge [m]
constexpr double DOUBLE_POINT_GAP = 0.001;      // points closer than this are a double point [m]

// Per element and load case: local end displacements, the rotation at
// hinges, and (u, phi, w, N, M, V) just right of the start node, stored in
// the element's end values. Cannot fail.
[[nodiscard]] bool Calc_Local_Results(WorkingData& work);

// Result point positions and the load intensities at every point. Returns true;
// 0 when the counted points and the produced positions disagree.
[[nodiscard]] bool Prepare_Internal_Results(WorkingData& work);

// Integrates u, phi, w, N, M, V along every element. Cannot fail.
[[nodiscard]] bool Fill_Internal_Results(WorkingData& work);

// Quantities of the range queries: 0 u, 1 phi, 2 w, 3 N, 4 M, 5 V of a load
// case; -1 the load intensity (largest |q| and |Pq|, minimum 0).
struct ValueRange {
  double min = 0;
  double max = 0;
};

// Smallest and largest value of the quantity over all elements and points
// of the load case (index number - 1). Returns true and fills `range`; returns false
// and leaves it unchanged for a load case or quantity out of range.
[[nodiscard]] bool Range_Of_Load_Case(const WorkingData& work, int quantity, int load_case, ValueRange& range);

// Over the per-action extremes of the action (0..4): quantity 0 N, 1 M, 2 V
// (smallest minimum, largest maximum), -1 the deflection. Returns true and fills
// `range`; returns false and leaves it unchanged for an action without load
// cases or a quantity out of range.
[[nodiscard]] bool Range_Of_Action(const WorkingData& work, int quantity, int action, ValueRange& range);

}  // namespace kv
