// Load-case counts of the current inputs (see load_case_counts.h).
#include "calculation/load_case_counts.h"

#include "analysis/frame_model.h"
#include "loads/load_pictures.h"

namespace kv {

void Refresh_Load_Case_Counts(const RoofSystem& roof, const WindSnowBlock& wind_tables, ActionTable& actions) {
  WorkingData work;
  const Logger quiet{};
  // A generator that stops early leaves the cases it made; those are the
  // cases a calculation of these inputs would report too.
  if (Prepare_Nodes_And_Elements(roof, work, quiet)) static_cast<void>(Create_Load_Pictures(roof, wind_tables, quiet, work));
  for (int a = 0; a < N_ACTIONS; ++a)
    actions.action[static_cast<std::size_t>(a)].load_case_count = work.load_case_count[static_cast<std::size_t>(a)];
}

}  // namespace kv
