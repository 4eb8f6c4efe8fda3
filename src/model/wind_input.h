// Input record of the wind loads, part of the RoofSystem: wind zone and
// terrain of the site, the velocity pressures with their automatic
// switches, the building dimensions and the user's choice of wind sub-cases.
// The wind generator (wind_load_cases.h) turns it, with the roof geometry
// and the pressure coefficient tables (wind_tables.h), into the load cases
// of the wind action W (model -> frame -> loads -> ...). Stored as
// "#WINDLASTEN" (wind_section.h).
#pragma once
#include <array>

namespace kv {

constexpr int N_WIND_ZONES = 4;        // list texts " 1" .. " 4"
constexpr int N_TERRAINS = 6;          // "Nordseeinsel" .. "Geländekategorie IV"
constexpr int N_EAVES_SUBCASES = 8;    // sub-cases of "Wind von links" / "Wind von rechts"
constexpr int N_GABLE_SUBCASES = 3;    // sub-cases of "Wind auf Giebel"
enum WindDirection { WIND_FROM_LEFT = 0, WIND_FROM_RIGHT = 1, WIND_ON_GABLE = 2 };
constexpr int N_WIND_DIRECTIONS = 3;

// Terrain indices (list order of the wind sheet).
enum Terrain {
  TERRAIN_NORTH_SEA_ISLAND = 0,  // "Nordseeinsel"
  TERRAIN_COASTAL = 1,           // "küstennah"
  TERRAIN_CATEGORY_II = 2,       // "Geländekategorie II"
  TERRAIN_INLAND = 3,            // "Binnenland"
  TERRAIN_CATEGORY_III = 4,      // "Geländekategorie III"
  TERRAIN_CATEGORY_IV = 5        // "Geländekategorie IV"
};

struct WindInput {
  int wind_zone = 1;             // wind zone 0..3 (list texts " 1" .. " 4")
  int terrain = TERRAIN_INLAND;  // Terrain 0..5
  int qb_auto = 1;               // 1: qb follows the wind zone
  int altitude_factor_auto = 1;  // 1: altitude_factor follows the site altitude
  int qb_eff_auto = 1;           // 1: qb_eff = altitude_factor x qb
  int qh_auto = 1;               // 1: qh follows terrain, h and qb_eff
  double qb = 0.39;              // basic velocity pressure q_b [kN/m²]
  double altitude_factor = 1.0;  // factor on q_b for sites above 800 m [-]
  double qb_eff = 0.39;          // q_b including the altitude factor [kN/m²]
  double h = 10.25;              // building height [m], >= 1 once updated
  double width = 8.5;            // building dimension across the ridge [m], >= 1 once updated
  double length = 12.0;          // building dimension along the ridge [m], >= 1 once updated
  double qh = 0.67;              // peak velocity pressure q(h) [kN/m²]
  std::array<int, N_EAVES_SUBCASES> left_case_on{1, 1, 1, 1, 1, 1, 1, 1};   // user's choice per
                                                                            // "Wind von links" sub-case
  std::array<int, N_EAVES_SUBCASES> right_case_on{1, 1, 1, 1, 1, 1, 1, 1};  // the same, "Wind von rechts"
  std::array<int, N_GABLE_SUBCASES> gable_case_exists{1, 1, 1};  // set to 1 by the generator
  std::array<int, N_GABLE_SUBCASES> gable_case_on{1, 1, 1};      // user's choice per
                                                                 // "Wind auf Giebel" sub-case
};

}  // namespace kv
