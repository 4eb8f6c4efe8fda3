// Plausibility of a national-annex set's values: partial factors, ψ, k_mod,
// k_def, γ_M, crack factor and deflection divisors must lie within what a
// national annex can state. A set outside is not used: its values would
// change every result without a word (a γ_G of 0 or -1.35 is unconservative).
#pragma once
#include <string>

#include "nad/nad_set_file.h"

namespace kv {

// Returns "" when every value the roof checks use is plausible; otherwise
// the first offending value named, e.g. "gamma_G,sup (ständig) -1.35
// außerhalb 1 bis 10".
std::string Find_Implausible_Set_Value(const NadSetContent& set);

}  // namespace kv
