// Orography factor (see orography.h).
#include "loads/orography.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr double kSlopeNoEffect = 0.05;  // below this slope the orography is ignored
constexpr double kSlopeSteep = 0.3;      // above it L_e = H / 0.3 and c_o = 1 + 0.6 s

// Location factor of the upwind section and the crest, X = x / L_u in
// -1.5..0, Z = z / L_e in 0..2; 0 outside.
// Source: EN 1991-1-4, A.3 (3), Figures A.2 and A.3 (upwind section for all orography)
double Upwind_Location_Factor(double X, double Z) {
  if (X < -1.5 || X > 0.0 || Z < 0.0 || Z > 2.0) return 0.0;
  const double A = 0.1552 * std::pow(Z, 4) - 0.8575 * std::pow(Z, 3) + 1.8133 * Z * Z - 1.9115 * Z + 1.0124;
  const double B = 0.3542 * Z * Z - 1.0577 * Z + 2.6456;
  return A * std::exp(B * X);
}

}  // namespace

// Source: EN 1991-1-4, A.3 (1) and (2), Table A.2 (L_e); DIN EN 1991-1-4/NA, NA.B.4
OrographyValues Orography_Factor(const OrographyInput& in) {
  OrographyValues v;
  if (!(in.height > 0.0) || !(in.slope > 0.0)) return v;
  v.upwind_length = in.height / in.slope;
  v.effective_length = in.slope <= kSlopeSteep ? v.upwind_length : in.height / kSlopeSteep;
  v.x_used = std::min(in.distance, 0.0);
  v.s = Upwind_Location_Factor(v.x_used / v.upwind_length, in.z / v.effective_length);
  if (in.slope < kSlopeNoEffect) v.c_o = 1.0;
  else if (in.slope <= kSlopeSteep) v.c_o = 1.0 + 2.0 * v.s * in.slope;
  else v.c_o = 1.0 + 0.6 * v.s;
  return v;
}

}  // namespace kv
