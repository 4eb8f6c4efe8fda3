// The five actions of every roof (G, M, N, W, S) with what the superposition
// and the design checks need to combine their load cases: the way the load
// cases of one action combine, the class of load duration (KLED) with the
// k_mod that follows from it, and one set of partial factors and combination
// coefficients per design situation (persistent/transient, accidental, fire,
// serviceability). It sits between the loads and the envelopes:
// model -> frame -> loads -> [actions] -> solution -> envelopes -> checks.
//
// The index of an action is its identity everywhere: load cases point to it,
// exports and checks loop over the five in this fixed order.
#pragma once
#include <array>

namespace kv {

constexpr int N_ACTIONS = 5;

enum ActionIndex {
  ACTION_G = 0,  // "ständige Lasten": dead loads
  ACTION_M = 1,  // "Mannlasten": man loads
  ACTION_N = 2,  // "Kehlbalkennutzlast": live load on the collar beam
  ACTION_W = 3,  // "Windlasten": wind
  ACTION_S = 4,  // "Schneelasten": snow
};

// Classes of load duration (KLED), the index into the k_mod tables.
enum LoadDurationClass {
  KLED_PERMANENT = 0,        // "ständig"
  KLED_LONG = 1,             // "lang"
  KLED_MEDIUM = 2,           // "mittel"
  KLED_SHORT = 3,            // "kurz"
  KLED_INSTANTANEOUS = 4,    // "sehr kurz"
  KLED_SHORT_INSTANT = 5,    // "k. - s.k.": short to very short (Eurocode only)
};
constexpr int N_KLED = 6;

struct Action {
  const char* name = "";        // display name (constant)
  int index = 0;                // 0..4, ActionIndex
  int load_case_count = 0;      // load cases attached in the current generation
  int kled = 0;                 // class of load duration 0..5 (LoadDurationClass)
  int superposition = 0;        // < 0: all load cases act together (summed);
                                // 0: each acts or not (positive parts summed for the
                                // maximum, negative for the minimum);
                                // > 0: load cases exclude each other (extreme single case)
  int expanded = 0;             // node open in the result viewer's tree (0/1); no effect on results
  // Persistent and transient design situation:
  double gamma_sup = 0;         // partial factor where unfavourable [-]
  double gamma_inf = 0;         // partial factor where favourable [-]
  double psi_dom = 0;           // factor when leading variable action [-]
  double psi_sub = 0;           // combination coefficient psi_0 when accompanying [-]
  double k_mod = 0;             // modification factor for kled and service class [-] (derived)
  // Accidental design situation, same meanings:
  double acc_gamma_sup = 0, acc_gamma_inf = 0, acc_psi_dom = 0, acc_psi_sub = 0;
  // Fire design situation, same meanings:
  double fire_gamma_sup = 0, fire_gamma_inf = 0, fire_psi_dom = 0, fire_psi_sub = 0;
  // Serviceability:
  double sls_psi0 = 0;          // psi_0 of the rare (characteristic) combination [-]
  double sls_psi2 = 0;          // psi_2 of the quasi-permanent combination [-]
};

// Initial values of a new component, before any refresh.
constexpr std::array<Action, N_ACTIONS> Initial_Actions() {
  return {{
      {"ständige Lasten", ACTION_G, 0, KLED_PERMANENT, -1, 0, 1.35, 1.00, 1.00, 1.00, 0.60,
       1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
      {"Mannlasten", ACTION_M, 0, KLED_SHORT, 2, 0, 1.50, 0.00, 1.00, 0.00, 0.90,
       1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0},
      {"Kehlbalkennutzlast", ACTION_N, 0, KLED_MEDIUM, 0, 0, 1.50, 0.00, 1.00, 0.70, 0.80,
       1.0, 0.0, 0.5, 0.3, 1.0, 0.0, 0.5, 0.3, 0.7, 0.3},
      {"Windlasten", ACTION_W, 0, KLED_SHORT, 1, 0, 1.50, 0.00, 1.00, 0.60, 0.90,
       1.0, 0.0, 0.5, 0.0, 1.0, 0.0, 0.5, 0.0, 0.6, 0.0},
      {"Schneelasten", ACTION_S, 0, KLED_SHORT, 2, 0, 1.50, 0.00, 1.00, 0.50, 0.90,
       2.3, 2.3, 1.0, 1.0, 1.0, 0.0, 0.2, 0.0, 0.5, 0.0},
  }};
}

// The action table of one component: lives for the whole run, replaced by
// the component file's "#EINWIRKUNGEN", refreshed before every calculation.
struct ActionTable {
  std::array<Action, N_ACTIONS> action = Initial_Actions();  // in ActionIndex order
};

// One-letter abbreviation of an action ("G", "M", "N", "W", "S"); "?" out of range.
inline const char* Action_Letter(int index) {
  constexpr const char* kLetters[N_ACTIONS] = {"G", "M", "N", "W", "S"};
  return index >= 0 && index < N_ACTIONS ? kLetters[index] : "?";
}

// KLED name padded to nine characters as in report tables ("ständig  ",
// "k. - s.k."); the unpadded forms of input lists with `padded` false.
// An index outside 0..5 gives "".
const char* Kled_Name(int kled, bool padded);

}  // namespace kv
