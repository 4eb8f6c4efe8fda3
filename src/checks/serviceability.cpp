// Serviceability checks (see serviceability.h).
#include "checks/serviceability.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// Bit f - 1 of a combination mask stands for variable action f, the numbering Combination_Sums
// tests and SlsGoverningPoint::combination stores. These two bits serve only to exclude man load
// together with snow.
constexpr int BIT_M = 1 << (ACTION_M - 1);
constexpr int BIT_S = 1 << (ACTION_S - 1);

// Adds up the variable actions of one combination for both sides at once; the permanent action is
// left out because the callee takes it separately as wG. With a leading w_max of 0.004 m at psi
// 1.0 and an accompanying 0.002 m at psi 0.7, S_max is 0.0054 m.
SlsSums Combination_Sums(const std::array<const ActionExtremes*, N_ACTIONS>& x,
                         const std::array<SlsFactors, N_ACTIONS>& fac, int L, int mask) {
  SlsSums s;
  for (int f = 1; f < N_ACTIONS; ++f) {
    const auto i = static_cast<std::size_t>(f);
    // A null entry is an action without load cases or without an envelope at this point; its mask
    // bit may still be set, and it then adds nothing.
    if (!(mask & (1 << (f - 1))) || !x[i]) continue;
    const double psi = f == L ? fac[i].psi_lead : fac[i].psi_acc;
    const double k = f == L ? fac[i].k_lead : fac[i].k_acc;
    const double w_max = x[i]->w_max, w_min = x[i]->w_min;
    // Only unfavourable parts add up (gamma 1 where w has the side's sign, else 0).
    if (w_max > 0 && psi > 0) s.S_max += psi * w_max;
    if (w_min < 0 && psi > 0) s.S_min += psi * w_min;
    if (w_max > 0) s.C_max += k * w_max;
    if (w_min < 0) s.C_min += k * w_min;
  }
  return s;
}

// The larger of the two signed utilisations of the maximum and the minimum
// side; a negative value is a deflection against the load direction.
SlsValue Larger_Side(double on_max, double on_min, int type) {
  // Magnitudes decide, so an uplift can govern over a smaller downward deflection; the sign
  // survives only in the upward flag.
  const double a = std::fabs(on_max), b = std::fabs(on_min);
  return a >= b ? SlsValue{a, 1, type, on_max < 0} : SlsValue{b, 0, type, on_min < 0};
}

// The pointers refer into the element's own envelopes, so they hold only while those vectors stay
// unchanged. Null marks an action that has nothing to give at point p.
std::array<const ActionExtremes*, N_ACTIONS> Envelopes_At(const ActionTable& table,
                                                          const FrameElement& el, int p) {
  std::array<const ActionExtremes*, N_ACTIONS> x{};
  for (std::size_t f = 0; f < N_ACTIONS; ++f)
    if (table.action[f].load_case_count != 0 && static_cast<int>(el.extremes[f].size()) > p)
      x[f] = &el.extremes[f][static_cast<std::size_t>(p)];
  return x;
}

// An array that already has the right length keeps its values, because the three checks share it
// and each writes only its own component. A changed point count clears all three.
void Ensure_Sls_Arrays(CheckResults& r, const WorkingData& work) {
  r.elements.resize(work.elements.size());
  for (std::size_t e = 0; e < work.elements.size(); ++e) {
    auto& a = r.elements[e].sls_util;
    const auto n = static_cast<std::size_t>(std::max(work.elements[e].point_count, 0));
    if (a.size() != n) a.assign(n, {0.0, 0.0, 0.0});
  }
}

// All combinations at one point of check 1 or 2; returns the best value
// and fills where it came from.
SlsValue Point_Utilisation(const RoofSystem& roof, const CheckSettings& s,
                           const std::array<const ActionExtremes*, N_ACTIONS>& x,
                           const std::array<SlsFactors, N_ACTIONS>& fac, SlsMode mode,
                           const DeflectionDivisors& d, double l, SlsGoverningPoint& at) {
  // Starts at utilisation 0, so a point where nothing exceeds 0 leaves `at` at its defaults.
  SlsValue best;
  if (l <= 0) return best;  // no reference length: not checked
  const double wG = x[ACTION_G] ? x[ACTION_G]->w_max : 0.0;
  // A combination whose leading action does not act repeats the one of an
  // earlier leading action: the same value, which cannot replace it.
  std::array<bool, N_ACTIONS * 16> seen{};  // by (acting leader or 0, combination)
  // Of the 64 pairs of leader and mask, 16 drop out for man load with snow and 16 more as repeats,
  // leaving 32 to evaluate. Mask 0 is the permanent action alone.
  for (int L = 1; L < N_ACTIONS; ++L)
    for (int q = 0; q < 16; ++q) {
      if ((q & BIT_M) && (q & BIT_S)) continue;  // man load and snow never together
      // For mask 2 (N alone), leaders 1, 3 and 4 all give key 2 and are evaluated once, with N
      // accompanying; leader 2 gives key 34, with N leading.
      const int lead = (q & (1 << (L - 1))) ? L : 0;
      const auto key = static_cast<std::size_t>(lead * 16 + q);
      if (seen[key]) continue;
      seen[key] = true;
      const SlsValue v = Sls_Combination_Utilisation(roof.design_standard, mode,
                                                     Combination_Sums(x, fac, L, q), wG, s.kdef, d, l);
      // The strict comparison keeps the first of equal combinations. The recorded leading action
      // may therefore be one whose bit is not in the recorded combination, as with leader 1 and
      // mask 0.
      if (!(v.U > best.U)) continue;
      best = v;
      at.leading = L;
      at.combination = q;
      at.side = v.side;
      at.type = v.type;
      at.upward = v.upward;
    }
  return best;
}

}  // namespace

