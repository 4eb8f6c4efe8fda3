// The results of the timber checks of one calculation: per element the
// utilisation of every result point in the ultimate limit states (main,
// special and fire situation), the serviceability checks and overall; per
// member the maxima and the governing points that the report and the
// summary print; the design forces at the collar-beam connections. Written
// by the checks, read by the summary, the report, the export and the
// connection subsystem:
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
#pragma once
#include <array>
#include <vector>

#include "connections/connection_forces.h"
#include "model/roof_system.h"

namespace kv {

// Slots of the ultimate-limit-state utilisation arrays.
constexpr int N_ULS_SLOTS = 3;
enum UlsSlot { ULS_MAIN = 0, ULS_SPECIAL = 1, ULS_FIRE = 2 };

// Indices of a member's array of maxima.
constexpr int N_MAX_UTIL = 8;
enum MaxUtilIndex {
  UTIL_MAIN = 0,      // main check (persistent/transient)
  UTIL_SPECIAL = 1,   // special check (accidental, North German lowland snow)
  UTIL_SLS_1 = 2,     // serviceability check 1
  UTIL_SLS_2 = 3,     // serviceability check 2
  UTIL_FIRE = 4,      // fire check
  UTIL_UNUSED = 5,    // not used
  UTIL_SLS_3 = 6,     // serviceability check 3 (Eurocode w_net,fin)
  UTIL_OVERALL = 7,   // overall utilisation
};

// Design situations of the ultimate-limit-state check (Calc_Traglast). Each
// value is the situation's index in a member's max_util and in the trace.
enum UlsMode {
  MODE_MAIN = UTIL_MAIN,        // persistent and transient situations
  MODE_SPECIAL = UTIL_SPECIAL,  // accidental situation, North German lowland snow
  MODE_FIRE = UTIL_FIRE,        // fire
};

// The serviceability checks: the value is the check's index in sls_util and
// sls_governing. Calc_Gebrauchslast runs checks 1 and 2 (max_util slot
// UTIL_SLS_1 + value), Calc_Gebrauchslast3 check 3 (slot UTIL_SLS_3).
enum SlsMode { MODE_SLS_1 = 0, MODE_SLS_2 = 1, MODE_SLS_3 = 2 };

// Check kinds of the ultimate limit states: which block and formula gave a
// utilisation.
enum UlsCheckKind {
  KIND_NONE = 0,
  KIND_MAX_TENSION = 1,      // maximum block: tension (or zero normal force) with bending
  KIND_MAX_COMPRESSION = 2,  // maximum block: compression with bending
  KIND_MAX_SHEAR = 3,        // maximum block: shear
  KIND_MIN_TENSION = 4,      // minimum block: tension (or zero normal force) with bending
  KIND_MIN_COMPRESSION = 5,  // minimum block: compression with bending
  KIND_MIN_SHEAR = 6,        // minimum block: shear
};

// Where and how a member's largest ultimate-limit-state utilisation arose.
struct GoverningPoint {
  int element = -1;     // element index; -1 while nothing was checked
  int point = -1;       // result point index within the element
  int leading = 0;      // leading action 1..4 (M, N, W, S); -f for the single-action
                        // combination of action f (combination rule 2)
  int combination = 0;  // acting variable actions: bit 0 M, 1 N, 2 W, 3 S; 0 for single-action
  int kind = KIND_NONE; // UlsCheckKind
  int row = 0;          // row k of the block: 0 N, 1 M, 2 V extreme
  double k_mod = 0;     // k_mod of that block (kA or kB) that divided the stresses [-]
  int net_section = 0;  // the point was checked with the net section at a notch
  double notch = 0;     // notch depth t of that net section [cm]; 0 otherwise
};

// Where and how a member's largest serviceability utilisation arose.
struct SlsGoverningPoint {
  int element = -1;     // element index; -1 while nothing was checked
  int point = -1;       // result point index
  int leading = 0;      // leading action 1..4; 0 for check 3
  int combination = 0;  // acting variable actions, bits as above; 0 for check 3
  int side = 0;         // 1: the maximum-deflection side governs, 0: the minimum side
  int type = 0;         // check 1 DIN: 1 w_Q,inst, 2 w_fin - w_G,inst; Eurocode 1;
                        // check 2: 0; check 3: 1
  bool upward = false;  // the governing deflection is negative (w points against the loads)
};

// The check arrays of one element (index = element index).
struct ElementChecks {
  std::array<std::vector<double>, N_ULS_SLOTS> uls_util;  // per slot, per point [-];
                                                          // empty when that mode did not run
  std::vector<std::array<double, 3>> sls_util;  // per point: checks 1, 2, 3 [-]; empty when
                                                // no serviceability check ran
  std::vector<double> overall_util;             // per point [-]; empty before the overall step
};

// The maxima and governing points of one member.
struct MemberChecks {
  std::array<double, N_MAX_UTIL> max_util{};           // MaxUtilIndex [-]
  std::array<GoverningPoint, N_ULS_SLOTS> uls_governing{};    // per UlsSlot
  std::array<SlsGoverningPoint, 3> sls_governing{};           // checks 1, 2, 3
};

// Whether member i exists: the left rafter always, the right rafter on gable
// roofs, the collar beam when there is one.
inline bool Member_Is_Present(const RoofSystem& roof, int i) {
  if (i == 1) return !Is_Mono_Pitch(roof);
  if (i == 2) return Has_Collar_Beam(roof);
  return i == 0;
}

struct CheckResults {
  std::vector<ElementChecks> elements;            // in element order
  // Characteristic strengths of the roof material the ultimate-limit-state
  // checks used [kN/m2] (f_m,k, f_t,0,k, f_c,0,k, f_v,k; the report prints them).
  double fm_k = 0, ft0_k = 0, fc0_k = 0, fv_k = 0;
  std::array<MemberChecks, N_MEMBERS> members{};  // 0 left rafter, 1 right rafter, 2 collar beam
  ConnectionForces connection;                    // collar-beam connection forces
};

}  // namespace kv
