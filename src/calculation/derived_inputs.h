// The derived record: the inputs as calculated. One pure function builds it
// from the const input records (what the user typed and the component file
// stores) and the ready national-annex store: the effective geometry after
// the limits (with a note for every value used otherwise than typed),
// element lengths, buckling factors, reference lengths, k_mod and the
// coefficients of every action, deflection limits, the number of
// serviceability situations, load sums, unit weight, snow load and
// velocity pressure, fire sections, the values of the snow load cases. The
// calculation, the report chapters and the input pages read it; the
// component file stores its derived values.
// Nothing here writes an input record:
// model -> [derived record] -> frame -> loads -> solution -> checks.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "design/material_factors.h"
#include "loads/snow_load_values.h"
#include "model/action_table.h"
#include "model/check_settings.h"
#include "model/input_clamps.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

struct DerivedInputs {
  RoofSystem roof;              // the roof as calculated: values used, geometry, buckling factors,
                                // reference lengths, load sums, snow load, velocity pressure
  ActionTable actions;          // coefficients of the standard under their switches, k_mod
  CheckSettings checks;         // k_def, gamma_M, limits, serviceability situations, fire sections
  std::vector<InputClamp> clamps;  // every input used otherwise than typed, and why
  std::string problem;          // why these inputs cannot be calculated; "" when they can
  SnowLoadValues snow_values;   // what the snow load cases are made with: mu_1, line loads,
                                // overhanging snow per side, the drift factors
  KmodTable kmod_table{};       // k_mod of the standard per service class and class of load duration
};

// The inputs as the pages show them and a save stores them: the values the
// user typed as typed (spans, pitches, overhangs, collar-beam depth, rafter
// spacing, sections, notch depths, load-case switches), everything derived
// from the derived record, the load-case counts of the input's action table.
struct InputsAsShown {
  RoofSystem roof;
  ActionTable actions;
  CheckSettings checks;
};

// Builds the derived record. `nad` must be ready (Nad_Make_Ready). Cannot
// fail: inputs that cannot be calculated (a collar beam without room) say
// why in `problem`.
DerivedInputs Derive_Inputs(const RoofSystem& roof, const ActionTable& actions, const CheckSettings& checks,
                            const NadStore& nad);

// The inputs as shown, from the inputs and their derived record. Cannot fail.
InputsAsShown Shown_Inputs(const RoofSystem& roof, const ActionTable& actions, const DerivedInputs& derived);

// What a page's event edits: the input records as typed, with only the
// geometry of members, segments and fields (the supports' positions and
// letters the pages point at) taken from the derived record; every other
// value stays as typed, so an edit never turns a value the calculation
// limits or takes from the standard into the input. Cannot fail.
RoofSystem Roof_For_Editing(const RoofSystem& roof, const DerivedInputs& derived);

// What a save stores: the inputs as shown, with every value the user typed
// and the calculation only limits (a partial factor below 1.0, a manual snow
// load or unit weight below its least value, a wind dimension below 1 m, the
// collar beam's unloaded lengths, the combination rule) as typed. Values a
// switch takes from the standard are stored as the standard gives them.
// Cannot fail.
InputsAsShown Inputs_As_Stored(const RoofSystem& roof, const ActionTable& actions, const CheckSettings& checks,
                               const DerivedInputs& derived);

}  // namespace kv