// Entry 0, the permanent action, stays zero. With k_def 0.6, psi_0 0.7 and psi_2 0.3, check 1 gets
// psi 1.0 / 0.7 and k 1.18 / 0.88; check 2 gets k 0.48 throughout, and in the Eurocode mode psi
// 1.18 / 0.88.
std::array<SlsFactors, N_ACTIONS> Sls_Factors(const ActionTable& table, int standard, SlsMode mode,
                                              double kdef) {
  std::array<SlsFactors, N_ACTIONS> out{};
  for (std::size_t f = 1; f < N_ACTIONS; ++f) {
    const double psi0 = table.action[f].sls_psi0, psi2 = table.action[f].sls_psi2;
    SlsFactors& x = out[f];
    if (mode == MODE_SLS_1) {
      x = {1.0, psi0, psi2 * kdef + 1.0, psi2 * kdef + psi0};
    } else if (standard == STANDARD_EUROCODE) {
      x = {kdef * psi2 + 1.0, kdef * psi2 + psi0, (kdef + 1.0) * psi2, (kdef + 1.0) * psi2};
    } else {
      x = {psi2, psi2, (kdef + 1.0) * psi2, (kdef + 1.0) * psi2};
    }
  }
  return out;
}

// DIN check 1 reads both the S and C sums, DIN check 2 only C, and the Eurocode branches only S,
// whose factors already contain the creep share in check 2. The caller must exclude l = 0, since
// every branch divides by it.
SlsValue Sls_Combination_Utilisation(int design_standard, SlsMode mode, const SlsSums& sums, double wG,
                                     double kdef, const DeflectionDivisors& d, double l) {
  const double wG_fin = (kdef + 1.0) * wG;
  const bool din = design_standard != STANDARD_EUROCODE;
  if (din && mode == MODE_SLS_1) {
    SlsValue v = Larger_Side(d.inst * sums.S_max / l, d.inst * sums.S_min / l, 1);
    // Subtracting wG leaves only the creep part of the permanent deflection. With wG 0.005 m,
    // k_def 0.6, C_max 0.006 m, divisor 200 and l 4 m: (0.008 + 0.006 - 0.005) x 200 / 4 = 0.45.
    const double u2 = (wG_fin + sums.C_max - wG) * d.fin / l;
    const double u3 = (wG_fin + sums.C_min - wG) * d.fin / l;
    if (std::fabs(u2) > v.U) v = {std::fabs(u2), 1, 2, u2 < 0};
    if (std::fabs(u3) > v.U) v = {std::fabs(u3), 0, 2, u3 < 0};
    return v;
  }
  if (din)
    return Larger_Side(d.net_fin * (wG_fin + sums.C_max) / l, d.net_fin * (wG_fin + sums.C_min) / l, 0);
  if (mode == MODE_SLS_1)
    return Larger_Side((wG + sums.S_max) * d.inst / l, (wG + sums.S_min) * d.inst / l, 1);
  return Larger_Side((wG_fin + sums.S_max) * d.fin / l, (wG_fin + sums.S_min) * d.fin / l, 0);
}

