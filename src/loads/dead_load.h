// Dead loads: the load cases of the permanent action G, generated first in
// the load step (model -> frame -> loads -> ...). Self-weight of the
// members from their cross-sections and the unit weight of the timber, the
// outer skin on both rafters and up to three interior linings on the
// elements flagged for them, all as uniform vertical loads per metre of
// member axis.
#pragma once
#include "analysis/working_data.h"
#include "model/roof_system.h"

namespace kv {

constexpr double UNIT_WEIGHT_MIN = 0.01;  // lowest manual unit weight [kN/m3]

// Unit weight of the timber of a material family and grade [kN/m3], or 0
// when the rule gives none (grade outside the hardwood table): softwood,
// glulam and the engineered products 5.0; hardwood by strength class.
double Material_Unit_Weight(MaterialFamily material_family, int grade);

// With the automatic unit weight, sets it from the material (a grade without
// a value keeps the previous one); a manual value below 0.01 is raised to
// 0.01. Cannot fail.
void Update_Unit_Weight(DeadLoadInput& dead, MaterialFamily material_family, int grade);

// load_sum of every group from its active layers, line_load = load_sum x
// rafter spacing. Cannot fail.
void Update_Layer_Sums(DeadLoadInput& dead, double rafter_spacing);

// Creates the G load cases "Eigengewicht", "Außenhaut" and "Innenausbau(1)"
// to "(3)" as switched on and non-zero, each only when at least one load is
// placed, with the unit weight and layer sums as they stand (the caller
// brings them up to date first: Update_Load_Inputs). Returns true, or false
// when a load could not be placed on the frame (see Add_Member_Load): the
// frame does not fit the roof it was built from.
[[nodiscard]] bool Create_Dead_Load_Pictures(const RoofSystem& roof, WorkingData& work);

}  // namespace kv
