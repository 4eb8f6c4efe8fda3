// The ultimate limit state check skips combinations whose utilisation bound
// cannot exceed what a point reached. These cases sit where a wrong bound or
// a wrong skip would show: the governing combination only just the largest
// (by a few parts in 1e14), the same value reached twice (the first in loop
// order stays), and a combination whose bound is loose ranked before the one
// that governs. Section 16/12 cm: W = 5.12e-4 m3, A = 0.0192 m2; C24 (DIN
// set) f_m,d = 24000 / 1.3, f_t,0,d = 14000 / 1.3 kN/m2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "check_fixture.h"
#include "checks/ultimate_limit_state.h"
#include "checks/utilisation_bound.h"

using namespace kv;
using kv_test::CheckFixture;

namespace {

constexpr double kW = 5.12e-4;  // m3
constexpr double kFmd = 24000 / 1.3;
constexpr int kWindAndSnow = (1 << (ACTION_W - 1)) | (1 << (ACTION_S - 1));

// Wind (k_mod 1.0) and snow (k_mod 0.9), both with gamma 1.5, psi_dom 1.0
// and psi_sub 0.5, so that the leading factor 1.5 and the accompanying 0.75
// are exact in binary. With wind in a combination k_mod is 1.0.
CheckFixture Wind_And_Snow(double M_wind, double M_snow, double N_snow) {
  CheckFixture f;
  const int e = f.Add_Element(0, 1);
  f.Set_Variable(e, ACTION_W, M_wind, 0);
  ActionExtremes snow;
  snow.max[0] = {N_snow, 0, 0};  // the state of the largest normal force (tension)
  snow.max[1] = {0, M_snow, 0};  // the state of the largest moment
  f.Set(e, ACTION_S, snow);
  for (int a : {ACTION_W, ACTION_S}) {
    Action& x = f.actions.action[static_cast<std::size_t>(a)];
    x.gamma_sup = 1.5;
    x.gamma_inf = 0;
    x.psi_dom = 1.0;
    x.psi_sub = 0.5;
  }
  f.actions.action[ACTION_W].k_mod = 1.0;
  f.actions.action[ACTION_S].k_mod = 0.9;
  return f;
}

}  // namespace

// Loop order: leading man load (both accompanying, 0.75 w + 0.75 s), then
// leading wind (1.5 w + 0.75 s), then leading snow (0.75 w + 1.5 s); the
// design moment is summed wind first. delta = 2^-40 kNm.
//   tie:         w = s = 10: 15 + 7.5 = 7.5 + 15 = 22.5, wind's combination
//                comes first and stays
//   snow ahead:  s = 10 + delta: snow leading 22.5 + 1.5 delta beats
//                wind leading 22.5 + 0.75 delta
//   wind ahead:  w = 10 + delta: wind leading 22.5 + 1.5 delta beats snow
//                leading 22.5 + 0.75 delta, although snow's normal force
//                N = 10 kN (row N only: 15 / 0.0192 / 10769.2 = 0.0725)
//                gives snow leading the larger bound
// U = M / W / f_m,d with k_mod 1.0.
TEST(SkippedCombinations, TheGoverningCombinationIsNeverSkipped) {
  const double delta = std::ldexp(1.0, -40);
  struct Case {
    const char* name;
    double w, s, N_snow;
    int leading;
    double M;  // design moment of the governing combination [kNm]
  } cases[] = {
      {"tie", 10, 10, 0, ACTION_W, 22.5},
      {"snow ahead", 10, 10 + delta, 0, ACTION_S, 7.5 + 1.5 * (10 + delta)},
      {"wind ahead", 10 + delta, 10, 0, ACTION_W, 1.5 * (10 + delta) + 7.5},
      {"wind ahead, snow's bound larger", 10 + delta, 10, 10, ACTION_W, 1.5 * (10 + delta) + 7.5},
  };
  for (const Case& c : cases) {
    CheckFixture f = Wind_And_Snow(c.w, c.s, c.N_snow);
    ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, MODE_MAIN, f.r));
    const GoverningPoint& g = f.r.members[0].uls_governing[ULS_MAIN];
    EXPECT_EQ(g.leading, c.leading) << c.name;
    EXPECT_EQ(g.combination, kWindAndSnow) << c.name;
    EXPECT_EQ(g.kind, KIND_MAX_TENSION) << c.name;
    EXPECT_EQ(g.row, 1) << c.name;
    EXPECT_DOUBLE_EQ(g.k_mod, 1.0) << c.name;
    // the two candidates differ by 0.75 delta / 22.5 = 3e-14: far more than
    // the 4 units in the last place the comparison allows
    EXPECT_DOUBLE_EQ(f.r.elements[0].uls_util[ULS_MAIN][0], c.M / kW / kFmd) << c.name;
  }
}

