// The check steps of the calculation (see timber_checks.h).
#include "checks/timber_checks.h"

#include "checks/overall_utilisation.h"
#include "checks/serviceability.h"
#include "checks/ultimate_limit_state.h"

namespace kv {

// Clears the results, then runs the design checks in sequence and stops at the first failure,
// leaving in place what earlier steps wrote. The overall step must come last because it combines
// their stored utilisations. A check that is switched off also returns true and logs its ready
// line.
bool Run_Timber_Checks(const CheckInput& in, CheckResults& results, const Logger& log) {
  results = CheckResults{};
  for (UlsMode mode : {MODE_MAIN, MODE_SPECIAL, MODE_FIRE}) {
    if (!Calc_Traglast(in, mode, results, log)) return false;
    Log_Line(log, "Calc_Traglast(%d)             -> ready", mode);
  }
  for (SlsMode mode : {MODE_SLS_1, MODE_SLS_2}) {
    if (!Calc_Gebrauchslast(in, mode, results)) return false;
    Log_Line(log, "Calc_Gebrauchslast(%d)        -> ready", mode);
  }
  if (!Calc_Gebrauchslast3(in, results)) return false;
  Log_Line(log, "Calc_Gebrauchslast3          -> ready");
  if (!Calc_Ausnutzung_Over_All(in, results)) return false;
  Log_Line(log, "Calc_Ausnutzung_Over_All     -> ready");
  return true;
}

}  // namespace kv
