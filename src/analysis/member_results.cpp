// Member results (see member_results.h).
#include "analysis/member_results.h"

#include <algorithm>
#include <cmath>

#include "analysis/equation_system.h"

namespace kv {
namespace {

constexpr double kPointsPerMetre = 20.0 / 3.0;   // one interior point about every 0.15 m
// Wider than KEY_POSITION_MIN_GAP, so a point load whose own key was merged into a neighbour up to
// 2 mm away is still caught there.
constexpr double kPointLoadCatch = 0.0025;       // a point load sits on a point this close [m]
constexpr double kSamePosition = 0.00001;        // second point of a double point [m]
constexpr double kLoadProbe = 0.005;             // offset of the load-intensity probe [m]
constexpr int kMaxInteriorPoints = 1000;         // per interval

// Recovers the rotation at hinges from the zero end moment there, then
// releases F the way the load vector was released.
void Release_At_Hinges(const FrameElement& el, Vector6& d, Vector6& F) {
  // With phi = -dw/dx the chord rotation is (w start - w end) / L. Setting the end moment from
  // stiffness and F to zero at the hinge gives the formulas below; they need F with its fixed-end
  // moments, so the release comes last.
  const double L = el.length, EI = el.E * el.I;
  const double chord = (d[2] - d[5]) / L;
  if (el.hinge_start && el.hinge_end) {
    d[1] = chord + L / (6 * EI) * (2 * F[1] - F[4]);
    d[4] = chord + L / (6 * EI) * (2 * F[4] - F[1]);
  } else if (el.hinge_start) {
    d[1] = 1.5 * chord - 0.5 * d[4] + F[1] * L / (4 * EI);
  } else if (el.hinge_end) {
    d[4] = 1.5 * chord - 0.5 * d[1] + F[4] * L / (4 * EI);
  }
  Release_Hinges(F, el);
}

// The key positions, sorted, closer ones merged.
std::vector<double> Key_Positions(FrameElement& el) {
  const double L = el.length;
  std::vector<double> keys = {0.0, L};
  for (ElementLoad& l : el.loads) {
    // Clears the mark for Load_Point, which would otherwise skip a point load placed in an earlier
    // preparation.
    l.applied = 0;
    if (l.kind == LOAD_POINT) {
      if (l.a > 0) keys.push_back(l.a);
      continue;
    }
    if (l.a > 0) keys.push_back(l.a);
    // `e` counts back from the element end. Zero or negative distances add no key, since both ends
    // are already in the list.
    if (l.e > 0) keys.push_back(L - l.e);
  }
  // A position that is not a finite number cannot be ordered: left out.
  std::erase_if(keys, [](double k) { return !std::isfinite(k); });
  std::sort(keys.begin(), keys.end());
  std::vector<double> kept;
  // The gap is measured from the last kept key, so the smaller of two close ones stays: 0, 1.5,
  // 1.501, 4 becomes 0, 1.5, 4.
  for (double k : keys)
    if (kept.empty() || !(k - kept.back() < KEY_POSITION_MIN_GAP)) kept.push_back(k);
  // An element shorter than the gap still gets its two end points.
  if (kept.size() < 2) kept.push_back(L);
  return kept;
}

// floor(width x 20/3). Element lengths of a damaged input beyond any roof
// (more than 150 m) are held to 1000 points, so the arrays stay bounded.
int Interior_Points(double width) {
  const double m = std::floor(width * kPointsPerMetre);
  // Written as a negation so that NaN also gives 0. The cap is applied before the cast, which
  // keeps the conversion to int in range.
  if (!(m > 0)) return 0;
  return m > kMaxInteriorPoints ? kMaxInteriorPoints : static_cast<int>(m);
}

// The result point positions.
int Place_Points(FrameElement& el, const std::vector<double>& keys) {
  // Every interval stores both of its ends, so an inner key appears twice, as a double point. Keys
  // 0, 1, 3 give 4 ends plus 6 and 13 interior points, 23 in all.
  int count = 2 * static_cast<int>(keys.size()) - 2;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) count += Interior_Points(keys[i + 1] - keys[i]);
  el.positions.clear();
  el.positions.reserve(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const double width = keys[i + 1] - keys[i];
    const int m = Interior_Points(width);
    el.positions.push_back(keys[i]);
    for (int j = 1; j <= m; ++j) el.positions.push_back(keys[i] + width * j / (m + 1));
    el.positions.push_back(keys[i + 1]);
  }
  el.point_count = static_cast<int>(el.positions.size());
  return el.point_count == count;
}

// The second point holds the state just right of a key, the first the state just left of it; that
// is how jumps in N and V are represented.
bool Is_Second_Of_Double(const FrameElement& el, std::size_t s) {
  return s > 0 && el.positions[s] - el.positions[s - 1] < kSamePosition;
}

bool Is_First_Of_Double(const FrameElement& el, std::size_t s) {
  return s + 1 < el.positions.size() && el.positions[s + 1] - el.positions[s] < DOUBLE_POINT_GAP;
}

// The loads onto point s: a point load once, on an end or the second of a
// double point where it acts; a line load with its ordinate at s when a probe
// just beside s (towards the element's inside) lies within the load.
void Load_Point(FrameElement& el, std::size_t s, std::size_t points) {
  const double pos = el.positions[s];
  const double L = el.length;
  const bool last = s + 1 == points;
  for (ElementLoad& l : el.loads) {
    ResultPoint& rp = el.results[static_cast<std::size_t>(l.load_case) * points + s];
    const bool vertical = l.direction == DIRECTION_VERTICAL;
    if (l.kind == LOAD_POINT) {
      // The first of a double point is not eligible, so its forces stay those before the jump. The
      // applied mark keeps a force from being counted again at another point within the catch
      // distance.
      const bool eligible = s == 0 || last || Is_Second_Of_Double(el, s);
      if (l.applied || !eligible || !(std::fabs(pos - l.a) < kPointLoadCatch)) continue;
      // At a 30 degree left rafter (sin -0.5) a vertical 10 kN gives Pq = 8.66 and Pn = -5.
      rp.Pq += vertical ? l.qa * el.cos : l.qa;
      if (vertical) rp.Pn += l.qa * el.sin;
      l.applied = 1;
      continue;
    }
    // The probe looks into the interval the point belongs to. For a load from 1 m to 3 m, the
    // first point at 1 m probes 0.995 and gets nothing, the second probes 1.005 and gets qa.
    const double xt = (last || Is_First_Of_Double(el, s)) ? pos - kLoadProbe : pos + kLoadProbe;
    if (!(l.a < xt && xt < L - l.e)) continue;
    // Interpolated at the point itself, not at the probe, so the load's ends receive exactly qa
    // and qe. The test above also keeps the divisor positive.
    const double value = l.qa + (l.qe - l.qa) * (pos - l.a) / (L - l.a - l.e);
    rp.q += vertical ? value * el.cos : value;
    if (vertical) rp.n += value * el.sin;
  }
}

// Integrates from the base state z0 at x0 over delta with loads linear from
// (n0, q0) to (n1, q1).
ResultPoint Integrate(const ResultPoint& z0, double n0, double q0, const ResultPoint& at,
                      double delta, double EA, double EI) {
  // Closed-form integrals of the beam equations for a linear load. With q = 3, V0 = 3, M0 = 0 and
  // d = 1, M = 3 - 9/6 = 1.5 and V = 0.
  const double d = delta, d2 = d * d, d3 = d2 * d, d4 = d3 * d;
  const double n1 = at.n, q1 = at.q;
  // Starting from `at` keeps the target point's own loads; the six state values are then
  // overwritten.
  ResultPoint z = at;
  z.u = z0.u + d * z0.N / EA - (2 * n0 + n1) * d2 / (6 * EA);
  z.phi = z0.phi + d * z0.M / EI + d2 * z0.V / (2 * EI) - (3 * q0 + q1) * d3 / (24 * EI);
  z.w = z0.w - d * z0.phi - d2 * z0.M / (2 * EI) - d3 * z0.V / (6 * EI) +
        (4 * q0 + q1) * d4 / (120 * EI);
  z.N = z0.N - (n0 + n1) * d / 2;
  z.M = z0.M + d * z0.V - (2 * q0 + q1) * d2 / 6;
  z.V = z0.V - (q0 + q1) * d / 2;
  return z;
}

void Set_State(ResultPoint& rp, const Vector6& s) {
  rp.u = s[0];
  rp.phi = s[1];
  rp.w = s[2];
  rp.N = s[3];
  rp.M = s[4];
  rp.V = s[5];
}

void Fill_Load_Case(FrameElement& el, std::size_t lc) {
  const std::size_t points = static_cast<std::size_t>(el.point_count);
  if (points == 0) return;
  const double EA = el.E * el.A, EI = el.E * el.I;
  ResultPoint* r = &el.results[lc * points];
  // The stored state lies before any concentrated load at the start point, so that load is
  // subtracted next.
  Set_State(r[0], el.end_values[lc]);
  r[0].N -= r[0].Pn;
  r[0].V -= r[0].Pq;
  ResultPoint base = r[0];
  double x0 = 0.0, n0 = r[0].n, q0 = r[0].q;
  for (std::size_t s = 1; s < points; ++s) {
    const double delta = el.positions[s] - x0;
    // Second point of a double: displacements and M carry over, N and V jump by the concentrated
    // load. Its loads are saved first because the copy overwrites them, and it becomes the base of
    // the next interval.
    if (delta <= DOUBLE_POINT_GAP) {
      const ResultPoint loads = r[s];
      r[s] = r[s - 1];
      r[s].n = loads.n; r[s].q = loads.q; r[s].Pn = loads.Pn; r[s].Pq = loads.Pq;
      r[s].N -= loads.Pn;
      r[s].V -= loads.Pq;
      base = r[s];
      n0 = loads.n;
      q0 = loads.q;
      continue;
    }
    // Each point is integrated from the interval's base, not from the previous point, so rounding
    // does not build up from point to point.
    r[s] = Integrate(base, n0, q0, r[s], delta, EA, EI);
    // Moving x0 to the second point makes the next delta 0, which leads into the jump branch.
    if (Is_First_Of_Double(el, s)) x0 = el.positions[s + 1];
  }
}

double Quantity(const ResultPoint& rp, int quantity) {
  switch (quantity) {
    case 0: return rp.u;
    case 1: return rp.phi;
    case 2: return rp.w;
    case 3: return rp.N;
    case 4: return rp.M;
    default: return rp.V;
  }
}

// The first value sets both bounds; otherwise the initial 0 would always lie within the range.
void Widen(ValueRange& r, bool& first, double lo, double hi) {
  if (first) {
    r = {lo, hi};
    first = false;
    return;
  }
  r.min = std::min(r.min, lo);
  r.max = std::max(r.max, hi);
}

}  // namespace

