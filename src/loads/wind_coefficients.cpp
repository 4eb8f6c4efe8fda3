// The wind coefficient routines (see wind_coefficients.h).
#include "loads/wind_coefficients.h"

#include <cmath>
#include <initializer_list>

namespace kv {
namespace {

// Column of each zone's c_pe,10 in the flat-roof table 1: first set F, G,
// H, I; the second set follows 8 columns later.
constexpr int kFlatF = 0, kFlatG = 2, kFlatH = 4, kFlatI = 6, kFlatSecond = 8;

// A missing table stops the wind loads: every one of them is named in the
// calculation's console log. The line is written whether or not the step
// trace is on, so that a batch run shows it on stderr.
bool Require_Tables(const WindTables& tables, std::initializer_list<int> needed,
                    const Logger& log) {
  bool ok = true;
  for (int index : needed) {
    if (Wind_Table_Usable(tables, index)) continue;
    Logger always = log;
    always.verbose = true;
    Log_Line(always, "FEHLER: Windlasten (Tab=%d) sind nicht ermittelbar", index);
    ok = false;
  }
  return ok;
}

// Line load on one rafter: c_pe x q(h) x e.
double Line_Load(double c, const WindQuery& q) { return c * q.qh * q.spacing; }

WallValue Wall(const WindTables& t, const WindQuery& q, int col) {
  const double c = Wall_Coefficient(*t[WIND_TAB_WALLS], q.h_d, col);
  return {c, Line_Load(c, q)};
}

ZoneValue Zone(double c1, double c2, const WindQuery& q) {
  return {c1, c2, Line_Load(c1, q), Line_Load(c2, q)};
}

double Flat(const WindTables& t, int col) { return Table_At(*t[WIND_TAB_FLAT_ROOF], 0, col); }

// A zone of a duopitch table at `pitch`: first set in `col`, second set `second_offset` later.
ZoneValue Duo_Zone(const WindTable& table, double pitch, int col, int second_offset,
                   const WindQuery& q) {
  return Zone(Duopitch_Coefficient(table, pitch, col),
              Duopitch_Coefficient(table, pitch, col + second_offset), q);
}

// A zone of a mono-pitch table: columns `col` and `col2`, with the flat-roof
// partner column `flat_col` of the first set below 5°.
ZoneValue Mono_Zone(const WindTables& t, int index, int col, int col2, int flat_col,
                    const WindQuery& q) {
  const WindTable& table = *t[static_cast<std::size_t>(index)];
  return Zone(Monopitch_Coefficient(table, Flat(t, flat_col), q.pitch, col),
              Monopitch_Coefficient(table, Flat(t, flat_col + kFlatSecond), q.pitch, col2), q);
}

bool Differs(double a, double b) { return !(std::fabs(a - b) < WIND_LOAD_THRESHOLD); }

// Duopitch roof: a sub-case exists when one of its two roof sides carries
// load of its kind; the edge-zone sub-cases 5 to 8 only when F differs from G.
void Set_Duopitch_Existence(WindZoneValues& v) {
  const double T = WIND_LOAD_THRESHOLD;
  const bool windward_pressure = v.G.q2 >= T || v.H.q2 >= T;
  const bool windward_suction = v.G.q1 <= -T || v.H.q1 <= -T;
  const bool leeward_pressure = v.I.q2 >= T || v.J.q2 >= T;
  const bool leeward_suction = v.I.q1 <= -T || v.J.q1 <= -T;
  const std::array<bool, 4> centre = {windward_pressure || leeward_pressure,
                                      windward_pressure || leeward_suction,
                                      windward_suction || leeward_suction,
                                      windward_suction || leeward_pressure};
  const bool edge_pressure = Differs(v.G.q2, v.F.q2);
  const bool edge_suction = Differs(v.G.q1, v.F.q1);
  for (int k = 0; k < 4; ++k) {
    v.exists[static_cast<std::size_t>(k)] = centre[static_cast<std::size_t>(k)];
    const bool edge = k < 2 ? edge_pressure : edge_suction;
    v.exists[static_cast<std::size_t>(k + 4)] = centre[static_cast<std::size_t>(k)] && edge;
  }
}

// Mono-pitch roof: 1 pressure, 2 suction, 3 and 4 the edge zone when it
// differs from G; there are no sub-cases 5 to 8.
void Set_Monopitch_Existence(WindZoneValues& v) {
  const double T = WIND_LOAD_THRESHOLD;
  v.exists = {};
  v.exists[0] = !(v.G.q2 < T && v.H.q2 < T);
  v.exists[1] = !(v.G.q1 > -T && v.H.q1 > -T);
  v.exists[2] = Differs(v.F.q2, v.G.q2);
  v.exists[3] = Differs(v.F.q1, v.G.q1);
}

// Wind on the low (first_col 0, second_col 12) or the high eave (6, 18).
bool Monopitch_Eave(const WindTables& t, const WindQuery& q, int first_col, int second_col,
                    WindZoneValues& out, const Logger& log) {
  if (!Require_Tables(t, {WIND_TAB_WALLS, WIND_TAB_FLAT_ROOF, WIND_TAB_MONO_EAVES}, log)) return false;
  WindZoneValues v;
  v.D = Wall(t, q, 6);
  v.E = Wall(t, q, 8);
  v.F = Mono_Zone(t, WIND_TAB_MONO_EAVES, first_col, second_col, kFlatF, q);
  v.G = Mono_Zone(t, WIND_TAB_MONO_EAVES, first_col + 2, second_col + 2, kFlatG, q);
  v.H = Mono_Zone(t, WIND_TAB_MONO_EAVES, first_col + 4, second_col + 4, kFlatH, q);
  Set_Monopitch_Existence(v);
  out = v;
  return true;
}

}  // namespace

// Source: EN 1991-1-4, 7.2.2 (Table 7.1) and 7.2.5 (Table 7.4a, the four
// combinations of F, G, H with I, J); DIN EN 1991-1-4/NA, Table NA.1
bool Wind_Coefficients_Duopitch_Eaves(const WindTables& t, const WindQuery& q,
                                     WindZoneValues& out, const Logger& log) {
  if (!Require_Tables(t, {WIND_TAB_WALLS, WIND_TAB_DUO_EAVES}, log)) return false;
  const WindTable& duo = *t[WIND_TAB_DUO_EAVES];
  WindZoneValues v;
  v.D = Wall(t, q, 6);
  v.E = Wall(t, q, 8);
  v.F = Duo_Zone(duo, q.pitch, 0, 10, q);
  v.G = Duo_Zone(duo, q.pitch, 2, 10, q);
  v.H = Duo_Zone(duo, q.pitch, 4, 10, q);
  v.I = Duo_Zone(duo, q.pitch_2, 6, 10, q);
  v.J = Duo_Zone(duo, q.pitch_2, 8, 10, q);
  Set_Duopitch_Existence(v);
  out = v;
  return true;
}

// Source: EN 1991-1-4, 7.2.4, Table 7.3a (theta = 0°), below 5° with Table 7.2
bool Wind_Coefficients_Monopitch_Low_Eave(const WindTables& t, const WindQuery& q,
                                         WindZoneValues& out, const Logger& log) {
  return Monopitch_Eave(t, q, 0, 12, out, log);
}

// Source: EN 1991-1-4, 7.2.4, Table 7.3a (theta = 180°), below 5° with Table 7.2
bool Wind_Coefficients_Monopitch_High_Eave(const WindTables& t, const WindQuery& q,
                                          WindZoneValues& out, const Logger& log) {
  return Monopitch_Eave(t, q, 6, 18, out, log);
}

// Source: EN 1991-1-4, 7.2.5, Table 7.4b (theta = 90°)
bool Wind_Coefficients_Duopitch_Gable(const WindTables& t, const WindQuery& q,
                                     WindGableValues& out, const Logger& log) {
  if (!Require_Tables(t, {WIND_TAB_DUO_GABLE}, log)) return false;
  const WindTable& duo = *t[WIND_TAB_DUO_GABLE];
  WindGableValues v;
  for (int s = 0; s < 2; ++s) {
    const double pitch = s == 0 ? q.pitch : q.pitch_2;
    GableSideValues& side = v.side[static_cast<std::size_t>(s)];
    side.F = Duo_Zone(duo, pitch, 0, 8, q);
    side.G = Duo_Zone(duo, pitch, 2, 8, q);
    side.H = Duo_Zone(duo, pitch, 4, 8, q);
    side.I = Duo_Zone(duo, pitch, 6, 8, q);
  }
  out = v;
  return true;
}

// Source: EN 1991-1-4, 7.2.2 (Table 7.1) and 7.2.4, Table 7.3b (theta = 90°),
// below 5° with Table 7.2
bool Wind_Coefficients_Monopitch_Gable(const WindTables& t, const WindQuery& q,
                                      WindGableValues& out, const Logger& log) {
  if (!Require_Tables(t, {WIND_TAB_WALLS, WIND_TAB_FLAT_ROOF, WIND_TAB_MONO_GABLE}, log))
    return false;
  WindGableValues v;
  v.A = Wall(t, q, 0);
  v.B = Wall(t, q, 2);
  v.C = Wall(t, q, 4);
  v.F_up = Mono_Zone(t, WIND_TAB_MONO_GABLE, 0, 10, kFlatF, q);
  v.F_low = Mono_Zone(t, WIND_TAB_MONO_GABLE, 2, 12, kFlatF, q);
  v.G = Mono_Zone(t, WIND_TAB_MONO_GABLE, 4, 14, kFlatG, q);
  v.H = Mono_Zone(t, WIND_TAB_MONO_GABLE, 6, 16, kFlatH, q);
  v.I = Mono_Zone(t, WIND_TAB_MONO_GABLE, 8, 18, kFlatI, q);
  out = v;
  return true;
}

}  // namespace kv
