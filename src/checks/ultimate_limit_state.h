// Ultimate limit state checks (Calc_Traglast): for every element and result
// point the per-action envelopes are combined with the partial factors and
// combination coefficients of one design situation into design forces, the
// stresses divided by k_mod are checked against the design strengths (axial
// force with bending, with the buckling factor where set; shear), the
// largest utilisation is kept per point and per member, and in the main and
// accidental situations the design forces at the collar-beam connections are
// recorded. Modes: 0 persistent/transient ("Hauptnachweis"), 1 accidental
// with exceptional snow ("Sondernachweis (Norddeutsche Tiefebene)"),
// 4 fire ("Brandschutznachweis").
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
#pragma once
#include <optional>
#include "analysis/working_data.h"
#include "checks/check_formulas.h"
#include "checks/check_input.h"
#include "checks/check_results.h"
#include "model/check_settings.h"
#include "design/material.h"
#include "host/logger.h"

namespace kv {

// The design forces of one combination: the maximum block A and the minimum
// block B with the largest k_mod of the actions that contributed to each.
struct DesignBlocks {
  ForceMatrix A{};   // row k: design (N, M, V) where component k is largest
  ForceMatrix B{};   // row k: design (N, M, V) where component k is smallest
  double kA = 0;     // k_mod of block A; 0 while no action contributed [-]
  double kB = 0;     // k_mod of block B [-]
  int kled_A = -1;   // load-duration class of the action that set kA; -1 none
  int kled_B = -1;   // the same for kB
};

// The factors of one action in one combination.
struct CombinationFactors {
  double gamma_sup = 0;  // partial factor where the action is unfavourable [-]
  double gamma_inf = 0;  // partial factor where it is favourable [-]
  double psi = 0;        // psi_lead when the action leads, psi_acc otherwise [-]
  double k_mod = 0;      // the action's k_mod [-]
  int kled = 0;          // the action's load-duration class
};

// The factors of every action in one design situation when it leads and
// when it accompanies: mode 0 the persistent/transient block (under
// combination rule 2 every variable action with psi_sub), mode 1 the
// accidental block, mode 4 the fire block.
struct ModeFactors {
  std::array<CombinationFactors, N_ACTIONS> lead{};
  std::array<CombinationFactors, N_ACTIONS> acc{};
};
ModeFactors Mode_Factors(const ActionTable& table, UlsMode mode, int rule);

// gamma_M of a design situation: gamma_M, gamma_M,A or gamma_M,fi.
double Mode_Gamma_M(const CheckSettings& s, UlsMode mode);

// Adds one action's envelope at a point: row k of the maximum block enters A
// with gamma_inf where its own component k is <= 0 (favourable), else
// gamma_sup; row k of the minimum block enters B with gamma_inf where its
// component k is >= 0, else gamma_sup; each times psi, and only when that
// product is positive, which then raises kA (kB) to the action's k_mod.
// Source: EN 1990, 6.4.3.2, Eq. (6.10); 6.4.3.3, Eq. (6.11)
void Add_Action_To_Blocks(DesignBlocks& blocks, const ActionExtremes& x,
                          const CombinationFactors& f);

// Runs one design situation over all elements with the characteristic
// strengths `fk` of the roof material. MODE_SPECIAL returns true at once
// unless special_check is set, MODE_FIRE unless fire_check is set and
// fire_status is 0. Results go to `r`: uls_util of the mode's slot per
// element (allocated anew), max_util[mode] and the governing point per
// member, and for the main and special modes with a collar beam the
// connection forces. Returns true on success or when the mode does not run;
// false for a value that is no UlsMode or when a member has no positive
// section in the mode (Member_Without_Net_Section; nothing changes).
// The design situation runs: always the main one; the special one with
// special_check; fire with fire_check and a fire step that found its
// sections (fire_status 0). Cannot fail.
bool Mode_Runs(const CheckSettings& s, UlsMode mode);

// The notch depth t [cm] the checks of `member` take at frame node `node`:
// the node's notch on a rafter when use_net_section is set, at most the
// member's own h - 1 cm; 0 for the collar beam, without the net section or
// for a node that does not exist. Every design situation uses it: in fire
// the net section is the residual section less t (the notch seat rests on
// the support, so it does not char). Cannot fail.
double Notch_Depth_In_Check(const RoofSystem& roof, const CheckSettings& s, const WorkingData& work,
                            int member, int node);

// The first member (MemberKind) with an element whose section in `mode` is
// not positive: a width b <= 0 or a height h <= 0 after taking the deeper of
// its end notches (Notch_Depth_In_Check; in fire from the residual height);
// none when every section is positive. Cannot fail.
std::optional<int> Member_Without_Net_Section(const RoofSystem& roof, const CheckSettings& s,
                               const WorkingData& work, UlsMode mode);

[[nodiscard]] bool Check_Ultimate_Limit_State(const RoofSystem& roof, const ActionTable& actions,
                                              const CheckSettings& s, const WorkingData& work,
                                              const StrengthValues& fk, UlsMode mode, CheckResults& r);

// Calc_Traglast(mode): looks up the strengths of the roof material in the
// active standard, then runs the check above. Returns false when the
// material is outside the tables (nothing changes), the mode is no UlsMode,
// or a member has no positive section: then the line "FEHLER: Querschnitt
// nicht positiv (Nachweis <mode>): <member name>" goes to `log` whether or
// not the trace is on. True otherwise.
[[nodiscard]] bool Calc_Traglast(const CheckInput& in, UlsMode mode, CheckResults& r,
                                 const Logger& log);

}  // namespace kv
