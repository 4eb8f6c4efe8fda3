// The wind and snow values of a site that the user describes: the peak
// velocity pressure q_p(z) from wind zone, terrain (category or profile of
// the German annex), height and orography, and the ground snow load s_k
// from snow load zone and altitude, with the exceptional snow of the North
// German lowland. Every step is kept with its formula and the clause it
// follows, so the tool can show it and print it. Pure formulas over the
// wind and snow code of the load generators (site -> q_p, s_k).
#pragma once
#include <string>
#include <vector>

#include "loads/orography.h"

namespace kv {

enum class OrographyMode { None = 0, Typed = 1, Computed = 2 };

struct SiteDescription {
  int wind_zone = 1;           // 0..3 (" 1" .. " 4")
  int terrain = 3;             // Terrain 0..5 (wind_input.h): islands, coast, II, inland, III, IV
  double altitude = 60.0;      // site altitude A [m above sea level]
  double z = 10.0;             // building height [m]
  OrographyMode orography = OrographyMode::None;
  double c_o_typed = 1.0;      // c_o as typed (OrographyMode::Typed)
  int feature = 0;             // 0 hill, 1 escarpment (OrographyMode::Computed)
  double feature_height = 0;   // H [m]
  double slope = 0;            // Φ = H / L_u [-]
  double distance = 0;         // x from the crest, negative upwind [m]
  int snow_zone = 0;           // 0..4 (" 1", " 1a", " 2", " 2a", " 3")
  bool lowland = false;        // the site lies in the North German lowland
};

// One step of the derivation: what was computed, and the clause behind it.
struct SiteStep {
  std::string text;    // e.g. "q_b = 0,39 kN/m² (Windzone 2)"
  std::string clause;  // e.g. "DIN EN 1991-1-4/NA, NA.A"
};

struct SiteValues {
  double qb = 0;               // basic velocity pressure [kN/m²]
  double altitude_factor = 1;  // factor on q_b above 800 m [-]
  double qb_eff = 0;           // [kN/m²]
  double qp_flat = 0;          // q_p(z) of flat terrain [kN/m²]
  OrographyValues oro;         // c_o = 1 without orography
  double qp = 0;               // q_p(z) with orography, c_o² q_p,flat [kN/m²]
  double sk = 0;               // characteristic ground snow load [kN/m²]
  bool exceptional_snow = false;  // lowland in zones 1 to 2a: accidental situation applies
  double s_ad = 0;             // exceptional ground snow load 2.3 s_k [kN/m²]; 0 without
  std::vector<SiteStep> wind_steps;
  std::vector<SiteStep> snow_steps;
};

// The list texts of the tool's choices.
const std::vector<std::string>& Site_Terrain_Names();
const std::vector<std::string>& Site_Snow_Zone_Names();

// Derives every value of the site. Cannot fail: a terrain or zone outside
// its list gives 0 for the value it determines.
SiteValues Site_Wind_Snow_Values(const SiteDescription& site);

}  // namespace kv
