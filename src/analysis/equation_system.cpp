// Equation system, stiffness and solution (see equation_system.h).
#include "analysis/equation_system.h"

#include <algorithm>

#include "analysis/fixed_end_loads.h"

namespace kv {
namespace {

// Rotation matrix T of a member: local = T * global for (u, phi, w) at both
// ends; cm, sm from the member's extent (sm positive where it rises to the
// right).
Matrix6 Member_Rotation(const Member& m) {
  const double cm = m.length > 0 ? m.dx / m.length : 1.0;
  const double sm = m.length > 0 ? (m.z1 - m.z2) / m.length : 0.0;
  Matrix6 T{};
  T[1][1] = T[4][4] = 1.0;
  T[0][0] = T[2][2] = T[3][3] = T[5][5] = cm;
  T[2][0] = T[5][3] = sm;
  T[0][2] = T[3][5] = -sm;
  return T;
}

// Local stiffness of a plane beam element in (u, phi, w) at start and end.
Matrix6 Beam_Stiffness(double E, double A, double I, double L) {
  Matrix6 k{};
  const double ea = E * A / L, ei = E * I;
  const double b4 = 4 * ei / L, b6 = 6 * ei / (L * L), b12 = 12 * ei / (L * L * L);
  k[0][0] = k[3][3] = ea;
  k[0][3] = k[3][0] = -ea;
  k[1][1] = k[4][4] = b4;
  k[1][4] = k[4][1] = 0.5 * b4;
  k[2][2] = k[5][5] = b12;
  k[2][5] = k[5][2] = -b12;
  k[1][5] = k[5][1] = k[4][5] = k[5][4] = b6;
  k[1][2] = k[2][1] = k[2][4] = k[4][2] = -b6;
  return k;
}

// Static condensation of the released rotation r:
// k_ij = k_ij - k_ir k_rj / k_rr, then row and column r are zero.
void Condense(Matrix6& k, int r) {
  const double krr = k[r][r];
  for (int i = 0; i < 6; ++i) {
    if (i == r) continue;
    for (int j = 0; j < 6; ++j)
      if (j != r) k[i][j] -= k[i][r] * k[r][j] / krr;
  }
  for (int i = 0; i < 6; ++i) k[i][r] = k[r][i] = 0.0;
}

std::array<int, 6> Element_Dofs(const FrameElement& el) {
  const int a = 3 * el.node_start, b = 3 * el.node_end;
  return {a, a + 1, a + 2, b, b + 1, b + 2};
}

// Reactions = K0 d - R0 at the held degrees of freedom.
void Store_Reactions(WorkingData& w, const BandMatrix& K0, const std::vector<double>& R0, std::size_t n,
                     std::size_t loads) {
  // The whole row, the zeros outside the band included: the sum then keeps
  // the sign of a reaction that is zero.
  const std::size_t band = K0.width;
  auto residual = [&](std::size_t lc, std::size_t j) {
    const double* d = &w.R[lc * n];
    const std::size_t first = j >= band ? j - band + 1 : 0;
    const std::size_t end = std::min(n, j + band);
    double r = -R0[lc * n + j];
    for (std::size_t k = 0; k < first; ++k) r += 0.0 * d[k];
    for (std::size_t k = first; k < j; ++k) r += K0.lower[j * band + (j - k)] * d[k];
    for (std::size_t k = j; k < end; ++k) r += K0.upper[j * band + (k - j)] * d[k];
    for (std::size_t k = end; k < n; ++k) r += 0.0 * d[k];
    return r;
  };
  for (std::size_t node = 0; node < w.nodes.size(); ++node) {
    FrameNode& nd = w.nodes[node];
    for (std::size_t lc = 0; lc < loads; ++lc) {
      if (nd.fix_x && lc < nd.reactions_x.size()) nd.reactions_x[lc] = residual(lc, 3 * node);
      if (nd.fix_z && lc < nd.reactions_z.size()) nd.reactions_z[lc] = residual(lc, 3 * node + 2);
    }
  }
}

// The widest reach of an element's degrees of freedom: 3 |end node - start
// node| + 2, the half-bandwidth of K.
std::size_t Half_Bandwidth(const WorkingData& w) {
  std::size_t widest = 2;
  for (const FrameElement& el : w.elements) {
    const int span = el.node_end > el.node_start ? el.node_end - el.node_start : el.node_start - el.node_end;
    widest = std::max(widest, static_cast<std::size_t>(3 * span + 2));
  }
  return widest;
}

}  // namespace

void Release_Hinges(Vector6& f, const FrameElement& el) {
  const double L = el.length;
  if (el.hinge_start && el.hinge_end) {
    f[2] += (f[1] + f[4]) / L;
    f[5] -= (f[1] + f[4]) / L;
    f[1] = f[4] = 0.0;
  } else if (el.hinge_start) {
    f[4] -= 0.5 * f[1];
    f[2] += 1.5 * f[1] / L;
    f[5] -= 1.5 * f[1] / L;
    f[1] = 0.0;
  } else if (el.hinge_end) {
    f[1] -= 0.5 * f[4];
    f[2] += 1.5 * f[4] / L;
    f[5] -= 1.5 * f[4] / L;
    f[4] = 0.0;
  }
}

bool Prepare_System_of_Equations(WorkingData& work) {
  const std::size_t loads = work.load_cases.size();
  if (loads == 0) return false;
  const std::size_t n = 3 * work.nodes.size();
  work.dof_count = static_cast<int>(n);
  // Both triangles: T^T k T rounds them apart, and the elimination takes its
  // factors from the lower one.
  Reset_Band_Matrix(work.K, n, Half_Bandwidth(work), BandStorage::Full);
  work.R.assign(loads * n, 0.0);
  work.held.assign(n, 0);
  for (std::size_t i = 0; i < work.nodes.size(); ++i) {
    work.held[3 * i] = work.nodes[i].fix_x;
    work.held[3 * i + 2] = work.nodes[i].fix_z;
  }
  return true;
}

bool Calc_StiffnessMatrix(const RoofSystem& roof, WorkingData& work) {
  for (std::size_t m = 0; m < roof.members.size(); ++m)
    work.member_rotation[m] = Member_Rotation(roof.members[m]);
  for (FrameElement& el : work.elements) {
    Matrix6 k = Beam_Stiffness(el.E, el.A, el.I, el.length);
    if (el.hinge_start) Condense(k, 1);
    if (el.hinge_end) Condense(k, 4);
    el.local_stiffness = k;
    el.dof = Element_Dofs(el);
    const Matrix6& T = work.member_rotation[static_cast<std::size_t>(el.member_type)];
    // Ke = T^T k T
    Matrix6 kT{};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int m = 0; m < 6; ++m) kT[i][j] += k[i][m] * T[m][j];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        double ke = 0;
        for (int m = 0; m < 6; ++m) ke += T[m][i] * kT[m][j];
        Band_At(work.K, static_cast<std::size_t>(el.dof[i]), static_cast<std::size_t>(el.dof[j])) += ke;
      }
  }
  return true;
}

