// What the timber checks read: the roof as calculated, the refreshed action
// table and check settings, the frame with its results and envelopes, and
// the crack rule of the active standard (for f_v). All const: the checks
// write only into their own results record (checks/check_results.h).
#pragma once
#include "analysis/working_data.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"

namespace kv {

struct CheckInput {
  const RoofSystem& roof;
  const ActionTable& actions;
  const CheckSettings& settings;
  const WorkingData& work;
  int crack_rule = 1;  // 1: k_cr applies to f_v (DIN mode always 1)
};

}  // namespace kv
