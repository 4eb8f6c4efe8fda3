// The chapter "Brandschutznachweis": the fire exposure, the required
// resistance, the charring depth, the method and the combination, the
// residual (or ideal) sections with their fire strengths, the fire factors
// of the actions; or, when the residual section is not usable, the reason
// why the fire check could not be carried out.
#pragma once
#include <array>

#include "calculation/calculation.h"
#include "document/oli_document.h"

namespace kv {

// The two-line texts of a fire status (1 the section burns away, 2 no
// strength reserve left), followed by "Der Nachweis kann" / "nicht geführt
// werden."; empty for FIRE_OK.
std::array<const char*, 4> Fire_Status_Lines(int fire_status);

// Level-3 chapter. Cannot fail.
void Write_Fire_Chapter(OliDocument& doc, const Calculation& calc);

}  // namespace kv
