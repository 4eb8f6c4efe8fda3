// The values the snow load cases are made with, computed once from the roof
// as calculated: per roof side the pitch, mu_1, the line load e mu_1 s_k
// and the snow overhanging the eave; for the drift case the height of the
// roof, the mean pitch, mu_1 and mu_2 there and the limit of mu_2. The snow
// generator (snow_load_cases.h) places its loads from them, the derived
// record keeps them, and the snow chapter and the snow pages print them
// (model -> [snow values] -> snow load cases).
#pragma once
#include <array>

#include "model/roof_system.h"

namespace kv {

constexpr double SNOW_OVERHANG_K = 0.4;       // k of the overhanging snow [m], German annex
constexpr double SNOW_OVERHANG_GAMMA = 3.0;   // weight of the overhanging snow [kN/m³]
constexpr double SNOW_DRIFT_GAMMA = 2.0;      // weight of drifted snow for the mu_2 limit [kN/m³]

// One roof side as the snow cases take it.
struct SnowSideValues {
  double pitch = 0;          // alpha of the side [deg]; a mono-pitch roof's one pitch on both
  double mu1 = 0;            // shape coefficient [-]; 0.8 where sliding is prevented
  double line_load = 0;      // e mu_1 s_k per metre of horizontal projection [kN/m]
  bool overhang = false;     // the side's eave overhangs and carries overhanging snow
  double overhang_load = 0;  // the overhanging snow at the tip, k (mu_1 s_k)² / gamma per rafter
                             // spacing [kN], downward; 0 without an overhang
};

// What the drift case against adjoining roofs uses.
struct SnowDriftValues {
  double h = 0;         // height of the roof from the eave to the ridge [m]
  double pitch = 0;     // mean pitch (mono-pitch: the pitch) [deg]
  double mu1 = 0;       // mu_1 at the mean pitch [-]
  double mu2 = 0;       // mu_2 at the mean pitch [-]
  double limit = 0;     // gamma h / s_k + mu_1, the upper limit of mu_2 [-]
  double mu2_used = 0;  // min(mu_2, limit) [-]
};

struct SnowLoadValues {
  double e = 0;   // rafter spacing [m]
  double sk = 0;  // ground snow load [kN/m²]
  std::array<SnowSideValues, 2> side{};  // 0 left, 1 right side; the upper eave of a
                                         // mono-pitch roof carries no overhanging snow
  SnowDriftValues drift;
};

// The snow values of the roof as calculated, with its present s_k (the
// derived record holds it). Cannot fail.
SnowLoadValues Snow_Load_Values(const RoofSystem& roof);

}  // namespace kv
