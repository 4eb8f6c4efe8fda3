// The batch summary lines of the collar-beam joints: per joint of a collar
// roof the utilisation the connection program gave back, its message when
// it gave none, or that the joint was not checked (switched off, program
// missing, no result). Reads the calculation's record only.
#pragma once
#include <ostream>

#include "calculation/calculation.h"

namespace kv {

// Two lines for a collar roof, e.g.
//   "Ausnutzung Kehlbalkenanschluss links: 0.53"
//   "Ausnutzung Kehlbalkenanschluss rechts: nicht geführt"
// a value above 1.0 followed by " (nicht erfüllt)", a negative value as
// "kein Ergebnis: <message>", a joint whose run gave no valid value as
// "keine gültige Ausnutzung (<reason>)"; nothing for other roofs or after a failed
// calculation. Cannot fail.
void Write_Connection_Summary(std::ostream& out, const Calculation& calc);

}  // namespace kv
