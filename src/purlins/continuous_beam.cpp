// Continuous beam of a purlin (see continuous_beam.h).
#include "purlins/continuous_beam.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "analysis/banded_solver.h"

namespace kv {
namespace {

using Element4 = std::array<std::array<double, 4>, 4>;

// Stiffness of one element in (w1, phi1, w2, phi2), phi = dw/dx.
Element4 Element_Stiffness(double EI, double L) {
  const double a = EI / (L * L * L);
  return {{{12 * a, 6 * L * a, -12 * a, 6 * L * a},
           {6 * L * a, 4 * L * L * a, -6 * L * a, 2 * L * L * a},
           {-12 * a, -6 * L * a, 12 * a, -6 * L * a},
           {6 * L * a, 2 * L * L * a, -6 * L * a, 4 * L * L * a}}};
}

// Equivalent nodal loads of a uniform load q.
std::array<double, 4> Fixed_End_Loads(double q, double L) {
  return {q * L / 2, q * L * L / 12, q * L / 2, -q * L * L / 12};
}

// The upper band of the beam's stiffness: two unknowns per point, each
// element coupling its four.
BandMatrix Assemble(const std::vector<double>& x, double EI) {
  BandMatrix b;
  Reset_Band_Matrix(b, 2 * x.size(), 3, BandStorage::Symmetric);
  for (std::size_t e = 0; e + 1 < x.size(); ++e) {
    const Element4 ke = Element_Stiffness(EI, x[e + 1] - x[e]);
    const std::size_t d0 = 2 * e;
    for (std::size_t r = 0; r < 4; ++r)
      for (std::size_t c = r; c < 4; ++c) Band_At(b, d0 + r, d0 + c) += ke[r][c];
  }
  return b;
}

// The load vectors before the supports are applied, unknown by unknown as
// Solve_Band_System takes them (case c of unknown i at [i * cases + c]).
std::vector<double> Load_Vectors(const std::vector<double>& x, const std::vector<BeamCaseLoad>& cases) {
  const std::size_t n = 2 * x.size();
  const std::size_t nc = cases.size();
  std::vector<double> r(nc * n, 0.0);
  for (std::size_t c = 0; c < nc; ++c) {
    for (std::size_t e = 0; e + 1 < x.size() && e < cases[c].element_q.size(); ++e) {
      const auto f = Fixed_End_Loads(cases[c].element_q[e], x[e + 1] - x[e]);
      for (std::size_t k = 0; k < 4; ++k) r[(2 * e + k) * nc + c] += f[k];
    }
    for (std::size_t p = 0; p < x.size() && p < cases[c].point_P.size(); ++p) r[2 * p * nc + c] += cases[c].point_P[p];
  }
  return r;
}

// Reactions against the loads at the supported points, into `out`;
// `force` is scratch space (its previous content does not matter).
// `stiffness` holds every element's stiffness (Element_Stiffness, the same
// for every case).
void Reactions(const std::vector<double>& x, const std::vector<int>& support, const std::vector<Element4>& stiffness,
               const BeamCaseLoad& load, const double* d, std::vector<double>& force, std::vector<double>& out) {
  force.assign(x.size(), 0.0);  // sum of element end forces on the w of each point
  for (std::size_t e = 0; e + 1 < x.size(); ++e) {
    const double L = x[e + 1] - x[e];
    const Element4& ke = stiffness[e];
    const auto f = Fixed_End_Loads(e < load.element_q.size() ? load.element_q[e] : 0.0, L);
    for (std::size_t r : {std::size_t{0}, std::size_t{2}}) {
      double s = -f[r];
      for (std::size_t c = 0; c < 4; ++c) s += ke[r][c] * d[2 * e + c];
      force[e + r / 2] += s;
    }
  }
  out.clear();
  for (std::size_t p = 0; p < x.size(); ++p)
    if (support[p]) out.push_back((p < load.point_P.size() ? load.point_P[p] : 0.0) - force[p]);
}

// Hermite shape values of one sample: the functions and their second and
// third derivatives at local abscissa t of an element of length L. They do
// not depend on the load case, so they are formed once per sample.
struct SampleShape {
  double L = 0, t = 0;
  double N[4] = {}, N2[4] = {}, N3[4] = {};
  double m_shape = 0;  // L² - 6 L t + 6 t² of the uniform load's moment
  double v_shape = 0;  // L / 2 - t of its shear
};

SampleShape Shape_At(double L, double t) {
  SampleShape sh;
  sh.L = L;
  sh.t = t;
  const double s = t / L;
  const double N[4] = {1 - 3 * s * s + 2 * s * s * s, L * (s - 2 * s * s + s * s * s), 3 * s * s - 2 * s * s * s,
                       L * (-s * s + s * s * s)};
  const double N2[4] = {(-6 + 12 * s) / (L * L), (-4 + 6 * s) / L, (6 - 12 * s) / (L * L), (-2 + 6 * s) / L};
  const double N3[4] = {12 / (L * L * L), 6 / (L * L), -12 / (L * L * L), 6 / (L * L)};
  for (int k = 0; k < 4; ++k) {
    sh.N[k] = N[k];
    sh.N2[k] = N2[k];
    sh.N3[k] = N3[k];
  }
  sh.m_shape = L * L - 6 * L * t + 6 * t * t;
  sh.v_shape = L / 2 - t;
  return sh;
}

// The third derivative of the Hermite part, sum N3 d: the same at every
// sample of an element (N3 depends on L only), so formed once per element
// and case.
double Third_Derivative(const SampleShape& sh, const double* d) {
  double h3 = 0;
  for (int k = 0; k < 4; ++k) h3 += sh.N3[k] * d[k];
  return h3;
}

// The samples [k0, k1) of one element. `same_as` is the first earlier run
// of an element with the same length and the same local abscissae, bit for
// bit (elements of equal length whose starts are alike in the binary
// sense, as on purlins of equal spans): its shape values are the same, and
// so is the particular solution of the same load. The shape values of
// such a group are formed once, at shapes[shape ...].
struct ElementRun {
  std::size_t element = 0, k0 = 0, k1 = 0, same_as = 0, shape = 0;
};

// Length and local abscissa of sample k of element e.
double Element_Length(const std::vector<double>& x, std::size_t e) { return x[e + 1] - x[e]; }
double Local_Abscissa(const std::vector<double>& x, const BeamSamples& samples, std::size_t k) {
  return samples.x[k] - x[static_cast<std::size_t>(samples.element[k])];
}

bool Same_Bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool Same_Abscissae(const std::vector<double>& x, const BeamSamples& samples, const ElementRun& a,
                    const ElementRun& b) {
  if (a.k1 - a.k0 != b.k1 - b.k0 || !Same_Bits(Element_Length(x, a.element), Element_Length(x, b.element)))
    return false;
  for (std::size_t i = 0; i < a.k1 - a.k0; ++i)
    if (!Same_Bits(Local_Abscissa(x, samples, a.k0 + i), Local_Abscissa(x, samples, b.k0 + i))) return false;
  return true;
}

// The runs of the samples, element by element (Sample_Beam lists the
// samples of one element one after the other), and the shape values of
// every group of alike runs into `shapes`.
std::vector<ElementRun> Element_Runs(const std::vector<double>& x, const BeamSamples& samples,
                                     std::vector<SampleShape>& shapes) {
  std::vector<ElementRun> runs;
  shapes.clear();
  const std::size_t m = samples.x.size();
  for (std::size_t k0 = 0; k0 < m;) {
    std::size_t k1 = k0 + 1;
    while (k1 < m && samples.element[k1] == samples.element[k0]) ++k1;
    ElementRun run{static_cast<std::size_t>(samples.element[k0]), k0, k1, runs.size(), shapes.size()};
    for (std::size_t j = 0; j < runs.size(); ++j)
      if (runs[j].same_as == j && Same_Abscissae(x, samples, runs[j], run)) {
        run.same_as = j;
        run.shape = runs[j].shape;
        break;
      }
    if (run.same_as == runs.size())
      for (std::size_t k = k0; k < k1; ++k)
        shapes.push_back(Shape_At(Element_Length(x, run.element), Local_Abscissa(x, samples, k)));
    runs.push_back(run);
    k0 = k1;
  }
  return runs;
}

// The particular solution of the uniform load q at the samples of a run:
// its parts of w, M and V into part[0..2] at the samples' places. Without a
// load (kLoaded false, q == 0) they are signed zeros, and a zero divided by
// the positive 24 EI or 12 is the same zero: that loop leaves out the two
// divisions per sample (the slowest operations here) and gives the same bits.
template <bool kLoaded>
void Particular_Parts(double EI, const SampleShape* shapes, const ElementRun& run, double q,
                      std::array<std::vector<double>, 3>& part) {
  for (std::size_t k = run.k0, i = run.shape; k < run.k1; ++k, ++i) {
    const SampleShape& sh = shapes[i];
    const double L = sh.L, t = sh.t;
    const double w_p = q * t * t * (L - t) * (L - t);
    const double M_p = q * sh.m_shape;
    part[0][k] = kLoaded ? w_p / (24 * EI) : w_p;
    part[1][k] = kLoaded ? M_p / 12 : M_p;
    part[2][k] = q * sh.v_shape;
  }
}

// w, M and V at the samples of a run (Hermite shape plus the particular
// parts, taken at the samples of run `from`), with the element's
// displacements d; their extremes joined into those of `res` (the
// smallest and largest of a set do not depend on the order they are
// taken in).
void Element_States(double EI, const SampleShape* shapes, const ElementRun& run, const ElementRun& from,
                    const double* d, const std::array<std::vector<double>, 3>& part, BeamCaseResult& res) {
  const double h3 = Third_Derivative(shapes[run.shape], d);
  BeamCaseResult::Extremes e = res.ext;
  for (std::size_t k = run.k0, i = run.shape, j = from.k0; k < run.k1; ++k, ++i, ++j) {
    const SampleShape& sh = shapes[i];
    double h = 0, h2 = 0;
    for (int n = 0; n < 4; ++n) {
      h += sh.N[n] * d[n];
      h2 += sh.N2[n] * d[n];
    }
    const double w = h + part[0][j];
    const double M = -EI * h2 - part[1][j];
    const double V = -EI * h3 + part[2][j];
    res.w[k] = w;
    res.M[k] = M;
    res.V[k] = V;
    e.w_min = std::min(e.w_min, w);
    e.w_max = std::max(e.w_max, w);
    e.M_min = std::min(e.M_min, M);
    e.M_max = std::max(e.M_max, M);
    e.V_min = std::min(e.V_min, V);
    e.V_max = std::max(e.V_max, V);
  }
  res.ext = e;
}

// The results of one case at every sample from its displacements d.
// `part` is scratch space of one value per sample; `unloaded` holds the
// particular parts of q = +0 at every sample (the same for every case).
void Case_States(double EI, const std::vector<SampleShape>& shapes, const std::vector<ElementRun>& runs,
                 const BeamCaseLoad& load, const double* d, const std::array<std::vector<double>, 3>& unloaded,
                 std::array<std::vector<double>, 3>& part, BeamCaseResult& res) {
  res.ext = {};
  const auto q_of = [&](const ElementRun& run) {
    return run.element < load.element_q.size() ? load.element_q[run.element] : 0.0;
  };
  for (const ElementRun& run : runs) {
    const double q = q_of(run);
    if (Same_Bits(q, 0.0)) {
      Element_States(EI, shapes.data(), run, run, d + 2 * run.element, unloaded, res);
      continue;
    }
    const ElementRun& like = runs[run.same_as];
    // The same element shape under the same load: the particular parts are
    // those already formed for the earlier run.
    const bool formed = &like != &run && Same_Bits(q_of(like), q);
    if (!formed) {
      if (q == 0)
        Particular_Parts<false>(EI, shapes.data(), run, q, part);
      else
        Particular_Parts<true>(EI, shapes.data(), run, q, part);
    }
    Element_States(EI, shapes.data(), run, formed ? like : run, d + 2 * run.element, part, res);
  }
}

}  // namespace

BeamSamples Sample_Beam(const std::vector<double>& x) {
  BeamSamples s;
  for (std::size_t e = 0; e + 1 < x.size(); ++e) {
    const double L = x[e + 1] - x[e];
    const int n = std::max(2, static_cast<int>(10 * L + 1));
    for (int k = 0; k < n; ++k) {
      s.x.push_back(k == n - 1 ? x[e + 1] : x[e] + L * k / (n - 1));
      s.element.push_back(static_cast<int>(e));
    }
  }
  return s;
}

bool Solve_Continuous_Beam(const std::vector<double>& x, const std::vector<int>& support, double EI,
                           const std::vector<BeamCaseLoad>& cases, const BeamSamples& samples,
                           std::vector<BeamCaseResult>& out) {
  if (x.size() < 2 || !(EI > 0)) {
    out.clear();
    return false;
  }
  const std::size_t n = 2 * x.size();
  BandMatrix b = Assemble(x, EI);
  std::vector<double> rhs = Load_Vectors(x, cases);
  // A support fixes the deflection of its point.
  for (std::size_t p = 0; p < support.size() && p < x.size(); ++p)
    if (support[p]) Hold_Unknown(b, rhs, cases.size(), 2 * p);
  if (!Solve_Band_System(b, rhs, cases.size())) {
    out.clear();
    return false;
  }
  const std::size_t m = samples.x.size();
  std::vector<SampleShape> shapes;
  const std::vector<ElementRun> runs = Element_Runs(x, samples, shapes);
  std::array<std::vector<double>, 3> part;  // particular parts of w, M and V of the case at hand
  std::array<std::vector<double>, 3> unloaded;  // those of an unloaded element, for every case
  for (std::size_t i = 0; i < 3; ++i) {
    part[i].resize(m);
    unloaded[i].resize(m);
  }
  for (const ElementRun& run : runs) Particular_Parts<false>(EI, shapes.data(), run, 0.0, unloaded);
  std::vector<Element4> stiffness;
  for (std::size_t e = 0; e + 1 < x.size(); ++e) stiffness.push_back(Element_Stiffness(EI, x[e + 1] - x[e]));
  out.resize(cases.size());
  std::vector<double> force;
  std::vector<double> displacements(n);  // of the case at hand
  const double* d = displacements.data();
  for (std::size_t c = 0; c < cases.size(); ++c) {
    for (std::size_t i = 0; i < n; ++i) displacements[i] = rhs[i * cases.size() + c];
    BeamCaseResult& res = out[c];
    Reactions(x, support, stiffness, cases[c], d, force, res.reactions);
    res.w.resize(m);
    res.M.resize(m);
    res.V.resize(m);
    Case_States(EI, shapes, runs, cases[c], d, unloaded, part, res);
  }
  return true;
}

}  // namespace kv
