// Upper bounds of the ultimate-limit-state utilisation that one combination
// can reach at a result point, taken from the per-action envelopes without
// forming the combination's design forces. Calc_Traglast skips a
// combination whose bound cannot exceed what the point already reached:
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
//
// The bound holds for the computed (rounded) utilisation, not only for the
// exact one. Each design force of a block row is a sum, in the order the
// actions enter, of products factor x envelope value; the bound adds, in the
// same order, the largest |product| of each action over the block's rows.
// Rounding is monotone and symmetric, so |fl(s + p)| <= fl(S + m) whenever
// |s| <= S and |p| <= m, and every later operation (eccentricity moment,
// section factor, division by k_mod and by the strengths, sum of the two
// terms, square) takes larger operands in the bound. A relative margin of
// 1e-12, far above the rounding of these few operations, keeps the bound on
// the safe side also where a compiler fuses a multiplication with an
// addition.
#pragma once
#include "analysis/working_data.h"
#include "checks/check_formulas.h"
#include "checks/ultimate_limit_state.h"

namespace kv {

// What one action with its factors can add to a row of each block: per
// component (N, M, V) the largest |factor x value| over the rows that take
// the action (factor > 0).
struct ActionBound {
  ForceTriple A{};      // maximum block [kN, kNm, kN]
  ForceTriple B{};      // minimum block
  bool adds_A = false;  // some row of block A takes the action: it raises kA to its k_mod
  bool adds_B = false;  // the same for block B
};

// The factor of each row as Add_Action_To_Blocks chooses it (gamma_inf where
// the row's own component is favourable, else gamma_sup, times psi), and the
// largest product per component. Cannot fail.
ActionBound Action_Bound(const ActionExtremes& x, const CombinationFactors& f);

// The section and strengths of one result point in one design situation.
struct PointSection {
  SectionFactors factors;  // of the section at the point (net section where notched)
  double notch = 0;        // notch depth t [cm] of a net-section point; 0 otherwise
  double kc = 0;           // buckling factor; 0 without
  bool use_kc = false;     // the buckling factor applies at this point
  DesignStrengths f;       // design strengths [kN/m2]
};

// The largest utilisation any row of a block can give when each of its
// design forces is at most S in magnitude (S: the ActionBound components
// summed in the order the actions enter) and its stresses are divided by
// k_mod > 0: the tension and the compression formula of Axial_Bending_Check
// with the largest |sigma_N| and |sigma_m|, and the shear check. NaN when a
// strength is zero and S too (such a combination is then never skipped).
double Block_Utilisation_Bound(const ForceTriple& S, double k_mod, const PointSection& p);

// Makes a bound safe against fused multiply-adds (see the file's head).
constexpr double kUtilisationBoundMargin = 1.0 + 1e-12;

}  // namespace kv