// The bound of one block against the check formulas it bounds, on the
// rows of the forces that reach it in magnitude with either sign.
//   S = (N 20, M 3, V 4), k_mod 0.8, 16/12 cm, f = (20000, 10000, 16000, 2000):
//   sigma_N = 20 / 0.0192 / 0.8 = 1302.08, sigma_m = 3 / 5.12e-4 / 0.8 = 7324.22,
//   tau = 1.5 x 4 / 0.0192 / 0.8 = 390.625
//   tension 7324.22 / 20000 + 1302.08 / 10000 = 0.49642
//   compression with kc 0.5: 0.36621 + 1302.08 / 8000 = 0.52897 (the bound)
//   without kc: 0.36621 + (1302.08 / 16000)^2 = 0.37283; shear 0.19531
TEST(SkippedCombinations, BlockBoundCoversEveryRowWithinIt) {
  PointSection p;
  p.factors = Section_Factors(16, 12);
  p.f = {20000, 10000, 16000, 2000};
  p.kc = 0.5;
  p.use_kc = true;
  const ForceTriple S{20, 3, 4};
  EXPECT_NEAR(Block_Utilisation_Bound(S, 0.8, p), 0.52897, 5e-5);
  p.use_kc = false;
  EXPECT_NEAR(Block_Utilisation_Bound(S, 0.8, p), 0.49642, 5e-5);
  for (double sN : {-1.0, 1.0})
    for (double sM : {-1.0, 1.0}) {
      p.use_kc = sN < 0;
      const ForceMatrix forces{{{sN * S[0], sM * S[1], -sM * S[2]}, {0, 0, 0}, {0, 0, 0}}};
      const ForceMatrix stress = Block_Stresses(forces, p.factors, 0.8);
      const double bound = Block_Utilisation_Bound(S, 0.8, p);
      EXPECT_LE(Axial_Bending_Check(stress[0][0], stress[0][1], p.f, p.kc, p.use_kc).U, bound);
      EXPECT_LE(Shear_Check(stress[0][2], p.f).U, bound);
    }
  p.f.f_m = 0;  // 0 / 0: not a number, which never lets a combination be skipped
  EXPECT_TRUE(std::isnan(Block_Utilisation_Bound({0, 0, 0}, 0.8, p)));
}

