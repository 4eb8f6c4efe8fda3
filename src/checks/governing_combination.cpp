// Rebuilding the governing combination (see governing_combination.h).
#include "checks/governing_combination.h"

#include "checks/ultimate_limit_state.h"

namespace kv {
namespace {

// Recomputes the design forces at a governing point from the stored envelopes, action by action.
// The governing record supplies the block, the row and the acting actions; each action with loads
// then adds its factored row to the sum, and a notch finally shifts the checked moment. One
// partial factor, chosen by the sign of the governing component, applies to the whole row: in a
// maximum block with row 1 and M = -3 kNm, N and V also get gamma_inf. The element passed in must
// be the one the record names, as only the sign of its index is tested.
void Add_Contribution(GoverningCombination& gc, const FrameElement& el, int point, int row,
                      int action, const CombinationFactors& f) {
  const auto& x = el.extremes[static_cast<std::size_t>(action)];
  if (static_cast<int>(x.size()) <= point || point < 0) return;
  const ActionExtremes& e = x[static_cast<std::size_t>(point)];
  const auto k = static_cast<std::size_t>(row);
  const ForceMatrix& block = gc.maximum_block ? e.max : e.min;
  // The same choice of gamma as Add_Action_To_Blocks.
  const bool favourable = gc.maximum_block ? block[k][k] <= 0 : block[k][k] >= 0;
  ActionContribution c;
  c.action = action;
  c.gamma = favourable ? f.gamma_inf : f.gamma_sup;
  c.psi = f.psi;
  c.characteristic = block[k];
  const double factor = c.gamma * c.psi;
  for (std::size_t i = 0; i < 3; ++i) {
    c.design[i] = factor > 0 ? factor * block[k][i] : 0.0;
    gc.sum[i] += c.design[i];
  }
  gc.actions.push_back(c);
}

}  // namespace

GoverningCombination Governing_Combination(const ActionTable& table, const CheckSettings& s,
                                           int design_standard, const FrameElement& el,
                                           const GoverningPoint& g, UlsMode mode) {
  GoverningCombination gc;
  if (g.element < 0 || g.row < 0 || g.row > 2) return gc;
  gc.maximum_block = g.kind <= KIND_MAX_SHEAR;
  // The configured rule applies to the main check alone; the special and fire situations use rule
  // 1.
  const int rule = mode == MODE_MAIN ? Effective_Combination_Rule(s, design_standard) : 1;
  const ModeFactors mf = Mode_Factors(table, mode, rule);
  const auto has_loads = [&table](int f) {
    return table.action[static_cast<std::size_t>(f)].load_case_count != 0;
  };
  if (g.leading < 0) {
    // Single-action combination of rule 2: G with psi 1, f with psi_dom.
    const Action& G = table.action[ACTION_G];
    if (has_loads(ACTION_G))
      Add_Contribution(gc, el, g.point, g.row, ACTION_G,
                       {G.gamma_sup, G.gamma_inf, 1.0, G.k_mod, G.kled});
    // Single-action records carry combination 0, so the action comes from the negated leading
    // index: -3 means wind.
    const int f = -g.leading;
    if (f < N_ACTIONS && has_loads(f)) {
      const Action& a = table.action[static_cast<std::size_t>(f)];
      Add_Contribution(gc, el, g.point, g.row, f,
                       {a.gamma_sup, a.gamma_inf, a.psi_dom, a.k_mod, a.kled});
    }
  } else {
    if (has_loads(ACTION_G))
      Add_Contribution(gc, el, g.point, g.row, ACTION_G, mf.acc[ACTION_G]);
    for (int f = 1; f < N_ACTIONS; ++f) {
      // Bit f - 1 stands for action f. A combination of 5 (binary 101) with leading 3 takes M with
      // its accompanying and W with its leading factors.
      if (!(g.combination & (1 << (f - 1))) || !has_loads(f)) continue;
      const auto i = static_cast<std::size_t>(f);
      Add_Contribution(gc, el, g.point, g.row, f, f == g.leading ? mf.lead[i] : mf.acc[i]);
    }
  }
  gc.checked = gc.sum;
  // The factor 0.005 is one half times 0.01 m/cm: N = -20 kN at a 3 cm notch adds -0.3 kNm. The
  // plain sum stays unchanged beside it.
  if (g.notch > 0) gc.checked[1] += gc.sum[0] * g.notch * 0.005;
  return gc;
}

}  // namespace kv
