// Batch summary lines of the collar-beam joints (see connection_summary.h).
#include "report/connection_summary.h"

#include "host/out_printf.h"

namespace kv {

void Write_Connection_Summary(std::ostream& out, const Calculation& calc) {
  if (calc.results_invalid || !Has_Collar_Beam(calc.roof)) return;
  for (int joint = 1; joint <= 2; ++joint) {
    out << "Ausnutzung Kehlbalkenanschluss " << (joint == 1 ? "links" : "rechts") << ": ";
    double u = 0;
    const ConnectionResult& r = calc.connection_results[static_cast<std::size_t>(joint - 1)];
    // This must be asked before u is looked at: on false, u may still be the initial 0 and would
    // read as a real utilisation. A recorded failure reason separates a run without a valid value
    // from a joint that was not checked.
    if (!Get_Connection_Utilisation(calc.checks, calc.connection_results, joint, u)) {
      if (!r.failure.empty()) out << "keine gültige Ausnutzung (" << r.failure << ")\n";
      else out << "nicht geführt\n";
      continue;
    }
    if (u < 0) {
      out << "kein Ergebnis" << (r.message.empty() ? "" : ": ") << r.message << '\n';
      continue;
    }
    // The comparison takes the unrounded u, and exactly 1.0 still counts as fulfilled.
    out << Utilisation_Text(u) << (u > 1.0 ? " (nicht erfüllt)" : "") << '\n';
  }
}

}  // namespace kv
