// The picture of the k_mod table on the main check sheet: k_mod for every
// class of load duration and service class as the standard (DIN 1052 or the
// Eurocode's national annex) gives it, the row of the chosen service class
// highlighted; under the simplified combination rule a note says what it
// combines.
#pragma once
#include <vector>

#include "design/material_factors.h"
#include "host/sheet.h"

namespace kv {

// The table as a drawing at (x, y) of the page area, its caption above it;
// `rule` the combination rule (2: the simplified one, its note below).
void Add_Kmod_Table(int standard, int service_class, int rule, const KmodTable& kmod, int x, int y,
                   std::vector<SheetItem>& items);

}  // namespace kv
