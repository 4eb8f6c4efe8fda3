// The refresh of the action table before every calculation: the partial
// factors, combination coefficients and load-duration classes of the five
// actions in the persistent/transient, accidental, fire and serviceability
// situations, each block only while its standard switch is on, from the
// built-in DIN 1055-100 values (DIN mode) or from the active national-annex
// set (Eurocode mode); then k_mod of every action. Sits before the frame:
// model -> [design parameters] -> frame -> loads -> solution -> checks.
#pragma once
#include "model/action_table.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// The switches of the check settings that govern the refresh (on: the block
// is set from the standard; off: the user's values stay).
struct ActionRefreshSwitches {
  bool main_coefficients_standard = true;     // persistent/transient block (kled, gammas, psi)
  bool special_coefficients_standard = true;  // accidental block
  bool fire_coefficients_standard = true;     // fire block
  bool sls_psi_standard = true;               // sls_psi0, sls_psi2
  int combination_rule = 1;               // 1 DIN 1055-100; 2 simplified DIN 1052 (DIN mode)
};

// What the refresh reads of the roof.
struct ActionSite {
  int design_standard = STANDARD_EUROCODE;  // DesignStandard
  double site_altitude = 60.0;              // A [m above sea level]; A >= 1000 is a high site
  int service_class = 0;                    // 0..2 (service classes 1..3)
};

// The national-annex blocks the Eurocode mode reads.
struct ActionNadBlocks {
  const Ec0Block& ec0;           // partial factors and psi values
  const Ec5Block& ec5;           // wind load-duration switch, k_mod table
  const WindSnowBlock& wind_snow;  // the two fire switches
};

// A site of at least 1000 m: the snow values "über 1000 m ü.NN".
inline bool Is_High_Site(double site_altitude) { return site_altitude >= 1000.0; }

// The four blocks under their switches, then k_mod (always). In DIN mode the
// blocks are not read. Cannot fail.
void Refresh_Action_Coefficients(ActionTable& table, const ActionRefreshSwitches& switches,
                                 const ActionSite& site, const ActionNadBlocks& nad);

// The same with the roof's standard, altitude and service class; the blocks
// come from the store (Eurocode mode only; a missing set falls back to
// "Deutschland" as the store does). Cannot fail.
void Refresh_Action_Coefficients(ActionTable& table, const ActionRefreshSwitches& switches,
                                 const RoofSystem& roof, const NadStore& store);

// k_mod of every action from its kled and the service class. Cannot fail.
void Refresh_Action_Kmod(ActionTable& table, int standard, int service_class, const Ec5Block& ec5);

}  // namespace kv
