// Bearing pressure at purlin supports (see bearing_pressure.h).
#include "purlins/bearing_pressure.h"

#include <algorithm>

#include "design/material.h"

namespace kv {
namespace {

// The exact comparison of doubles holds because the levels are unchanged copies of k_mod from this
// same table; when several actions share a value, the first in table order gives the class.
int Level_Kled(const ActionTable& actions, double k) {
  for (const Action& a : actions.action)
    if (a.k_mod == k) return a.kled;
  return KLED_INSTANTANEOUS;
}

// Each admitted variable action leads once with psi_dom while the others take psi_sub, and the
// largest sum counts. With g = 13.5, gamma 1.5, psi_dom 1, psi_sub 0.5 and forces 4 and 6, the
// sums are 24 and 25.5, so 25.5 is returned.
double Design_Force(const ActionTable& actions, const std::vector<int>& acting, double level, bool lowest, double FG,
                    const std::array<double, N_ACTIONS>& F) {
  const double g = actions.action[ACTION_G].gamma_sup * FG;
  if (lowest) return g;
  double best = 0;
  for (int L : acting) {
    if (L == ACTION_G || actions.action[static_cast<std::size_t>(L)].k_mod > level) continue;
    double sum = g;
    for (int f : acting) {
      const Action& a = actions.action[static_cast<std::size_t>(f)];
      if (f == ACTION_G || a.k_mod > level) continue;
      sum += a.gamma_sup * (f == L ? a.psi_dom : a.psi_sub) * F[static_cast<std::size_t>(f)];
    }
    best = std::max(best, sum);
  }
  // Without an admitted variable action best is still 0, so the permanent part is the lower bound.
  return std::max(best, g);
}

}  // namespace

// Discrete supports: 1.5 for solid softwood, 1.75 for glulam, 1.0 for every
// other material.
// Source: EN 1995-1-1, 6.1.5 (k_c,90 of members on discrete supports)
double Bearing_Kc90(MaterialFamily family) {
  if (family == FAMILY_SOFTWOOD) return 1.5;
  if (Is_Glulam(family)) return 1.75;
  return 1.0;
}

std::vector<std::array<double, N_ACTIONS>> Purlin_Max_Vertical_Reactions(const PurlinResult& r) {
  std::vector<std::array<double, N_ACTIONS>> out;
  if (!(r.direction_mask & 2) || r.status != PURLIN_SOLVED) return out;
  out.assign(static_cast<std::size_t>(r.support_point_count), {});
  for (std::size_t c = 0; c < r.load_cases.size(); ++c) {
    const PurlinLoadCase& lc = r.load_cases[c];
    const auto& R = lc.dir[PURLIN_DIR_V].reactions;
    for (std::size_t s = 0; s < R.size() && s < out.size(); ++s) {
      // Starts at 0, so for the variable actions uplift never lowers the value; only the permanent
      // reaction can be negative.
      double& v = out[s][static_cast<std::size_t>(lc.action_kind)];
      if (lc.action_kind == ACTION_G) v = R[s];
      else if (lc.action_kind == ACTION_N) v += std::max(0.0, R[s]);
      else v = std::max(v, R[s]);
    }
  }
  return out;
}

void Check_Bearing_Pressure(int standard, const ActionTable& actions, double gamma_m, const Purlin& p,
                            PurlinResult& r) {
  // Cleared before the early return, so that no rows of an earlier run survive when the strength
  // is not found.
  r.bearing.clear();
  double fc90k = 0;
  if (!Get_Fc90_Value(standard, r.material_family, r.grade, fc90k)) return;
  const double kc90 = Bearing_Kc90(r.material_family);
  r.fc90k = fc90k / 1000;
  r.bearing_gamma_m = gamma_m;
  std::vector<int> acting;
  std::vector<double> levels;
  for (int a = 0; a < N_ACTIONS; ++a)
    if (r.cases_per_action[static_cast<std::size_t>(a)] > 0) {
      acting.push_back(a);
      levels.push_back(actions.action[static_cast<std::size_t>(a)].k_mod);
    }
  // The order matters twice: unique drops only neighbouring duplicates, and index 0 must be the
  // lowest level for Design_Force.
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  const auto F = Purlin_Max_Vertical_Reactions(r);
  for (std::size_t s = 0; s < F.size() && s < p.bearing_areas.size(); ++s) {
    const double FG = F[s][ACTION_G];
    const double A = p.bearing_areas[s] * 100;
    // The negated comparison also rejects a NaN area, which A <= 0 would let through.
    if (!(A > 0) || FG < 0) continue;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      BearingRow row;
      row.kled = Level_Kled(actions, levels[l]);
      row.support = static_cast<int>(s);
      row.F_d = Design_Force(actions, acting, levels[l], l == 0, FG, F[s]);
      row.A = A;
      row.contact_width = p.width_cm;
      row.sigma = row.F_d * 1000 / A;
      row.k_mod = levels[l];
      // The division by 1000 brings fc90k to N/mm²: 2500 with k_mod 0.6 and gamma_m 1.3 gives
      // about 1.15.
      row.f_d = fc90k * levels[l] / (gamma_m * 1000);
      row.kc90 = kc90;
      row.U = row.sigma / (kc90 * row.f_d);
      r.bearing.push_back(row);
    }
  }
}

}  // namespace kv
