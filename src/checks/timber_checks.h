// The check steps of the calculation, in their fixed order: the ultimate
// limit states in the main, accidental and fire situations, the
// serviceability checks and the overall utilisation.
// ... -> envelopes -> [checks] -> connections, purlins -> report.
#pragma once
#include "checks/check_input.h"
#include "checks/check_results.h"
#include "host/logger.h"

namespace kv {

// The design checks in order: Calc_Traglast(0), (1), (4), Calc_Gebrauchslast(0), (1),
// Calc_Gebrauchslast3, Calc_Ausnutzung_Over_All, each with its trace line,
// into `results` (cleared first). Returns true when all succeeded; false at
// the first failing step.
[[nodiscard]] bool Run_Timber_Checks(const CheckInput& in, CheckResults& results, const Logger& log);

}  // namespace kv
