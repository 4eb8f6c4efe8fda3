// The mechanism of a frame without solution (see mechanism.h).
#include "analysis/mechanism.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/equation_system.h"

namespace kv {
namespace {

// Smallest share of the largest translation (and of the largest rotation
// times a member's length) that counts as movement; the null vector is
// accurate far below it.
constexpr double kMoves = 1e-5;

bool Same(double a, double b) { return std::fabs(a - b) <= kSameSupportLine; }

// The point P every support lets the frame turn about: a turn phi about P
// moves a node by u = phi (z - pz), w = -phi (x - px), so every support
// holding horizontally must lie at z = pz and every one holding vertically
// at x = px. Returns true and fills px, pz when there is such a point.
bool Turning_Point(const WorkingData& w, double& px, double& pz) {
  bool have_x = false, have_z = false;
  for (const FrameNode& n : w.nodes) {
    if (n.fix_x) {
      if (have_x && !Same(n.z, pz)) return false;
      pz = n.z;
      have_x = true;
    }
    if (n.fix_z) {
      if (have_z && !Same(n.x, px)) return false;
      px = n.x;
      have_z = true;
    }
  }
  return have_x && have_z;
}

// The support node at (px, pz), or -1.
int Support_At(const WorkingData& w, double px, double pz) {
  for (std::size_t i = 0; i < w.nodes.size(); ++i) {
    const FrameNode& n = w.nodes[i];
    if ((n.fix_x || n.fix_z) && Same(n.x, px) && Same(n.z, pz)) return static_cast<int>(i);
  }
  return -1;
}

// A rigid motion of the whole frame that no support prevents.
bool Whole_Frame_Motion(const WorkingData& w, Mechanism& out) {
  bool any_x = false, any_z = false;
  for (const FrameNode& n : w.nodes) {
    any_x = any_x || n.fix_x;
    any_z = any_z || n.fix_z;
  }
  Mechanism m;
  double px = 0, pz = 0;
  if (!any_x && !any_z) m.kind = MECHANISM_UNSUPPORTED;
  else if (!any_x) m.kind = MECHANISM_SLIDES_HORIZONTALLY;
  else if (!any_z) m.kind = MECHANISM_SLIDES_VERTICALLY;
  else if (Turning_Point(w, px, pz)) {
    m.kind = MECHANISM_ROTATES;
    m.node = Support_At(w, px, pz);
  } else {
    return false;
  }
  out = m;
  return true;
}

// Gaussian elimination of K_ff in the solution's order; a pivot below
// SINGULAR_PIVOT marks its degree of freedom as free (K is positive
// semi-definite, so its reduced row is zero) and the elimination goes on
// without it. Returns false for a pivot that is not finite.
bool Eliminate_Skipping_Free(const WorkingData& w, std::vector<double>& K, std::vector<char>& free) {
  const std::size_t n = static_cast<std::size_t>(w.dof_count);
  for (std::size_t i = 0; i < n; ++i) {
    if (w.held[i]) continue;
    const double pivot = K[i * n + i];
    if (!std::isfinite(pivot)) return false;
    if (pivot < SINGULAR_PIVOT) {
      free[i] = 1;
      continue;
    }
    for (std::size_t j = i + 1; j < n; ++j) {
      if (w.held[j] || K[j * n + i] == 0.0) continue;
      const double factor = K[j * n + i] / pivot;
      for (std::size_t k = i + 1; k < n; ++k)
        if (!w.held[k]) K[j * n + k] -= factor * K[i * n + k];
    }
  }
  return true;
}

// The motion without strain energy in which free degree of freedom f moves
// by 1 and every other free one stays: [K_ff]{d} = 0, solved back through the
// rows K holds after Eliminate_Skipping_Free.
std::vector<double> Free_Motion(const WorkingData& w, const std::vector<double>& K, const std::vector<char>& free,
                                std::size_t f) {
  const std::size_t n = static_cast<std::size_t>(w.dof_count);
  std::vector<double> d(n, 0.0);
  d[f] = 1.0;
  for (std::size_t i = n; i-- > 0;) {
    if (w.held[i] || free[i]) continue;
    double s = 0;
    for (std::size_t k = 0; k < n; ++k)
      if (k != i && !w.held[k] && (k > i || free[k])) s += K[i * n + k] * d[k];
    d[i] = -s / K[i * n + i];
  }
  return d;
}

// The assembled band as a dense n x n matrix (rows first): the search takes
// its own route through the free degrees of freedom.
std::vector<double> Dense_Stiffness(const BandMatrix& K) {
  std::vector<double> dense(K.n * K.n);
  for (std::size_t i = 0; i < K.n; ++i)
    for (std::size_t j = 0; j < K.n; ++j) dense[i * K.n + j] = Band_Value(K, i, j);
  return dense;
}

// One motion per free degree of freedom, in their order (a basis of the
// motions without strain energy). Returns false when none is free or a
// pivot is not finite.
bool Free_Motions(const WorkingData& w, std::vector<std::vector<double>>& motions, int& first_dof) {
  std::vector<double> K = Dense_Stiffness(w.K);
  std::vector<char> free(static_cast<std::size_t>(w.dof_count), 0);
  if (!Eliminate_Skipping_Free(w, K, free)) return false;
  motions.clear();
  for (std::size_t f = 0; f < free.size(); ++f) {
    if (!free[f]) continue;
    if (motions.empty()) first_dof = static_cast<int>(f);
    motions.push_back(Free_Motion(w, K, free, f));
  }
  return !motions.empty();
}

double Translation(const std::vector<double>& d, int node) {
  const std::size_t b = 3 * static_cast<std::size_t>(node);
  return std::max(std::fabs(d[b]), std::fabs(d[b + 2]));
}

// The turn of a rigid element from the translations of its end nodes:
// du = phi dz, dw = -phi dx, so phi = (du dz - dw dx) / L^2.
double Element_Turn(const WorkingData& w, const FrameElement& el, const std::vector<double>& d) {
  const std::size_t a = 3 * static_cast<std::size_t>(el.node_start);
  const std::size_t b = 3 * static_cast<std::size_t>(el.node_end);
  const FrameNode& na = w.nodes[static_cast<std::size_t>(el.node_start)];
  const FrameNode& nb = w.nodes[static_cast<std::size_t>(el.node_end)];
  const double dx = nb.x - na.x, dz = nb.z - na.z;
  const double L2 = dx * dx + dz * dz;
  if (!(L2 > 0)) return 0.0;
  return ((d[b] - d[a]) * dz - (d[b + 2] - d[a + 2]) * dx) / L2;
}

// A node of the member that stays in place: a support first.
int Resting_Node(const WorkingData& w, const std::vector<int>& nodes, const std::vector<double>& d) {
  int resting = -1;
  for (int n : nodes) {
    if (Translation(d, n) >= kMoves) continue;
    const FrameNode& node = w.nodes[static_cast<std::size_t>(n)];
    if (node.fix_x || node.fix_z) return n;
    if (resting < 0) resting = n;
  }
  return resting;
}

MemberMotion Motion_Of_Member(const WorkingData& w, int member, const std::vector<double>& d) {
  std::vector<int> nodes;
  double turn = 0, length = 0, moved = 0;
  for (const FrameElement& el : w.elements) {
    if (el.member_type != member) continue;
    nodes.push_back(el.node_start);
    nodes.push_back(el.node_end);
    if (el.length > length) {
      length = el.length;
      turn = Element_Turn(w, el, d);
    }
  }
  for (int n : nodes) moved = std::max(moved, Translation(d, n));
  MemberMotion m;
  const bool turns = std::fabs(turn) * std::max(length, 1.0) >= kMoves;
  if (!turns) {
    if (moved < kMoves) return m;
    bool along_x = true, along_z = true;
    for (int n : nodes) {
      along_x = along_x && std::fabs(d[3 * static_cast<std::size_t>(n) + 2]) < kMoves;
      along_z = along_z && std::fabs(d[3 * static_cast<std::size_t>(n)]) < kMoves;
    }
    m.kind = along_x ? MEMBER_SLIDES_HORIZONTALLY : along_z ? MEMBER_SLIDES_VERTICALLY : MEMBER_SLIDES;
    return m;
  }
  m.node = Resting_Node(w, nodes, d);
  m.kind = m.node >= 0 ? MEMBER_TURNS_ABOUT_NODE : MEMBER_TURNS;
  return m;
}

// Scales a motion to a largest node translation of 1; false when no node
// translates (only rotations are free).
bool Normalise(const WorkingData& w, std::vector<double>& d) {
  double largest = 0;
  for (std::size_t i = 0; i < w.nodes.size(); ++i) largest = std::max(largest, Translation(d, static_cast<int>(i)));
  if (largest < kMoves) return false;
  for (double& v : d) v /= largest;
  return true;
}

// The free motions described per member (each member as it moves in the
// first motion that moves it), or as the turn of one node when no motion
// translates a node.
Mechanism Describe_Motions(const WorkingData& w, std::vector<std::vector<double>> motions, int dof) {
  Mechanism m;
  m.dof = dof;
  m.kind = MECHANISM_NODE_ROTATES;
  m.node = dof / 3;
  for (std::vector<double>& d : motions) {
    if (!Normalise(w, d)) continue;
    m.kind = MECHANISM_PART;
    m.node = -1;
    for (std::size_t member = 0; member < N_MEMBERS; ++member)
      if (m.members[member].kind == MEMBER_STAYS) m.members[member] = Motion_Of_Member(w, static_cast<int>(member), d);
  }
  return m;
}

}  // namespace

bool Find_Mechanism(const WorkingData& w, Mechanism& out) {
  const std::size_t n = static_cast<std::size_t>(w.dof_count);
  if (n != 3 * w.nodes.size() || w.K.n != n || w.K.upper.size() != n * w.K.width || w.held.size() != n)
    return false;
  if (Whole_Frame_Motion(w, out)) return true;
  std::vector<std::vector<double>> motions;
  int dof = -1;
  if (!Free_Motions(w, motions, dof)) return false;
  out = Describe_Motions(w, std::move(motions), dof);
  return true;
}

}  // namespace kv