bool Calc_Local_Results(WorkingData& work) {
  const std::size_t n = static_cast<std::size_t>(work.dof_count);
  for (FrameElement& el : work.elements) {
    const Matrix6& T = work.member_rotation[static_cast<std::size_t>(el.member_type)];
    for (std::size_t lc = 0; lc < el.end_values.size(); ++lc) {
      Vector6 d{};
      for (int i = 0; i < 6; ++i)
        for (int m = 0; m < 6; ++m)
          d[i] += T[i][m] * work.R[lc * n + static_cast<std::size_t>(el.dof[m])];
      // Read as equivalent nodal loads here and replaced below by the start state, so this must
      // run once per solution, after R holds the displacements.
      Vector6 F = el.end_values[lc];
      Release_At_Hinges(el, d, F);
      Vector6 s{};
      for (int i = 0; i < 6; ++i) {
        for (int m = 0; m < 6; ++m) s[i] += el.local_stiffness[i][m] * d[m];
        s[i] -= F[i];
      }
      el.end_values[lc] = {d[0], d[1], d[2], -s[0], -s[1], -s[2]};
    }
  }
  return true;
}

bool Prepare_Internal_Results(WorkingData& work) {
  const std::size_t loads = work.load_cases.size();
  for (FrameElement& el : work.elements) {
    if (!Place_Points(el, Key_Positions(el))) return false;
    const std::size_t points = static_cast<std::size_t>(el.point_count);
    // Sized by load case and zeroed before Load_Point adds to it, so overlapping loads of one case
    // sum up and nothing remains from before.
    el.results.assign(loads * points, ResultPoint{});
    for (std::size_t s = 0; s < points; ++s) Load_Point(el, s, points);
  }
  return true;
}

