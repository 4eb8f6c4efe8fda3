// The calculation: Calculate_Results rebuilds everything from the inputs in
// a fixed order of steps (the derived record, frame model, load cases, solution, member results, envelopes,
// checks, connection forces, purlins). It reads the inputs as const and
// writes only into its own record, `Calculation`, which the report, the
// exports and the summaries read. The first failing step ends the run and
// sets results_invalid; the working data built so far stay until the next
// run.
#pragma once
#include <string>

#include "analysis/working_data.h"
#include "calculation/derived_inputs.h"
#include "checks/check_results.h"
#include "connections/connection_force_table.h"
#include "connections/connection_program.h"
#include "host/logger.h"
#include "loads/wind_table_set.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"
#include "purlins/purlin_results.h"

namespace kv {

// What the calculation reads, all const: the input records, the ready
// national-annex store (Nad_Make_Ready) and the wind coefficient tables of
// the standard, loaded before (Wind_Table_Block). The calculation reads no
// file of its own.
struct CalculationInput {
  const RoofSystem& roof;
  const ActionTable& actions;
  const CheckSettings& checks;
  const NadStore& nad;
  const WindTableChoice& wind;
  const Logger& log;
  // Where the connection program is and whom to tell; without it the
  // collar-beam joints are not handed off (their results stay empty).
  const ConnectionContext* connection = nullptr;
};

// The calculation's own record: the derived record it calculated (`roof`,
// `actions`, `checks`: the inputs as calculated, with the load-case count of
// every action added), then the working data and results.
struct Calculation : DerivedInputs {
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

// Runs the whole calculation into `out`. Returns true and clears
// results_invalid when every step succeeded; returns false and sets
// results_invalid otherwise.
[[nodiscard]] bool Calculate_Results(const CalculationInput& in, Calculation& out);

// Releases the working data and check results of the last run and sets
// every action's load-case count to 0; the purlin results move to
// `purlin_arrays` for their memory. Cannot fail.
void Free_All_Working_Data(Calculation& calc);

}  // namespace kv