bool Assemble_Load_Vectors(WorkingData& work) {
  const std::size_t n = static_cast<std::size_t>(work.dof_count);
  for (FrameElement& el : work.elements) {
    const Matrix6& T = work.member_rotation[static_cast<std::size_t>(el.member_type)];
    for (const ElementLoad& load : el.loads) {
      const std::size_t lc = static_cast<std::size_t>(load.load_case);
      const Vector6 f = Fixed_End_Loads(load, el.length, el.cos, el.sin);
      Vector6& stored = el.end_values[lc];
      for (int i = 0; i < 6; ++i) stored[i] += f[i];
      Vector6 released = f;
      Release_Hinges(released, el);
      // g = T^T f
      for (int i = 0; i < 6; ++i) {
        double g = 0;
        for (int m = 0; m < 6; ++m) g += T[m][i] * released[m];
        work.R[lc * n + static_cast<std::size_t>(el.dof[i])] += g;
      }
    }
  }
  return true;
}

bool Resolve_System_of_Equations(WorkingData& work) {
  const std::size_t n = static_cast<std::size_t>(work.dof_count);
  const std::size_t loads = work.load_cases.size();
  if (work.K.n != n || work.R.size() != loads * n || work.held.size() != n) return false;
  const BandMatrix K0 = work.K;
  const std::vector<double> R0 = work.R;
  // B: a row per degree of freedom, so the row operations run over all load cases at once.
  std::vector<double> B = By_Unknown(work.R, n, loads);
  // [K_ff]{D_f} = {F_f}: the held degrees of freedom keep zero displacement.
  for (std::size_t i = 0; i < n; ++i)
    if (work.held[i]) Hold_Unknown(work.K, B, loads, i);
  if (!Solve_Band_System(work.K, B, loads)) {
    work.K = K0;  // the assembled stiffness, for the search of the mechanism
    return false;
  }
  work.R = By_Case(B, n, loads);
  Store_Reactions(work, K0, R0, n, loads);
  return true;
}

}  // namespace kv
