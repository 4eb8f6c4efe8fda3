// Purlin positions (see purlin_positions.h).
#include "model/purlin_positions.h"

#include "model/purlin_input.h"

namespace kv {

// Pairs the supports of a roof with purlin records by index: the list follows the Collect_Supports
// order and is cut at N_PURLINS, and the second function counts what was cut.
std::vector<PurlinPosition> Collect_Purlin_Positions(const RoofSystem& roof) {
  const std::vector<SupportPoint> supports = Collect_Supports(roof);
  std::vector<PurlinPosition> out;
  for (const SupportPoint& s : supports) {
    if (static_cast<int>(out.size()) == N_PURLINS) break;
    out.push_back({s.flags, s.x, s.z});
  }
  return out;
}

int Supports_Without_Purlin(const RoofSystem& roof) {
  const int n = static_cast<int>(Collect_Supports(roof).size());
  // With 23 supports this gives 3.
  return n > N_PURLINS ? n - N_PURLINS : 0;
}

}  // namespace kv
