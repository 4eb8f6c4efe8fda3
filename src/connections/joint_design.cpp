// Design of one collar-beam joint (see joint_design.h).
#include "connections/joint_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "connections/joint_timber.h"
#include "design/material.h"
#include "host/out_printf.h"

namespace kv {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// Nails and screws are driven from a face instead of passing through the whole joint, so they take
// t2 from their penetration and count once per face of a double collar.
bool Nailed(FastenerKind kind) { return kind == FastenerKind::NAIL || kind == FastenerKind::SCREW; }

// Partial factor of the connection.  Source: DIN EN 1995-1-1/NA:2013-08, NDP 2.4.1 (1.3);
// DIN 1052:2008, 5.3, Table 1 (fasteners in bending 1.1); accidental situation 1.0.
double Connection_Gamma_M(JointStandard standard, int situation) {
  if (situation == 1) return 1.0;
  return standard == JointStandard::DIN_1052 ? 1.1 : 1.3;
}

// Partial factor of the timber (net section).  Source: DIN EN 1995-1-1/NA, NDP 2.4.1;
// DIN 1052:2008, 5.3, Table 1.
double Timber_Gamma_M(int mode) { return mode == 1 ? 1.0 : 1.3; }

// The two flags differ for a nailed double collar: planes is 2, since both faces carry, but
// double_shear stays false, since each nail crosses one plane. planes multiplies the capacity in
// Check_Load, double_shear picks the failure modes.
struct PlaneGeometry {
  double t1 = 0, t2 = 0;  // [mm]
  int planes = 1;
  bool double_shear = false;
};

// Single collar: t1 the collar, t2 the rafter. Double collar: bolts and
// dowels in double shear (t1 each board, t2 the rafter); nails and screws
// driven from both faces, each in single shear.
PlaneGeometry Plane_Geometry(const JointInput& in, const JointLayout& lay) {
  // The widths are converted to mm here. For a double collar b is the width of both boards
  // together: 12 gives 120 mm and t1 = 60 mm.
  const double b_c = in.collar.b * 10, b_r = in.rafter.b * 10;
  PlaneGeometry g;
  g.t1 = lay.double_collar ? b_c / 2 : b_c;
  g.planes = lay.double_collar ? 2 : 1;
  if (Nailed(lay.kind)) {
    // Without a given length, t1 = 60, d = 6 and a 100 mm rafter give 60 + min(72, 100) = 132 mm,
    // so t2 = 72 mm. A longer nail gains nothing, as t2 is capped at the rafter's width.
    const double length = lay.length > 0 ? lay.length : g.t1 + std::min(12 * lay.d, b_r);
    g.t2 = std::min(length - g.t1, b_r);
  } else {
    g.t2 = b_r;
    g.double_shear = lay.double_collar;
  }
  return g;
}

double Angle_To_Collar(double N, double V) { return std::atan2(std::fabs(V), std::fabs(N)) / kDeg; }

// The sign of V at the joint is not carried by the exchange file: the
// larger of the two possible angles to the rafter's grain is taken (the
// lower embedment strength).
double Angle_To_Rafter(double N, double V, double pitch) {
  // F must not be zero; the callers skip resultants below 0.01 kN before they ask for an angle.
  // For N = 10, V = 5 and a pitch of 30°, up is 0.998 and down 0.551; the smaller cosine gives the
  // larger angle, 56.6°.
  const double F = std::hypot(N, V), c = std::cos(pitch * kDeg), s = std::sin(pitch * kDeg);
  const double up = std::fabs(N * c + V * s) / F, down = std::fabs(N * c - V * s) / F;
  // The clamp keeps rounding from pushing the cosine above 1, where acos would return NaN.
  return std::acos(std::clamp(std::min(up, down), 0.0, 1.0)) / kDeg;
}

SpacingRule Rules_Over_Loads(const JointInput& in, const JointLayout& lay, double rho_k, bool rafter) {
  // The starting angle gives a rule even when no load counts. It is 0 in the collar, and in the
  // rafter 90 - pitch, the angle a force at right angles to the collar makes with the rafter's
  // grain.
  SpacingRule r = Minimum_Spacings(lay.kind, lay.d, rafter ? 90 - in.pitch : 0, rho_k, lay.predrilled);
  for (const JointLoad& l : in.loads) {
    if (std::hypot(l.N, l.V) < 0.01) continue;
    const double a = rafter ? Angle_To_Rafter(l.N, l.V, in.pitch) : Angle_To_Collar(l.N, l.V);
    r = Larger_Of(r, Minimum_Spacings(lay.kind, lay.d, a, rho_k, lay.predrilled));
  }
  return r;
}

// Reads rho_k, M_y, F_ax and spacing from the design, so Design_Joint must have set them before
// the first call.
JointCase Check_Load(const JointInput& in, const JointDesign& d, const PlaneGeometry& g, const JointLoad& l) {
  const JointLayout& lay = d.layout;
  JointCase c;
  c.load = l;
  c.F_d = std::hypot(l.N, l.V);
  c.alpha_collar = Angle_To_Collar(l.N, l.V);
  c.alpha_rafter = Angle_To_Rafter(l.N, l.V, in.pitch);
  c.f_h1 = Embedment_Strength(lay.kind, lay.d, d.rho_k, c.alpha_collar, lay.predrilled, in.family);
  c.f_h2 = Embedment_Strength(lay.kind, lay.d, d.rho_k, c.alpha_rafter, lay.predrilled, in.family);
  // Filled by position, so the values must keep the order of the fields of ShearPlaneInput.
  const ShearPlaneInput p{c.f_h1, c.f_h2, g.t1, g.t2, lay.d, d.M_y, d.F_ax, Rope_Effect_Limit(lay.kind)};
  if (d.standard == JointStandard::DIN_1052) c.plane = Din_Shear_Capacity(p, g.double_shear);
  else c.plane = g.double_shear ? Double_Shear_Capacity(p) : Single_Shear_Capacity(p);
  // n_ef of a row in each member, the smaller one for the joint.
  const double row = std::min(Effective_Number(lay.kind, lay.columns, d.spacing.s1, lay.d, c.alpha_collar),
                              Effective_Number(lay.kind, lay.columns, d.spacing.s1, lay.d, c.alpha_rafter));
  // Need not be a whole number: two rows of three 12 mm bolts at 60 mm, loaded along the grain,
  // give 2 x 2.12 = 4.23.
  c.n_ef = lay.rows * row;
  c.planes = g.planes;
  c.k_mod = Joint_Kmod(l.group, in.service_class);
  c.gamma_M = Connection_Gamma_M(d.standard, l.situation);
  // F_v,Rd = k_mod F_v,Rk n_ef (planes) / gamma_M.  Source: EN 1995-1-1, 2.4.3, Eq. (2.17); 8.1.2 (4).
  c.F_v_Rd = c.k_mod * c.plane.F_v_Rk * c.n_ef * c.planes / c.gamma_M / 1000.0;
  // A capacity of zero gives a huge utilisation instead of a division by zero, so no proposed
  // layout can pass with it.
  c.utilisation = c.F_v_Rd > 0 ? c.F_d / c.F_v_Rd : 1e9;
  return c;
}

// Net section of the rafter: (sigma_c / f_c)^2 + sigma_m / f_m or sigma_t / f_t + sigma_m / f_m.
// Source: EN 1995-1-1, 6.2.3, Eq. (6.17) and 6.2.4, Eq. (6.19); DIN 1052:2008, 10.2.
NetSectionCase Check_Net(const JointInput& in, const JointDesign& d, const StrengthValues& f, int side,
                         const RafterForce& force) {
  NetSectionCase c;
  c.side = side;
  c.force = force;
  c.k_mod = Joint_Kmod(force.group, in.service_class);
  // The division by 1000 brings the strengths to N/mm^2, the unit of the stresses below.
  const double b = in.rafter.b * 10, factor = c.k_mod / Timber_Gamma_M(force.mode) / 1000.0;
  c.sigma_n = force.N * 1000.0 / (b * d.net_h);
  // The net section counts as a solid rectangle of depth net_h: b = 100, net_h = 150 and M = 3 kNm
  // give 3e6 / 375000 = 8 N/mm^2.
  c.sigma_m = std::fabs(force.M) * 1e6 / (b * d.net_h * d.net_h / 6);
  c.f_m = f.fm_k * factor;
  c.f_n = (c.sigma_n >= 0 ? f.ft0_k : f.fc0_k) * factor;
  const double n_part = std::fabs(c.sigma_n) / c.f_n;
  // Only compression is squared: an axial part of 0.4 with a bending part of 0.5 gives 0.90 in
  // tension and 0.66 in compression.
  c.utilisation = (c.sigma_n >= 0 ? n_part : n_part * n_part) + c.sigma_m / c.f_m;
  return c;
}

// Returns false so that callers can return it directly; the tables already in `out` are kept.
bool Fail(JointDesign& out, std::string reason) {
  out.utilisation = -1;
  out.failure = std::move(reason);
  return false;
}

// Nails: the penetration and, without predrilling, the timber thickness.
// Source: EN 1995-1-1, 8.3.2 (7) (t_pen >= 8 d), 8.3.1.2 (6), Eq. (8.18).
void Add_Nail_Rows(const JointDesign& d, const PlaneGeometry& g, std::vector<SpacingCheck>& rows) {
  const JointLayout& lay = d.layout;
  rows.push_back({"Einbindetiefe t2 im Sparren", 8 * lay.d, g.t2});
  if (lay.predrilled || lay.kind != FastenerKind::NAIL) return;
  // At 350 kg/m^3 a 4.2 mm nail needs 7 d = 29.4 mm, while for 7 mm the second term governs with
  // 53.4 mm.
  const double t_min = std::max(7 * lay.d, (13 * lay.d - 30) * d.rho_k / 400);
  rows.push_back({"Holzdicke t1 ohne Vorbohren", t_min, g.t1});
}

bool Check_Net_Section(const JointInput& in, JointDesign& out) {
  const JointLayout& lay = out.layout;
  out.net_section = Uses_Bolt_Rules(lay.kind, lay.d);
  if (!out.net_section) return true;
  // The material tables count DIN 1052 as 0 and Eurocode as 1, the reverse of JointStandard, so
  // the enum must not be cast.
  const int standard = out.standard == JointStandard::DIN_1052 ? 0 : 1;
  StrengthValues f;
  if (!Get_Strength_Values(standard, in.family, in.grade, 1, f)) return Fail(out, "Festigkeitswerte des Materials fehlen.");
  const double hole = lay.kind == FastenerKind::BOLT ? lay.d + 1 : lay.d;
  // The larger side of the pattern is deducted whatever the direction of the cut: 2 x 3 bolts of
  // 12 mm take 3 x 13 = 39 mm off the depth.
  out.holes = std::max(lay.rows, lay.columns);
  out.net_h = (in.rafter.h - in.rafter_sides[1].notch) * 10 - out.holes * hole;
  if (out.net_h <= 0) return Fail(out, "Der Sparren ist für die Bohrungen zu niedrig.");
  for (int side = 0; side < 2; ++side)
    for (const RafterForce& force : in.rafter_sides[static_cast<std::size_t>(side)].forces) {
      out.net.push_back(Check_Net(in, out, f, side, force));
      if (out.net_governing < 0 || out.net.back().utilisation > out.net[static_cast<std::size_t>(out.net_governing)].utilisation)
        out.net_governing = static_cast<int>(out.net.size()) - 1;
    }
  return true;
}

// The first distance not met, as the failure's reason.
std::string Misfit_Reason(const SpacingCheck& row) {
  std::string s;
  Out_Printf(s, "Anordnung passt nicht: %s erf. %.0f mm, vorh. %.0f mm", row.name.c_str(), row.required,
             row.provided);
  return s;
}

}  // namespace

