// Velocity pressure and zone sizes (see wind_pressure.h).
#include "loads/wind_pressure.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// A height profile q(z) = a x qb_eff x (z/10)^k in two ranges above a
// constant floor: floor x qb_eff up to z_floor, the low range up to 50 m,
// the high range above.
struct HeightProfile {
  double z_floor;       // upper end of the constant part [m]
  double floor_factor;  // q = floor_factor x qb_eff up to z_floor
  double a_low, k_low;  // z_floor < z <= 50 m
  double a_high, k_high;  // z > 50 m
};

// Source: DIN EN 1991-1-4/NA:2010-12, Annex NA.B (mixed profiles of the
// coast and the inland, profiles of the terrain categories); DIN 1055-4:2005-03, Annex B
// Indexed by terrain 1..5; terrain 0 (North Sea islands) is absolute.
constexpr HeightProfile kProfiles[N_TERRAINS] = {
    {2.0, 0.0, 0.0, 0.0, 0.0, 0.0},    // 0: see North_Sea_Island_Pressure
    {4.0, 1.8, 2.3, 0.27, 2.6, 0.19},  // 1 "küstennah"
    {4.0, 1.7, 2.1, 0.24, 2.6, 0.19},  // 2 "Geländekategorie II"
    {7.0, 1.5, 1.7, 0.37, 2.1, 0.24},  // 3 "Binnenland"
    {8.0, 1.5, 1.6, 0.31, 2.1, 0.24},  // 4 "Geländekategorie III"
    {16.0, 1.3, 1.1, 0.40, 1.6, 0.31}  // 5 "Geländekategorie IV"
};

// North Sea islands: q = 1.1 kN/m² up to 2 m, 1.5 (z/10)^0.19 kN/m² above,
// independent of the wind zone.
double North_Sea_Island_Pressure(double z) {
  // <=: at exactly 2 m the constant value holds.
  if (z <= 2.0) return 1.1;
  return 1.5 * std::pow(z / 10.0, 0.19);
}

double Profile_Pressure(const HeightProfile& p, double z, double qb_eff) {
  // <=: at exactly z_floor (and at 50 m) the lower range holds.
  if (z <= p.z_floor) return p.floor_factor * qb_eff;
  if (z <= 50.0) return p.a_low * qb_eff * std::pow(z / 10.0, p.k_low);
  return p.a_high * qb_eff * std::pow(z / 10.0, p.k_high);
}

}  // namespace

// Source: DIN EN 1991-1-4/NA:2010-12, Annex NA.A (wind zones); DIN 1055-4:2005-03, Annex A
double Basic_Velocity_Pressure(int wind_zone) {
  constexpr double kQb[N_WIND_ZONES] = {0.32, 0.39, 0.47, 0.56};
  if (wind_zone < 0 || wind_zone >= N_WIND_ZONES) return 0.0;
  return kQb[wind_zone];
}

// Source: DIN EN 1991-1-4/NA:2010-12, Annex NA.A (sites above 800 m)
double Altitude_Factor(double altitude) {
  // >: a site at exactly 800 m keeps the factor 1.0.
  return altitude > 800.0 ? 0.2 + 0.001 * altitude : 1.0;
}

bool Peak_Velocity_Pressure(int terrain, double z, double qb_eff, double& qh) {
  if (terrain < 0 || terrain >= N_TERRAINS) return false;
  qh = terrain == TERRAIN_NORTH_SEA_ISLAND ? North_Sea_Island_Pressure(z)
                                           : Profile_Pressure(kProfiles[terrain], z, qb_eff);
  return true;
}

void Update_Velocity_Pressure(WindInput& w, double altitude) {
  if (w.qb_auto) w.qb = Basic_Velocity_Pressure(w.wind_zone);
  if (w.altitude_factor_auto) w.altitude_factor = Altitude_Factor(altitude);
  if (w.qb_eff_auto) w.qb_eff = w.altitude_factor * w.qb;
  // !(>=) also raises a NaN.
  for (double* d : {&w.h, &w.width, &w.length})
    if (!(*d >= WIND_MIN_DIMENSION)) *d = WIND_MIN_DIMENSION;
  // A terrain category outside the table leaves q(h) as it was.
  if (w.qh_auto) static_cast<void>(Peak_Velocity_Pressure(w.terrain, w.h, w.qb_eff, w.qh));
}

// Source: EN 1991-1-4, 7.2.3 to 7.2.5, Figures 7.7 and 7.8 (e = min(b, 2h))
WindStrips Eaves_Zone_Sizes(const WindInput& w) {
  WindStrips s;
  s.e_w = std::min(2.0 * w.h, w.length);
  s.strip = 0.1 * s.e_w;
  s.h_d = w.h / w.width;
  return s;
}

WindStrips Gable_Zone_Sizes(const WindInput& w, bool mono_pitch, double rafter_dx) {
  WindStrips s;
  s.e_w = std::min(2.0 * w.h, w.width);
  s.strip = 0.25 * s.e_w;
  if (mono_pitch) s.strip = std::min(s.strip, 0.5 * rafter_dx);
  s.h_d = w.h / w.length;
  return s;
}

}  // namespace kv
