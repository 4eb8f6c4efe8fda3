// The calculation pipeline (see calculation.h). Every step returns true on
// success; the first false ends the run and records why in `failure`, in the
// user's terms (failure_reason.h); the step's name goes to the verbose trace
// only. The verbose trace writes one line per finished step.
#include "calculation/calculation.h"

#include <new>
#include <utility>

#include "analysis/action_extremes.h"
#include "analysis/equation_system.h"
#include "analysis/frame_model.h"
#include "analysis/member_results.h"
#include "checks/fire.h"
#include "checks/timber_checks.h"
#include "design/check_refresh.h"
#include "design/material.h"
#include "calculation/failure_reason.h"
#include "calculation/result_check.h"
#include "loads/load_pictures.h"
#include "purlins/purlin_analysis.h"

namespace kv {
namespace {

// Copies the per-run load-case counts into the calculation's action table.
void Publish_Load_Case_Counts(Calculation& calc) {
  for (int a = 0; a < N_ACTIONS; ++a)
    calc.actions.action[static_cast<std::size_t>(a)].load_case_count =
        calc.work.load_case_count[static_cast<std::size_t>(a)];
}

// Records why the run stopped: the reason for the user in the record, the
// step with it in the verbose trace.
bool Fail(Calculation& calc, const Logger& log, const char* step, const std::string& reason) {
  calc.failure = reason;
  Log_Line(log, "%s -> failed: %s", step, reason.c_str());
  return false;
}

// A step's outcome: a failed step (with the reason for that step), or one
// that left a non-finite number in the frame's results, stops the run. The
// trace line uses `trace` when given (the solution keeps its "!" mark
// there). `parts` names what the step writes of the frame's results
// (FrameResultPart): every other part was found finite after the step that
// wrote it, so only these are screened, and a number that is not finite is
// named by the scan of all of them in its order, as the first one there.
bool Step_Done(Calculation& calc, const Logger& log, const char* step, bool ok, unsigned parts,
               const char* trace = nullptr) {
  if (!ok) return Fail(calc, log, step, Step_Failure_Reason(step, calc.roof, calc.checks, calc.work));
  if (!Frame_Parts_Finite(calc.work, parts)) {
    const std::string fault = Find_Non_Finite_Frame_Result(calc.roof, calc.work);
    if (!fault.empty()) return Fail(calc, log, step, fault);
  }
  Log_Step(log, trace ? trace : step, true);
  return true;
}

// Frame, loads, solution, member results and envelopes.
bool Run_Analysis(const CalculationInput& in, Calculation& calc) {
  const Logger& log = in.log;
  const RoofSystem& roof = calc.roof;
  WorkingData& work = calc.work;
  StiffnessValues material;  // a family or grade the tables do not hold is named, not only "failed"
  if (!Get_Stiffness_Values(roof.design_standard, roof.material_family, roof.grade, material))
    return Fail(calc, log, "Prepare_Nodes_And_Elements", Material_Reason(roof));
  if (!Step_Done(calc, log, "Prepare_Nodes_And_Elements", Prepare_Nodes_And_Elements(roof, work, log),
                 PART_ALL))
    return false;
  Fire_Buckling_Factors(roof, calc.checks, work);
  // the wind chapter prints the zone values the wind load cases were made with
  const bool loads = Create_Load_Pictures(roof, in.wind.block, log, work, &calc.wind_values);
  Publish_Load_Case_Counts(calc);
  // the load cases size the reactions and end values; the fire step set kc_fire
  if (!Step_Done(calc, log, "Create_Load_Pictures", loads, PART_REACTIONS | PART_END_VALUES | PART_BUCKLING))
    return false;
  if (!Step_Done(calc, log, "Prepare_System_of_Equations", Prepare_System_of_Equations(work),
                 PART_DISPLACEMENTS))
    return false;
  // the stiffness matrices are no result that is scanned
  if (!Step_Done(calc, log, "Calc_StiffnessMatrix", Calc_StiffnessMatrix(roof, work), 0)) return false;
  if (!Step_Done(calc, log, "Assemble_Load_Vectors", Assemble_Load_Vectors(work),
                 PART_END_VALUES | PART_DISPLACEMENTS))
    return false;
  if (!Step_Done(calc, log, "Resolve_System_of_Equations", Resolve_System_of_Equations(work),
                 PART_DISPLACEMENTS | PART_REACTIONS, "!Resolve_System_of_Equations"))
    return false;
  if (!Step_Done(calc, log, "Calc_Local_Results", Calc_Local_Results(work), PART_END_VALUES)) return false;
  // the result points start at zero and get their loads; the states follow
  // from the end values, and the loads stay as they were
  if (!Step_Done(calc, log, "Prepare_Internal_Results", Prepare_Internal_Results(work), PART_POINT_LOADS))
    return false;
  if (!Step_Done(calc, log, "Fill_Internal_Results", Fill_Internal_Results(work), PART_POINT_STATES))
    return false;
  return Step_Done(calc, log, "Build_Extremes_of_Einwirk", Build_Extremes_of_Einwirk(calc.actions, work),
                   PART_ENVELOPES);
}

// The design checks (checks/timber_checks.h).
bool Run_Checks(const NadStore& nad, const Logger& log, Calculation& calc) {
  const CheckInput in{calc.roof, calc.actions, calc.checks, calc.work,
                      Active_Crack_Rule(calc.roof, nad)};
  // the checks read the frame's results and write none of them
  if (!Step_Done(calc, log, "Run_Timber_Checks", Run_Timber_Checks(in, calc.results, log), 0)) return false;
  const std::string fault = Find_Implausible_Check_Result(calc.roof, calc.work, calc.results);
  return fault.empty() || Fail(calc, log, "Run_Timber_Checks", fault);
}

// Collar-beam connection forces and the connection program; their results
// never stop the run.
void Run_Collar_Beam_Connections(const CalculationInput& in, Calculation& calc) {
  Calc_KB_Anschluss(calc.roof, calc.actions, calc.checks, calc.work, calc.connection_table);
  Log_Line(in.log, "Calc_KB_Anschluss            -> ready");
  if (!in.connection) return;
  const ConnectionJob job{calc.roof,         calc.checks,           calc.work,
                          calc.results.connection, calc.connection_table, Nad_Ready_Name(in.nad),
                          calc.results_invalid};
  // the joints report their own failures; they never stop the run
  static_cast<void>(Check_Utilisation_of_KBAns(job, *in.connection, calc.connection_results));
  Log_Line(in.log, "Check_Utilisation_of_KBAns   -> ready");
}

// Last: the designed purlins (Calc_Pfetten). A purlin that
// cannot be computed is counted in purlins_unsolvable; the rafter results
// stay valid.
void Run_Purlins(const CalculationInput& in, Calculation& calc) {
  std::swap(calc.purlins, calc.purlin_arrays);  // Calc_Pfetten reuses the arrays of what it is given
  Calc_Pfetten({calc.roof, calc.actions, calc.checks, calc.work, Active_Ec5(calc.roof, in.nad)},
               calc.purlins);
  for (const PurlinResult& p : calc.purlins.purlins) calc.purlins_unsolvable += p.status != PURLIN_SOLVED;
  Log_Line(in.log, "Calc_Pfetten                 -> ready");
}

// The derived record of the inputs.
void Refresh_Settings(const CalculationInput& in, Calculation& calc) {
  static_cast<DerivedInputs&>(calc) = Derive_Inputs(in.roof, in.actions, in.checks, in.nad);
  Log_Line(in.log, "Refresh_All_SavedNachweisDefaults -> ready");
}

// A switched-on wind direction needs the tables of the standard.
bool Wind_Wanted(const RoofSystem& roof) {
  return roof.switches[SW_WIND_LEFT] || roof.switches[SW_WIND_RIGHT] || roof.switches[SW_WIND_GABLE];
}

bool Run_Steps(const CalculationInput& in, Calculation& calc) {
  Free_All_Working_Data(calc);
  Log_Line(in.log, "Free_All_Working_Data -> ready");
  Refresh_Settings(in, calc);
  calc.nad_set = Nad_Ready_Name(in.nad);
  if (!calc.problem.empty()) return Fail(calc, in.log, "Validate_System", calc.problem);
  // Eurocode results rest on the active set: one that is missing, damaged or
  // implausible would change them without a word.
  if (calc.roof.design_standard == STANDARD_EUROCODE && !in.nad.set_problem.empty())
    return Fail(calc, in.log, "Parametersatz", in.nad.set_problem);
  if (Wind_Wanted(calc.roof) && !in.wind.problem.empty())
    return Fail(calc, in.log, "Create_Load_Pictures", in.wind.problem);
  if (!Run_Analysis(in, calc)) return false;
  if (!Run_Checks(in.nad, in.log, calc)) return false;
  Run_Collar_Beam_Connections(in, calc);
  Run_Purlins(in, calc);
  return true;
}

}  // namespace

void Free_All_Working_Data(Calculation& calc) {
  calc.work = WorkingData{};
  calc.results = CheckResults{};
  calc.wind_values = {};
  calc.connection_table = {};
  calc.connection_results = {};
  if (!calc.purlins.purlins.empty()) calc.purlin_arrays = std::move(calc.purlins);
  calc.purlins = PurlinResults{};
  calc.purlins_unsolvable = 0;
  for (Action& a : calc.actions.action) a.load_case_count = 0;
}

bool Calculate_Results(const CalculationInput& in, Calculation& out) {
  Log_Line(in.log, "Start: Calculate_Results");
  out.results_invalid = false;
  out.failure.clear();
  bool ok = false;
  try {
    ok = Run_Steps(in, out);
  } catch (const std::bad_alloc&) {
    // stops like any failed step
    ok = Fail(out, in.log, "std::bad_alloc", "Nicht genügend Arbeitsspeicher für die Berechnung");
  }
  if (!ok) {
    out.results_invalid = true;
    if (out.failure.empty()) out.failure = "Die Berechnung ist ohne Ergebnis abgebrochen";
    Log_Line(in.log, "Calculate_Results -> failed: %s", out.failure.c_str());
  }
  return ok;
}

}  // namespace kv
