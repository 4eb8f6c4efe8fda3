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

// Row j of K0 in full, 0.0 outside the band.
void Full_Row(const BandMatrix& K0, std::size_t j, std::vector<double>& row) {
  const std::size_t band = K0.width;
  const std::size_t first = j >= band ? j - band + 1 : 0;
  const std::size_t end = std::min(K0.n, j + band);
  row.assign(K0.n, 0.0);
  for (std::size_t k = first; k < j; ++k) row[k] = K0.lower[j * band + (j - k)];
  for (std::size_t k = j; k < end; ++k) row[k] = K0.upper[j * band + (k - j)];
}

// r = K0(j, .) d - R0(j) for every load case. The sum runs over the whole
// row, the zeros outside the band included: it then keeps the sign of a
// reaction that is zero. `d` holds the displacements by unknown (row k:
// every load case), so that four load cases are summed side by side, each
// in the order of the row.
void Row_Residuals(const std::vector<double>& row, const std::vector<double>& R0,
                   const std::vector<double>& d, std::size_t j, std::size_t loads, double* r) {
  const std::size_t n = row.size();
  std::size_t lc = 0;
  for (; lc + 4 <= loads; lc += 4) {
    double r0 = -R0[lc * n + j], r1 = -R0[(lc + 1) * n + j];
    double r2 = -R0[(lc + 2) * n + j], r3 = -R0[(lc + 3) * n + j];
    for (std::size_t k = 0; k < n; ++k) {
      const double* dk = &d[k * loads + lc];
      r0 += row[k] * dk[0];
      r1 += row[k] * dk[1];
      r2 += row[k] * dk[2];
      r3 += row[k] * dk[3];
    }
    r[lc] = r0;
    r[lc + 1] = r1;
    r[lc + 2] = r2;
    r[lc + 3] = r3;
  }
  for (; lc < loads; ++lc) {
    double sum = -R0[lc * n + j];
    for (std::size_t k = 0; k < n; ++k) sum += row[k] * d[k * loads + lc];
    r[lc] = sum;
  }
}

// Reactions = K0 d - R0 at the held degrees of freedom.
void Store_Reactions(WorkingData& w, const BandMatrix& K0, const std::vector<double>& R0,
                     const std::vector<double>& d_by_unknown, std::size_t loads) {
  std::vector<double> row, r(loads);
  auto store = [&](std::size_t j, std::vector<double>& reactions) {
    Full_Row(K0, j, row);
    Row_Residuals(row, R0, d_by_unknown, j, loads, r.data());
    std::copy_n(r.begin(), std::min(loads, reactions.size()), reactions.begin());
  };
  for (std::size_t node = 0; node < w.nodes.size(); ++node) {
    FrameNode& nd = w.nodes[node];
    if (nd.fix_x) store(3 * node, nd.reactions_x);
    if (nd.fix_z) store(3 * node + 2, nd.reactions_z);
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
  Store_Reactions(work, K0, R0, B, loads);
  return true;
}

}  // namespace kv
