// Wind pressure of the site and the size of the roof's wind zones: the basic
// velocity pressure from the wind zone, the altitude factor, the peak
// velocity pressure q(h) from terrain and building height, and the strip
// widths of the edge zones. Pure formulas; the wind generator
// (wind_load_cases.h) and the wind sheet use them (model -> loads).
#pragma once
#include "model/wind_input.h"

namespace kv {

constexpr double WIND_MIN_DIMENSION = 1.0;  // building dimensions are held at least this [m]

// Basic velocity pressure q_b [kN/m²] of a wind zone (0..3); 0 outside.
double Basic_Velocity_Pressure(int wind_zone);

// Altitude factor on q_b for a site altitude A [m]: 0.2 + A/1000 above
// 800 m, else 1.0.
double Altitude_Factor(double altitude);

// Peak velocity pressure q(z) [kN/m²] for a terrain (0..5) at the height
// z [m] with the basic pressure qb_eff [kN/m²]. Returns true and sets `qh`;
// returns false and leaves `qh` unchanged for a terrain outside 0..5.
[[nodiscard]] bool Peak_Velocity_Pressure(int terrain, double z, double qb_eff, double& qh);

// Each step whose switch is on: qb, altitude_factor, qb_eff, qh; and the
// dimensions h, width and length raised to at least 1 m. Cannot fail.
void Update_Velocity_Pressure(WindInput& wind, double altitude);

// Size of the edge zones of one wind direction.
struct WindStrips {
  double e_w = 0;    // e = min(b, 2h), b the building dimension across the wind [m]
  double strip = 0;  // eaves: depth o = e/10 of zones F and G from the windward edge;
                     // gable: width u = e/4 of zone F along each eave [m]
  double h_d = 0;    // ratio of height to the building depth in wind direction [-]
};

// Wind on an eaves side: b = length along the ridge, d = width.
WindStrips Eaves_Zone_Sizes(const WindInput& wind);

// Wind on the gable: b = width, d = length. On a mono-pitch roof the F zones
// of the low and the high eave share the rafter, so u is held at half the
// rafter's horizontal length `rafter_dx` [m].
WindStrips Gable_Zone_Sizes(const WindInput& wind, bool mono_pitch, double rafter_dx);

}  // namespace kv
