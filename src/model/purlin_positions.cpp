// Purlin positions (see purlin_positions.h).
#include "model/purlin_positions.h"

#include "model/purlin_input.h"

namespace kv {

// Matches supports to purlin records by list index and reports the supports left over. Positions
// and surplus both come from a fresh Collect_Supports call, so they agree for the same roof.
std::vector<PurlinPosition> Collect_Purlin_Positions(const RoofSystem& roof) {
  const std::vector<SupportPoint> supports = Collect_Supports(roof);
  std::vector<PurlinPosition> out;
  for (const SupportPoint& s : supports) {
    // Keeps every returned index valid for PurlinInput::purlin.
    if (static_cast<int>(out.size()) == N_PURLINS) break;
    out.push_back({s.flags, s.x, s.z});
  }
  return out;
}

int Supports_Without_Purlin(const RoofSystem& roof) {
  const int n = static_cast<int>(Collect_Supports(roof).size());
  return n > N_PURLINS ? n - N_PURLINS : 0;
}

std::string Supports_Without_Purlin_Text(int support_count) {
  if (support_count <= N_PURLINS) return "";
  std::string text = "Lager " + std::to_string(N_PURLINS + 1);
  // A single surplus support is named alone, not as a range.
  if (support_count > N_PURLINS + 1) text += "-" + std::to_string(support_count);
  return text + " ohne Pfette";
}

}  // namespace kv
