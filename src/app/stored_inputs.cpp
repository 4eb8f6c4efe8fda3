// The records of a save (see stored_inputs.h).
#include "app/stored_inputs.h"

#include "calculation/load_case_counts.h"

namespace kv {

InputsAsShown Stored_Inputs(const RoofSystem& roof, const ActionTable& actions, const CheckSettings& checks,
                            const DerivedInputs& derived, const WindTableChoice& wind, bool keep_stored_factors) {
  InputsAsShown out = Inputs_As_Stored(roof, actions, checks, derived);
  // The early return also skips the count refresh, so the load-case counts are written as
  // `actions` holds them, while the roof still comes from Inputs_As_Stored with its derived
  // geometry.
  if (keep_stored_factors) {
    out.actions = actions;
    out.checks = checks;
    return out;
  }
  Refresh_Load_Case_Counts(derived.roof, wind.block, out.actions);
  return out;
}

}  // namespace kv
