// Input record of the snow loads, part of the RoofSystem: the site's snow
// load zone, the characteristic ground snow load and whether the snow can
// slide off each roof side. The snow generator (snow_load_cases.h) turns it,
// with the roof geometry, into the load cases of the snow action S
// (model -> frame -> loads -> ...). Stored as "#SCHNEELASTEN" (snow_section.h).
#pragma once

namespace kv {

constexpr int N_SNOW_ZONES = 5;  // list texts " 1", " 1a", " 2", " 2a", " 3"

struct SnowInput {
  int zone = 0;               // snow load zone 0..4 (" 1", " 1a", " 2", " 2a", " 3")
  int sk_auto = 1;            // 1: sk follows zone and site altitude; 0: typed by the user
  double sk = 0.65;           // characteristic snow load on the ground s_k [kN/m²], >= 0.01 once updated
  int pitch_shape_left = 1;   // 1: mu_1 of the left side follows its pitch; 0: sliding prevented
                              //    (snow guards), mu_1 = 0.8 whatever the pitch
  int pitch_shape_right = 1;  // the same for the right side (gable roofs only)
};

}  // namespace kv
