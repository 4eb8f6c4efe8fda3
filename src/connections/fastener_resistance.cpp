// Capacity of one dowel-type fastener (see fastener_resistance.h).
#include "connections/fastener_resistance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

double Sq(double x) { return x * x; }

// The smallest mode governs; a mode's rope share is at most `limit` times
// its Johansen part.
ShearPlaneCapacity Governing(ShearPlaneCapacity c, const ShearPlaneInput& in,
                             const std::array<bool, 6>& with_rope) {
  c.rope = in.F_ax / 4.0;
  c.F_v_Rk = 0;
  for (int i = 0; i < c.mode_count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double share = with_rope[k] ? std::min(c.rope, in.rope_limit * c.johansen[k]) : 0.0;
    c.modes[k] = c.johansen[k] + share;
    if (i == 0 || c.modes[k] < c.F_v_Rk) {
      c.F_v_Rk = c.modes[k];
      c.governing = i;
    }
  }
  return c;
}

}  // namespace

const char* Fastener_Name(FastenerKind kind) {
  switch (kind) {
    case FastenerKind::NAIL: return "Nagel";
    case FastenerKind::BOLT: return "Bolzen";
    case FastenerKind::DOWEL: return "Stabdübel";
    case FastenerKind::FITTED_BOLT: return "Passbolzen";
    case FastenerKind::SCREW: return "Holzschraube";
  }
  return "?";
}

bool Uses_Bolt_Rules(FastenerKind kind, double d) {
  // Source: EN 1995-1-1, 8.3.1.1 (nails d > 8 mm as bolts), 8.7.1 (screws d > 6 mm as bolts).
  if (kind == FastenerKind::NAIL) return d > 8.0;
  if (kind == FastenerKind::SCREW) return d > 6.0;
  return true;
}

double Fastener_Tensile_Strength(FastenerKind kind) {
  switch (kind) {
    case FastenerKind::NAIL:
    case FastenerKind::SCREW: return 600.0;  // wire of at least 600 N/mm^2
    case FastenerKind::BOLT:
    case FastenerKind::FITTED_BOLT: return 400.0;  // Source: EN ISO 898-1, grade 4.6
    case FastenerKind::DOWEL: return 360.0;        // Source: EN 10025-2, S235
  }
  return 360.0;
}

double K90_Factor(double d, MaterialFamily family) {
  // Source: EN 1995-1-1, 8.5.1.1, Eq. (8.33); DIN 1052:2008, 12.4.1 (the same values).
  if (family == FAMILY_HARDWOOD) return 0.90 + 0.015 * d;
  if (family == FAMILY_BEECH_LVL || family == FAMILY_KERTO || family == FAMILY_STEICO)
    return 1.30 + 0.015 * d;
  return 1.35 + 0.015 * d;  // softwood and glulam
}

double Embedment_Strength(FastenerKind kind, double d, double rho_k, double alpha_deg,
                          bool predrilled, MaterialFamily family) {
  if (Uses_Bolt_Rules(kind, d)) {
    // f_h,0,k = 0.082 (1 - 0.01 d) rho_k    Source: EN 1995-1-1, 8.5.1.1, Eq. (8.32)
    const double f_h0 = 0.082 * (1.0 - 0.01 * d) * rho_k;
    // f_h,a,k = f_h,0,k / (k_90 sin^2 a + cos^2 a)    Source: EN 1995-1-1, Eq. (8.31)
    const double s = std::sin(alpha_deg * kDeg), c = std::cos(alpha_deg * kDeg);
    return f_h0 / (K90_Factor(d, family) * s * s + c * c);
  }
  // Nails and thin screws: no dependence on the angle.
  // Source: EN 1995-1-1, 8.3.1.1, Eq. (8.15) without and (8.16) with predrilling.
  if (predrilled) return 0.082 * (1.0 - 0.01 * d) * rho_k;
  return 0.082 * rho_k * std::pow(d, -0.3);
}

double Yield_Moment(FastenerKind kind, double d) {
  // M_y,Rk = 0.3 f_u,k d^2.6    Source: EN 1995-1-1, Eq. (8.14) round nails, Eq. (8.30) bolts
  // and dowels; screws with their effective diameter, 8.7.1.
  return 0.3 * Fastener_Tensile_Strength(kind) * std::pow(d, 2.6);
}

std::string Mode_Name(int mode_count, int index) {
  static constexpr const char* kSingle[6] = {"a", "b", "c", "d", "e", "f"};
  static constexpr const char* kDouble[4] = {"g", "h", "j", "k"};
  if (index < 0) return "?";
  if (mode_count == 6 && index < 6) return kSingle[index];
  if (mode_count == 4 && index < 4) return kDouble[index];
  return "DIN";
}

ShearPlaneCapacity Single_Shear_Capacity(const ShearPlaneInput& in) {
  // Source: EN 1995-1-1, 8.2.2, Eq. (8.6), beta = f_h,2,k / f_h,1,k.
  const double b = in.f_h2 / in.f_h1, r = in.t2 / in.t1, d = in.d;
  const double f1t1d = in.f_h1 * in.t1 * d;
  ShearPlaneCapacity c;
  c.mode_count = 6;
  c.johansen[0] = f1t1d;                      // (a)
  c.johansen[1] = in.f_h2 * in.t2 * d;        // (b)
  c.johansen[2] = f1t1d / (1 + b) *           // (c)
                  (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r));
  c.johansen[3] = 1.05 * f1t1d / (2 + b) *    // (d)
                  (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * in.M_y / (in.f_h1 * d * Sq(in.t1))) - b);
  c.johansen[4] = 1.05 * in.f_h1 * in.t2 * d / (1 + 2 * b) *  // (e)
                  (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * in.M_y / (in.f_h1 * d * Sq(in.t2))) - b);
  c.johansen[5] = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * in.M_y * in.f_h1 * d);  // (f)
  return Governing(c, in, {false, false, true, true, true, true});
}

