// Planned loads of the wind and snow generators (see wind_snow_load_plan.h).
#include "loads/wind_snow_load_plan.h"

#include <algorithm>

namespace kv {

void Plan_Member_Load(PlannedLoadCase& c, int member, double L, double a, double b, double qa,
                      double qe, int direction) {
  const double from = std::max(a, 0.0);
  const double to = std::min(b, L);
  if (!(to > from)) return;
  // A linear load keeps its slope where the member cuts it off.
  auto at = [&](double x) { return qa + (qe - qa) * (x - a) / (b - a); };
  const double q_from = from > a ? at(from) : qa;
  const double q_to = to < b ? at(to) : qe;
  if (q_from == 0 && q_to == 0) return;
  c.loads.push_back({TARGET_MEMBER, member, 2, direction, from, L - to, q_from, q_to});
}

}  // namespace kv
