// The per-member utilisation lines of the batch summary: for each existing
// member the maximum utilisation of every check that ran and the overall
// one, values above 1.0 marked as not met. Reads the check results; does no
// mechanics: ... -> checks -> [summary].
#pragma once
#include <ostream>

#include "calculation/calculation.h"

namespace kv {

// One line per existing member, e.g.
//   "Ausnutzung Sparren (links): Haupt 0.53, Gebrauch 1 0.21, gesamt 0.53"
// with " (nicht erfüllt)" after a value above 1.0 (for a serviceability
// check " (nicht erfüllt: Kragarm links, Spitze, nach oben)", the place and
// direction of the governing deflection); then one line per
// designed purlin ("Ausnutzung Pfette B: Haupt 0.41, ..., gesamt 0.41", or
// "Ausnutzung Pfette B: nicht berechenbar"), then the collar-beam joints
// (connection_summary.h). Nothing after a failed
// calculation. Cannot fail.
void Write_Utilisation_Summary(std::ostream& out, const Calculation& calc);

}  // namespace kv