ShearPlaneCapacity Double_Shear_Capacity(const ShearPlaneInput& in) {
  // Source: EN 1995-1-1, 8.2.2, Eq. (8.7), per shear plane; t1 side members, t2 middle member.
  const double b = in.f_h2 / in.f_h1, d = in.d;
  const double f1t1d = in.f_h1 * in.t1 * d;
  ShearPlaneCapacity c;
  c.mode_count = 4;
  c.johansen[0] = f1t1d;                      // (g)
  c.johansen[1] = 0.5 * in.f_h2 * in.t2 * d;  // (h)
  c.johansen[2] = 1.05 * f1t1d / (2 + b) *    // (j)
                  (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * in.M_y / (in.f_h1 * d * Sq(in.t1))) - b);
  c.johansen[3] = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * in.M_y * in.f_h1 * d);  // (k)
  return Governing(c, in, {false, false, true, true, false, false});
}

ShearPlaneCapacity Din_Shear_Capacity(const ShearPlaneInput& in, bool double_shear) {
  // Source: DIN 1052:2008, 12.2.2: R_k = sqrt(2 beta / (1 + beta)) sqrt(2 M_y,k f_h,1,k d),
  // reduced by t / t_req where a member is thinner than required.
  const double b = in.f_h2 / in.f_h1;
  const double t1_req = 1.15 * (2 * std::sqrt(b / (1 + b)) + 2) * std::sqrt(in.M_y / (in.f_h1 * in.d));
  const double t2_req = double_shear
                            ? 1.15 * (4 / std::sqrt(1 + b)) * std::sqrt(in.M_y / (in.f_h2 * in.d))
                            : 1.15 * (2 * std::sqrt(1 / (1 + b)) + 2) * std::sqrt(in.M_y / (in.f_h2 * in.d));
  const double reduction = std::min({1.0, in.t1 / t1_req, in.t2 / t2_req});
  ShearPlaneCapacity c;
  c.mode_count = 1;
  c.johansen[0] = reduction * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * in.M_y * in.f_h1 * in.d);
  ShearPlaneInput no_rope = in;
  no_rope.F_ax = 0;  // this program takes no rope share with DIN 1052
  return Governing(c, no_rope, {false, false, false, false, false, false});
}

double Rope_Effect_Limit(FastenerKind kind) {
  // Source: EN 1995-1-1, 8.2.2 (2): round nails 15 %, bolts 25 %, dowels 0 %, screws 100 %.
  switch (kind) {
    case FastenerKind::NAIL: return 0.15;
    case FastenerKind::BOLT:
    case FastenerKind::FITTED_BOLT: return 0.25;
    case FastenerKind::DOWEL: return 0.0;
    case FastenerKind::SCREW: return 1.0;
  }
  return 0.0;
}

double Withdrawal_Capacity(FastenerKind kind, double d, double rho_k, double t_pen, double fc90_k) {
  switch (kind) {
    case FastenerKind::NAIL: {
      // Smooth nails: min(f_ax,k d t_pen, f_head,k d_h^2), f_ax,k = 20e-6 rho_k^2,
      // f_head,k = 70e-6 rho_k^2, head diameter d_h = 2 d.
      // Source: EN 1995-1-1, 8.3.2, Eq. (8.23), (8.25), (8.26).
      const double f_ax = 20e-6 * rho_k * rho_k, f_head = 70e-6 * rho_k * rho_k;
      return std::min(f_ax * d * t_pen, f_head * Sq(2 * d));
    }
    case FastenerKind::SCREW: {
      // F_ax,Rk = k_d f_ax,k d l_ef, f_ax,k = 0.52 d^-0.5 l_ef^-0.1 rho_k^0.8, k_d = min(d/8, 1),
      // screw at right angles to the grain.  Source: EN 1995-1-1, 8.7.2, Eq. (8.38) to (8.40).
      if (t_pen <= 0) return 0;
      const double f_ax = 0.52 * std::pow(d, -0.5) * std::pow(t_pen, -0.1) * std::pow(rho_k, 0.8);
      return std::min(d / 8.0, 1.0) * f_ax * d * t_pen;
    }
    case FastenerKind::BOLT:
    case FastenerKind::FITTED_BOLT: {
      // Washer of outer diameter 3 d on a hole of d + 1 mm: 3 f_c,90,k A_washer.
      // Source: EN 1995-1-1, 8.5.2 (2) and 10.4.3.
      const double area = std::numbers::pi / 4 * (Sq(3 * d) - Sq(d + 1));
      return 3.0 * fc90_k * area;
    }
    case FastenerKind::DOWEL: return 0;
  }
  return 0;
}

double Effective_Number(FastenerKind kind, int n, double a1, double d, double alpha_deg) {
  if (n <= 1 || !Uses_Bolt_Rules(kind, d)) return n;
  // n_ef = min(n, n^0.9 (a1 / (13 d))^0.25) along the grain, n at right angles, linear between.
  // Source: EN 1995-1-1, 8.5.1.1 (4), Eq. (8.34); dowels 8.6 (4).
  const double along = std::min(static_cast<double>(n), std::pow(n, 0.9) * std::pow(a1 / (13 * d), 0.25));
  const double a = std::clamp(std::fabs(alpha_deg), 0.0, 90.0);
  return along + (n - along) * a / 90.0;
}

}  // namespace kv
