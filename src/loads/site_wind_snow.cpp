// Wind and snow values of a site (see site_wind_snow.h).
#include "loads/site_wind_snow.h"

#include <cstdarg>
#include <cstdio>

#include "loads/snow_load.h"
#include "loads/wind_pressure.h"
#include "model/wind_input.h"

namespace kv {
namespace {

constexpr double kExceptionalSnowFactor = 2.3;  // C_esl of the German annex
// Index of " 3" in Site_Snow_Zone_Names, not the zone's own number; the zones below it are 1 to
// 2a.
constexpr int kSnowZone3 = 4;

// The attribute lets the compiler check the arguments against the format. A std::string cannot
// pass through the variable arguments, so callers join names on with + instead.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char buffer[240];
  va_list args;
  va_start(args, format);
  // vsnprintf never writes past the buffer: a text longer than 239 bytes is cut off. Umlauts and
  // signs such as ² take more than one byte in UTF-8.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// The profile's formula as the step shows it.
std::string Profile_Text(int terrain, double z) {
  // Only the island profile is written out as a formula; the others are named. At z = 2 m the
  // power law gives about 1.10, so the two island texts meet there.
  const bool island = terrain == TERRAIN_NORTH_SEA_ISLAND;
  if (island) return z <= 2.0 ? "q_p = 1.10 kN/m² (z <= 2 m)" : "q_p = 1.5 (z/10)^0.19 kN/m²";
  return "q_p nach dem Profil \u00BB" + Site_Terrain_Names()[static_cast<std::size_t>(terrain)] + "\u00AB";
}

// Formats values that are already in `v` and computes no results, so it must run after all of them
// are set. The caller has checked terrain and wind zone, because the terrain name is looked up
// without a bounds check.
void Wind_Steps(const SiteDescription& in, SiteValues& v) {
  auto& s = v.wind_steps;
  // Adding 1.0 turns the index into the zone number and makes it a double, as %.0f requires: index
  // 1 prints "Windzone 2".
  s.push_back({Format("Windzone %.0f: q_b = %.2f kN/m²", in.wind_zone + 1.0, v.qb),
               "DIN EN 1991-1-4/NA, NA.A (Windzonenkarte, Tabelle NA.A.1)"});
  s.push_back({Format("Geländehöhe A = %.0f m: Höhenfaktor %.3f, q_b,eff = %.3f kN/m²", in.altitude,
                      v.altitude_factor, v.qb_eff),
               "DIN EN 1991-1-4/NA, NA.A (Faktor 0.2 + A/1000 über 800 m)"});
  s.push_back({Profile_Text(in.terrain, in.z) + Format(" bei z = %.2f m: q_p = %.3f kN/m²", in.z, v.qp_flat),
               "DIN EN 1991-1-4/NA, NA.B.3 (Böengeschwindigkeitsdruck)"});
  if (in.orography == OrographyMode::Typed)
    s.push_back({Format("Orographiefaktor c_o = %.3f (eingegeben)", v.oro.c_o), "DIN EN 1991-1-4, 4.3.3"});
  if (in.orography == OrographyMode::Computed) {
    const OrographyValues& o = v.oro;
    // The kind of feature changes only this word; Orography_Factor does not receive it.
    s.push_back({(in.feature ? std::string("Geländesprung") : std::string("Hügel")) +
                    Format(": H = %.1f m, Phi = %.3f, L_u = H/Phi = %.1f m, L_e = %.1f m", in.feature_height,
                           in.slope, o.upwind_length, o.effective_length),
                "DIN EN 1991-1-4, A.3 (1), Tabelle A.2"});
    // The two x values differ downwind of the crest: a distance of 30 m is shown as used with 0.0
    // m.
    s.push_back({Format("x = %.1f m (verwendet %.1f m), z = %.2f m: s = %.4f", in.distance, o.x_used, in.z, o.s),
                 "DIN EN 1991-1-4, A.3 (3), Bilder A.2 und A.3 (luvseitig und Kuppe; leeseitig der Wert der Kuppe)"});
    // The limits 0.05 and 0.3 repeat those in orography.cpp and must change with them, or the step
    // would show a formula that was not used. With Phi = 0.2 and s = 0.5, c_o is 1.2.
    s.push_back({in.slope < 0.05 ? Format("Phi = %.3f < 0.05: c_o = 1.0", in.slope)
                 : in.slope <= 0.3 ? Format("c_o = 1 + 2 s Phi = %.3f", o.c_o)
                                   : Format("Phi > 0.3: c_o = 1 + 0.6 s = %.3f", o.c_o),
                 "DIN EN 1991-1-4, A.3 (1), Gleichungen (A.1) bis (A.3)"});
  }
  // Pressure grows with the square of the wind speed, so c_o enters squared: 1.2 and 0.650 give
  // 0.936.
  if (in.orography != OrographyMode::None)
    s.push_back({Format("q_p = c_o² q_p,eben = %.3f² × %.3f = %.3f kN/m²", v.oro.c_o, v.qp_flat, v.qp),
                 "DIN EN 1991-1-4, 4.3.1 (v_m proportional zu c_o)"});
}

void Snow_Steps(const SiteDescription& in, SiteValues& v) {
  auto& s = v.snow_steps;
  const std::string zone = Site_Snow_Zone_Names()[static_cast<std::size_t>(in.snow_zone)];
  // The zone names begin with a blank, so none is written after "Schneelastzone".
  s.push_back({"Schneelastzone" + zone + Format(", A = %.0f m: s_k = %.3f kN/m²", in.altitude, v.sk),
               "DIN EN 1991-1-3/NA, NDP zu 4.1(1), Gleichungen (NA.1) bis (NA.3)"});
  if (!in.lowland) return;
  // The caller admits valid zones only, so a lowland site without exceptional snow can only be in
  // zone 3.
  if (!v.exceptional_snow) {
    s.push_back({"Norddeutsches Tiefland: in Zone 3 kein außergewöhnlicher Lastfall", "DIN EN 1991-1-3/NA, NDP zu 4.3(1)"});
    return;
  }
  s.push_back({Format("Norddeutsches Tiefland: s_Ad = 2.3 s_k = %.3f kN/m² (außergewöhnliche Bemessungssituation)",
                      v.s_ad),
               "DIN EN 1991-1-3/NA, NDP zu 4.3(1) (C_esl = 2.3)"});
}

}  // namespace

// The position in the list is the terrain index of SiteDescription, so the order is fixed. The
// list is built at the first call, and the returned reference stays valid afterwards.
const std::vector<std::string>& Site_Terrain_Names() {
  static const std::vector<std::string> names = {"Inseln der Nordsee", "Küste", "Geländekategorie II",
                                                 "Binnenland", "Geländekategorie III", "Geländekategorie IV"};
  return names;
}

const std::vector<std::string>& Site_Snow_Zone_Names() {
  static const std::vector<std::string> names = {" 1", " 1a", " 2", " 2a", " 3"};
  return names;
}

SiteValues Site_Wind_Snow_Values(const SiteDescription& in) {
  SiteValues v;
  v.qb = Basic_Velocity_Pressure(in.wind_zone);
  v.altitude_factor = Altitude_Factor(in.altitude);
  v.qb_eff = v.altitude_factor * v.qb;
  static_cast<void>(Peak_Velocity_Pressure(in.terrain, in.z, v.qb_eff, v.qp_flat));  // 0 outside the list
  // Without orography c_o keeps its default of 1, so q_p equals the flat-terrain value. A typed
  // factor sets c_o alone and leaves the lengths and s at 0.
  if (in.orography == OrographyMode::Typed) v.oro.c_o = in.c_o_typed;
  if (in.orography == OrographyMode::Computed)
    v.oro = Orography_Factor({in.feature_height, in.slope, in.distance, in.z});
  v.qp = v.oro.c_o * v.oro.c_o * v.qp_flat;
  v.sk = Ground_Snow_Load(in.snow_zone, in.altitude);
  v.exceptional_snow = in.lowland && in.snow_zone >= 0 && in.snow_zone < kSnowZone3;
  // For example s_k = 0.85 in zone 2 of the lowland gives 1.955.
  v.s_ad = v.exceptional_snow ? kExceptionalSnowFactor * v.sk : 0.0;
  // These range checks protect the list lookups in the step functions. Wind and snow are tested
  // apart, so a bad snow zone does not suppress the wind steps.
  if (in.terrain >= 0 && in.terrain < N_TERRAINS && in.wind_zone >= 0 && in.wind_zone < N_WIND_ZONES) Wind_Steps(in, v);
  if (in.snow_zone >= 0 && in.snow_zone < N_SNOW_ZONES) Snow_Steps(in, v);
  return v;
}

}  // namespace kv
