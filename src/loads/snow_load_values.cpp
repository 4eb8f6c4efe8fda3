// The values of the snow load cases (see snow_load_values.h).
#include "loads/snow_load_values.h"

#include <algorithm>
#include <cmath>

#include "host/angles.h"
#include "loads/snow_load.h"

namespace kv {
namespace {

// Snow overhanging the eaves: s_e = k s² / gamma per metre of eave, here per rafter.
// Source: EN 1991-1-3, 6.3, Eq. (6.4), k = 0.4 m after DIN EN 1991-1-3/NA
double Overhanging_Snow(double e, double mu1, double sk) {
  const double snow = mu1 * sk;
  return e * SNOW_OVERHANG_K * snow * snow / SNOW_OVERHANG_GAMMA;
}

SnowSideValues Side_Values(double pitch, int pitch_shape, bool overhang, double e, double sk) {
  SnowSideValues v;
  v.pitch = pitch;
  v.mu1 = Side_Mu1(pitch, pitch_shape);
  v.line_load = e * v.mu1 * sk;
  v.overhang = overhang;
  v.overhang_load = overhang ? Overhanging_Snow(e, v.mu1, sk) : 0.0;
  return v;
}

// Drift against adjoining roofs: mu_1 and mu_2 at the mean pitch, mu_2
// limited by the height of the roof, mu_2 <= gamma h / s_k + mu_1.
// Source: EN 1991-1-3, 5.3.4, Table 5.2; DIN EN 1991-1-3/NA, NCI to 5.3.4 (gamma = 2 kN/m³)
SnowDriftValues Drift_Values(const RoofSystem& roof, double alpha_L, double alpha_R) {
  const bool gable = !Is_Mono_Pitch(roof);
  const double h_L = std::tan(alpha_L * kDegToRad) * roof.members[MEMBER_LEFT_RAFTER].dx;
  const double h_R = std::tan(alpha_R * kDegToRad) * roof.members[MEMBER_RIGHT_RAFTER].dx;
  SnowDriftValues v;
  v.h = gable ? std::max(h_L, h_R) : h_L;
  v.pitch = gable ? 0.5 * (alpha_L + alpha_R) : alpha_L;
  const ShapeCoefficients mu = Shape_Coefficients(v.pitch);
  v.mu1 = mu.mu1;
  v.mu2 = mu.mu2;
  v.limit = SNOW_DRIFT_GAMMA * v.h / roof.snow.sk + mu.mu1;
  v.mu2_used = std::min(v.mu2, v.limit);
  return v;
}

// The eave overhangs and has a length: its tip carries overhanging snow.
bool Carries_Overhanging_Snow(EavesType eaves_type, double length) { return Overhang_In_Use(eaves_type, length) > 0; }

}  // namespace

SnowLoadValues Snow_Load_Values(const RoofSystem& roof) {
  const bool gable = !Is_Mono_Pitch(roof);
  const double alpha_L = roof.pitch_left, alpha_R = gable ? roof.pitch_right : roof.pitch_left;
  SnowLoadValues v;
  v.e = roof.rafter_spacing;
  v.sk = roof.snow.sk;
  v.side[0] = Side_Values(alpha_L, roof.snow.pitch_shape_left, Carries_Overhanging_Snow(roof.eaves_left, roof.overhang_left),
                          v.e, v.sk);
  v.side[1] = Side_Values(alpha_R, roof.snow.pitch_shape_right,
                          gable && Carries_Overhanging_Snow(roof.eaves_right, roof.overhang_right), v.e, v.sk);
  v.drift = Drift_Values(roof, alpha_L, alpha_R);
  return v;
}

}  // namespace kv
