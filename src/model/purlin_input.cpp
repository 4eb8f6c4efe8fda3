// Purlin record helpers (see purlin_input.h).
#include "model/purlin_input.h"

#include <algorithm>

namespace kv {

// Derives counts, length and unit weight from a purlin record. Support count and span sum both
// build on the clamped span count, so a field_count_index outside 0..9 cannot lead past the ten
// span lengths.
int Purlin_Span_Count(const Purlin& p) { return std::clamp(p.field_count_index, 0, N_PURLIN_SPANS - 1) + 1; }

int Purlin_Support_Count(const Purlin& p) {
  // One span with two cantilever ends gives 1 + 1 - 1 - 1 = 0 supports.
  return std::max(0, Purlin_Span_Count(p) + 1 - (p.left_end == PURLIN_END_CANTILEVER ? 1 : 0) -
                         (p.right_end == PURLIN_END_CANTILEVER ? 1 : 0));
}

double Purlin_Span_Sum(const Purlin& p) {
  double sum = 0;
  for (int j = 0; j < Purlin_Span_Count(p); ++j) sum += p.span_lengths[static_cast<std::size_t>(j)];
  return sum;
}

void Update_Purlin_Unit_Weight(Purlin& p) {
  if (!p.auto_unit_weight) {
    if (p.unit_weight < 0.01) p.unit_weight = 0.01;
    return;
  }
  // Grade matters for hardwood only.
  if (p.material_family != FAMILY_HARDWOOD) {
    p.unit_weight = 5.0;
  } else if (p.grade <= 2) {
    p.unit_weight = 7.0;
  } else if (p.grade == 3) {
    p.unit_weight = 8.0;
  } else if (p.grade == 4) {
    p.unit_weight = 9.0;
  } else {
    p.unit_weight = 11.0;
  }
}

}  // namespace kv
