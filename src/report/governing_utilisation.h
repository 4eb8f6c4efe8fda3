// The largest utilisation of a calculated roof and where it occurs: over
// every check that ran of every member and designed purlin, the first in
// their order winning a tie. The one-line verdict of a roof in the office
// batch's table: ... -> checks -> [summary].
#pragma once
#include <string>

#include "calculation/calculation.h"

namespace kv {

struct GoverningUtilisation {
  double value = 0;     // largest utilisation [-]; 0 when nothing was checked
  std::string member;   // "Sparren (links)", "Kehlbalken", "Pfette B", ...; "" when none
  std::string check;    // "Tragfähigkeit", "Gebrauchstauglichkeit 1", "Brand", ...
};

// The largest utilisation of `calc`; an empty result after a failed
// calculation. Cannot fail.
GoverningUtilisation Governing_Utilisation(const Calculation& calc);

}  // namespace kv