// A 2 x 3 pattern on a double collar needs 12 nails but 6 bolts, as a bolt passes through both
// boards.
int Fastener_Count(const JointLayout& layout) {
  return layout.rows * layout.columns * (layout.double_collar && Nailed(layout.kind) ? 2 : 1);
}

// The spacing comes before the load cases because n_ef needs it. Misfits are reported only after
// all cases are worked out, so a layout that does not fit still returns its tables.
bool Design_Joint(const JointInput& in, const JointLayout& layout, JointDesign& out) {
  out = {};
  out.layout = layout;
  out.standard = in.eurocode ? JointStandard::EUROCODE : JointStandard::DIN_1052;
  if (layout.d <= 0 || layout.rows < 1 || layout.columns < 1) return Fail(out, "Ungültige Verbindungsmittelanordnung.");
  if (in.pitch < 5 || in.pitch > 85) return Fail(out, "Die Dachneigung liegt außerhalb 5° bis 85°.");
  const std::optional<double> rho = Characteristic_Density(in.family, in.grade);
  if (!rho) return Fail(out, "Für das Material ist keine charakteristische Rohdichte hinterlegt.");
  out.rho_k = *rho;
  if (layout.kind == FastenerKind::NAIL && !layout.predrilled && out.rho_k > 500)
    return Fail(out, "Nägel in Holz mit einer Rohdichte über 500 kg/m³ sind vorzubohren.");
  const PlaneGeometry g = Plane_Geometry(in, layout);
  out.t1 = g.t1;
  out.t2 = g.t2;
  out.M_y = Yield_Moment(layout.kind, layout.d);
  double fc90 = 0;
  if (Get_Fc90_Value(in.eurocode ? 1 : 0, in.family, in.grade, fc90)) fc90 /= 1000.0;
  out.F_ax = Withdrawal_Capacity(layout.kind, layout.d, out.rho_k, g.t2, fc90);
  const SpacingRule collar = Rules_Over_Loads(in, layout, out.rho_k, false);
  const SpacingRule rafter = Rules_Over_Loads(in, layout, out.rho_k, true);
  out.spacing = Pattern_Spacing(collar, rafter);
  const LapGeometry lap{in.collar.h * 10, (in.rafter.h - in.rafter_sides[1].notch) * 10, in.pitch,
                        layout.rows, layout.columns};
  out.spacings = Check_Lap_Fit(lap, collar, rafter, out.spacing);
  if (Nailed(layout.kind)) Add_Nail_Rows(out, g, out.spacings);
  for (const JointLoad& l : in.loads) {
    if (std::hypot(l.N, l.V) < 0.01) continue;
    out.cases.push_back(Check_Load(in, out, g, l));
    // The strict comparison keeps the first of equal cases.
    if (out.governing < 0 || out.cases.back().utilisation > out.cases[static_cast<std::size_t>(out.governing)].utilisation)
      out.governing = static_cast<int>(out.cases.size()) - 1;
  }
  for (const SpacingCheck& row : out.spacings)
    if (!row.met()) return Fail(out, Misfit_Reason(row));
  if (!Check_Net_Section(in, out)) return false;
  // With no load of at least 0.01 kN and no rafter forces the result stays 0, which is a valid
  // utilisation and not a failure.
  out.utilisation = 0;
  if (out.governing >= 0) out.utilisation = out.cases[static_cast<std::size_t>(out.governing)].utilisation;
  if (out.net_governing >= 0)
    out.utilisation = std::max(out.utilisation, out.net[static_cast<std::size_t>(out.net_governing)].utilisation);
  return true;
}

