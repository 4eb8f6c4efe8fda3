// Spacings and the fit of the pattern (see joint_spacing.h).
#include "connections/joint_spacing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Nails and thin screws.  Source: EN 1995-1-1, 8.3.1.2, Table 8.2.
SpacingRule Nail_Spacings(double d, double alpha, double rho_k, bool predrilled) {
  const double c = std::fabs(std::cos(alpha * kDeg)), s = std::fabs(std::sin(alpha * kDeg));
  SpacingRule r;
  if (predrilled) {
    r = {(4 + c) * d, (3 + s) * d, (7 + 5 * c) * d, 7 * d, 0, 3 * d};
    r.a4t = (d < 5 ? 3 + 2 * s : 3 + 4 * s) * d;
  } else if (rho_k <= 420) {
    r = {(d < 5 ? 5 + 5 * c : 5 + 7 * c) * d, 5 * d, (10 + 5 * c) * d, 10 * d, 0, 5 * d};
    r.a4t = (d < 5 ? 5 + 2 * s : 5 + 5 * s) * d;
  } else {  // 420 < rho_k <= 500
    r = {(7 + 8 * c) * d, 7 * d, (15 + 5 * c) * d, 15 * d, 0, 7 * d};
    r.a4t = (d < 5 ? 7 + 2 * s : 7 + 5 * s) * d;
  }
  return r;
}

// Bolts.  Source: EN 1995-1-1, 8.5.1.1, Table 8.4 (a3,c for a force towards the end, 150..210 deg).
SpacingRule Bolt_Spacings(double d, double alpha) {
  const double c = std::fabs(std::cos(alpha * kDeg)), s = std::fabs(std::sin(alpha * kDeg));
  return {(4 + c) * d, 4 * d, std::max(7 * d, 80.0), 4 * d, std::max((2 + 2 * s) * d, 3 * d), 3 * d};
}

// Dowels and fitted bolts.  Source: EN 1995-1-1, 8.6, Table 8.5.
SpacingRule Dowel_Spacings(double d, double alpha) {
  const double c = std::fabs(std::cos(alpha * kDeg)), s = std::fabs(std::sin(alpha * kDeg));
  return {(3 + 2 * c) * d, 3 * d, std::max(7 * d, 80.0), 3 * d, std::max((2 + 2 * s) * d, 3 * d), 3 * d};
}

}  // namespace

SpacingRule Minimum_Spacings(FastenerKind kind, double d, double alpha_deg, double rho_k, bool predrilled) {
  if (!Uses_Bolt_Rules(kind, d)) return Nail_Spacings(d, alpha_deg, rho_k, predrilled);
  if (kind == FastenerKind::DOWEL || kind == FastenerKind::FITTED_BOLT) return Dowel_Spacings(d, alpha_deg);
  return Bolt_Spacings(d, alpha_deg);  // bolts, and nails and screws designed as bolts
}

SpacingRule Larger_Of(const SpacingRule& a, const SpacingRule& b) {
  return {std::max(a.a1, b.a1),   std::max(a.a2, b.a2),   std::max(a.a3t, b.a3t),
          std::max(a.a3c, b.a3c), std::max(a.a4t, b.a4t), std::max(a.a4c, b.a4c)};
}

PatternSpacing Pattern_Spacing(const SpacingRule& collar, const SpacingRule& rafter) {
  // The pattern lies skew to the rafter's grain: each of its directions
  // keeps the larger of the rafter's two spacings.
  const double rafter_any = std::max(rafter.a1, rafter.a2);
  return {std::ceil(std::max(collar.a1, rafter_any) - 1e-9), std::ceil(std::max(collar.a2, rafter_any) - 1e-9)};
}

std::vector<SpacingCheck> Check_Lap_Fit(const LapGeometry& lap, const SpacingRule& collar,
                                        const SpacingRule& rafter, const PatternSpacing& spacing) {
  const double sin_p = std::sin(lap.pitch * kDeg), cos_p = std::cos(lap.pitch * kDeg);
  const double along = (lap.columns - 1) * spacing.s1;  // extent along the collar
  const double across = (lap.rows - 1) * spacing.s2;    // extent across the collar
  std::vector<SpacingCheck> rows;
  const double rafter_any = std::max(rafter.a1, rafter.a2);
  if (lap.columns > 1)
    rows.push_back({"a1 untereinander längs Kehlbalken", std::max(collar.a1, rafter_any), spacing.s1});
  if (lap.rows > 1)
    rows.push_back({"a2 untereinander quer zum Kehlbalken", std::max(collar.a2, rafter_any), spacing.s2});
  // The collar's end lies (h_r / 2) / sin(pitch) from the crossing of the axes.
  rows.push_back({"a3,t Hirnholzende Kehlbalken", collar.a3t, lap.rafter_h / 2 / sin_p - along / 2});
  rows.push_back({"a4,t Rand Kehlbalken", collar.a4t, (lap.collar_h - across) / 2});
  // The pattern's extent at right angles to the rafter's axis.
  rows.push_back({"a4,t Rand Sparren", rafter.a4t, (lap.rafter_h - (along * sin_p + across * cos_p)) / 2});
  return rows;
}

}  // namespace kv
