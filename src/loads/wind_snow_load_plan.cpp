// Planned loads of the wind and snow generators (see wind_snow_load_plan.h).
#include "loads/wind_snow_load_plan.h"

#include <algorithm>
#include <optional>

#include "analysis/load_cases.h"

namespace kv {

// Planning clips each stretch to its member and stores end distances instead of positions;
// applying later turns each planned case into a frame load case and routes its loads by target.
void Plan_Member_Load(PlannedLoadCase& c, int member, double L, double a, double b, double qa,
                      double qe, int direction) {
  const double from = std::max(a, 0.0);
  const double to = std::min(b, L);
  // Also rejects a NaN in a or b, and guarantees b > a, so the division in `at` is never by zero.
  if (!(to > from)) return;
  // A linear load keeps its slope where the member cuts it off.
  auto at = [&](double x) { return qa + (qe - qa) * (x - a) / (b - a); };
  // With L = 2, a load rising from 0 at a = -1 to 4 at b = 3 becomes 1 at position 0 and 3 at
  // position 2.
  const double q_from = from > a ? at(from) : qa;
  const double q_to = to < b ? at(to) : qe;
  if (q_from == 0 && q_to == 0) return;
  c.loads.push_back({TARGET_MEMBER, member, LOAD_DISTRIBUTED, direction, from, L - to, q_from, q_to});
}

bool Apply_Load_Plan(const RoofSystem& roof, WorkingData& work, const std::vector<PlannedLoadCase>& cases) {
  for (const PlannedLoadCase& c : cases) {
    const std::optional<int> load_case = New_Load_Case(work, c.action, c.name, c.description);
    if (!load_case) return false;
    for (const PlannedLoad& l : c.loads) {
      const LoadShape shape{l.kind, l.direction, l.a, l.e, l.qa, l.qe};
      if (l.target == TARGET_MEMBER) {
        if (!Add_Member_Load(roof, work, l.member, shape, *load_case)) return false;
        continue;
      }
      const int element = l.target == TARGET_LEFT_OVERHANG ? work.left_overhang : work.right_overhang;
      if (element < 0) continue;  // the frame has no such overhang: its load has no place
      if (!Add_Element_Load(work, Element_At(work, element), shape, *load_case)) return false;
    }
  }
  return true;
}

}  // namespace kv
