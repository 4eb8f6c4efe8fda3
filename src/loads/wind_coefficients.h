// The five wind coefficient routines: for one roof type and wind direction
// they look up the external pressure coefficients of the walls and of the
// roof zones F, G, H, I, J in the tables (wind_tables.h), turn each into a
// line load on one rafter (c_pe x q(h) x rafter spacing) and, for wind on an
// eaves side, decide which of the eight sub-cases exist. The wind generator
// (wind_load_cases.h) places these line loads on the rafters
// (model -> loads).
//
// Every routine returns true and fills its record, or, when a table it needs
// is missing (or too small for its layout), writes the line
// "FEHLER: Windlasten (Tab=k) sind nicht ermittelbar" to the log, returns false
// and leaves the record unchanged.
#pragma once
#include <array>

#include "host/logger.h"
#include "model/wind_input.h"
#include "loads/wind_tables.h"

namespace kv {

constexpr double WIND_LOAD_THRESHOLD = 0.01;  // line loads below this count as none [kN/m]

// What a routine is asked for.
struct WindQuery {
  double h_d = 1.0;      // ratio height / depth in wind direction [-] (walls)
  double pitch = 0;      // windward pitch (wind on the gable: left side or the one rafter) [deg]
  double pitch_2 = 0;    // leeward pitch (wind on the gable: right side) [deg]
  double qh = 0;         // peak velocity pressure q(h) [kN/m²]
  double spacing = 0;    // rafter spacing e [m]
};

struct WallValue {
  double c = 0;  // external pressure coefficient c_pe,10 [-], + pressure
  double q = 0;  // line load c x q(h) x e [kN/m], + pressure onto the wall
};

struct ZoneValue {
  double c1 = 0;  // coefficient of the first set (eaves tables: suction) [-]
  double c2 = 0;  // coefficient of the second set (eaves tables: pressure) [-]
  double q1 = 0;  // line load c1 x q(h) x e [kN/m], + pressure onto the roof
  double q2 = 0;  // line load c2 x q(h) x e [kN/m]
};

// Wind on an eaves side (from the left or the right).
struct WindZoneValues {
  WallValue D;  // windward wall
  WallValue E;  // leeward wall
  ZoneValue F, G, H;  // windward roof side: edge strip (F at the gable ends, G between), rest H
  ZoneValue I, J;     // leeward roof side: J strip at the ridge, rest I (0 on a mono-pitch roof)
  std::array<int, N_EAVES_SUBCASES> exists{};  // sub-case k+1 has loads worth a load case
};

// Wind parallel to the ridge (on the gable).
struct GableSideValues {
  ZoneValue F, G, H, I;  // F strip along the eave at the windward gable, G along the ridge,
                         // H further back, I at the rear
};
struct WindGableValues {
  std::array<GableSideValues, 2> side;  // gable roof: 0 left, 1 right roof side
  WallValue A, B, C;                    // mono-pitch roof: side walls
  ZoneValue F_up, F_low, G, H, I;       // mono-pitch roof: F at the high and the low eave, G
                                        // between, then H and I
};

// Tables 0 and 4: D, E from h/d; F, G, H at the windward pitch, I, J at the
// leeward pitch; the eight existence flags.
[[nodiscard]] bool Wind_Coefficients_Duopitch_Eaves(const WindTables& tables, const WindQuery& q,
                                     WindZoneValues& out, const Logger& log);

// Tables 0, 1 and 2 (low-eave columns): wind on the low eave of a mono-pitch
// roof; four existence flags.
[[nodiscard]] bool Wind_Coefficients_Monopitch_Low_Eave(const WindTables& tables, const WindQuery& q,
                                         WindZoneValues& out, const Logger& log);

// Tables 0, 1 and 2 (high-eave columns): wind on the high eave.
[[nodiscard]] bool Wind_Coefficients_Monopitch_High_Eave(const WindTables& tables, const WindQuery& q,
                                          WindZoneValues& out, const Logger& log);

// Table 5: each roof side at its own pitch (q.pitch left, q.pitch_2 right).
[[nodiscard]] bool Wind_Coefficients_Duopitch_Gable(const WindTables& tables, const WindQuery& q,
                                     WindGableValues& out, const Logger& log);

// Tables 0, 1 and 3: walls A, B, C from h/d and the zones of the one rafter.
[[nodiscard]] bool Wind_Coefficients_Monopitch_Gable(const WindTables& tables, const WindQuery& q,
                                      WindGableValues& out, const Logger& log);

}  // namespace kv
