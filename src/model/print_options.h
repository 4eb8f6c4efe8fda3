// The print options: 30 on/off switches that choose the chapters and blocks of
// the calculation document. Options 0 to 15 belong to the rafter system's
// print list, 16 to 29 to the purlins. The built-in defaults below hold at
// program start; the options defaults file and then the component file
// overwrite them.
#pragma once

#include <array>
#include <cstddef>

namespace kv {

inline constexpr int N_PRINT_OPTIONS = 30;

// Index of each switch (stored in this order in "#PRINTPROPS").
enum PrintOption : int {
  PO_SYSTEM_DRAWING = 0,          // "Systemgrafik"
  PO_SYSTEM_VALUES = 1,           // "Systemkennwerte"
  PO_ELASTIC_VALUES = 2,          // "elastische Rechenwerte"
  PO_LOAD_STRUCTURE = 3,          // "Struktur der Belastung"
  PO_ACTION_DESCRIPTION = 4,      // "Beschreibung der Einwirkungen"
  PO_LOAD_CASE_DESCRIPTION = 5,   // "Beschreibung der Lastfälle"
  PO_LOAD_CASE_DEFORMATION = 6,   // "Verformungen und Lagerreaktionen"
  PO_LOAD_CASE_FORCES_GRAPHIC = 7,  // "Schnittgrößen (grafisch)"
  PO_LOAD_CASE_FORCES_TABLE = 8,  // "Schnittgrößen (tabellarisch)"
  PO_ACTION_EXTREME_DEFLECTIONS = 9,  // "extremale Durchbiegungen und Lagerreaktionen"
  PO_ACTION_EXTREME_FORCES = 10,  // "extremale Schnittgrößen"
  PO_CHECK_DESCRIPTION = 11,      // "Beschreibung der Nachweise"
  PO_CHECK_UTILISATION_GRAPHIC = 12,  // "Ausnutzungsgrade (grafisch)"
  PO_CHECK_FORMAL = 13,           // "Nachweis (formal)"
  PO_EXTREME_REACTIONS = 14,      // "extremale Lagerreaktionen"
  PO_CONNECTION_FORCES = 15,      // "Anschlussschnittgrößen"
  PO_PURLIN_SYSTEM = 16,          // "Systemangaben"
  PO_PURLIN_LOADS = 17,           // "Belastung"
  PO_PURLIN_LOAD_CASES = 18,      // "Beschreibung der Lastfälle"
  PO_PURLIN_RELEVANT_ONLY = 19,   // "nur relevante Lastfälle"
  PO_PURLIN_LOAD_SKETCH = 20,     // "Belastungsskizze"
  PO_PURLIN_FORCES_GRAPHIC = 21,  // "Schnittgrößen (grafisch)"
  PO_PURLIN_DEFORMATION_GRAPHIC = 22,  // "Verformungen (grafisch)"
  PO_PURLIN_ACTION_EXTREMES = 23, // "Extremale der Einwirkungen"
  PO_PURLIN_CHECKS = 24,          // "Nachweise"
  PO_PURLIN_CHECK_DESCRIPTION = 25,  // "Beschreibung der Einzelnachweise"
  PO_PURLIN_CHECK_UTILISATION = 26,  // "Ausnutzungsgrade der Einzelnachweise"
  PO_PURLIN_OVERALL = 27,         // "Gesamtausnutzung"
  PO_PURLIN_REACTIONS = 28,       // "extremale Lagerreaktionen"
  PO_PURLIN_BEARING_PRESSURE = 29,  // "Nachweis der Lagerpressung"
};

struct PrintOptions {
  // true = the block is printed. Defaults as at program start.
  std::array<bool, N_PRINT_OPTIONS> on{
      true, true, true, true, true, true, false, false, false, true,  // 0..9
      true, true, true, false, false, false,                          // 10..15
      true, true, true, true, true, true, true, true, true, true,     // 16..25
      true, true, true, true};                                        // 26..29

  bool operator[](PrintOption o) const { return on[static_cast<std::size_t>(o)]; }
};

}  // namespace kv