std::optional<JointLayout> Propose_Layout(const JointInput& in, FastenerKind kind, bool double_collar) {
  // All sizes stay below 8 mm, so proposed nails keep the nail rules and need no net section
  // check.
  static constexpr double kNails[] = {3.1, 3.4, 3.8, 4.2, 4.6, 5.5, 6.0, 7.0, 7.6};
  static constexpr double kBolts[] = {10, 12, 16, 20, 24};
  static constexpr double kDowels[] = {8, 10, 12, 16, 20, 24};
  static constexpr double kScrews[] = {6, 8, 10, 12};
  std::span<const double> sizes = kBolts;
  if (kind == FastenerKind::NAIL) sizes = kNails;
  if (kind == FastenerKind::DOWEL || kind == FastenerKind::FITTED_BOLT) sizes = kDowels;
  if (kind == FastenerKind::SCREW) sizes = kScrews;
  // The loop order makes the first hit the lightest layout, so neither the nesting nor the
  // ascending size lists may change. For nails and screws of a double collar n counts one face.
  for (int n = 1; n <= 36; ++n)
    for (const double d : sizes)
      for (int rows = 1; rows <= n; ++rows) {
        if (n % rows != 0) continue;
        // Proposals are not predrilled and take the default length, so nails in timber above 500
        // kg/m^3 give no proposal.
        const JointLayout lay{kind, d, rows, n / rows, double_collar, false, 0};
        JointDesign design;
        if (Design_Joint(in, lay, design) && design.utilisation <= 1.0) return lay;  // <=: 1.00 is met
      }
  return std::nullopt;
}

}  // namespace kv
