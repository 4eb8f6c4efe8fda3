// The derived record (see derived_inputs.h).
#include "calculation/derived_inputs.h"

#include "checks/fire.h"
#include "design/check_refresh.h"
#include "design/material.h"
#include "design/material_factors.h"
#include "loads/live_load.h"
#include "loads/load_pictures.h"

namespace kv {
namespace {

// The fire sections and their strengths for the roof material.
void Refresh_Fire_Values(const RoofSystem& roof, CheckSettings& s, const NadStore& nad) {
  // With the fire check off, the fire values stay as they were copied from the input settings.
  if (!s.fire_check) return;
  StrengthValues fk;
  StiffnessValues ek;
  const int crack_rule = Active_Crack_Rule(roof, nad);
  // Both lookups must succeed. For a family or grade missing from the tables Fire_Step is skipped
  // and nothing is reported here; Run_Analysis looks up the stiffness again and stops the run with
  // the material as the reason.
  if (Get_Strength_Values(roof.design_standard, roof.material_family, roof.grade, crack_rule, fk) &&
      Get_Stiffness_Values(roof.design_standard, roof.material_family, roof.grade, ek))
    Fire_Step(s, roof, fk, ek.e0_05);
}

// The self-weight of the structure is always a load case, whatever an
// older file or a script holds: a roof is never designed without it.
void Apply_Fixed_Load_Switches(RoofSystem& roof) { roof.switches[SW_DEAD_WEIGHT] = 1; }


// The primary values the limits may change go back to what was typed.
void Restore_Typed_Values(RoofSystem& shown, const RoofSystem& typed) {
  shown.span_left = typed.span_left;
  shown.span_right = typed.span_right;
  shown.pitch_left = typed.pitch_left;
  shown.pitch_right = typed.pitch_right;
  shown.overhang_left = typed.overhang_left;
  shown.overhang_right = typed.overhang_right;
  shown.collar_depth = typed.collar_depth;
  shown.rafter_spacing = typed.rafter_spacing;
  shown.end_notch_depth = typed.end_notch_depth;
  for (int m = 0; m < N_MEMBERS; ++m) {
    shown.members[m].h = typed.members[m].h;
    shown.members[m].b = typed.members[m].b;
    // Of each field only the notch depth goes back to the typed value; the rest of the segment
    // geometry stays derived.
    for (int s = 0; s < N_SEGMENTS; ++s)
      for (int k = 0; k < N_FIELDS; ++k)
        shown.members[m].segments[s].fields[k].notch_depth = typed.members[m].segments[s].fields[k].notch_depth;
  }
  // This entry sits among the switches but is derived, so it is set aside while the typed array
  // replaces the whole array; otherwise the typed entry would overwrite it.
  const int situations = shown.switches[SW_SLS_SITUATIONS];
  shown.switches = typed.switches;
  shown.switches[SW_SLS_SITUATIONS] = situations;
  // Has to follow the copy, because the typed array may hold 0 for the dead weight.
  Apply_Fixed_Load_Switches(shown);
}

// The member, segment and field geometry of `from`, the typed notch depths kept.
void Take_Geometry(RoofSystem& to, const RoofSystem& from) {
  for (int m = 0; m < N_MEMBERS; ++m) {
    Member& t = to.members[m];
    const Member& f = from.members[m];
    t.segment_count = f.segment_count;
    t.x1 = f.x1; t.z1 = f.z1; t.x2 = f.x2; t.z2 = f.z2;
    t.dx = f.dx; t.dz = f.dz; t.length = f.length;
    t.overhang = f.overhang;
    for (int s = 0; s < N_SEGMENTS; ++s) {
      // Assigning the whole segment below would also bring in the derived notch depths, so the
      // typed ones are saved first and put back. A depth typed as 30 and limited to 20 in `from`
      // is still 30 in `to`.
      std::array<double, N_FIELDS> notches{};
      for (int k = 0; k < N_FIELDS; ++k) notches[k] = t.segments[s].fields[k].notch_depth;
      t.segments[s] = f.segments[s];
      for (int k = 0; k < N_FIELDS; ++k) t.segments[s].fields[k].notch_depth = notches[k];
    }
  }
}

}  // namespace

RoofSystem Roof_For_Editing(const RoofSystem& roof, const DerivedInputs& derived) {
  RoofSystem edit = roof;
  Take_Geometry(edit, derived.roof);
  return edit;
}

InputsAsShown Inputs_As_Stored(const RoofSystem& roof, const ActionTable& actions, const CheckSettings& checks,
                               const DerivedInputs& derived) {
  // Shown_Inputs gives the base, still with limited values in the places that follow; each is then
  // overwritten with its typed value.
  InputsAsShown out = Shown_Inputs(roof, actions, derived);
  LiveLoadInput& live = out.roof.live_loads;
  live.collar_free_start = roof.live_loads.collar_free_start;
  live.collar_free_end = roof.live_loads.collar_free_end;
  // A typed 0.5 that the derived record raised to 0.65 is stored as 0.5 when sk_auto is 0; with
  // sk_auto on, the 0.65 stays. Unit weight and gamma_m follow the same pattern with their own
  // switches.
  if (!roof.snow.sk_auto) out.roof.snow.sk = roof.snow.sk;
  if (!roof.dead_loads.unit_weight_auto) out.roof.dead_loads.unit_weight = roof.dead_loads.unit_weight;
  out.roof.wind.h = roof.wind.h;
  out.roof.wind.width = roof.wind.width;
  out.roof.wind.length = roof.wind.length;
  if (!checks.gamma_m_standard) out.checks.gamma_m = checks.gamma_m;
  // Derive_Inputs forces rule 1 for the Eurocode; storing the input's rule keeps the user's choice
  // for a later change of standard.
  out.checks.combination_rule = checks.combination_rule;
  return out;
}

InputsAsShown Shown_Inputs(const RoofSystem& roof, const ActionTable& actions, const DerivedInputs& derived) {
  InputsAsShown out{derived.roof, derived.actions, derived.checks};
  Restore_Typed_Values(out.roof, roof);
  // The derived counts are no input: Derive_Inputs sets them to 0 and a run fills them in its own
  // record, so the shown counts come from the input's table.
  for (int a = 0; a < N_ACTIONS; ++a)
    out.actions.action[static_cast<std::size_t>(a)].load_case_count =
        actions.action[static_cast<std::size_t>(a)].load_case_count;
  return out;
}

DerivedInputs Derive_Inputs(const RoofSystem& roof, const ActionTable& actions, const CheckSettings& checks,
                            const NadStore& nad) {
  // The inputs are copied first, and every step below changes only `d`.
  DerivedInputs d{roof, actions, checks, {}, {}, {}};
  // Runs first so that the steps below work on the limited roof. A collar-beam problem does not
  // end the function: the remaining values are still derived for the pages, and Run_Steps refuses
  // the calculation afterwards.
  Validate_System(d.roof, d.clamps);
  d.problem = Collar_Beam_Problem(d.roof);
  Apply_Fixed_Load_Switches(d.roof);
  // The Eurocode combines after its own rule only.
  if (d.roof.design_standard == STANDARD_EUROCODE) d.checks.combination_rule = 1;
  for (Action& a : d.actions.action) a.load_case_count = 0;
  Refresh_All_SavedNachweisDefaults(d.roof, d.actions, d.checks, nad);
  Update_Load_Inputs(d.roof);
  Update_Live_Load_Input(d.roof.live_loads, d.roof.members[MEMBER_COLLAR_BEAM].length);
  Refresh_Fire_Values(d.roof, d.checks, nad);
  // Taken from `d.roof` after the load updates, so these values match the roof the record hands
  // on.
  d.snow_values = Snow_Load_Values(d.roof);
  d.kmod_table = Kmod_Table_Of(d.roof.design_standard, Active_Ec5(d.roof, nad));
  return d;
}

}  // namespace kv
