// Purlin checks (see purlin_checks.h).
#include "purlins/purlin_checks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "checks/fire.h"
#include "design/material.h"
#include "design/material_factors.h"

namespace kv {
namespace {

// k_m of rectangular sections in biaxial bending.
// Source: EN 1995-1-1, 6.1.6(2)
constexpr double kKm = 0.7;

// Factors of one design situation per action.
struct Factors {
  double sup = 0, inf = 0, dom = 0, sub = 0;
};

Factors Situation_Factors(const Action& a, int situation) {
  if (situation == 1) return {a.acc_gamma_sup, a.acc_gamma_inf, a.acc_psi_dom, a.acc_psi_sub};
  if (situation == 2) return {a.fire_gamma_sup, a.fire_gamma_inf, a.fire_psi_dom, a.fire_psi_sub};
  return {a.gamma_sup, a.gamma_inf, a.psi_dom, a.psi_sub};
}

// Design envelope of M and V at one sample and direction.
struct Design {
  double M_min = 0, M_max = 0, V_min = 0, V_max = 0;
};

const PurlinEnvelope* Envelope(const PurlinResult& r, int kind, int dir) {
  for (const PurlinActionExtremes& x : r.extremes)
    if (x.action_kind == kind) return &x.dir[static_cast<std::size_t>(dir)];
  return nullptr;
}

// The admitted variable actions (k_mod <= limit) with purlin load cases.
std::vector<int> Admitted(const ActionTable& actions, const PurlinResult& r, double limit) {
  std::vector<int> out;
  for (int a = ACTION_M; a <= ACTION_S; ++a)
    if (r.cases_per_action[static_cast<std::size_t>(a)] > 0 && actions.action[static_cast<std::size_t>(a)].k_mod <= limit + 1e-12)
      out.push_back(a);
  return out;
}

// One admitted action in a combination with a given leading action: its
// envelope in one direction and its factor. Looked up once per combination,
// not per sample.
struct Term {
  const PurlinEnvelope* env = nullptr;
  double factor = 0;
};

// The terms of one combination and direction, in order: one per variable
// action at most, so they are held in place (no allocation for each of the
// many combinations).
struct Terms {
  std::array<Term, N_ACTIONS> item{};
  std::size_t count = 0;
  const Term* begin() const { return item.data(); }
  const Term* end() const { return item.data() + count; }
};

void Add_Term(Terms& terms, const Term& t) {
  if (terms.count < terms.item.size()) terms.item[terms.count++] = t;
}

// The terms of the admitted actions (in their order) for one direction; an
// action without an envelope of the purlin's sample count is left out.
Terms Combination_Terms(const ActionTable& actions, const PurlinResult& r, int situation,
                        const std::vector<int>& admitted, int leading, int dir) {
  Terms terms;
  for (int a : admitted) {
    const PurlinEnvelope* e = Envelope(r, a, dir);
    if (!e || e->M_min.size() < r.samples.size()) continue;
    const Factors f = Situation_Factors(actions.action[static_cast<std::size_t>(a)], situation);
    Add_Term(terms, {e, f.sup * (a == leading ? f.dom : f.sub)});
  }
  return terms;
}

// A term of factor zero adds a signed zero at most (its envelope being
// finite): it may turn a design value -0 into +0, never change a magnitude.
// The utilisations read magnitudes only (|M|, |V|, their resultant), so for
// them such terms are left out.
void Drop_Zero_Terms(Terms& terms) {
  Terms kept;
  for (const Term& t : terms)
    if (!(t.factor == 0 && t.env->finite)) Add_Term(kept, t);
  terms = kept;
}

bool Same_Terms(const Terms& a, const Terms& b) {
  if (a.count != b.count) return false;
  for (std::size_t i = 0; i < a.count; ++i)
    if (a.item[i].env != b.item[i].env || a.item[i].factor != b.item[i].factor) return false;
  return true;
}

// The terms of both directions of one combination, zero terms left out.
using TermPair = std::array<Terms, 2>;

// The combination's terms equal those of one already evaluated: it gives
// the same design values, utilisations and maximum, so it is skipped (the
// first combination of equal utilisation is the one named).
bool Seen_Before(const std::vector<TermPair>& seen, const TermPair& t) {
  for (const TermPair& s : seen)
    if (Same_Terms(s[0], t[0]) && Same_Terms(s[1], t[1])) return true;
  return false;
}

// The design envelope of one direction at every sample, one array per value.
struct DesignArrays {
  std::vector<double> M_min, M_max, V_min, V_max;
  Design At(std::size_t k) const { return {M_min[k], M_max[k], V_min[k], V_max[k]}; }
};

// The permanent case's part of the design envelope at every sample: the
// case times the smaller and the larger partial factor. The same for every
// k_mod level and leading action, so it is formed once per situation.
void Permanent_Part(const PurlinCaseDirection& g, const Factors& fg, std::size_t m, DesignArrays& d) {
  for (auto* v : {&d.M_min, &d.M_max, &d.V_min, &d.V_max}) v->resize(m);
  for (std::size_t k = 0; k < m; ++k) {
    d.M_min[k] = std::min(fg.sup * g.M[k], fg.inf * g.M[k]);
    d.M_max[k] = std::max(fg.sup * g.M[k], fg.inf * g.M[k]);
    d.V_min[k] = std::min(fg.sup * g.V[k], fg.inf * g.V[k]);
    d.V_max[k] = std::max(fg.sup * g.V[k], fg.inf * g.V[k]);
  }
}

// The design envelope at every sample: the permanent part plus each term's
// unfavourable part (the terms added in their order, sample by sample, as
// simple loops over the samples). The arrays of `d` are reused. Only the
// magnitudes of these values are read (the utilisations).
void Combine(const DesignArrays& permanent, const Terms& terms, std::size_t m, DesignArrays& d) {
  d = permanent;
  for (const Term& t : terms) {
    const PurlinEnvelope& e = *t.env;
    const double f = t.factor;
    if (e.finite && std::isfinite(f)) {
      // An envelope's lower values are never above zero and its upper values
      // never below (Fill_Envelope starts both at 0), so the unfavourable
      // part is f times the value wherever that is not +0; f * (+0) is a
      // zero, which changes at most the sign of a zero design value, and no
      // magnitude shows that. Without the test of the sign no branch is
      // mispredicted where the envelope turns to zero along the purlin.
      for (std::size_t k = 0; k < m; ++k) {
        d.M_min[k] += f * e.M_min[k];
        d.M_max[k] += f * e.M_max[k];
        d.V_min[k] += f * e.V_min[k];
        d.V_max[k] += f * e.V_max[k];
      }
      continue;
    }
    // A favourable part adds -0.0, which leaves every value as it is (also
    // the sign of a zero): the same result as not adding, without a branch.
    for (std::size_t k = 0; k < m; ++k) {
      d.M_min[k] += e.M_min[k] < 0 ? f * e.M_min[k] : -0.0;
      d.M_max[k] += e.M_max[k] > 0 ? f * e.M_max[k] : -0.0;
      d.V_min[k] += e.V_min[k] < 0 ? f * e.V_min[k] : -0.0;
      d.V_max[k] += e.V_max[k] > 0 ? f * e.V_max[k] : -0.0;
    }
  }
}

struct Section {
  double W_v = 0, W_h = 0, A_v = 0;  // [m³, m³, m²]
};

Section Section_Values(double b_cm, double h_cm, double k_cr) {
  return {b_cm * h_cm * h_cm / 6 * 1e-6, h_cm * b_cm * b_cm / 6 * 1e-6, k_cr * b_cm * h_cm * 1e-4 * 2.0 / 3.0};
}

double Larger_Magnitude(double a, double b) { return std::max(std::abs(a), std::abs(b)); }

// Bending and shear utilisation of one design state; a result not above
// `floor` may be returned as any value not above it.
//
// Biaxial bending: the rule grows with both stress ratios, so of the four
// pairings of (M_min or M_max) horizontal with vertical the one of the two
// larger magnitudes governs. Shear: the resultant of a pairing never exceeds
// |V_h| + |V_v|, so a pairing whose sum (with a margin far above rounding)
// stays below the floor cannot govern and its root is not taken.
double State_Utilisation(int mask, const Section& sec, const Design& h, const Design& v, double fm, double fv,
                         bool with_shear, double floor) {
  if (mask == 3) {
    double u = Biaxial_Bending(Larger_Magnitude(h.M_min, h.M_max) / sec.W_h / fm,
                               Larger_Magnitude(v.M_min, v.M_max) / sec.W_v / fm);
    if (!with_shear) return u;
    const double bar = std::max(u, floor);
    const double bound = Larger_Magnitude(h.V_min, h.V_max) + Larger_Magnitude(v.V_min, v.V_max);
    if (bound * (1 + 1e-9) / sec.A_v / fv < bar) return u;  // no pairing can govern
    const double vh[2] = {h.V_min, h.V_max}, vv[2] = {v.V_min, v.V_max};
    for (double a : vh)
      for (double b : vv) {
        if ((std::abs(a) + std::abs(b)) * (1 + 1e-9) / sec.A_v / fv < bar) continue;
        u = std::max(u, std::hypot(a, b) / sec.A_v / fv);
      }
    return u;
  }
  const bool horizontal = mask == 1;
  const Design& d = horizontal ? h : v;
  const double W = horizontal ? sec.W_h : sec.W_v;
  double u = Larger_Magnitude(d.M_min, d.M_max) / W / fm;
  if (with_shear) u = std::max(u, Larger_Magnitude(d.V_min, d.V_max) / sec.A_v / fv);
  return u;
}

// One direction: the utilisation of a design state grows with the larger
// magnitude of M and of V (each divided by positive constants, and a
// rounded division keeps the order of its operands), so within one k_mod
// level the largest utilisation over the combinations is that of the
// largest magnitudes. Folds the magnitudes of one combination's design
// envelope `d` into the level's largest (`first`: the level's first
// combination starts them) and returns the largest magnitudes of this
// combination over all samples, for the governing combination.
Design Fold_Magnitudes(const DesignArrays& d, std::size_t m, bool first, std::vector<double>& level_M,
                       std::vector<double>& level_V) {
  level_M.resize(m);
  level_V.resize(m);
  double M = 0, V = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const double mk = Larger_Magnitude(d.M_min[k], d.M_max[k]);
    const double vk = Larger_Magnitude(d.V_min[k], d.V_max[k]);
    level_M[k] = first ? mk : std::max(level_M[k], mk);
    level_V[k] = first ? vk : std::max(level_V[k], vk);
    M = std::max(M, mk);
    V = std::max(V, vk);
  }
  return {M, M, V, V};
}

// A term that Combine adds without a test of its sign.
bool Plain_Term(const Term& t) { return t.env->finite && std::isfinite(t.factor); }

// One direction, every term plain: the design envelope of a combination
// formed sample by sample (the permanent part plus the terms in their
// order, as Combine adds them) and folded at once as Fold_Magnitudes
// folds it, without writing and reading back arrays of the design values.
Design Fold_Combination(const DesignArrays& permanent, const Terms& terms, std::size_t m, bool first,
                        std::vector<double>& level_M, std::vector<double>& level_V) {
  struct Values {
    const double *M_min, *M_max, *V_min, *V_max;
    double f;
  };
  std::array<Values, N_ACTIONS> term{};
  std::size_t n = 0;
  for (const Term& t : terms)
    term[n++] = {t.env->M_min.data(), t.env->M_max.data(), t.env->V_min.data(), t.env->V_max.data(), t.factor};
  level_M.resize(m);
  level_V.resize(m);
  double M = 0, V = 0;
  for (std::size_t k = 0; k < m; ++k) {
    Design d = permanent.At(k);
    for (std::size_t i = 0; i < n; ++i) {
      d.M_min += term[i].f * term[i].M_min[k];
      d.M_max += term[i].f * term[i].M_max[k];
      d.V_min += term[i].f * term[i].V_min[k];
      d.V_max += term[i].f * term[i].V_max[k];
    }
    const double mk = Larger_Magnitude(d.M_min, d.M_max);
    const double vk = Larger_Magnitude(d.V_min, d.V_max);
    level_M[k] = first ? mk : std::max(level_M[k], mk);
    level_V[k] = first ? vk : std::max(level_V[k], vk);
    M = std::max(M, mk);
    V = std::max(V, vk);
  }
  return {M, M, V, V};
}

// The utilisation of the largest magnitudes of a k_mod level into `util`
// (as State_Utilisation forms it for one direction). A part whose magnitude
// stays below util W f (with a margin far above the rounding of the two
// divisions) cannot raise util, so its divisions are left out.
void Level_Utilisation(int mask, const Section& sec, const std::vector<double>& level_M,
                       const std::vector<double>& level_V, double fm, double fv, bool with_shear,
                       std::vector<double>& util) {
  const double W = mask == 1 ? sec.W_h : sec.W_v;
  const double margin = 1 - 1e-9;
  for (std::size_t k = 0; k < util.size() && k < level_M.size(); ++k) {
    const double before = util[k];
    double u = before;
    if (!(level_M[k] <= before * W * fm * margin)) u = std::max(u, level_M[k] / W / fm);
    if (with_shear && !(level_V[k] <= before * sec.A_v * fv * margin)) u = std::max(u, level_V[k] / sec.A_v / fv);
    util[k] = u;
  }
}

// The first sample of the largest value of `v` (not empty), as
// std::max_element finds it. The value found so far is kept in a register:
// std::max_element compares through the iterator to the best element,
// which makes every step wait for a load that depends on the step before.
std::size_t First_Largest(const std::vector<double>& v) {
  std::size_t at = 0;
  double best = v[0];
  for (std::size_t k = 1; k < v.size(); ++k)
    if (best < v[k]) {
      best = v[k];
      at = k;
    }
  return at;
}

void Finish(PurlinCheck& c) {
  c.ran = 1;
  c.max = 0;
  c.max_sample = c.util.empty() ? -1 : 0;
  for (std::size_t k = 0; k < c.util.size(); ++k)
    if (c.util[k] > c.max) {
      c.max = c.util[k];
      c.max_sample = static_cast<int>(k);
    }
}

// The permanent part of sample k alone, as Permanent_Part forms it for
// every sample.
Design Permanent_At(const PurlinCaseDirection& g, const Factors& fg, std::size_t k) {
  return {std::min(fg.sup * g.M[k], fg.inf * g.M[k]), std::max(fg.sup * g.M[k], fg.inf * g.M[k]),
          std::min(fg.sup * g.V[k], fg.inf * g.V[k]), std::max(fg.sup * g.V[k], fg.inf * g.V[k])};
}

// The design envelope of one direction at sample k alone: the permanent part
// there plus each term's unfavourable part, as Combine forms it for every
// sample.
Design Design_At(const Design& permanent, const Terms& terms, std::size_t k) {
  Design d = permanent;
  for (const Term& t : terms) {
    const PurlinEnvelope& e = *t.env;
    if (e.M_min[k] < 0) d.M_min += t.factor * e.M_min[k];
    if (e.M_max[k] > 0) d.M_max += t.factor * e.M_max[k];
    if (e.V_min[k] < 0) d.V_min += t.factor * e.V_min[k];
    if (e.V_max[k] > 0) d.V_max += t.factor * e.V_max[k];
  }
  return d;
}

// The stresses and ratios of one design state at a sample.
PurlinGoverningState State_Values(int mask, const Section& sec, const Design& h, const Design& v, double fm,
                                  double fv, bool with_shear) {
  PurlinGoverningState g;
  const auto larger = [](double a, double b) { return std::abs(a) >= std::abs(b) ? a : b; };
  const bool h_on = mask & 1, v_on = mask & 2;
  g.M_h = h_on ? larger(h.M_min, h.M_max) : 0.0;
  g.M_v = v_on ? larger(v.M_min, v.M_max) : 0.0;
  g.V_h = h_on ? larger(h.V_min, h.V_max) : 0.0;
  g.V_v = v_on ? larger(v.V_min, v.V_max) : 0.0;
  g.sigma_h = h_on ? std::abs(g.M_h) / sec.W_h / 1000 : 0.0;
  g.sigma_v = v_on ? std::abs(g.M_v) / sec.W_v / 1000 : 0.0;
  const double rh = g.sigma_h * 1000 / fm, rv = g.sigma_v * 1000 / fm;
  g.u_bending = mask == 3 ? Biaxial_Bending(rh, rv) : std::max(rh, rv);
  if (with_shear) {
    g.tau = std::hypot(g.V_h, g.V_v) / sec.A_v / 1000;
    g.u_shear = g.tau * 1000 / fv;
  }
  g.f_m_d = fm / 1000;
  g.f_v_d = with_shear ? fv / 1000 : 0.0;
  return g;
}

// The design state behind the largest utilisation: the sample of the maximum
// evaluated again for every k_mod level and leading action, keeping the one
// that gives it.
PurlinGoverningState Governing_State(const ActionTable& actions, const PurlinResult& r, int situation,
                                     const Section& sec, const std::vector<double>& levels,
                                     const std::vector<std::pair<double, double>>& strengths, bool with_shear,
                                     const PurlinCheck& check) {
  PurlinGoverningState best;
  if (check.util.empty() || r.load_cases.empty()) return best;
  const std::size_t k = First_Largest(check.util);
  const Factors fg = Situation_Factors(actions.action[ACTION_G], situation);
  const bool h_on = r.direction_mask & 1, v_on = r.direction_mask & 2;
  const Design gh_part = h_on ? Permanent_At(r.load_cases[0].dir[PURLIN_DIR_H], fg, k) : Design{};
  const Design gv_part = v_on ? Permanent_At(r.load_cases[0].dir[PURLIN_DIR_V], fg, k) : Design{};
  double u_best = -1;
  for (std::size_t g = 0; g < levels.size(); ++g) {
    const std::vector<int> admitted = g == 0 && situation != 2 ? std::vector<int>{} : Admitted(actions, r, levels[g]);
    std::vector<int> leadings = admitted;
    if (leadings.empty()) leadings.push_back(-1);
    for (int leading : leadings) {
      const Design h = h_on ? Design_At(gh_part, Combination_Terms(actions, r, situation, admitted, leading, PURLIN_DIR_H), k)
                            : Design{};
      const Design v = v_on ? Design_At(gv_part, Combination_Terms(actions, r, situation, admitted, leading, PURLIN_DIR_V), k)
                            : Design{};
      PurlinGoverningState s = State_Values(r.direction_mask, sec, h, v, strengths[g].first, strengths[g].second,
                                            with_shear);
      const double u = std::max(s.u_bending, s.u_shear);
      if (u <= u_best) continue;  // <=: the first combination of equal utilisation is named
      u_best = u;
      s.found = 1;
      s.x = r.samples[k];
      s.leading = leading;
      s.k_mod = situation == 2 ? 1.0 : levels[g];
      best = s;
    }
  }
  return best;
}

// Utilisation at every sample for the design situation (0, 1, 2 fire) with
// the given strengths per k_mod level (fire: one level admitting all).
void Ultimate_Check(const ActionTable& actions, const PurlinResult& r, int situation, const Section& sec,
                    const std::vector<double>& levels, const std::vector<std::pair<double, double>>& strengths,
                    bool with_shear, PurlinCheck& out) {
  const std::size_t m = r.samples.size();
  out.util.assign(m, 0.0);
  const Factors fg = Situation_Factors(actions.action[ACTION_G], situation);
  const PurlinCaseDirection& gh = r.load_cases[0].dir[PURLIN_DIR_H];
  const PurlinCaseDirection& gv = r.load_cases[0].dir[PURLIN_DIR_V];
  const bool h_on = r.direction_mask & 1, v_on = r.direction_mask & 2;
  DesignArrays gh_part, gv_part, dh, dv;
  double governing = 0;  // largest utilisation so far: its combination is recorded
  out.governing_leading = -1;
  out.governing_actions.clear();
  if (h_on) Permanent_Part(gh, fg, m, gh_part);
  if (v_on) Permanent_Part(gv, fg, m, gv_part);
  // Neither direction analysed: every design state is zero, and so is the
  // utilisation everywhere.
  const std::size_t levels_to_run = h_on || v_on ? levels.size() : 0;
  std::vector<double> level_M, level_V;  // one direction: the largest magnitudes of a k_mod level
  std::vector<TermPair> seen;             // the combinations of a level evaluated so far
  for (std::size_t g = 0; g < levels_to_run; ++g) {
    const std::vector<int> admitted = g == 0 && situation != 2 ? std::vector<int>{} : Admitted(actions, r, levels[g]);
    std::vector<int> leadings = admitted;
    if (leadings.empty()) leadings.push_back(-1);
    const double fm = strengths[g].first, fv = strengths[g].second;
    bool first = true;  // the level's first combination
    seen.clear();
    for (int leading : leadings) {
      TermPair t;
      for (int dir : {PURLIN_DIR_H, PURLIN_DIR_V})
        if (r.direction_mask & (1 << dir)) {
          t[static_cast<std::size_t>(dir)] = Combination_Terms(actions, r, situation, admitted, leading, dir);
          Drop_Zero_Terms(t[static_cast<std::size_t>(dir)]);
        }
      if (Seen_Before(seen, t)) continue;
      seen.push_back(t);
      double u_combination = 0;  // the combination's largest utilisation
      const Terms& one = t[h_on ? PURLIN_DIR_H : PURLIN_DIR_V];
      if (h_on != v_on && std::all_of(one.begin(), one.end(), Plain_Term)) {
        const Design largest = Fold_Combination(h_on ? gh_part : gv_part, one, m, first, level_M, level_V);
        u_combination = State_Utilisation(r.direction_mask, sec, largest, largest, fm, fv, with_shear, 0.0);
        first = false;
      } else if (h_on && v_on) {
        Combine(gh_part, t[PURLIN_DIR_H], m, dh);
        Combine(gv_part, t[PURLIN_DIR_V], m, dv);
        for (std::size_t k = 0; k < m; ++k) {
          const double u = State_Utilisation(r.direction_mask, sec, dh.At(k), dv.At(k), fm, fv, with_shear,
                                             out.util[k]);
          out.util[k] = std::max(out.util[k], u);
          u_combination = std::max(u_combination, u);
        }
      } else {
        Combine(h_on ? gh_part : gv_part, one, m, h_on ? dh : dv);
        const Design largest = Fold_Magnitudes(h_on ? dh : dv, m, first, level_M, level_V);
        u_combination = State_Utilisation(r.direction_mask, sec, largest, largest, fm, fv, with_shear, 0.0);
        first = false;
      }
      if (u_combination > governing) {
        governing = u_combination;
        out.governing_leading = leading;
        out.governing_actions = admitted;
      }
    }
    if (!(h_on && v_on)) Level_Utilisation(r.direction_mask, sec, level_M, level_V, fm, fv, with_shear, out.util);
  }
  Finish(out);
  out.governing = Governing_State(actions, r, situation, sec, levels, strengths, with_shear, out);
}

void Capacity(const ActionTable& actions, const StrengthValues& fk, const Section& sec, int situation, double gamma_m,
              PurlinResult& r, PurlinCheck& out) {
  const std::vector<double> levels = Purlin_Kmod_Levels(actions, r);
  std::vector<std::pair<double, double>> f;
  for (double k : levels) f.emplace_back(k * fk.fm_k / gamma_m, k * fk.fv_k / gamma_m);
  Ultimate_Check(actions, r, situation, sec, levels, f, true, out);
}

void Fire(const ActionTable& actions, const CheckSettings& s, int standard, const Purlin& p, const StrengthValues& fk,
          PurlinResult& r) {
  const double t = s.fire_duration;
  const double d0k0 = Zero_Strength_Layer(standard, t);
  const double layer = s.fire_method == 0 ? 2 * d0k0 : 0.0;
  PurlinFireValues& fv = r.fire;
  fv = PurlinFireValues{};
  fv.h_red = p.height_cm - 2 * s.charring_depth - layer;
  fv.b_red = p.width_cm - 2 * s.charring_depth - layer;
  fv.k_fi = Fire_Kfi(r.material_family);
  PurlinCheck& out = r.checks[PCHECK_FIRE];
  if (!(fv.h_red > 0) || !(fv.b_red > 0)) {
    fv.burnt_through = 1;
    out.ran = 1;
    return;
  }
  fv.k_mod_fi = 1.0;
  if (s.fire_method == 1) {
    double pa = 2 * (fv.h_red + fv.b_red) / (fv.h_red * fv.b_red) * 100;  // [1/m]
    if (standard == STANDARD_EUROCODE && t < 20) pa *= t * 0.05;
    // k_mod,fi of bending = 1 - p/A / 200 (DIN 4102-22: / 225).
    // Source: EN 1995-1-2, 4.2.3, Eq. (4.2); DIN 4102-22, 5.5.2 b)
    fv.k_mod_fi = 1 - pa / (standard == STANDARD_EUROCODE ? 200.0 : 225.0);
  }
  const double fm = fv.k_mod_fi * fv.k_fi * fk.fm_k / s.gamma_m_fire;
  fv.f_md = fm / 1000;
  const Section sec = Section_Values(fv.b_red, fv.h_red, 1.0);
  const double all = 1e9;  // one level that admits every action
  Ultimate_Check(actions, r, 2, sec, {all}, {{fm, 1.0}}, false, out);
}

// Combination of the variable actions in a deflection quantity.
enum DeflectionTerms {
  TERMS_CHARACTERISTIC = 0,  // leading x 1, the others x psi_0
  TERMS_WITH_CREEP,          // leading x (1 + psi_2 k_def), the others x (psi_0 + psi_2 k_def)
  TERMS_QUASI_PERMANENT,     // every action x psi_2 (1 + k_def)
};

// One deflection quantity: the factor of the permanent case, the terms of
// the variable actions and the limit divisor (0 l/limit_inst, 1 l/limit_fin,
// 2 l/limit_net_fin).
struct DeflectionQuantity {
  double g_factor = 1;
  DeflectionTerms terms = TERMS_CHARACTERISTIC;
  int limit = 0;
};

double Term_Factor(const CheckSettings& s, const Action& a, DeflectionTerms terms, bool leading) {
  if (terms == TERMS_CHARACTERISTIC) return leading ? 1.0 : a.sls_psi0;
  if (terms == TERMS_WITH_CREEP) return leading ? 1 + a.sls_psi2 * s.kdef : a.sls_psi0 + a.sls_psi2 * s.kdef;
  return a.sls_psi2 * (1 + s.kdef);
}

// The deflection terms of every variable action in one direction for the
// combination and leading action: envelope and factor, looked up once per
// leading action.
Terms Deflection_Terms(const ActionTable& actions, const CheckSettings& s, const PurlinResult& r,
                       DeflectionTerms terms_of, int dir, int leading) {
  Terms terms;
  for (int a = ACTION_M; a <= ACTION_S; ++a) {
    const PurlinEnvelope* e = Envelope(r, a, dir);
    if (!e || e->w_min.size() < r.samples.size()) continue;
    Add_Term(terms, {e, Term_Factor(s, actions.action[static_cast<std::size_t>(a)], terms_of, a == leading)});
  }
  return terms;
}

// The lower and upper deflection at every sample: the permanent case times
// its factor plus every term's envelope times its factor, in the terms'
// order. The arrays are reused.
void Deflection_Envelope(const std::vector<double>& w_g, double g_factor, const Terms& terms,
                         std::size_t m, std::vector<double>& lo, std::vector<double>& hi) {
  lo.resize(m);
  hi.resize(m);
  for (std::size_t k = 0; k < m; ++k) lo[k] = hi[k] = w_g[k] * g_factor;
  for (const Term& t : terms) {
    const double f = t.factor;
    const std::vector<double>& e_lo = t.env->w_min;
    const std::vector<double>& e_hi = t.env->w_max;
    for (std::size_t k = 0; k < m; ++k) {
      lo[k] += f * e_lo[k];
      hi[k] += f * e_hi[k];
    }
  }
}

// Limit of the deflection in span j [mm]: the span's length over the
// divisor of a span or a cantilever.
double Span_Deflection_Limit(const CheckSettings& s, const Purlin& p, int limit, int j) {
  const double span_div[3] = {s.limit_inst, s.limit_fin, s.limit_net_fin};
  const double cant_div[3] = {s.limit_inst_cantilever, s.limit_fin_cantilever, s.limit_net_fin_cantilever};
  const int n = Purlin_Span_Count(p);
  const bool cantilever = (j == 0 && p.left_end == PURLIN_END_CANTILEVER) || (j == n - 1 && p.right_end == PURLIN_END_CANTILEVER);
  return p.span_lengths[static_cast<std::size_t>(j)] * 1000 / (cantilever ? cant_div[limit] : span_div[limit]);
}

// Limit of the deflection at sample k [mm], that of the sample's span.
double Deflection_Limit(const CheckSettings& s, const Purlin& p, const PurlinResult& r, int limit, std::size_t k) {
  return Span_Deflection_Limit(s, p, limit, r.sample_span[k]);
}

// The largest resultant of the four pairings of (lower, upper) horizontal
// with (lower, upper) vertical deflection; 0 where a direction is not
// analysed. A pairing whose bound |w_h| + |w_v| cannot beat `floor` is
// skipped (see State_Utilisation); the result is then at most `floor`.
double Largest_Resultant(const std::array<double, 2>& wh, const std::array<double, 2>& wv, double floor) {
  const double bound = std::max(std::abs(wh[0]), std::abs(wh[1])) + std::max(std::abs(wv[0]), std::abs(wv[1]));
  if (bound * (1 + 1e-9) < floor * (1 - 1e-9)) return 0.0;  // no pairing can govern
  double w = 0;
  for (double h : wh)
    for (double v : wv) {
      if ((std::abs(h) + std::abs(v)) * (1 + 1e-9) < std::max(w, floor) * (1 - 1e-9)) continue;
      w = std::max(w, std::hypot(h, v));
    }
  return w;
}

// Utilisation of one deflection quantity at every sample into `util`.
void Deflection(const ActionTable& actions, const CheckSettings& s, const Purlin& p, const DeflectionQuantity& q,
                const PurlinResult& r, std::vector<double>& util) {
  std::vector<int> leadings;
  for (const PurlinActionExtremes& x : r.extremes) leadings.push_back(x.action_kind);
  if (leadings.empty() || q.terms == TERMS_QUASI_PERMANENT) leadings = {-1};
  const std::size_t m = r.samples.size();
  const bool h_on = r.direction_mask & 1, v_on = r.direction_mask & 2;
  const std::vector<double>& wg_h = r.load_cases[0].dir[PURLIN_DIR_H].w;
  const std::vector<double>& wg_v = r.load_cases[0].dir[PURLIN_DIR_V].w;
  // The resultant reads magnitudes only: zero terms are left out, and a
  // leading action whose terms equal an earlier one's gives nothing new.
  std::vector<TermPair> terms;
  for (int leading : leadings) {
    TermPair t;
    for (int dir : {PURLIN_DIR_H, PURLIN_DIR_V})
      if (r.direction_mask & (1 << dir)) {
        t[static_cast<std::size_t>(dir)] = Deflection_Terms(actions, s, r, q.terms, dir, leading);
        Drop_Zero_Terms(t[static_cast<std::size_t>(dir)]);
      }
    if (!Seen_Before(terms, t)) terms.push_back(t);
  }
  util.assign(m, 0.0);
  // The limit of every sample, formed once per span.
  std::array<double, N_PURLIN_SPANS> span_limit{};
  for (int j = 0; j < Purlin_Span_Count(p) && j < N_PURLIN_SPANS; ++j)
    span_limit[static_cast<std::size_t>(j)] = Span_Deflection_Limit(s, p, q.limit, j);
  std::vector<double> limit(m);
  for (std::size_t k = 0; k < m; ++k) limit[k] = span_limit[static_cast<std::size_t>(r.sample_span[k])];
  std::vector<double> h_lo, h_hi, v_lo, v_hi;
  if (h_on != v_on) {
    // One direction: the resultant is the larger magnitude (hypot(w, 0) is
    // |w|), and w / l keeps the order of the magnitudes, so the largest
    // magnitude over the leading actions is divided once per sample.
    const std::size_t dir = h_on ? PURLIN_DIR_H : PURLIN_DIR_V;
    std::vector<double>& largest = h_lo;
    largest.assign(m, 0.0);
    for (const auto& t : terms) {
      Deflection_Envelope(h_on ? wg_h : wg_v, q.g_factor, t[dir], m, v_lo, v_hi);
      for (std::size_t k = 0; k < m; ++k)
        largest[k] = std::max(largest[k], std::max(std::abs(v_lo[k]), std::abs(v_hi[k])));
    }
    for (std::size_t k = 0; k < m; ++k) util[k] = limit[k] > 0 ? largest[k] / limit[k] : 0.0;
    return;
  }
  // Per leading action the envelopes of both directions at every sample,
  // then the largest resultant per sample; every sample still takes the
  // leading actions in their order.
  for (const auto& t : terms) {
    if (h_on) Deflection_Envelope(wg_h, q.g_factor, t[PURLIN_DIR_H], m, h_lo, h_hi);
    if (v_on) Deflection_Envelope(wg_v, q.g_factor, t[PURLIN_DIR_V], m, v_lo, v_hi);
    for (std::size_t k = 0; k < m; ++k) {
      const std::array<double, 2> wh = h_on ? std::array<double, 2>{h_lo[k], h_hi[k]} : std::array<double, 2>{};
      const std::array<double, 2> wv = v_on ? std::array<double, 2>{v_lo[k], v_hi[k]} : std::array<double, 2>{};
      const double w = Largest_Resultant(wh, wv, limit[k] > 0 ? util[k] * limit[k] : 0.0);
      util[k] = std::max(util[k], limit[k] > 0 ? w / limit[k] : 0.0);
    }
  }
}

// The deflection behind the largest utilisation of `util` against limit
// `limit` (0 inst, 1 fin, 2 net,fin): w = U l / divisor at that sample.
PurlinDeflectionState Deflection_State(const CheckSettings& s, const Purlin& p, const PurlinResult& r, int limit,
                                       const std::vector<double>& util) {
  PurlinDeflectionState d;
  if (util.empty() || util.size() > r.samples.size() || util.size() > r.sample_span.size()) return d;
  const std::size_t k = First_Largest(util);
  d.limit = Deflection_Limit(s, p, r, limit, k);
  if (!(d.limit > 0)) return d;
  d.found = 1;
  d.x = r.samples[k];
  d.span = p.span_lengths[static_cast<std::size_t>(r.sample_span[k])];
  d.divisor = d.span * 1000 / d.limit;
  d.w = util[k] * d.limit;
  return d;
}

double Largest(const std::vector<double>& v) {
  double x = 0;
  for (double u : v) x = std::max(x, u);
  return x;
}

// The Eurocode quantities: w_inst (characteristic), w_fin (with creep) and
// w_net,fin (quasi-permanent with creep), one per check.
void Eurocode_Deflection(const ActionTable& actions, const CheckSettings& s, const Purlin& p, int check,
                         PurlinResult& r) {
  const double fin = 1 + s.kdef;
  const DeflectionQuantity q = check == PCHECK_W_INST ? DeflectionQuantity{1.0, TERMS_CHARACTERISTIC, 0}
                               : check == PCHECK_W_FIN ? DeflectionQuantity{fin, TERMS_WITH_CREEP, 1}
                                                       : DeflectionQuantity{fin, TERMS_QUASI_PERMANENT, 2};
  PurlinCheck& out = r.checks[static_cast<std::size_t>(check)];
  Deflection(actions, s, p, q, r, out.util);
  Finish(out);
  out.deflection = Deflection_State(s, p, r, q.limit, out.util);
}

// The DIN 1052 quantities, as the rafters check them. Rare situation (check
// w_inst): w_Q,inst <= l / limit_inst and w_fin - w_G,inst = k_def w_G + the
// variable actions with creep <= l / limit_fin, the larger of the two per
// sample. Quasi-permanent situation (check w_fin): w_fin = (1 + k_def)(w_G +
// psi_2 w_Q) <= l / limit_net_fin.
// Source: DIN 1052:2008, 9.2 (w_Q,inst, w_fin - w_G,inst, w_fin)
void Din_Deflection(const ActionTable& actions, const CheckSettings& s, const Purlin& p, int check,
                    PurlinResult& r) {
  PurlinCheck& out = r.checks[static_cast<std::size_t>(check)];
  if (check == PCHECK_W_FIN) {
    Deflection(actions, s, p, {1 + s.kdef, TERMS_QUASI_PERMANENT, 2}, r, out.util);
    Finish(out);
    out.deflection = Deflection_State(s, p, r, 2, out.util);
    return;
  }
  std::vector<double> creep;
  Deflection(actions, s, p, {0.0, TERMS_CHARACTERISTIC, 0}, r, out.util);
  Deflection(actions, s, p, {s.kdef, TERMS_WITH_CREEP, 1}, r, creep);
  r.din_rare = {Largest(out.util), Largest(creep)};
  // The quantity of the larger maximum is the one the check's maximum shows.
  out.deflection = r.din_rare[1] > r.din_rare[0] ? Deflection_State(s, p, r, 1, creep)
                                                 : Deflection_State(s, p, r, 0, out.util);
  for (std::size_t k = 0; k < out.util.size(); ++k) out.util[k] = std::max(out.util[k], creep[k]);
  Finish(out);
}

void Overall(PurlinResult& r) {
  PurlinCheck& o = r.checks[PCHECK_OVERALL];
  o.util.assign(r.samples.size(), 0.0);
  for (int c = 0; c < PCHECK_OVERALL; ++c) {
    const PurlinCheck& x = r.checks[static_cast<std::size_t>(c)];
    if (!x.ran) continue;
    for (std::size_t k = 0; k < x.util.size() && k < o.util.size(); ++k) o.util[k] = std::max(o.util[k], x.util[k]);
  }
  Finish(o);
}

}  // namespace