namespace {

// The reference: every combination of the design situation in loop order
// without skipping any, each row of block A, then of block B, checked; a
// strictly larger utilisation replaces the best (the first reaching the
// maximum stays). One point: the member's full section, or at a notched
// start node the net section with the eccentricity moment N t / 2.
struct Reference {
  double U = 0;
  GoverningPoint at;
};

void Note(Reference& best, CheckValue v, int kind_offset, int row, double k_mod, int L, int mask,
          double notch) {
  if (!(v.U > best.U)) return;
  best.U = v.U;
  best.at.leading = L;
  best.at.combination = mask;
  best.at.kind = v.kind + kind_offset;
  best.at.row = row;
  best.at.k_mod = k_mod;
  best.at.net_section = notch > 0;
  best.at.notch = notch;
}

Reference Reference_Point(const CheckFixture& f, UlsMode mode) {
  const FrameElement& el = f.work.elements[0];
  const Member& member = f.roof.members[static_cast<std::size_t>(el.member_type)];
  const int rule = mode == MODE_MAIN ? Effective_Combination_Rule(f.s, f.roof.design_standard) : 1;
  const ModeFactors mf = Mode_Factors(f.actions, mode, rule);
  const double gamma = Mode_Gamma_M(f.s, mode);
  DesignStrengths fd{f.fk.fm_k / gamma, f.fk.ft0_k / gamma, f.fk.fc0_k / gamma,
                     f.fk.fv_k / gamma * f.s.k_cr};
  // the notch is at most the member's height less 1 cm
  const double t = f.s.use_net_section
                       ? std::clamp(f.work.nodes[static_cast<std::size_t>(el.node_start)].notch_depth, 0.0, member.h - 1)
                       : 0.0;
  SectionFactors sf = Section_Factors(member.h - t, member.b);
  double kc = el.kc;
  const bool fire = mode == MODE_FIRE;
  if (fire) {  // the residual section, its strengths and buckling factor (f_v stays)
    const FireSection& fs = f.s.fire_sections[static_cast<std::size_t>(el.member_type)];
    fd.f_m = fs.f_m;
    fd.f_t0 = fs.f_t0;
    fd.f_c0 = fs.f_c0;
    sf = Section_Factors(fs.h - t, fs.b);
    kc = el.kc_fire;
  }
  const bool use_kc = f.s.stability_check && kc > 0 && !(t > 0 && f.s.no_stability_in_notches);
  Reference best;
  auto run = [&](int L, int mask, const std::array<CombinationFactors, N_ACTIONS>& factors,
                 std::array<bool, N_ACTIONS> acts) {
    DesignBlocks b;
    for (std::size_t a = 0; a < N_ACTIONS; ++a)
      if (acts[a] && f.actions.action[a].load_case_count != 0)
        Add_Action_To_Blocks(b, el.extremes[a][0], factors[a]);
    if (fire && b.kA > 0) b.kA = 1.0;  // no k_mod in fire
    if (fire && b.kB > 0) b.kB = 1.0;
    for (ForceMatrix* block : {&b.A, &b.B})
      for (auto& row : *block)
        if (t > 0) row[1] += row[0] * t * 0.005;  // M + N t / 2, t in cm
    const ForceMatrix sA = b.kA > 0 ? Block_Stresses(b.A, sf, b.kA) : ForceMatrix{};
    const ForceMatrix sB = b.kB > 0 ? Block_Stresses(b.B, sf, b.kB) : ForceMatrix{};
    for (int k = 0; k < 3; ++k) {
      const auto r = static_cast<std::size_t>(k);
      if (b.kA > 0) {
        Note(best, Axial_Bending_Check(sA[r][0], sA[r][1], fd, kc, use_kc), 0, k, b.kA, L, mask, t);
        Note(best, Shear_Check(sA[r][2], fd), 0, k, b.kA, L, mask, t);
      }
      if (b.kB > 0) {
        Note(best, Axial_Bending_Check(sB[r][0], sB[r][1], fd, kc, use_kc), 3, k, b.kB, L, mask, t);
        Note(best, Shear_Check(sB[r][2], fd), 3, k, b.kB, L, mask, t);
      }
    }
  };
  constexpr int M = 1 << (ACTION_M - 1), S = 1 << (ACTION_S - 1);
  for (int L = 1; L < N_ACTIONS; ++L) {
    for (int q = 0; q < 16; ++q) {
      if (mode != MODE_SPECIAL && (q & M) && (q & S)) continue;
      const int mask = mode == MODE_SPECIAL ? (q | S) & ~M : q;
      std::array<CombinationFactors, N_ACTIONS> factors = mf.acc;
      std::array<bool, N_ACTIONS> acts{true};
      for (int a = 1; a < N_ACTIONS; ++a) acts[static_cast<std::size_t>(a)] = mask & (1 << (a - 1));
      factors[static_cast<std::size_t>(L)] = mf.lead[static_cast<std::size_t>(L)];
      run(L, mask, factors, acts);
    }
    if (rule == 2) break;
  }
  for (int a = 1; rule == 2 && a < N_ACTIONS; ++a) {
    if (f.actions.action[static_cast<std::size_t>(a)].load_case_count == 0) continue;
    std::array<CombinationFactors, N_ACTIONS> factors{};
    const Action& G = f.actions.action[ACTION_G];
    const Action& x = f.actions.action[static_cast<std::size_t>(a)];
    factors[ACTION_G] = {G.gamma_sup, G.gamma_inf, 1.0, G.k_mod, G.kled};
    factors[static_cast<std::size_t>(a)] = {x.gamma_sup, x.gamma_inf, x.psi_dom, x.k_mod, x.kled};
    std::array<bool, N_ACTIONS> acts{true};
    acts[static_cast<std::size_t>(a)] = true;
    run(-a, 0, factors, acts);
  }
  return best;
}

// Envelope values from a few small whole numbers, so that equal design
// forces, and so equal utilisations, are frequent.
ActionExtremes Random_Envelope(std::mt19937& rng, bool permanent) {
  std::uniform_int_distribution<int> value(-4, 4);
  ActionExtremes x;
  for (auto& row : x.max)
    for (double& v : row) v = value(rng);
  x.min = x.max;
  if (!permanent)
    for (auto& row : x.min)
      for (double& v : row) v = value(rng);
  return x;
}

}  // namespace

