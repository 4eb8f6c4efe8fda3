// Man loads and collar-beam live loads: the load cases of the variable
// actions M and N, generated second in the load step, after the dead loads
// (model -> frame -> loads -> ...). One man load case per loaded rafter
// field or overhang, a single vertical force in the middle of the field or at
// the cantilever end; the live load of the collar-beam floor as a uniform
// load over the loaded stretch, one load case per field of a multi-field
// collar beam so that the independent superposition of N loads fields
// selectively.
// Source: DIN 1055-3, 6.2, Table 2 (man load 1.0 kN); DIN 1055-3, 6.1,
// Table 1 (floor of an attic 1.0 kN/m2, living rooms 2.0 kN/m2).
#pragma once
#include "analysis/working_data.h"
#include "model/roof_system.h"

namespace kv {

constexpr double STANDARD_MAN_LOAD = 1.0;    // [kN]
constexpr double COLLAR_LOAD_ATTIC = 1.0;    // "Spitzboden" [kN/m2]
constexpr double COLLAR_LOAD_LIVING = 2.0;   // "Aufenthaltsraum" [kN/m2]
constexpr double COLLAR_MIN_LOADED = 0.2;    // loaded length the free lengths leave at least [m]

// The rules applied when the live-load input is shown: the standard man load
// resets Q to 1.0 kN, a fixed category sets the floor load, and free lengths
// that leave less than 0.2 m of the collar beam loaded are scaled down
// together to leave exactly 0.2 m. Cannot fail.
void Update_Live_Load_Input(LiveLoadInput& live, double collar_length);

// The line load of the collar-beam floor on one collar beam: p x e, the live
// load times the rafter spacing [kN/m], downward. Cannot fail.
double Collar_Line_Load(const RoofSystem& roof);

// Creates the man-load cases "Mannlast(n)" (action M) and the collar-beam
// live-load cases (action N) as switched on and non-zero. Returns true, or
// false when a load could not be placed on the frame (a field or overhang
// without its element): the frame does not fit the roof it was built from.
[[nodiscard]] bool Create_Live_Load_Pictures(const RoofSystem& roof, WorkingData& work);

}  // namespace kv
