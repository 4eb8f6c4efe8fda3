// The calculation: Calculate_Results rebuilds everything from the inputs in
// a fixed order of steps (copies of the inputs, refresh of their derived
// values, frame model, load cases, solution, member results, envelopes,
// checks, connection forces, purlins). It reads the inputs as const and
// writes only into its own record, `Calculation`, which the report, the
// exports and the summaries read. The first failing step ends the run and
// sets results_invalid; the working data built so far stay until the next
// run.
#pragma once
#include <string>

#include "analysis/working_data.h"
#include "checks/check_results.h"
#include "connections/connection_force_table.h"
#include "connections/connection_program.h"
#include "host/logger.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"
#include "purlins/purlin_results.h"

namespace kv {

// What the calculation reads. The national-annex store is not const: it
// loads its set files on first use.
struct CalculationInput {
  const RoofSystem& roof;
  const ActionTable& actions;
  const CheckSettings& checks;
  NadStore& nad;
  const Logger& log;
  // Where the connection program is and whom to tell; without it the
  // collar-beam joints are not handed off (their results stay empty).
  const ConnectionContext* connection = nullptr;
};

// The calculation's own record. `roof`, `actions` and `checks` are the
// inputs as calculated: copies with their derived values refreshed (buckling
// factors, reference lengths, deflection limits, coefficients of the
// standard, load sums, velocity pressure, fire sections; the load-case
// count of every action).
struct Calculation {
  RoofSystem roof;
  ActionTable actions;
  CheckSettings checks;
  WorkingData work;
  CheckResults results;
  PurlinResults purlins;    // the designed purlins (Calc_Pfetten)
  bool results_invalid = false;  // the last calculation failed
  std::string nad_set;      // the national-annex set the run used (Eurocode)
  WindSnowBlock wind_tables;  // the coefficient tables the wind loads were taken from
  std::string failure;      // why, in engineering terms (failure_reason.h), e.g. "Das System ist
                            // verschieblich: kein Lager hält es waagerecht (...)"; "" when valid
  ConnectionForceTable connection_table{};  // collar-beam design forces per KLED group
  ConnectionResults connection_results{};   // what the connection program gave back per joint
  int purlins_unsolvable = 0;  // designed purlins marked "nicht berechenbar" in the last run
  // The purlin results of an earlier run, kept only so that the next run
  // reuses their arrays instead of allocating them anew; never read.
  PurlinResults purlin_arrays;
};

// Brings every derived value of the inputs up to date from the primary
// inputs and the active standard: the check-settings refresh
// (Refresh_All_SavedNachweisDefaults: action coefficients, k_mod, k_def,
// gamma_M, buckling factors, reference lengths, deflection limits, number of
// serviceability situations), the derived load inputs (Update_Load_Inputs)
// and, with the fire check on, the fire step (charring depth, residual
// sections and their strengths). The calculation runs it on its copies; the save runs
// it on the inputs, so the file holds what the calculation used. Cannot
// fail.
void Refresh_Derived_Inputs(RoofSystem& roof, ActionTable& actions, CheckSettings& checks,
                            NadStore& nad);

// Runs the whole calculation into `out`. Returns true and clears
// results_invalid when every step succeeded; returns false and sets
// results_invalid otherwise.
[[nodiscard]] bool Calculate_Results(const CalculationInput& in, Calculation& out);

// Releases the working data and check results of the last run and sets
// every action's load-case count to 0; the purlin results move to
// `purlin_arrays` for their memory. Cannot fail.
void Free_All_Working_Data(Calculation& calc);

}  // namespace kv
