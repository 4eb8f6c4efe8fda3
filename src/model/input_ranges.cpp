// Plausible input ranges (see input_ranges.h).
#include "model/input_ranges.h"

#include <cmath>

#include "host/out_printf.h"

namespace kv {

// Zero is tested before the bounds, so the buckling coefficient accepts 0 although its minimum is
// 0.01. With a resolution of 0.01, a factor of 0.004 is refused.
bool In_Range(double v, const ValueRange& r) {
  if (!std::isfinite(v)) return false;
  if (v == 0 && r.zero_is_default) return true;
  if (v != 0 && std::fabs(v) < r.resolution) return false;
  return v >= r.min && v <= r.max;
}

std::string Describe_Out_Of_Range(double v, const ValueRange& r) {
  std::string out;
  const char* space = r.unit[0] ? " " : "";
  Out_Printf(out, "%s %g%s%s au\u00DFerhalb %g bis %g%s%s", r.name, v, space, r.unit, r.min, r.max,
             space, r.unit);
  // Added only when the bounds alone would not explain the refusal.
  if (std::isfinite(v) && v != 0 && std::fabs(v) < r.resolution && v >= r.min && v <= r.max)
    Out_Printf(out, " (die Datei speichert erst ab %g)", r.resolution);
  return out;
}

}  // namespace kv
