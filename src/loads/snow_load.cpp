// Ground snow load and roof shape coefficients (see snow_load.h).
#include "loads/snow_load.h"

#include <algorithm>

namespace kv {
namespace {

// s_k = a + b z² with z = (A + 140) / 760 above the altitude `limit`,
// the floor value below it.
// Source: DIN EN 1991-1-3/NA:2010-12, NDP to 4.1(1) (snow load zones); DIN 1055-5:2005-07, 4.1
double Zone_Formula(double altitude, double limit, double floor, double a, double b) {
  // <=: at exactly the limit altitude the floor value holds.
  if (altitude <= limit) return floor;
  const double z = (altitude + 140.0) / 760.0;
  return a + b * z * z;
}

}  // namespace

double Ground_Snow_Load(int zone, double altitude) {
  switch (zone) {
    case 0: return Zone_Formula(altitude, 400.0, 0.65, 0.19, 0.91);
    case 1: return 1.25 * Zone_Formula(altitude, 400.0, 0.65, 0.19, 0.91);  // zone 1a
    case 2: return Zone_Formula(altitude, 285.0, 0.85, 0.25, 1.91);
    case 3: return 1.25 * Zone_Formula(altitude, 285.0, 0.85, 0.25, 1.91);  // zone 2a
    case 4: return Zone_Formula(altitude, 255.0, 1.10, 0.31, 2.91);
    default: return SNOW_SK_MIN;
  }
}

void Update_Snow_Load(SnowInput& snow, double altitude) {
  if (snow.sk_auto) snow.sk = Ground_Snow_Load(snow.zone, altitude);
  // !(>=) also catches a NaN typed or read in.
  if (!(snow.sk >= SNOW_SK_MIN)) snow.sk = SNOW_SK_MIN;
}

// Source: EN 1991-1-3, 5.3.2 to 5.3.4, Table 5.2
ShapeCoefficients Shape_Coefficients(double alpha) {
  const double a = std::clamp(alpha, 0.0, 60.0);
  if (a <= 30.0) return {0.8, 0.8 + 0.8 * a / 30.0};
  return {0.8 * (60.0 - a) / 30.0, 1.6};
}

// Snow prevented from sliding off keeps mu_1 = 0.8 at every pitch.
// Source: EN 1991-1-3, 5.3.2
double Side_Mu1(double alpha, int pitch_shape) {
  return pitch_shape ? Shape_Coefficients(alpha).mu1 : 0.8;
}

}  // namespace kv
