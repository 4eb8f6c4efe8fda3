// Equivalent nodal loads of element loads (see fixed_end_loads.h).
//
// With the shape functions of a beam clamped at both ends,
//   f2 = int t(x) (L-x)^2 (L+2x)/L^3,  f1 = -int t(x) x (L-x)^2/L^2,
//   f5 = int t(x) x^2 (3L-2x)/L^3,      f4 =  int t(x) x^2 (L-x)/L^2,
//   f0 = int n(x) (L-x)/L,              f3 =  int n(x) x/L,
// over the loaded length, t and n the transverse and axial intensities.
#include "analysis/fixed_end_loads.h"

#include <array>
#include <cmath>

namespace kv {
namespace {

struct Intensities {
  double ta = 0, te = 0;  // transverse at the load's start and end [kN/m]; point load [kN]
  double na = 0, ne = 0;  // axial at the load's start and end
};

Intensities Split(const ElementLoad& load, double cos, double sin) {
  if (load.direction == DIRECTION_VERTICAL)
    return {load.qa * cos, load.qe * cos, load.qa * sin, load.qe * sin};
  return {load.qa, load.qe, 0.0, 0.0};
}

Vector6 Point_Load(const Intensities& p, double a, double L) {
  const double b = L - a;
  const double L2 = L * L;
  return {p.na * (L - a) / L,
          -p.ta * a * b * b / L2,
          p.ta * (3.0 - 2.0 * b / L) * b * b / L2,
          p.na * a / L,
          p.ta * a * a * b / L2,
          p.ta * (3.0 - 2.0 * a / L) * a * a / L2};
}

Vector6 Full_Length_Load(const Intensities& p, double L) {
  return {(2 * p.na + p.ne) * L / 6,        -(3 * p.ta + 2 * p.te) * L * L / 60,
          (7 * p.ta + 3 * p.te) * L / 20,   (p.na + 2 * p.ne) * L / 6,
          (2 * p.ta + 3 * p.te) * L * L / 60, (3 * p.ta + 7 * p.te) * L / 20};
}

// A partial linear load from x1 to x2. The integrands are polynomials of at
// most fourth degree, which three-point Gauss-Legendre integrates exactly.
// The axial part is integrated with its linear intensity, so the nodal
// shares always add up to the applied axial load.
Vector6 Partial_Load(const Intensities& p, double x1, double x2, double L) {
  static constexpr std::array<double, 3> kPoint = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static constexpr std::array<double, 3> kWeight = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  const double half = 0.5 * (x2 - x1), mid = 0.5 * (x1 + x2);
  const double L2 = L * L, L3 = L2 * L;
  Vector6 f{};
  for (std::size_t g = 0; g < 3; ++g) {
    const double x = mid + half * kPoint[g];
    const double s = (x - x1) / (x2 - x1);  // 0 at the load's start, 1 at its end
    const double t = p.ta + (p.te - p.ta) * s;
    const double n = p.na + (p.ne - p.na) * s;
    const double wt = kWeight[g] * half;
    f[0] += wt * n * (L - x) / L;
    f[1] -= wt * t * x * (L - x) * (L - x) / L2;
    f[2] += wt * t * (L - x) * (L - x) * (L + 2 * x) / L3;
    f[3] += wt * n * x / L;
    f[4] += wt * t * x * x * (L - x) / L2;
    f[5] += wt * t * x * x * (3 * L - 2 * x) / L3;
  }
  return f;
}

}  // namespace

Vector6 Fixed_End_Loads(const ElementLoad& load, double L, double cos, double sin) {
  if (!(L > 0)) return {};
  const Intensities p = Split(load, cos, sin);
  if (load.kind == LOAD_POINT) return Point_Load(p, load.a, L);
  if (load.a == 0 && load.e == 0) return Full_Length_Load(p, L);
  const double x1 = load.a, x2 = L - load.e;
  if (!(x2 > x1)) return {};
  return Partial_Load(p, x1, x2, L);
}

}  // namespace kv
