// Equation system, stiffness and solution (see equation_system.h).
#include "analysis/equation_system.h"

#include <cmath>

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

// Last column of every row that can hold a non-zero entry during the
// elimination (the envelope of the upper triangle); entries beyond it stay
// zero, so the row operations stop there.
std::vector<std::size_t> Row_Envelope(const WorkingData& w, std::size_t n) {
  std::vector<std::size_t> last(n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    last[j] = j;
    for (std::size_t k = n; k-- > j + 1;)
      if (w.K[j * n + k] != 0.0) {
        last[j] = k;
        break;
      }
  }
  return last;
}

// Forward elimination over the free degrees of freedom. A pivot below
// PIVOT_MIN, or one that is not a finite number, and a zero free diagonal
// mark a mechanism.
bool Eliminate(WorkingData& w, std::vector<double>& B, std::size_t n, std::size_t loads,
               std::vector<std::size_t>& last) {
  std::vector<double>& K = w.K;
  for (std::size_t i = 0; i < n; ++i) {
    if (w.held[i]) continue;
    const double pivot = K[i * n + i];
    if (!(pivot >= PIVOT_MIN) || !std::isfinite(pivot)) return false;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (w.held[j]) continue;
      if (K[j * n + j] == 0.0 || !std::isfinite(K[j * n + j])) return false;
      const double kji = K[j * n + i];
      if (kji == 0.0) continue;
      const double factor = kji / pivot;
      for (std::size_t k = i + 1; k <= last[i]; ++k)
        if (!w.held[k]) K[j * n + k] -= factor * K[i * n + k];
      if (last[i] > last[j]) last[j] = last[i];
      double* bj = &B[j * loads];
      const double* bi = &B[i * loads];
      for (std::size_t lc = 0; lc < loads; ++lc) bj[lc] -= factor * bi[lc];
    }
  }
  return true;
}

void Back_Substitute(WorkingData& w, std::vector<double>& B, std::size_t n, std::size_t loads,
                     const std::vector<std::size_t>& last) {
  for (std::size_t ii = n; ii-- > 0;) {
    double* bi = &B[ii * loads];
    if (w.held[ii]) {
      for (std::size_t lc = 0; lc < loads; ++lc) bi[lc] = 0.0;
      continue;
    }
    for (std::size_t k = ii + 1; k <= last[ii]; ++k) {
      const double kik = w.K[ii * n + k];
      if (w.held[k] || kik == 0.0) continue;
      const double* bk = &B[k * loads];
      for (std::size_t lc = 0; lc < loads; ++lc) bi[lc] -= kik * bk[lc];
    }
    const double kii = w.K[ii * n + ii];
    for (std::size_t lc = 0; lc < loads; ++lc) bi[lc] /= kii;
  }
}

// R (a row per load case) to and from B (a row per degree of freedom), the
// layout in which the row operations run over all load cases at once.
void Transpose(const std::vector<double>& from, std::vector<double>& to, std::size_t rows,
               std::size_t cols) {
  to.resize(rows * cols);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < cols; ++c) to[c * rows + r] = from[r * cols + c];
}

// Reactions = K0 d - R0 at the held degrees of freedom.
void Store_Reactions(WorkingData& w, const std::vector<double>& K0, const std::vector<double>& R0,
                     std::size_t n, std::size_t loads) {
  auto residual = [&](std::size_t lc, std::size_t j) {
    double r = -R0[lc * n + j];
    for (std::size_t k = 0; k < n; ++k) r += K0[j * n + k] * w.R[lc * n + k];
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
  work.K.assign(n * n, 0.0);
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
  const std::size_t n = static_cast<std::size_t>(work.dof_count);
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
        work.K[static_cast<std::size_t>(el.dof[i]) * n + static_cast<std::size_t>(el.dof[j])] += ke;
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
  if (work.K.size() != n * n || work.R.size() != loads * n || work.held.size() != n) return false;
  const std::vector<double> K0 = work.K;
  const std::vector<double> R0 = work.R;
  std::vector<std::size_t> last = Row_Envelope(work, n);
  std::vector<double> B;
  Transpose(work.R, B, loads, n);
  if (!Eliminate(work, B, n, loads, last)) {
    work.K = K0;  // the assembled stiffness, for the search of the mechanism
    return false;
  }
  Back_Substitute(work, B, n, loads, last);
  Transpose(B, work.R, n, loads);
  Store_Reactions(work, K0, R0, n, loads);
  return true;
}

}  // namespace kv
