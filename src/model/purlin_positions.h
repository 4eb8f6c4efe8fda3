// The purlin positions of a roof: purlin i stands under support i of the
// roof system (Collect_Supports order). Only the first 20 supports have a
// purlin record; further supports have none. Recomputed at every use, so a
// purlin record belongs to a position by its index only.
#pragma once
#include <string>
#include <vector>

#include "model/roof_system.h"

namespace kv {

struct PurlinPosition {
  int kind = 0;         // SupportFlags of the support: 1 horizontal, 2 vertical, 3 both
  double x = 0, z = 0;  // position of the support [m]
};

// The positions of the first min(supports, 20) supports. Cannot fail.
std::vector<PurlinPosition> Collect_Purlin_Positions(const RoofSystem& roof);

// Number of supports of the roof that have no purlin record (beyond the
// 20th). Cannot fail.
int Supports_Without_Purlin(const RoofSystem& roof);

// "Lager 21 ohne Pfette" or "Lager 21-25 ohne Pfette" for a roof of
// `support_count` supports; empty when every support has a purlin record.
std::string Supports_Without_Purlin_Text(int support_count);

}  // namespace kv
