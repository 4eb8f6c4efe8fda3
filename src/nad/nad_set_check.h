// Plausibility of a national-annex set's values: partial factors, ψ, k_mod,
// k_def, γ_M, crack factor and deflection divisors must lie within what a
// national annex can state. A set outside is not used: its values would
// change every result without a word (a γ_G of 0 or -1.35 is unconservative).
#pragma once
#include <string>

#include "model/input_ranges.h"
#include "nad/nad_set_file.h"

namespace kv {

// What a national annex can state for the values the roof checks use; the
// set editor offers the same ranges.
inline constexpr ValueRange kGammaG{"gamma_G,sup (st\u00E4ndig, Grundkombination)", 1.0, 10.0, ""};
inline constexpr ValueRange kGamma{"Teilsicherheitsbeiwert gamma_F", 0.0, 10.0, ""};
inline constexpr ValueRange kPsi{"Kombinationsbeiwert psi", 0.0, 1.0, ""};
inline constexpr ValueRange kGammaM{"gamma_M", 1.0, 10.0, ""};
inline constexpr ValueRange kKmod{"k_mod", 0.1, 2.0, ""};

// Returns "" when every value the roof checks use is plausible; otherwise
// the first offending value named, e.g. "gamma_G,sup (ständig) -1.35
// außerhalb 1 bis 10".
std::string Find_Implausible_Set_Value(const NadSetContent& set);

}  // namespace kv
