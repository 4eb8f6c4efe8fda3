// The calculation pipeline (see pipeline.h). The analysis, load and check
// steps join this sequence as their subsystems arrive.
#include "analysis/pipeline.h"

namespace kv {

void Free_All_Working_Data(WorkingData& work) { work = WorkingData{}; }

int Calculate_Results(ProgramState& state) {
  Free_All_Working_Data(state.work);
  Validate_System(state.roof);
  state.results_invalid = 0;
  return 1;
}

}  // namespace kv