bool Fill_Internal_Results(WorkingData& work) {
  for (FrameElement& el : work.elements)
    for (std::size_t lc = 0; lc < el.end_values.size(); ++lc) Fill_Load_Case(el, lc);
  return true;
}

bool Range_Of_Load_Case(const WorkingData& work, int quantity, int load_case, ValueRange& range) {
  if (load_case < 0 || load_case >= static_cast<int>(work.load_cases.size())) return false;
  if (quantity < -1 || quantity > 5) return false;
  ValueRange r;
  bool first = true;
  for (const FrameElement& el : work.elements) {
    const std::size_t points = static_cast<std::size_t>(el.point_count);
    for (std::size_t s = 0; s < points; ++s) {
      const ResultPoint& rp = el.results[static_cast<std::size_t>(load_case) * points + s];
      if (quantity < 0) {
        // The lower bound is fixed at 0 because only magnitudes are compared.
        Widen(r, first, 0.0, std::max(std::fabs(rp.q), std::fabs(rp.Pq)));
        continue;
      }
      const double v = Quantity(rp, quantity);
      Widen(r, first, v, v);
    }
  }
  range = r;
  return true;
}

bool Range_Of_Action(const WorkingData& work, int quantity, int action, ValueRange& range) {
  if (action < 0 || action >= N_ACTIONS || quantity < -1 || quantity > 2) return false;
  if (work.load_case_count[static_cast<std::size_t>(action)] <= 0) return false;
  ValueRange r;
  bool first = true;
  for (const FrameElement& el : work.elements)
    for (const ActionExtremes& x : el.extremes[static_cast<std::size_t>(action)]) {
      if (quantity < 0) {
        Widen(r, first, x.w_min, x.w_max);
        continue;
      }
      const std::size_t k = static_cast<std::size_t>(quantity);
      // The diagonal entry is the extreme itself; the rest of row k are the forces acting together
      // with it.
      Widen(r, first, x.min[k][k], x.max[k][k]);
    }
  range = r;
  return true;
}

}  // namespace kv
