// The connection force recorder: at the four element ends where the rafters
// meet the collar beam (per rafter the end of its segment 0 and the start of
// its segment 1), the ultimate-limit-state check hands every evaluated
// combination's design forces to this recorder, which keeps per k_mod group
// the extreme rows and the governing forces for the collar-beam connection
// design (the connection chapter and the connection program read them).
// Filled inside the checks, read by the connection steps after them:
// model -> frame -> loads -> solution -> envelopes -> checks -> [connections] -> document.
//
// Groups: the six k_mod levels of the load-duration classes, group g for the
// class "ständig" (0) to "k. - s.k." (5). A block's group is the class of
// the action that set its k_mod, so a parameter set with any k_mod table
// still records every force.
#pragma once
#include <array>

#include "analysis/working_data.h"

namespace kv {

// Design forces of one block: ForceMatrix (analysis/working_data.h), row k
// the state in which component k is extreme.

constexpr int N_KMOD_GROUPS = 6;
constexpr int N_CONNECTION_MODES = 2;  // 0 main check, 1 special check

// The forces of one k_mod group at one connection end in one mode.
struct ConnectionGroup {
  ForceMatrix max_rows{};  // R+k: (N, M, V) of the largest component k seen
  ForceMatrix min_rows{};  // R-k: (N, M, V) of the smallest component k seen
  ForceTriple governing{}; // the row that last raised a point's utilisation
  ForceMatrix last_A{};    // design forces of the last maximum block of this group
  ForceMatrix last_B{};    // design forces of the last minimum block of this group
};

// One connection element end.
struct ConnectionEnd {
  int element = -1;  // element index; -1 when the end does not exist
  int point = -1;    // result point index at that end
};

struct ConnectionForces {
  // [side 0 left, 1 right rafter][position 0 end of segment 0, 1 start of segment 1]
  std::array<std::array<ConnectionEnd, 2>, 2> ends{};
  // [side][position][mode][group]
  std::array<std::array<std::array<std::array<ConnectionGroup, N_KMOD_GROUPS>, N_CONNECTION_MODES>,
                        2>,
             2>
      groups{};
};

// The group of a load-duration class 0..5; -1 outside (nothing is recorded).
int Kmod_Group(int kled);

// The built-in k_mod of a group (DIN 1052 table; group 5 is the mean of the
// short and very short classes) for service class index 0..2; 0 outside.
// Source: EN 1995-1-1, 3.1.3, Table 3.1 (solid timber; equal to DIN 1052:2008)
double Kmod_Group_Value(int group, int service_class);

// Clears the extreme rows and governing triples of one mode (0 or 1) at all
// four ends; the last matrices stay. Other modes are ignored.
void Clear_Connection_Forces(ConnectionForces& cf, int mode);

// Records one evaluated combination at an end: block A (maximum) in group
// group_a, block B (minimum) in group_b; a group of -1 records nothing for
// that block. R+k takes row k of A when its component k is larger than the
// stored one's, R-k row k of B when smaller. Out-of-range indices are ignored.
void Record_Connection_Forces(ConnectionForces& cf, int side, int position, int mode, int group_a,
                              const ForceMatrix& A, int group_b, const ForceMatrix& B);

// A point's running utilisation rose at an end: the governing triple of the
// block's group becomes row `row` of that group's last A (maximum block) or
// last B matrix. Out-of-range indices are ignored.
void Record_Connection_Maximum(ConnectionForces& cf, int side, int position, int mode, int group,
                               bool maximum_block, int row);

// Removes repeated triples of one mode at every end: the 42 triples (per
// group: governing, R+0..2, R-0..2) are walked in order; a later triple
// j <= 34 that equals an earlier non-zero triple within 0.01 in every
// component is zeroed (the triples of group 5 always stay).
void Remove_Duplicate_Connection_Forces(ConnectionForces& cf, int mode);

// Triple i (0..41) of the list above, for reading.
const ForceTriple& Connection_Triple(const ConnectionForces& cf, int side, int position, int mode,
                                     int i);

}  // namespace kv
