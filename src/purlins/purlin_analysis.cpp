// Purlin analysis (see purlin_analysis.h).
#include "purlins/purlin_analysis.h"

#include <algorithm>
#include <cmath>

#include "design/material.h"
#include "host/parallel_for.h"
#include "model/purlin_positions.h"
#include "purlins/bearing_pressure.h"
#include "purlins/continuous_beam.h"
#include "purlins/purlin_checks.h"
#include "purlins/purlin_loads.h"

namespace kv {
namespace {

constexpr double kTol = 0.01;
constexpr double kNoShear = 0.0005;
constexpr std::size_t kPurlinThreads = 8;  // more gains nothing on 20 purlins

// The loads of case `c` in direction `dir` on the beam's elements and points,
// into `load` (its arrays are reused).
void Beam_Load(const PurlinResult& r, const PurlinLoadCase& c, int dir, double L, BeamCaseLoad& load) {
  const std::size_t n = r.points.size();
  load.element_q.assign(n > 0 ? n - 1 : 0, 0.0);
  load.point_P.assign(n, 0.0);
  if (c.zone_count == 0) {
    if (dir == PURLIN_DIR_V)
      for (std::size_t p = 0; p < n; ++p)
        if (std::abs(r.points[p].x - c.x1) < kTol) load.point_P[p] += c.point_load;
    return;
  }
  const auto& q = dir == PURLIN_DIR_H ? c.h_loads : c.v_loads;
  for (int k = 0; k < c.zone_count; ++k) {
    double a = 0, b = 0;
    Purlin_Zone_Bounds(c, k, L, a, b);
    for (std::size_t e = 0; e + 1 < n; ++e)
      if (r.points[e].x >= a - kTol && r.points[e + 1].x <= b + kTol) load.element_q[e] += q[static_cast<std::size_t>(k)];
  }
}

// The smallest of lo[0..m) and the largest of hi[0..m), each together with 0,
// into `mn` and `mx`. Two running extremes (even and odd samples) let the
// successive comparisons overlap; the smallest and the largest value of a
// set do not depend on the order they are taken in (a zero stays the +0 it
// starts from, since -0 is not below +0).
void Range_Of(const std::vector<double>& lo, const std::vector<double>& hi, std::size_t m, double& mn, double& mx) {
  double mn0 = 0, mn1 = 0, mx0 = 0, mx1 = 0;
  std::size_t k = 0;
  for (; k + 1 < m; k += 2) {
    mn0 = std::min(mn0, lo[k]);
    mn1 = std::min(mn1, lo[k + 1]);
    mx0 = std::max(mx0, hi[k]);
    mx1 = std::max(mx1, hi[k + 1]);
  }
  if (k < m) {
    mn0 = std::min(mn0, lo[k]);
    mx0 = std::max(mx0, hi[k]);
  }
  mn = std::min(mn0, mn1);
  mx = std::max(mx0, mx1);
}

// The extremes of a case, as the beam solution formed them.
void Case_Extremes(const BeamCaseResult& b, PurlinCaseDirection& d) {
  const PurlinExtremeValues& e = d.ext = {b.ext.w_min, b.ext.w_max, b.ext.M_min, b.ext.M_max, b.ext.V_min, b.ext.V_max};
  d.no_effect = e.V_min > -kNoShear && e.V_max < kNoShear;
  d.relevant = !d.no_effect;
}

double Bending_Stiffness(const RoofSystem& roof, const Purlin& p, MaterialFamily family, int grade, int dir) {
  StiffnessValues ek;
  if (!Get_Stiffness_Values(roof.design_standard, family, grade, ek)) return 0;
  const double E = ek.e0_mean / 1000;  // N/mm²
  const double b = p.width_cm, h = p.height_cm;
  return dir == PURLIN_DIR_V ? E * b * h * h * h / 12 * 1e-8 : E * h * b * b * b / 12 * 1e-8;
}

// Solves direction `dir` for every load case; the beam's results are
// written into the arrays the cases hold (reused, see Adopt_Arrays).
// `loads` is scratch space for the beam loads.
bool Solve_Direction(const RoofSystem& roof, const Purlin& p, int dir, const BeamSamples& s,
                     std::vector<BeamCaseLoad>& loads, PurlinResult& r) {
  const double L = Purlin_Span_Sum(p);
  std::vector<double> x;
  std::vector<int> sup;
  for (const PurlinPoint& pt : r.points) {
    x.push_back(pt.x);
    sup.push_back(pt.support);
  }
  loads.resize(r.load_cases.size());
  for (std::size_t c = 0; c < loads.size(); ++c) Beam_Load(r, r.load_cases[c], dir, L, loads[c]);
  const double EI = Bending_Stiffness(roof, p, r.material_family, r.grade, dir);
  r.EI[static_cast<std::size_t>(dir)] = EI;
  const auto d_of = [&](std::size_t c) -> PurlinCaseDirection& { return r.load_cases[c].dir[static_cast<std::size_t>(dir)]; };
  std::vector<BeamCaseResult> res(r.load_cases.size());
  for (std::size_t c = 0; c < res.size(); ++c) {
    res[c].reactions.swap(d_of(c).reactions);
    res[c].w.swap(d_of(c).w);
    res[c].M.swap(d_of(c).M);
    res[c].V.swap(d_of(c).V);
  }
  if (!Solve_Continuous_Beam(x, sup, EI, loads, s, res)) return false;
  for (std::size_t c = 0; c < res.size(); ++c) {
    PurlinCaseDirection& d = d_of(c);
    d.reactions.swap(res[c].reactions);
    d.w.swap(res[c].w);
    d.M.swap(res[c].M);
    d.V.swap(res[c].V);
    Case_Extremes(res[c], d);
  }
  return true;
}

// The span (0..) of every sample, from its element's midpoint.
std::vector<int> Sample_Spans(const Purlin& p, const PurlinResult& r, const BeamSamples& s) {
  std::vector<int> out;
  const int n = Purlin_Span_Count(p);
  for (int e : s.element) {
    // The sample's own abscissa would be ambiguous at an inner point, which is sampled once for
    // each adjoining element. With spans of 4 and 5 m and points only at the supports, the two
    // samples at x = 4 have midpoints 2 and 6.5 and go to spans 0 and 1.
    const double mid = (r.points[static_cast<std::size_t>(e)].x + r.points[static_cast<std::size_t>(e) + 1].x) / 2;
    double end = 0;
    // The last span is kept for a midpoint that lies beyond every span end.
    int span = n - 1;
    for (int j = 0; j < n; ++j) {
      end += p.span_lengths[static_cast<std::size_t>(j)];
      if (mid < end) {
        span = j;
        break;
      }
    }
    out.push_back(span);
  }
  return out;
}

// One case value v joined into the lower and upper envelope value a and b:
// the smallest and largest value, or for an additive action the sums of
// the negative and of the positive values in the cases' order (the other
// side adds -0.0: unchanged, without a branch).
template <bool kAdditive>
void Join(double v, double& a, double& b) {
  if (kAdditive) {
    a += v < 0 ? v : -0.0;
    b += v < 0 ? -0.0 : v;
  } else {
    a = std::min(a, v);
    b = std::max(b, v);
  }
}

// The envelope of one value over the arrays `src` at every sample, starting
// at 0. Four samples at a time over all cases: each envelope value is
// written once, and the four running values are independent of each other.
template <bool kAdditive>
void Envelope_Samples(const std::vector<const double*>& src, std::size_t m, double* lo, double* hi) {
  std::size_t k = 0;
  for (; k + 4 <= m; k += 4) {
    double a0 = 0, a1 = 0, a2 = 0, a3 = 0, b0 = 0, b1 = 0, b2 = 0, b3 = 0;
    for (const double* v : src) {
      Join<kAdditive>(v[k], a0, b0);
      Join<kAdditive>(v[k + 1], a1, b1);
      Join<kAdditive>(v[k + 2], a2, b2);
      Join<kAdditive>(v[k + 3], a3, b3);
    }
    lo[k] = a0, lo[k + 1] = a1, lo[k + 2] = a2, lo[k + 3] = a3;
    hi[k] = b0, hi[k + 1] = b1, hi[k + 2] = b2, hi[k + 3] = b3;
  }
  for (; k < m; ++k) {
    double a = 0, b = 0;
    for (const double* v : src) Join<kAdditive>(v[k], a, b);
    lo[k] = a;
    hi[k] = b;
  }
}

// The envelope of one value (w, M or V) over the arrays `src` at every
// sample (Envelope_Samples), with its extremes (each together with 0) into
// `mn` and `mx`. Returns whether every envelope value is finite.
bool Envelope_Of(const std::vector<const double*>& src, bool additive, std::size_t m, std::vector<double>& lo,
                 std::vector<double>& hi, double& mn, double& mx) {
  lo.resize(m);
  hi.resize(m);
  if (additive)
    Envelope_Samples<true>(src, m, lo.data(), hi.data());
  else
    Envelope_Samples<false>(src, m, lo.data(), hi.data());
  Range_Of(lo, hi, m, mn, mx);
  // The smallest and largest values never take a NaN in (a comparison with
  // it is false), so their envelope is finite when its extremes are. Sums
  // may take one in: x * 0 is a zero for every finite x and NaN for an
  // infinite or NaN x.
  if (!additive) return std::isfinite(mn) && std::isfinite(mx);
  double zero_lo = 0, zero_hi = 0;
  for (std::size_t k = 0; k < m; ++k) {
    zero_lo += lo[k] * 0.0;
    zero_hi += hi[k] * 0.0;
  }
  return zero_lo == 0 && zero_hi == 0;
}

void Fill_Envelope(const PurlinResult& r, int kind, int dir, std::vector<const double*>& src, PurlinEnvelope& env) {
  const std::size_t m = r.samples.size();
  const bool additive = kind == ACTION_N;
  PurlinExtremeValues& e = env.ext;
  env.finite = 1;
  const auto part = [&](std::vector<double> PurlinCaseDirection::*value, std::vector<double>& lo,
                        std::vector<double>& hi, double& mn, double& mx) {
    src.clear();
    for (const PurlinLoadCase& c : r.load_cases) {
      const PurlinCaseDirection& d = c.dir[static_cast<std::size_t>(dir)];
      if (c.action_kind == kind && d.M.size() == m) src.push_back((d.*value).data());
    }
    if (!Envelope_Of(src, additive, m, lo, hi, mn, mx)) env.finite = 0;
  };
  part(&PurlinCaseDirection::w, env.w_min, env.w_max, e.w_min, e.w_max);
  part(&PurlinCaseDirection::M, env.M_min, env.M_max, e.M_min, e.M_max);
  part(&PurlinCaseDirection::V, env.V_min, env.V_max, e.V_min, e.V_max);
  env.no_effect = e.V_min > -kNoShear && e.V_max < kNoShear;
}

// A wind or snow case stays relevant only where one of its values is the
// envelope's and beyond a tenth of the action's scalar extreme.
bool Reaches_Envelope(const PurlinCaseDirection& d, const PurlinEnvelope& env) {
  const auto hits = [](const std::vector<double>& v, const std::vector<double>& lo, const std::vector<double>& hi,
                       double mn, double mx) {
    // Exact equality is valid because wind and snow envelopes hold copies of case values, not
    // sums. With mx = 8, a case that governs a sample with 0.5 does not count there, one with 0.9
    // does. The strict comparisons also keep the envelope's initial zeros from matching.
    for (std::size_t k = 0; k < v.size() && k < lo.size(); ++k) {
      if (v[k] == lo[k] && v[k] < 0.1 * mn) return true;
      if (v[k] == hi[k] && v[k] > 0.1 * mx) return true;
    }
    return false;
  };
  return hits(d.w, env.w_min, env.w_max, env.ext.w_min, env.ext.w_max) ||
         hits(d.M, env.M_min, env.M_max, env.ext.M_min, env.ext.M_max) ||
         hits(d.V, env.V_min, env.V_max, env.ext.V_min, env.ext.V_max);
}

// The kind indexes the table unchecked, so it must lie in 0..4 and the order of the names must
// follow the action constants.
const char* Extremes_Name(int kind) {
  static const char* const kNames[5] = {"", "extremale Mannlasten", "extremale Nutzlasten", "extremale Windlasten",
                                        "extremale Schneelasten"};
  return kNames[kind];
}

const FrameNode* Purlin_Node(const WorkingData& work, int i) {
  for (const FrameNode& n : work.nodes)
    if (n.support_number == i) return &n;
  return nullptr;
}

// Hands the per-sample arrays of an earlier result `spare` (the big ones:
// the case results per direction, the envelopes, the utilisations, the
// bearing rows) to the new result `r`: `r` only reuses their memory,
// nothing of their values. The case results of an analysed direction keep
// their length, since the beam solution overwrites every value (a resize
// to the same length writes nothing, where an emptied array would first be
// filled with zeros); all others are emptied. Called once r's load cases
// and direction mask are set.
void Adopt_Arrays(PurlinResult& spare, PurlinResult& r) {
  for (std::size_t c = 0; c < r.load_cases.size() && c < spare.load_cases.size(); ++c)
    for (std::size_t dir = 0; dir < 2; ++dir) {
      PurlinCaseDirection& from = spare.load_cases[c].dir[dir];
      PurlinCaseDirection& to = r.load_cases[c].dir[dir];
      const bool analysed = r.direction_mask & (1 << dir);
      for (auto [a, b] : {std::pair{&from.reactions, &to.reactions}, std::pair{&from.w, &to.w},
                          std::pair{&from.M, &to.M}, std::pair{&from.V, &to.V}}) {
        a->swap(*b);
        if (!analysed) b->clear();
      }
    }
  r.extremes.swap(spare.extremes);  // written anew by Build_Purlin_Extremes, emptied when unsolvable
  for (std::size_t k = 0; k < r.checks.size(); ++k) {
    r.checks[k].util.swap(spare.checks[k].util);
    r.checks[k].util.clear();
  }
  r.bearing.swap(spare.bearing);
  r.bearing.clear();
}

// The analysis of purlin i into `r` (default-constructed), reusing the
// arrays of `spare` when given.
void Analyse_One(const PurlinInputs& in, int i, const Purlin& input, PurlinResult* spare, PurlinResult& r) {
  Purlin p = input;
  r.index = i;
  Build_Purlin_Points(in.roof, p, r);
  const FrameNode* node = Purlin_Node(in.work, i);
  if (!node) {
    r.status = PURLIN_NO_NODE;
    return;
  }
  r.direction_mask = (node->reactions_x.empty() ? 0 : 1) + (node->reactions_z.empty() ? 0 : 2);
  // A purlin held both ways with a family not offered for that position is
  // analysed as the default material (C24 softwood).
  if (r.direction_mask == 3 && !In_Enum_Range(p.material_family, kBiaxialPurlinFamilies)) {
    p.material_family = FAMILY_SOFTWOOD;
    p.grade = 5;
  }
  r.material_family = p.material_family;
  r.grade = p.grade;
  Build_Purlin_Load_Cases(in.roof, p, in.work, *node, r);
  if (spare) Adopt_Arrays(*spare, r);
  if (!Analyse_Purlin_Beam(in.roof, p, r)) return;
  Run_Purlin_Checks(in.actions, in.checks, in.roof, p, in.ec5, r);
  Check_Bearing_Pressure(in.roof.design_standard, in.actions, in.checks.gamma_m, p, r);
}

}  // namespace

bool Analyse_Purlin_Beam(const RoofSystem& roof, const Purlin& p, PurlinResult& r) {
  const BeamSamples s = Sample_Beam([&] {
    std::vector<double> x;
    for (const PurlinPoint& pt : r.points) x.push_back(pt.x);
    return x;
  }());
  r.samples = s.x;
  r.sample_span = Sample_Spans(p, r, s);
  r.status = PURLIN_SOLVED;
  std::vector<BeamCaseLoad> loads;
  // EI belongs to the section: known for every analysed direction even when
  // an earlier direction turns out to be a mechanism.
  for (int dir : {PURLIN_DIR_H, PURLIN_DIR_V})
    if (r.direction_mask & (1 << dir))
      r.EI[static_cast<std::size_t>(dir)] = Bending_Stiffness(roof, p, r.material_family, r.grade, dir);
  for (int dir : {PURLIN_DIR_H, PURLIN_DIR_V}) {
    if (!(r.direction_mask & (1 << dir))) continue;
    if (!Solve_Direction(roof, p, dir, s, loads, r)) {
      r.status = PURLIN_UNSOLVABLE;
      for (PurlinLoadCase& c : r.load_cases) c.dir = {};
      r.extremes.clear();  // may hold adopted arrays (Adopt_Arrays)
      return false;
    }
  }
  Build_Purlin_Extremes(r);
  return true;
}

void Build_Purlin_Extremes(PurlinResult& r) {
  std::size_t n = 0;  // the extremes filled so far; the arrays of any others are reused
  std::vector<const double*> src;  // scratch: the case arrays of one envelope
  for (int kind = ACTION_M; kind <= ACTION_S; ++kind) {
    if (r.cases_per_action[static_cast<std::size_t>(kind)] == 0) continue;
    if (n == r.extremes.size()) r.extremes.emplace_back();
    PurlinActionExtremes& x = r.extremes[n++];
    x.action_kind = kind;
    x.name = Extremes_Name(kind);
    for (int dir : {PURLIN_DIR_H, PURLIN_DIR_V}) {
      PurlinEnvelope& env = x.dir[static_cast<std::size_t>(dir)];
      if (!(r.direction_mask & (1 << dir))) {
        env = PurlinEnvelope{};
        continue;
      }
      Fill_Envelope(r, kind, dir, src, env);
      if (kind != ACTION_W && kind != ACTION_S) continue;
      for (PurlinLoadCase& c : r.load_cases) {
        PurlinCaseDirection& d = c.dir[static_cast<std::size_t>(dir)];
        if (c.action_kind == kind && d.relevant) d.relevant = Reaches_Envelope(d, env);
      }
    }
  }
  r.extremes.resize(n);
}

int Calc_Pfetten(const PurlinInputs& in, PurlinResults& out) {
  PurlinResults spare = std::move(out);
  out = PurlinResults{};
  out.position_count = static_cast<int>(Collect_Purlin_Positions(in.roof).size());
  out.supports_without_purlin = Supports_Without_Purlin(in.roof);
  std::vector<int> designed;  // the positions to design, in position order
  for (int i = 0; i < out.position_count; ++i)
    if (in.roof.purlins.purlin[static_cast<std::size_t>(i)].action_mode == PURLIN_DESIGNED) designed.push_back(i);
  // The purlins are independent of each other: each reads the const inputs
  // and the solved rafter frame and writes only its own result (reusing the
  // arrays of the result at its place in the previous run), so they are
  // designed side by side. Results and their order are those of a
  // sequential run.
  out.purlins.resize(designed.size());
  Parallel_For(designed.size(), kPurlinThreads, [&](std::size_t k) {
    const int i = designed[k];
    Analyse_One(in, i, in.roof.purlins.purlin[static_cast<std::size_t>(i)],
                k < spare.purlins.size() ? &spare.purlins[k] : nullptr, out.purlins[k]);
  });
  return out.position_count;
}

void Purlin_Zone_Bounds(const PurlinLoadCase& c, int k, double L, double& a, double& b) {
  const double ends[3] = {c.zone_count == 1 ? L : c.x1, c.zone_count == 2 ? L : c.x2, L};
  a = k <= 0 ? 0.0 : ends[std::min(k, 3) - 1];
  b = ends[std::clamp(k, 0, 2)];
}

}  // namespace kv
