// Plausible input ranges (see input_ranges.h).
#include "model/input_ranges.h"

#include <cmath>

#include "host/out_printf.h"

namespace kv {

// The finite test refuses infinities and NaN explicitly; both bounds count as inside.
bool In_Range(double v, const ValueRange& r) { return std::isfinite(v) && v >= r.min && v <= r.max; }

std::string Describe_Out_Of_Range(double v, const ValueRange& r) {
  std::string out;
  // Factors have an empty unit, so no stray blank follows their numbers.
  const char* space = r.unit[0] ? " " : "";
  Out_Printf(out, "%s %g%s%s au\u00DFerhalb %g bis %g%s%s", r.name, v, space, r.unit, r.min, r.max,
             space, r.unit);
  return out;
}

}  // namespace kv