// Random points (with the factors, k_mod and switches varied) checked
// against the reference: the utilisation bit for bit and the governing
// record the same, in the main situation under both combination rules, in
// the accidental one and in fire.
TEST(SkippedCombinations, EveryPointAsTheFullLoopHasIt) {
  std::mt19937 rng(20270102);
  std::uniform_int_distribution<int> pick(0, 3);
  const double psi[] = {0.0, 0.5, 0.75, 1.0};
  const double k_mod[] = {0.6, 0.8, 0.9, 1.0};
  int governed = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    CheckFixture f;
    const int e = f.Add_Element(0, 1);
    f.work.elements[0].kc = pick(rng) == 0 ? 0.0 : 0.25 * pick(rng) + 0.25;
    f.work.elements[0].kc_fire = 0.25 * pick(rng);
    f.s.fire_check = true;
    f.s.fire_sections[0] = {12.9, 5.8, 0, 0, 30000, 26250, 17500, 0};
    f.s.stability_check = pick(rng) != 0;
    f.s.combination_rule = trial % 2 + 1;
    f.s.special_check = true;
    for (int a = 0; a < N_ACTIONS; ++a) {
      if (a != ACTION_G && pick(rng) == 0) continue;  // an action without load cases
      f.Set(e, a, Random_Envelope(rng, a == ACTION_G));
      Action& x = f.actions.action[static_cast<std::size_t>(a)];
      x.psi_sub = psi[pick(rng)];
      x.psi_dom = 1.0 - 0.25 * (pick(rng) == 0);
      x.acc_psi_sub = psi[pick(rng)];
      x.acc_psi_dom = psi[pick(rng)];
      x.fire_psi_sub = psi[pick(rng)];
      x.fire_psi_dom = psi[pick(rng)];
      x.k_mod = k_mod[pick(rng)];
    }
    for (UlsMode mode : {MODE_MAIN, MODE_SPECIAL, MODE_FIRE}) {
      const Reference ref = Reference_Point(f, mode);
      ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, mode, f.r));
      const int slot = mode == MODE_MAIN ? ULS_MAIN : mode == MODE_SPECIAL ? ULS_SPECIAL : ULS_FIRE;
      EXPECT_EQ(f.r.elements[0].uls_util[static_cast<std::size_t>(slot)][0], ref.U) << trial;
      const GoverningPoint& g = f.r.members[0].uls_governing[static_cast<std::size_t>(slot)];
      if (ref.U > 0) ++governed;
      EXPECT_EQ(g.leading, ref.U > 0 ? ref.at.leading : 0) << trial;
      EXPECT_EQ(g.combination, ref.U > 0 ? ref.at.combination : 0) << trial;
      EXPECT_EQ(g.kind, ref.U > 0 ? ref.at.kind : KIND_NONE) << trial;
      EXPECT_EQ(g.row, ref.U > 0 ? ref.at.row : 0) << trial;
      EXPECT_EQ(g.k_mod, ref.U > 0 ? ref.at.k_mod : 0.0) << trial;
    }
  }
  EXPECT_GT(governed, 7000);  // nearly every trial has a governing combination
}

