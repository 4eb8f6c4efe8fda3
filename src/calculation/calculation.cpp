// The calculation pipeline (see calculation.h). Steps 4 to 17 return 1 on
// success; the first 0 ends the run. The verbose trace writes one line per
// finished step.
#include "calculation/calculation.h"

#include <new>

#include "analysis/action_extremes.h"
#include "analysis/equation_system.h"
#include "analysis/frame_model.h"
#include "analysis/member_results.h"
#include "checks/fire.h"
#include "checks/timber_checks.h"
#include "design/check_refresh.h"
#include "design/material.h"
#include "loads/load_pictures.h"
#include "purlins/purlin_analysis.h"

namespace kv {
namespace {

// Step 7 of the refresh: the fire sections and kc_fire of the roof material.
void Refresh_Fire_Values(RoofSystem& roof, CheckSettings& s, NadStore& nad) {
  if (!s.fire_check) return;
  StrengthValues fk;
  StiffnessValues ek;
  const int crack_rule = Active_Crack_Rule(roof, nad);
  if (Get_Strength_Values(roof.design_standard, roof.material_family, roof.grade, crack_rule, fk) &&
      Get_Stiffness_Values(roof.design_standard, roof.material_family, roof.grade, ek))
    Fire_Step(s, roof, fk, ek.e0_05);
}

// Copies the per-run load-case counts into the calculation's action table.
void Publish_Load_Case_Counts(Calculation& calc) {
  for (int a = 0; a < N_ACTIONS; ++a)
    calc.actions.action[static_cast<std::size_t>(a)].load_case_count =
        calc.work.load_case_count[static_cast<std::size_t>(a)];
}

// Steps 4 to 13: frame, loads, solution, member results and envelopes.
int Run_Analysis(NadStore& nad, const Logger& log, Calculation& calc) {
  const RoofSystem& roof = calc.roof;
  WorkingData& work = calc.work;
  if (!Prepare_Nodes_And_Elements(roof, work, log)) return 0;
  Log_Line(log, "Prepare_Nodes_And_Elements   -> ready");
  const int loads = Create_Load_Pictures(roof, nad, log, work);
  Publish_Load_Case_Counts(calc);
  if (!loads) return 0;
  Log_Line(log, "Create_Load_Pictures         -> ready");
  if (!Prepare_System_of_Equations(work)) return 0;
  Log_Line(log, "Prepare_System_of_Equations  -> ready");
  if (!Calc_StiffnessMatrix(roof, work)) return 0;
  Log_Line(log, "Calc_StiffnessMatrix         -> ready");
  if (!Assemble_Load_Vectors(work)) return 0;
  if (!Resolve_System_of_Equations(work)) return 0;
  Log_Line(log, "!Resolve_System_of_Equations -> ready");
  if (!Calc_Local_Results(work)) return 0;
  Log_Line(log, "Calc_Local_Results           -> ready");
  if (!Prepare_Internal_Results(work)) return 0;
  Log_Line(log, "Prepare_Internal_Results     -> ready");
  if (!Fill_Internal_Results(work)) return 0;
  Log_Line(log, "Fill_Internal_Results        -> ready");
  if (!Build_Extremes_of_Einwirk(calc.actions, work)) return 0;
  Log_Line(log, "Build_Extremes_of_Einwirk    -> ready");
  return 1;
}

// Steps 14 to 17, the design checks (checks/timber_checks.h).
int Run_Checks(NadStore& nad, const Logger& log, Calculation& calc) {
  const CheckInput in{calc.roof, calc.actions, calc.checks, calc.work,
                      Active_Crack_Rule(calc.roof, nad)};
  return Run_Timber_Checks(in, calc.results, log);
}

// Step 18: collar-beam connection forces, the connection program and the
// purlins join here; their results never stop the run.
void Run_Connections_And_Purlins(const CalculationInput& in, Calculation& calc) {
  Calc_KB_Anschluss(calc.roof, calc.actions, calc.checks, calc.work, calc.connection_table);
  Log_Line(in.log, "Calc_KB_Anschluss            -> ready");
  if (!in.connection) return;
  const ConnectionJob job{calc.roof,         calc.checks,           calc.work,
                          calc.results.connection, calc.connection_table, Nad_Active_Name(in.nad),
                          calc.results_invalid};
  Check_Utilisation_of_KBAns(job, *in.connection, calc.connection_results);
  Log_Line(in.log, "Check_Utilisation_of_KBAns   -> ready");
}

// Step 19, the last: the designed purlins (Calc_Pfetten). A purlin that
// cannot be computed is counted in purlins_unsolvable; the rafter results
// stay valid.
void Run_Purlins(const CalculationInput& in, Calculation& calc) {
  Calc_Pfetten({calc.roof, calc.actions, calc.checks, calc.work, Active_Crack_Rule(calc.roof, in.nad)},
               calc.purlins);
  for (const PurlinResult& p : calc.purlins.purlins) calc.purlins_unsolvable += p.status != PURLIN_SOLVED;
  Log_Line(in.log, "Calc_Pfetten                 -> ready");
}

// Step 3: the calculation's own copies of the inputs with their derived
// values refreshed. Its result never stops the run.
void Refresh_Settings(const CalculationInput& in, Calculation& calc) {
  calc.roof = in.roof;
  calc.actions = in.actions;
  calc.checks = in.checks;
  for (Action& a : calc.actions.action) a.load_case_count = 0;
  Refresh_Derived_Inputs(calc.roof, calc.actions, calc.checks, in.nad);
  Log_Line(in.log, "Refresh_All_SavedNachweisDefaults -> ready");
}

int Run_Steps(const CalculationInput& in, Calculation& calc) {
  Free_All_Working_Data(calc);
  Log_Line(in.log, "Free_All_Working_Data -> ready");
  Refresh_Settings(in, calc);
  if (!Run_Analysis(in.nad, in.log, calc)) return 0;
  if (!Run_Checks(in.nad, in.log, calc)) return 0;
  Run_Connections_And_Purlins(in, calc);
  Run_Purlins(in, calc);
  return 1;
}

}  // namespace

void Refresh_Derived_Inputs(RoofSystem& roof, ActionTable& actions, CheckSettings& checks,
                            NadStore& nad) {
  Refresh_All_SavedNachweisDefaults(roof, actions, checks, nad);
  Update_Load_Inputs(roof);
  Refresh_Fire_Values(roof, checks, nad);
}

void Free_All_Working_Data(Calculation& calc) {
  calc.work = WorkingData{};
  calc.results = CheckResults{};
  calc.connection_table = {};
  calc.connection_results = {};
  calc.purlins = PurlinResults{};
  calc.purlins_unsolvable = 0;
  for (Action& a : calc.actions.action) a.load_case_count = 0;
}

int Calculate_Results(const CalculationInput& in, Calculation& out) {
  Log_Line(in.log, "Start: Calculate_Results");
  out.results_invalid = 0;
  int ok = 0;
  try {
    ok = Run_Steps(in, out);
  } catch (const std::bad_alloc&) {
    ok = 0;  // memory ran out in a step: the run stops like any failed step
  }
  if (!ok) out.results_invalid = 1;
  return ok;
}

}  // namespace kv
