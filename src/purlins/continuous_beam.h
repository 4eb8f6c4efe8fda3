// The continuous beam of a purlin: beam elements between neighbouring
// points, two degrees of freedom per point (deflection w, rotation dw/dx),
// supports fixing the deflection only. All load cases are solved in one
// elimination of the banded stiffness matrix (half-bandwidth 3, symmetric
// storage; analysis/banded_solver), one right-hand side per case.
//
// Units: x in m, EI in MN·m², loads in kN/m and kN; then w comes out in mm,
// moments in kNm and shear in kN. Signs: loads and w positive in the load
// direction, reactions positive against the loads, M positive with tension
// on the side away from the load (sagging), V = dM/dx.
#pragma once
#include <vector>

namespace kv {

struct BeamCaseLoad {
  std::vector<double> element_q;  // uniform load per element (points - 1 values) [kN/m]
  std::vector<double> point_P;    // concentrated load per point [kN]
};

struct BeamCaseResult {
  std::vector<double> reactions;  // per support point, left to right [kN]
  std::vector<double> w, M, V;    // per sample [mm, kNm, kN]
  // The smallest and largest of w, M and V over the samples, each taken
  // together with 0 (formed as the samples are written).
  struct Extremes {
    double w_min = 0, w_max = 0, M_min = 0, M_max = 0, V_min = 0, V_max = 0;
  } ext;
};

struct BeamSamples {
  std::vector<double> x;        // abscissa of every sample [m]
  std::vector<int> element;     // element of every sample
};

// Samples of every element of length L: n = max(2, trunc(10 L + 1)) equally
// spaced, both ends included (inner points appear twice). Cannot fail.
BeamSamples Sample_Beam(const std::vector<double>& x);

// Solves the beam through the points `x` (ascending) with `support` (1 per
// supported point) and stiffness EI for every case. Returns true and fills
// `out` (one result per case), or false when a pivot of the elimination falls
// below SINGULAR_PIVOT (analysis/banded_solver.h: the beam is a mechanism,
// e.g. fewer than two supports);
// `out` is then empty. The arrays `out` holds on entry are overwritten, not
// read: a caller may pass the arrays of an earlier solution to reuse their
// memory.
[[nodiscard]] bool Solve_Continuous_Beam(const std::vector<double>& x, const std::vector<int>& support,
                                         double EI, const std::vector<BeamCaseLoad>& cases,
                                         const BeamSamples& samples,
                                         std::vector<BeamCaseResult>& out);

}  // namespace kv
