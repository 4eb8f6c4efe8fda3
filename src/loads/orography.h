// The orography factor c_o of a site on a hill or an escarpment: from the
// height H of the feature, its upwind slope Φ = H / L_u, the building's
// distance x from the crest and the height z above ground. A pure formula
// of the wind-and-snow tool (site -> q_p(z)).
#pragma once

namespace kv {

struct OrographyInput {
  double height = 0;    // H, height of the hill or escarpment [m]
  double slope = 0;     // Φ = H / L_u, upwind slope [-]
  double distance = 0;  // x from the crest, negative upwind [m]; downwind sites take x = 0
  double z = 0;         // height above ground of the point considered [m]
};

struct OrographyValues {
  double upwind_length = 0;     // L_u = H / Φ [m]
  double effective_length = 0;  // L_e: L_u for Φ <= 0.3, H / 0.3 above [m]
  double x_used = 0;            // x taken for s [m]: min(x, 0)
  double s = 0;                 // orographic location factor [-]
  double c_o = 1;               // orography factor [-]
};

// c_o = 1 for Φ < 0.05, 1 + 2 s Φ up to Φ = 0.3, 1 + 0.6 s above, with the
// location factor s of the upwind section and the crest. A site downwind of
// the crest takes the crest's s, which is the largest (on the safe side).
// Cannot fail; a non-positive H or Φ gives c_o = 1.
OrographyValues Orography_Factor(const OrographyInput& in);

}  // namespace kv