namespace {

// An envelope value of one of three kinds: small whole numbers (equal
// utilisations frequent), reals of either sign, or any magnitude from
// subnormal to near the largest double (sums that overflow included).
double Random_Value(std::mt19937& rng, int kind) {
  if (kind == 0) return std::uniform_int_distribution<int>(-4, 4)(rng);
  if (kind == 1) return std::uniform_real_distribution<double>(-60.0, 60.0)(rng);
  const double mantissa = std::uniform_real_distribution<double>(1.0, 2.0)(rng);
  const int exponent = std::uniform_int_distribution<int>(-1074, 1020)(rng);
  return (rng() % 2 ? -1.0 : 1.0) * std::ldexp(mantissa, exponent);
}

ActionExtremes Wide_Envelope(std::mt19937& rng, bool permanent, int kind) {
  ActionExtremes x;
  for (auto* block : {&x.max, &x.min})
    for (auto& row : *block)
      for (double& v : row) v = Random_Value(rng, kind);
  if (permanent) x.min = x.max;
  return x;
}

// Partial factors with gamma_inf > 0 or gamma_sup 0 as well, combination
// factors, k_mod and load-duration class drawn per action and situation.
void Random_Factors(std::mt19937& rng, Action& x) {
  std::uniform_int_distribution<int> pick(0, 4);
  const double gamma_sup[] = {1.35, 1.5, 1.0, 0.0, 1.1};
  const double gamma_inf[] = {0.0, 1.0, 0.9, 0.0, 0.8};
  const double psi[] = {0.0, 0.3, 0.5, 0.7, 1.0};
  const double k_mod[] = {0.6, 0.8, 0.9, 1.0, 1.1};
  using Field = double Action::*;
  const std::array<std::array<Field, 4>, 3> situations{{
      {&Action::gamma_sup, &Action::gamma_inf, &Action::psi_dom, &Action::psi_sub},
      {&Action::acc_gamma_sup, &Action::acc_gamma_inf, &Action::acc_psi_dom, &Action::acc_psi_sub},
      {&Action::fire_gamma_sup, &Action::fire_gamma_inf, &Action::fire_psi_dom, &Action::fire_psi_sub},
  }};
  for (const auto& s : situations) {
    x.*s[0] = gamma_sup[pick(rng)];
    x.*s[1] = gamma_inf[pick(rng)];
    x.*s[2] = psi[pick(rng)];
    x.*s[3] = psi[pick(rng)];
  }
  x.k_mod = k_mod[pick(rng)];
  x.kled = pick(rng);
}

}  // namespace

// Random points, most of them at a notched end (net section, eccentricity
// moment, buckling factor off there unless switched on), with envelopes
// and factors drawn more widely: the utilisation bit for bit and every
// field of the governing record as the reference has them.
TEST(SkippedCombinations, NotchedPointsAndWideEnvelopesAsTheFullLoop) {
  std::mt19937 rng(7710203);
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_real_distribution<double> depth(0.0, 20.0);  // clamped to h - 1 = 15 cm
  int governed = 0, notched = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    CheckFixture f;
    const int e = f.Add_Element(0, 1, pick(rng) == 0 ? 0.0 : depth(rng), 0);
    f.work.elements[0].kc = pick(rng) == 0 ? 0.0 : 0.2 * pick(rng) + 0.3;
    f.work.elements[0].kc_fire = 0.25 * pick(rng);
    f.s.stability_check = pick(rng) != 0;
    f.s.no_stability_in_notches = pick(rng) < 2;
    f.s.use_net_section = pick(rng) != 0;
    f.s.combination_rule = trial % 2 + 1;
    f.s.special_check = true;
    f.s.fire_check = true;
    // the residual height stays above the deepest notch
    f.s.fire_sections[0] = {15.5, 5.8, 0, 0, 30000, 26250, 17500, 0};
    for (int a = 0; a < N_ACTIONS; ++a) {
      if (a != ACTION_G && pick(rng) == 0) continue;  // an action without load cases
      f.Set(e, a, Wide_Envelope(rng, a == ACTION_G, trial % 3));
      Random_Factors(rng, f.actions.action[static_cast<std::size_t>(a)]);
    }
    for (UlsMode mode : {MODE_MAIN, MODE_SPECIAL, MODE_FIRE}) {
      const Reference ref = Reference_Point(f, mode);
      ASSERT_TRUE(Check_Ultimate_Limit_State(f.roof, f.actions, f.s, f.work, f.fk, mode, f.r)) << trial;
      const int slot = mode == MODE_MAIN ? ULS_MAIN : mode == MODE_SPECIAL ? ULS_SPECIAL : ULS_FIRE;
      EXPECT_EQ(f.r.elements[0].uls_util[static_cast<std::size_t>(slot)][0], ref.U) << trial;
      const GoverningPoint& g = f.r.members[0].uls_governing[static_cast<std::size_t>(slot)];
      const bool has = ref.U > 0;
      governed += has;
      notched += has && ref.at.net_section;
      const GoverningPoint none;
      const GoverningPoint& want = has ? ref.at : none;
      EXPECT_EQ(g.leading, want.leading) << trial;
      EXPECT_EQ(g.combination, want.combination) << trial;
      EXPECT_EQ(g.kind, want.kind) << trial;
      EXPECT_EQ(g.row, want.row) << trial;
      EXPECT_EQ(g.k_mod, want.k_mod) << trial;
      EXPECT_EQ(g.net_section, want.net_section) << trial;
      EXPECT_EQ(g.notch, want.notch) << trial;
    }
  }
  EXPECT_GT(governed, 9000);  // nearly every trial and situation has a governing check
  EXPECT_GT(notched, 4000);
}