bool Check_Serviceability(const RoofSystem& roof, const ActionTable& actions,
                          const CheckSettings& s, const WorkingData& work, SlsMode mode,
                          CheckResults& r) {
  if (mode != MODE_SLS_1 && mode != MODE_SLS_2) return false;
  // A switched-off check leaves the values of an earlier run in `r` untouched.
  if (!(mode == MODE_SLS_1 ? s.sls_check_1 : s.sls_check_2)) return true;
  const auto fac = Sls_Factors(actions, roof.design_standard, mode, s.kdef);
  Ensure_Sls_Arrays(r, work);
  const auto util_index = static_cast<std::size_t>(UTIL_SLS_1 + static_cast<int>(mode));
  // The maxima below only ever grow, so this check's slots must start from zero or a larger value
  // of a previous run would survive. Other checks' slots are left alone.
  for (MemberChecks& m : r.members) {
    m.max_util[util_index] = 0;
    m.sls_governing[static_cast<std::size_t>(mode)] = {};
  }
  for (std::size_t e = 0; e < work.elements.size(); ++e) {
    const FrameElement& el = work.elements[e];
    const DeflectionDivisors d = Element_Divisors(s, el.free_end != 0);
    // A member type outside 0 to 2 is counted towards the nearest valid member, which keeps the
    // index in range.
    MemberChecks& member = r.members[static_cast<std::size_t>(std::clamp(el.member_type, 0, 2))];
    for (int p = 0; p < el.point_count; ++p) {
      SlsGoverningPoint at;
      const SlsValue v = Point_Utilisation(roof, s, Envelopes_At(actions, el, p), fac, mode, d,
                                           el.ref_length, at);
      r.elements[e].sls_util[static_cast<std::size_t>(p)][static_cast<std::size_t>(mode)] = v.U;
      // On equal values the first point in element order stays governing; a member whose points
      // all give 0 keeps element -1.
      if (!(v.U > member.max_util[util_index])) continue;
      member.max_util[util_index] = v.U;
      at.element = static_cast<int>(e);
      at.point = p;
      member.sls_governing[static_cast<std::size_t>(mode)] = at;
    }
  }
  return true;
}

bool Check_Net_Final_Deflection(const RoofSystem& roof, const ActionTable& actions,
                                const CheckSettings& s, const WorkingData& work,
                                CheckResults& r) {
  if (!Sls_Check_3_Counts(s, roof.design_standard)) return true;
  Ensure_Sls_Arrays(r, work);
  for (MemberChecks& m : r.members) {
    m.max_util[UTIL_SLS_3] = 0;
    m.sls_governing[MODE_SLS_3] = {};
  }
  // Without a collar beam or with its live load switched off, the check still runs, on the
  // permanent action alone.
  const bool live = Has_Collar_Beam(roof) && roof.switches[SW_COLLAR_LIVE_LOAD] != 0;
  const double psi2_N = actions.action[ACTION_N].sls_psi2;
  for (std::size_t e = 0; e < work.elements.size(); ++e) {
    const FrameElement& el = work.elements[e];
    const double d3 = Element_Divisors(s, el.free_end != 0).net_fin;
    const double l = el.ref_length;
    MemberChecks& member = r.members[static_cast<std::size_t>(std::clamp(el.member_type, 0, 2))];
    for (int p = 0; p < el.point_count; ++p) {
      const auto x = Envelopes_At(actions, el, p);
      double& z = r.elements[e].sls_util[static_cast<std::size_t>(p)][MODE_SLS_3];
      // Cleared before the length test, so that an element without reference length does not keep
      // an old value.
      z = 0;
      if (l <= 0) continue;
      const double wG = x[ACTION_G] ? x[ACTION_G]->w_max : 0.0;
      const bool n = live && x[ACTION_N];
      // Unlike in Combination_Sums, the sign is not tested: a negative w_max reduces the total
      // here.
      const double eN_max = n ? x[ACTION_N]->w_max * psi2_N * (s.kdef + 1.0) : 0.0;
      const double eN_min = n ? x[ACTION_N]->w_min * psi2_N * (s.kdef + 1.0) : 0.0;
      // w_net,fin = (1 + k_def)(w_G + psi_2 w_N)
      const double w = (s.kdef + 1.0) * wG;
      // With wG 0.004 m, w_N 0.002 m, k_def 0.6 and psi_2 0.3 the deflection is 0.0064 + 0.00096 =
      // 0.00736 m; for divisor 300 and l 4 m that gives 0.552.
      const SlsValue v = Larger_Side((w + eN_max) * d3 / l, d3 * (w + eN_min) / l, 1);
      z = v.U;
      if (!(z > member.max_util[UTIL_SLS_3])) continue;
      member.max_util[UTIL_SLS_3] = z;
      member.sls_governing[MODE_SLS_3] = {static_cast<int>(e), p, 0, 0, v.side, 1, v.upward};
    }
  }
  return true;
}

// Takes one check per call, MODE_SLS_1 or MODE_SLS_2; MODE_SLS_3 returns false here and has its
// own step below. The envelopes in `in.work` must be filled beforehand.
bool Calc_Gebrauchslast(const CheckInput& in, SlsMode mode, CheckResults& r) {
  return Check_Serviceability(in.roof, in.actions, in.settings, in.work, mode, r);
}

bool Calc_Gebrauchslast3(const CheckInput& in, CheckResults& r) {
  return Check_Net_Final_Deflection(in.roof, in.actions, in.settings, in.work, r);
}

}  // namespace kv