double Biaxial_Bending(double rh, double rv) { return std::max(rh + kKm * rv, rv + kKm * rh); }

std::vector<double> Purlin_Kmod_Levels(const ActionTable& actions, const PurlinResult& r) {
  std::vector<double> levels;
  for (int a = 0; a < N_ACTIONS; ++a)
    if (r.cases_per_action[static_cast<std::size_t>(a)] > 0) levels.push_back(actions.action[static_cast<std::size_t>(a)].k_mod);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}

void Run_Purlin_Checks(const ActionTable& actions, const CheckSettings& s, const RoofSystem& roof, const Purlin& p,
                       const Ec5Block& ec5, PurlinResult& r) {
  const int standard = roof.design_standard;
  StrengthValues fk;
  if (r.status != PURLIN_SOLVED || r.load_cases.empty() ||
      !Get_Strength_Values(standard, r.material_family, r.grade, Crack_Rule(standard, ec5), fk))
    return;
  const Section sec = Section_Values(p.width_cm, p.height_cm, Crack_Factor(standard, r.material_family, r.grade, ec5));
  Capacity(actions, fk, sec, 0, s.gamma_m, r, r.checks[PCHECK_CAPACITY]);
  if (s.special_check) Capacity(actions, fk, sec, 1, 1.0, r, r.checks[PCHECK_ACCIDENTAL]);
  if (s.fire_check) Fire(actions, s, roof.design_standard, p, fk, r);
  const auto deflection = standard == STANDARD_EUROCODE ? Eurocode_Deflection : Din_Deflection;
  if (s.sls_check_1) deflection(actions, s, p, PCHECK_W_INST, r);
  if (s.sls_check_2) deflection(actions, s, p, PCHECK_W_FIN, r);
  if (Sls_Check_3_Counts(s, standard)) Eurocode_Deflection(actions, s, p, PCHECK_W_NET_FIN, r);
  Overall(r);
}

}  // namespace kv
