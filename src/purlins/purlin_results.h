// Results of the purlin analysis and checks: per designed purlin its beam
// model (points, samples), its load cases with their results per direction,
// the extremes of every variable action, the check utilisations along the
// purlin and the bearing-pressure rows. Rebuilt on every calculation; the
// report and the exports read them.
//
// Directions: index 0 horizontal, 1 vertical (mask bit 1 and 2). Units: m,
// kN/m, kN, kNm, mm; utilisations are ratios (1.0 = 100 %).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/action_table.h"
#include "model/material_family.h"

namespace kv {

constexpr int PURLIN_DIR_H = 0;
constexpr int PURLIN_DIR_V = 1;

enum PurlinStatus {
  PURLIN_SOLVED = 0,      // results and checks are valid
  PURLIN_UNSOLVABLE = 1,  // "nicht berechenbar": the beam is a mechanism; no results, no checks
  PURLIN_NO_NODE = 2,     // no supported frame node carries the purlin's support number
};

struct PurlinPoint {
  double x = 0;        // [m]
  double next = 0;     // length to the next point [m]; 0 for the last
  int support = 0;     // the point is a support
};

// Six extremes of one result (case or envelope) in one direction.
struct PurlinExtremeValues {
  double w_min = 0, w_max = 0, M_min = 0, M_max = 0, V_min = 0, V_max = 0;
};

struct PurlinCaseDirection {
  std::vector<double> reactions;  // per support point [kN], positive against the loads
  std::vector<double> w, M, V;    // per sample [mm, kNm, kN]
  PurlinExtremeValues ext;
  int no_effect = 1;              // no shear in this direction
  int relevant = 0;               // contributes to the extremes of its action
};

struct PurlinLoadCase {
  int action_kind = 0;          // ActionIndex
  int zone_count = 1;           // 0: a point load; 1..3 line-load zones
  std::string name;
  std::string description;
  double x1 = 0, x2 = 0;        // ends of zone 1 and zone 2 [m]; point load at x1
  double point_load = 0;        // [kN], vertical
  std::array<double, 3> h_loads{}, v_loads{};  // per zone [kN/m]
  std::array<int, 3> rafter_case{-1, -1, -1};  // rafter load case (index) of each zone
  std::array<PurlinCaseDirection, 2> dir{};
};

struct PurlinEnvelope {
  int no_effect = 1;
  int finite = 1;  // every value is finite (a zero factor times the envelope is zero)
  std::vector<double> w_min, w_max, M_min, M_max, V_min, V_max;  // per sample
  PurlinExtremeValues ext;
};

struct PurlinActionExtremes {
  int action_kind = 0;  // 1..4
  std::string name;     // "extremale Mannlasten" ...
  std::array<PurlinEnvelope, 2> dir{};
};

// Utilisation along the purlin of one check.
// The values behind the largest utilisation of an ultimate check, at the
// sample where it occurs, so the printed percentage can be checked by hand:
//   sigma = |M_d| / W,  tau = 1.5 |V_d| / (k_cr b h)  (resultant of both
//   directions), U = max(bending, shear), bending biaxial with k_m.
struct PurlinGoverningState {
  int found = 0;              // 1 when the check has a governing sample
  double x = 0;               // position along the purlin [m]
  int leading = -1;           // leading variable action (ActionIndex); -1 none
  double k_mod = 0;
  double f_m_d = 0, f_v_d = 0;           // design strengths [N/mm²]
  double M_h = 0, M_v = 0;               // design moments of the larger magnitude [kNm]
  double V_h = 0, V_v = 0;               // design shear forces of the larger magnitude [kN]
  double sigma_h = 0, sigma_v = 0;       // bending stresses [N/mm²]
  double tau = 0;                        // shear stress [N/mm²]; 0 when shear is not checked
  double u_bending = 0, u_shear = 0;
};

// The values behind the largest utilisation of a deflection check:
// U = w / (l / divisor) at the sample where it occurs.
struct PurlinDeflectionState {
  int found = 0;
  double x = 0;        // position along the purlin [m]
  double w = 0;        // resultant deflection of the combination [mm]
  double span = 0;     // length l of the span or cantilever there [m]
  double divisor = 0;  // the limit is l / divisor
  double limit = 0;    // [mm]
};

struct PurlinCheck {
  int ran = 0;
  std::vector<double> util;  // per sample
  double max = 0;
  PurlinGoverningState governing;        // ultimate checks only
  PurlinDeflectionState deflection;      // deflection checks only
  int max_sample = -1;       // first sample holding the maximum; -1 before the check ran
  // Ultimate limit states: the combination that gave the maximum, its
  // leading variable action (-1: the permanent actions alone) and every
  // variable action that acted with it (ActionIndex). Not set by the
  // deflection checks.
  int governing_leading = -1;
  std::vector<int> governing_actions;
};

enum PurlinCheckIndex {
  PCHECK_CAPACITY = 0, PCHECK_ACCIDENTAL, PCHECK_FIRE, PCHECK_W_INST, PCHECK_W_FIN, PCHECK_W_NET_FIN,
  PCHECK_OVERALL, N_PURLIN_CHECKS
};

struct BearingRow {
  int kled = 0;
  int support = 0;        // from 0
  double F_d = 0;         // [kN]
  double A = 0;           // [mm²]
  double contact_width = 0;  // width of the contact face, the purlin's width b [cm]
  double sigma = 0;       // sigma_c,90,d [N/mm²]
  double k_mod = 0;
  double f_d = 0;         // f_c,90,d [N/mm²]
  double kc90 = 0;
  double U = 0;
};

struct PurlinFireValues {
  int burnt_through = 0;
  double h_red = 0, b_red = 0;  // [cm]
  double k_fi = 0, k_mod_fi = 0, f_md = 0;  // f_md [N/mm²]
};

struct PurlinResult {
  int index = 0;                // purlin index (letter 'A' + index)
  int status = PURLIN_SOLVED;
  int direction_mask = 0;       // 1 horizontal, 2 vertical, 3 both
  MaterialFamily material_family = FAMILY_SOFTWOOD;  // as analysed
  int grade = 0;                                     // as analysed
  std::vector<PurlinPoint> points;
  int support_point_count = 0;
  std::vector<double> samples;      // [m]
  std::vector<int> sample_span;     // span (0..) of the element of every sample
  std::array<double, 2> EI{};       // per direction [MN·m²]
  std::array<double, 5> permanent_h{}, permanent_v{};  // reversed reactions of the permanent rafter cases [kN]
  std::array<int, 5> permanent_case{-1, -1, -1, -1, -1};
  double self_weight = 0;           // [kN/m]
  double permanent_line_load_h = 0, permanent_line_load_v = 0;  // [kN/m]
  std::vector<PurlinLoadCase> load_cases;
  std::array<int, N_ACTIONS> cases_per_action{};
  std::vector<PurlinActionExtremes> extremes;
  std::array<PurlinCheck, N_PURLIN_CHECKS> checks{};
  PurlinFireValues fire;
  // DIN mode, rare situation: the largest utilisation of w_Q,inst and of
  // w_fin - w_G,inst; the check w_inst holds the larger per sample.
  std::array<double, 2> din_rare{};
  std::vector<BearingRow> bearing;
  double fc90k = 0, bearing_gamma_m = 0;  // f_c,90,k [N/mm²] and gamma_M of the bearing rows
};

struct PurlinResults {
  int position_count = 0;           // purlin positions of the roof (at most 20)
  int supports_without_purlin = 0;  // supports beyond the 20th
  std::vector<PurlinResult> purlins;  // the designed purlins, in index order
};

// The result of purlin `index`, or nullptr when it was not designed.
inline const PurlinResult* Find_Purlin_Result(const PurlinResults& r, int index) {
  for (const PurlinResult& p : r.purlins)
    if (p.index == index) return &p;
  return nullptr;
}

}  // namespace kv
