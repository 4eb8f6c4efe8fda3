// The check settings: which timber checks run (main check, special check
// "Norddeutsche Tiefebene", fire, serviceability, stability), by which
// combination rule, with which partial factors, deformation factor and
// deflection limits, and for every standard value a switch that lets the
// refresh before each calculation overwrite it (or keep the user's value).
// Part of the component's input, stored as "#NACHWEISE"
// (checks/nachweise_section.h); read by every check:
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
//
// Integer fields are 0/1 switches unless stated. The defaults are those of a
// new component.
#pragma once
#include <array>

#include "model/roof_system.h"

namespace kv {

// Outcome of the fire step (checks/fire.h).
enum FireStatus {
  FIRE_OK = 0,           // residual sections and fire strengths are usable
  FIRE_BURNT_AWAY = 1,   // a residual dimension is not positive
  FIRE_NO_RESERVE = 2,   // a fire strength or the fire stiffness is not positive
};

// Residual section and fire design strengths of one member (fire step).
struct FireSection {
  double h = 0;      // residual (or ideal) height h_fi [cm]
  double b = 0;      // residual (or ideal) width b_fi [cm]
  double u = 0;      // heated perimeter of the residual section [cm]
  double A = 0;      // residual area [cm2]
  double f_m = 0;    // bending strength f_m,fi [kN/m2]
  double f_c0 = 0;   // compression strength parallel f_c,0,fi [kN/m2]
  double f_t0 = 0;   // tension strength parallel f_t,0,fi [kN/m2]
  double E05 = 0;    // fifth-percentile stiffness E_05,fi [kN/m2]
};

struct CheckSettings {
  // --- standard switches: on = the refresh sets the value from the standard
  // (flags are stored as 0/1 in the file)
  bool gamma_m_standard = true;          // gamma_M of the main check
  bool main_coefficients_standard = true; // persistent/transient block of the action table
  int combination_rule = 1;              // 1 "nach DIN 1055-100"; 2 "vereinfachend nach
                                         // DIN 1052 Abs. 5.2" (DIN mode only; Eurocode uses 1)
  bool use_net_section = true;           // notched member ends checked with the net section
  bool stability_check = true;           // buckling factor kc used in compression checks
  bool special_coefficients_standard = true; // accidental block of the action table
  bool special_check = false;            // special check "Norddeutsche Tiefebene" runs
  bool sls_check_1 = true;               // DIN: rare situation; Eurocode: w_inst
  bool sls_check_2 = true;               // DIN: quasi-permanent situation; Eurocode: w_fin
  bool kdef_standard = true;             // k_def from the standard for the service class
  bool sls_psi_standard = true;          // serviceability psi values of the actions
  bool ref_length_standard_1 = true;     // left overhang reference length from the geometry
  bool ref_length_standard_2 = true;     // right overhang reference length from the geometry
  bool deflection_limits_standard = true; // the six limit divisors from the standard
  double gamma_m = 1.3;                  // gamma_M of the main check [-]
  double kdef = 0.6;                     // deformation factor k_def [-]
  double limit_inst = 300;               // w_inst <= l / limit_inst (span) [-]
  double limit_inst_cantilever = 150;    // the same for overhangs [-]
  double limit_fin = 200;                // w_fin divisor (span) [-]
  double limit_fin_cantilever = 100;     // the same for overhangs [-]
  double limit_net_fin = 200;            // w_net,fin divisor (span) [-]
  double limit_net_fin_cantilever = 100; // the same for overhangs [-]
  // --- fire
  bool fire_check = false;               // fire design "Brandschutzbemessung aktivieren"
  int fire_exposure = 0;                 // rafters: 0 four-sided, 1 three-sided
  int fire_method = 0;                   // 0 reduced cross-section, 1 reduced properties
  bool charring_standard = true;         // charring depth = duration x charring rate
  bool fire_coefficients_standard = true; // fire block of the action table
  double fire_duration = 30;             // required fire resistance [min]
  double charring_depth = 0;             // charring depth d_char [cm]
  // --- collar-beam connection, stability in notches, further switches
  bool connection_left = false;          // left collar-beam connection handed to the connection program
  bool connection_right = false;         // the same on the right
  bool no_stability_in_notches = true;   // no buckling factor at net-section points
  int collar_beam_parts = 1;             // collar beam in fire: 1 one part, 2 two parts
  bool sls_check_3 = true;               // Eurocode: w_net,fin
  bool collar_laterally_held = true;     // collar beam braced out of plane ("Kehlbalken seitlich
                                         // gehalten"): buckling in the frame plane only; off adds
                                         // buckling out of plane over the collar's length

  // --- values held with the settings, not stored in the file
  double gamma_m_accidental = 1.0;       // gamma_M,A of the special check [-]
  double gamma_m_fire = 1.0;             // gamma_M,fi of the fire check [-]
  double k_cr = 0.67;                    // crack factor on f_v (Eurocode mode) [-]
  int fire_status = FIRE_OK;             // FireStatus of the last fire step
  std::array<FireSection, N_MEMBERS> fire_sections{};  // per member, by the fire step
  int sls_check_count = 2;               // serviceability checks that count (see below)
};

// The combination rule that applies: rule 2 exists in the DIN mode only.
inline int Effective_Combination_Rule(const CheckSettings& s, int design_standard) {
  return design_standard == STANDARD_EUROCODE ? 1 : s.combination_rule;
}

// Serviceability check 3 (w_net,fin) exists in the Eurocode mode only.
inline bool Sls_Check_3_Counts(const CheckSettings& s, int design_standard) {
  return s.sls_check_3 && design_standard == STANDARD_EUROCODE;
}

// The number of serviceability checks that count: sls_check_1 + sls_check_2
// + sls_check_3 (Eurocode mode only). Cannot fail.
int Sls_Check_Count(const CheckSettings& s, int design_standard);

// Stores that number in s.sls_check_count and in the roof's last load-case
// switch (the number of serviceability situations). Cannot fail.
void Update_Sls_Situations(CheckSettings& s, RoofSystem& roof);

// Whether an action (0 G .. 4 S) takes part in the coefficient rows of the
// sheets and chapters, judged from the load-case switches: G with dead
// weight, outer skin or lining 1; M with the man load; N with a collar beam
// and its live load; W with any wind switch; S with full snow, or the drift
// switches of the drift type. An index outside 0..4 gives 0.
int Action_Has_Loads(const RoofSystem& roof, int action);

}  // namespace kv
