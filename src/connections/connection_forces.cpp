// Connection force recorder (see connection_forces.h).
#include "connections/connection_forces.h"

#include <cmath>

namespace kv {
namespace {

// Stores the design forces at the four rafter ends by mode and k_mod group.
// Record_Connection_Forces keeps the two blocks of a combination as last_A and last_B and updates
// the extreme rows. Record_Connection_Maximum then copies one row out of those stored matrices, so
// it must follow the recording of the same combination. After the checks,
// Remove_Duplicate_Connection_Forces zeroes repeats, and Connection_Triple reads by a flat index,
// group x 7 + position in the group.
constexpr int kTriplesPerGroup = 7;  // governing, R+0..2, R-0..2
constexpr int kTriples = N_KMOD_GROUPS * kTriplesPerGroup;  // 42
// Equals 5 x 7 - 1, the last triple of group 4. It is a literal, so it must be changed by hand if
// the group count or the triples per group change.
constexpr int kLastRemovable = 34;   // triples of group 5 (35..41) always stay
constexpr double kSame = 0.01;       // [kN, kNm]

// Must pass before any indexing: the callers cast to std::size_t, which would turn -1 into a huge
// index.
bool Valid_End(int side, int position, int mode) {
  return side >= 0 && side < 2 && position >= 0 && position < 2 && mode >= 0 &&
         mode < N_CONNECTION_MODES;
}

bool Valid_Group(int group) { return group >= 0 && group < N_KMOD_GROUPS; }

// Triple j (0 governing, 1..3 R+0..2, 4..6 R-0..2) of a group; G is
// ConnectionGroup or const ConnectionGroup.
template <class G>
auto& Triple_Ref(G& g, int j) {
  if (j == 0) return g.governing;
  if (j <= 3) return g.max_rows[static_cast<std::size_t>(j - 1)];
  return g.min_rows[static_cast<std::size_t>(j - 4)];
}

// Strict comparison: a triple whose components are all at most 0.01 in magnitude counts as empty.
bool Is_Significant(const ForceTriple& t) {
  return std::fabs(t[0]) > kSame || std::fabs(t[1]) > kSame || std::fabs(t[2]) > kSame;
}

bool Is_Same(const ForceTriple& a, const ForceTriple& b) {
  return std::fabs(a[0] - b[0]) < kSame && std::fabs(a[1] - b[1]) < kSame &&
         std::fabs(a[2] - b[2]) < kSame;
}

}  // namespace

int Kmod_Group(int kled) { return kled >= 0 && kled < N_KMOD_GROUPS ? kled : -1; }

double Kmod_Group_Value(int group, int service_class) {
  // Service classes 1 and 2 | 3; the last group is the mean of the two before it.
  // Source: EN 1995-1-1, 3.1.3, Table 3.1 (solid timber); DIN 1052:2008, Table F.1
  constexpr double kTable[N_KMOD_GROUPS][2] = {{0.6, 0.5}, {0.7, 0.55}, {0.8, 0.65},
                                               {0.9, 0.7}, {1.1, 0.9},  {1.0, 0.8}};
  if (!Valid_Group(group) || service_class < 0 || service_class > 2) return 0;
  // Indices 0 and 1 share the first column and index 2 takes the second: group 2 gives 0.8 for
  // index 1 and 0.65 for index 2.
  return kTable[group][service_class == 2 ? 1 : 0];
}

void Clear_Connection_Forces(ConnectionForces& cf, int mode) {
  if (mode < 0 || mode >= N_CONNECTION_MODES) return;
  for (auto& side : cf.groups)
    for (auto& position : side)
      for (ConnectionGroup& g : position[static_cast<std::size_t>(mode)]) {
        g.max_rows = {};
        g.min_rows = {};
        g.governing = {};
      }
}

void Record_Connection_Forces(ConnectionForces& cf, int side, int position, int mode, int group_a,
                              const ForceMatrix& A, int group_b, const ForceMatrix& B) {
  if (!Valid_End(side, position, mode)) return;
  auto& groups = cf.groups[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)]
                          [static_cast<std::size_t>(mode)];
  if (Valid_Group(group_a)) {
    ConnectionGroup& g = groups[static_cast<std::size_t>(group_a)];
    // Stored even when no extreme changes, because Record_Connection_Maximum may need a row of
    // this block next.
    g.last_A = A;
    // The whole row is copied, so N, M and V stay from one state. Cleared rows are zero, so only a
    // positive component k gets in: N = -5, 3, 2 leaves the row with 3. A tie keeps the earlier
    // row.
    for (std::size_t k = 0; k < 3; ++k)
      if (A[k][k] > g.max_rows[k][k]) g.max_rows[k] = A[k];
  }
  if (Valid_Group(group_b)) {
    ConnectionGroup& g = groups[static_cast<std::size_t>(group_b)];
    g.last_B = B;
    for (std::size_t k = 0; k < 3; ++k)
      if (B[k][k] < g.min_rows[k][k]) g.min_rows[k] = B[k];
  }
}

void Record_Connection_Maximum(ConnectionForces& cf, int side, int position, int mode, int group,
                               bool maximum_block, int row) {
  if (!Valid_End(side, position, mode) || !Valid_Group(group) || row < 0 || row > 2) return;
  ConnectionGroup& g = cf.groups[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)]
                                [static_cast<std::size_t>(mode)][static_cast<std::size_t>(group)];
  const ForceMatrix& m = maximum_block ? g.last_A : g.last_B;
  g.governing = m[static_cast<std::size_t>(row)];
}

void Remove_Duplicate_Connection_Forces(ConnectionForces& cf, int mode) {
  if (mode < 0 || mode >= N_CONNECTION_MODES) return;
  for (int side = 0; side < 2; ++side)
    for (int position = 0; position < 2; ++position) {
      auto& groups = cf.groups[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)]
                              [static_cast<std::size_t>(mode)];
      // Splits the flat index: i = 16 gives group 2 and position 2, which is max_rows[1].
      auto triple = [&](int i) -> ForceTriple& {
        return Triple_Ref(groups[static_cast<std::size_t>(i / kTriplesPerGroup)],
                          i % kTriplesPerGroup);
      };
      // The earlier triple survives, so a governing triple wins over equal rows of its own group.
      // A zeroed triple is skipped as a reference later: with N = 5.000, 5.008, 5.016 and equal M
      // and V, the second goes and the third stays, as it differs from the first by 0.016.
      for (int i = 0; i < kTriples - 1; ++i) {
        if (!Is_Significant(triple(i))) continue;
        for (int j = i + 1; j <= kLastRemovable; ++j)
          if (Is_Same(triple(i), triple(j))) triple(j) = {};
      }
    }
}

const ForceTriple& Connection_Triple(const ConnectionForces& cf, int side, int position, int mode,
                                     int i) {
  // Static, so that the reference returned for bad indices outlives the call.
  static const ForceTriple kZero{};
  if (!Valid_End(side, position, mode) || i < 0 || i >= kTriples) return kZero;
  const auto& groups = cf.groups[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)]
                            [static_cast<std::size_t>(mode)];
  return Triple_Ref(groups[static_cast<std::size_t>(i / kTriplesPerGroup)], i % kTriplesPerGroup);
}

}  // namespace kv
