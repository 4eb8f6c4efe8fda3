// What a save writes: the inputs as shown (the values the user typed as
// typed, and the derived values that the component file format stores:
// geometry of members, segments and fields, buckling factors, reference
// lengths, coefficients of the standard, k_mod, load sums, velocity
// pressure) with the load-case counts of the inputs. Reading the file back
// gives the same inputs and so the same calculation; a second save of an
// unchanged component writes the same bytes.
#pragma once
#include "calculation/derived_inputs.h"
#include "loads/wind_table_set.h"

namespace kv {

// The records of a save. With `keep_stored_factors` (a Eurocode component
// whose parameter set is unusable) the action table and check settings are
// stored as they stand, so the set's values are not replaced by what the
// built-in fallback gives. Cannot fail.
InputsAsShown Stored_Inputs(const RoofSystem& roof, const ActionTable& actions, const CheckSettings& checks,
                            const DerivedInputs& derived, const WindTableChoice& wind, bool keep_stored_factors);

}  // namespace kv
