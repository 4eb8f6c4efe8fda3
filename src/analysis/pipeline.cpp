// The calculation pipeline (see pipeline.h). Steps 4 to 17 return 1 on
// success; the first 0 ends the run. The verbose trace writes one line per
// finished step.
#include "analysis/pipeline.h"

#include <new>

#include "analysis/action_extremes.h"
#include "analysis/equation_system.h"
#include "analysis/frame_model.h"
#include "analysis/load_cases.h"
#include "analysis/member_results.h"
#include "checks/check_refresh.h"

namespace kv {
namespace {

// Copies the per-run load-case counts into the action table.
void Publish_Load_Case_Counts(ProgramState& state) {
  for (int a = 0; a < N_ACTIONS; ++a)
    state.actions.action[static_cast<std::size_t>(a)].load_case_count =
        state.work.load_case_count[static_cast<std::size_t>(a)];
}

// Steps 4 to 13: frame, loads, solution, member results and envelopes.
bool Run_Analysis(ProgramState& state) {
  const Logger& log = state.log;
  WorkingData& work = state.work;
  if (!Prepare_Nodes_And_Elements(state.roof, work, log)) return false;
  Log_Line(log, "Prepare_Nodes_And_Elements   -> ready");
  const int loads = Create_Load_Pictures(state);
  Publish_Load_Case_Counts(state);
  if (!loads) return false;
  Log_Line(log, "Create_Load_Pictures         -> ready");
  if (!Prepare_System_of_Equations(work)) return false;
  Log_Line(log, "Prepare_System_of_Equations  -> ready");
  if (!Calc_StiffnessMatrix(state.roof, work)) return false;
  Log_Line(log, "Calc_StiffnessMatrix         -> ready");
  if (!Assemble_Load_Vectors(state.roof, work)) return false;
  if (!Resolve_System_of_Equations(work)) return false;
  Log_Line(log, "!Resolve_System_of_Equations -> ready");
  if (!Calc_Local_Results(state.roof, work)) return false;
  Log_Line(log, "Calc_Local_Results           -> ready");
  if (!Prepare_Internal_Results(work)) return false;
  Log_Line(log, "Prepare_Internal_Results     -> ready");
  if (!Fill_Internal_Results(work)) return false;
  Log_Line(log, "Fill_Internal_Results        -> ready");
  if (!Build_Extremes_of_Einwirk(state.actions, work)) return false;
  Log_Line(log, "Build_Extremes_of_Einwirk    -> ready");
  return true;
}

// Steps 14 to 17, the design checks, join here in this order: the ultimate
// limit states in the main, accidental and fire situations, the
// serviceability checks and the overall utilisation.
bool Run_Checks(ProgramState& state) { return Run_Timber_Checks(state); }

// Step 18: collar-beam connection forces, the connection program and the
// purlins join here; their results never stop the run.
void Run_Connections_And_Purlins(ProgramState& state) {}

// Step 3: the check settings and the standard-dependent factors of the
// actions under their switches. Its result never stops the run.
void Refresh_Settings(ProgramState& state) {
  Refresh_All_SavedNachweisDefaults(state.roof, state.actions, state.checks, state.nad);
  Log_Line(state.log, "Refresh_All_SavedNachweisDefaults -> ready");
}

int Run_Steps(ProgramState& state) {
  Free_All_Working_Data(state);
  Log_Line(state.log, "Free_All_Working_Data -> ready");
  Validate_System(state.roof);
  Refresh_Settings(state);
  if (!Run_Analysis(state)) return 0;
  if (!Run_Checks(state)) return 0;
  Run_Connections_And_Purlins(state);
  return 1;
}

}  // namespace

void Free_All_Working_Data(ProgramState& state) {
  state.work = WorkingData{};
  for (Member& m : state.roof.members)
    for (Segment& s : m.segments)
      for (Field& f : s.fields) f.element = nullptr;
  for (Action& a : state.actions.action) a.load_case_count = 0;
}

bool Calculate_Results(ProgramState& state) {
  Log_Line(state.log, "Start: Calculate_Results");
  state.results_invalid = 0;
  bool ok = false;
  try {
    ok = Run_Steps(state);
  } catch (const std::bad_alloc&) {
    ok = false;  // memory ran out in a step: the run stops like any failed step
  }
  if (!ok) state.results_invalid = 1;
  return ok;
}

}  // namespace kv
