// Derived values of the check settings (see check_settings.h).
#include "model/check_settings.h"

namespace kv {

int Sls_Check_Count(const CheckSettings& s, int design_standard) {
  return (s.sls_check_1 ? 1 : 0) + (s.sls_check_2 ? 1 : 0) + (Sls_Check_3_Counts(s, design_standard) ? 1 : 0);
}

// The count is stored in two places, so this must run again after a change of the check switches
// or the design standard. With all three checks on, Eurocode gives 3 and DIN 2.
void Update_Sls_Situations(CheckSettings& s, RoofSystem& roof) {
  s.sls_check_count = Sls_Check_Count(s, roof.design_standard);
  roof.switches[SW_SLS_SITUATIONS] = s.sls_check_count;
}

int Action_Has_Loads(const RoofSystem& roof, int action) {
  const auto on = [&roof](int sw) { return roof.switches[static_cast<std::size_t>(sw)] != 0; };
  switch (action) {
    case 0:  // G: the switches of linings 2 and 3 are not consulted
      return on(SW_DEAD_WEIGHT) || on(SW_OUTER_SKIN) || on(SW_LINING_1);
    case 1:
      return on(SW_MAN_LOAD);
    // A live-load switch left on without a collar beam does not count.
    case 2:
      return Has_Collar_Beam(roof) && on(SW_COLLAR_LIVE_LOAD);
    case 3:
      return on(SW_WIND_LEFT) || on(SW_WIND_RIGHT) || on(SW_WIND_GABLE);
    case 4:
      if (on(SW_SNOW_FULL)) return 1;
      // Drift type 0 reads the separate left and right switches; any other type reads only
      // SW_DRIFT.
      if (roof.switches[SW_DRIFT_TYPE] == 0) return on(SW_DRIFT_LEFT) || on(SW_DRIFT_RIGHT);
      return on(SW_DRIFT);
    default:
      return 0;
  }
}

}  // namespace kv
