// The working data of one calculation: the plane frame (nodes and elements),
// the load cases with their element loads, the equation system, the member
// results along every element and the per-action envelopes. The pipeline
// owns them; every run of Calculate_Results frees them and builds them anew
// (model -> frame -> loads -> solution -> envelopes -> checks -> document).
//
// Coordinates: x to the right, z downward [m]. Element-local x runs from the
// start node to the end node; local z points to a rafter's underside and
// downward for the collar beam. Forces kN, moments kNm, rotations rad.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "analysis/banded_solver.h"
#include "model/action_table.h"
#include "model/roof_system.h"

namespace kv {

enum LoadKind { LOAD_POINT = 1, LOAD_DISTRIBUTED = 2 };
// Direction 0: vertical (global z, downward positive), split into a
// transverse and an axial part with the element's angle; any other value:
// perpendicular to the element axis (local z).
constexpr int DIRECTION_VERTICAL = 0;
constexpr int DIRECTION_PERPENDICULAR = 1;

// Force of the supports on the frame per action: the two reactions of the
// state in which one reaction is extreme.
struct ReactionExtremes {
  std::array<double, 2> max_x{};  // (Rx, Rz) where Rx is largest [kN]
  std::array<double, 2> max_z{};  // (Rx, Rz) where Rz is largest [kN]
  std::array<double, 2> min_x{};  // (Rx, Rz) where Rx is smallest [kN]
  std::array<double, 2> min_z{};  // (Rx, Rz) where Rz is smallest [kN]
};

struct FrameNode {
  int fix_x = 0;            // held horizontally
  int fix_z = 0;            // held vertically
  int support_number = -1;  // 0, 1, 2 ... over the held nodes (letter 'A' + n); -1 not held
  double x = 0, z = 0;      // position [m], z downward
  double notch_depth = 0;   // notch at this support [cm]; 0 when none
  std::vector<double> reactions_x;  // per load case, force of the support on the frame, +x [kN]; empty when not held in x
  std::vector<double> reactions_z;  // per load case, +z downward [kN]; empty when not held in z
  std::array<ReactionExtremes, N_ACTIONS> reaction_extremes{};  // per action
};

struct ElementLoad {
  int kind = LOAD_DISTRIBUTED;  // LOAD_POINT or LOAD_DISTRIBUTED
  int direction = DIRECTION_VERTICAL;
  int applied = 0;              // work mark while the loads are placed on result points
  double a = 0;                 // from the element start to the load (start) along the element [m]
  double e = 0;                 // from the load's end to the element end along the element [m]
  double qa = 0;                // intensity at the load's start [kN/m of element]; point load: force [kN]
  double qe = 0;                // intensity at the load's end [kN/m of element]
  int load_case = -1;           // index of the load case (its number - 1)
};

// Values along an element of one load case at one result point.
struct ResultPoint {
  double n = 0;    // distributed axial load [kN/m], +local x
  double q = 0;    // distributed transverse load [kN/m], +local z
  double Pn = 0;   // concentrated axial load at this point [kN]
  double Pq = 0;   // concentrated transverse load at this point [kN]
  double u = 0;    // axial displacement [m], +local x
  double phi = 0;  // rotation [rad], phi = -dw/dx
  double w = 0;    // deflection [m], +local z
  double N = 0;    // normal force [kN], tension positive
  double M = 0;    // bending moment [kNm], positive with tension on the +z side
  double V = 0;    // shear force [kN], dM/dx = V
};

// Envelope of one action at one result point: per component k (0 N, 1 M,
// 2 V) the state (N, M, V) in which that component is largest or smallest.
struct ActionExtremes {
  std::array<std::array<double, 3>, 3> max{};  // row k: N, M, V where component k is largest
  std::array<std::array<double, 3>, 3> min{};  // row k: N, M, V where component k is smallest
  double w_min = 0;                            // smallest deflection [m]
  double w_max = 0;                            // largest deflection [m]
};

using Matrix6 = std::array<std::array<double, 6>, 6>;
// Element index of every field, [member][segment][field]; -1 without one.
using FieldElementTable = std::array<std::array<std::array<int, N_FIELDS>, N_SEGMENTS>, N_MEMBERS>;

constexpr FieldElementTable No_Field_Elements() {
  FieldElementTable t{};
  for (auto& member : t)
    for (auto& segment : member) segment.fill(-1);
  return t;
}

using Vector6 = std::array<double, 6>;

// Internal forces of one state (N [kN], M [kNm], V [kN]), and three states:
// row k the one in which component k is extreme.
using ForceTriple = std::array<double, 3>;
using ForceMatrix = std::array<ForceTriple, 3>;

struct FrameElement {
  int member_type = 0;   // 0 left rafter (mono-pitch: the rafter), 1 right rafter, 2 collar beam
  int hinge_start = 0;   // moment hinge at the start
  int hinge_end = 0;     // moment hinge at the end
  int free_end = 0;      // overhang or rafter end without support (cantilever limits)
  int node_start = 0;    // index of the start node
  int node_end = 0;      // index of the end node
  std::array<int, 6> dof{};  // global degrees of freedom (u, phi, w) of start and end
  double E = 0;          // modulus of elasticity [kN/m2]
  double I = 0;          // second moment of area [m4]
  double A = 0;          // cross-section area [m2]
  double length = 0;     // true length [m]
  double dx = 0;         // x of end node minus x of start node [m]
  double cos = 1, sin = 0;  // of the element angle (left rafter -pitch, right rafter +pitch, collar 0)
  double kc = 0;         // buckling factor of the field; 0 without buckling check
  double kc_fire = 0;    // buckling factor of the fire cross-section; 0 as kc
  double ref_length = 0; // deflection reference length [m]; 0: no deflection check
  Matrix6 local_stiffness{};  // local stiffness after hinge condensation [kN/m, kN, kNm]
  std::vector<ElementLoad> loads;     // in order of attachment
  std::vector<Vector6> end_values;    // per load case: first the equivalent nodal loads, then
                                      // (u, phi, w, N, M, V) just right of the start node
  std::vector<double> positions;      // result point positions from the start [m], ascending
  std::vector<ResultPoint> results;   // [load case * point_count + point]
  std::array<std::vector<ActionExtremes>, N_ACTIONS> extremes;  // per action, per point; empty without load cases
  int point_count = 0;                // number of result points
};

struct LoadCase {
  int number = 0;            // 1, 2, 3 ... in creation order
  std::string name;          // at most 32 characters
  std::string description;   // at most 65 characters
  int action = 0;            // action index 0..4
};

struct WorkingData {
  std::vector<FrameNode> nodes;        // in node order
  std::vector<FrameElement> elements;  // in element order
  int left_overhang = -1;              // element index of the left overhang; -1 none
  int right_overhang = -1;             // element index of the right (mono-pitch: upper) overhang; -1 none
  std::vector<LoadCase> load_cases;    // in creation order
  std::array<int, N_ACTIONS> load_case_count{};  // load cases per action index (copied into the ActionTable)
  int dof_count = 0;                   // 3 x nodes
  BandMatrix K;                        // stiffness matrix, dof_count x dof_count (both triangles of its band)
  std::vector<double> R;               // load matrix, load cases x dof_count; after the solution the displacements
  std::vector<int> held;               // per degree of freedom: 1 held by a support
  FieldElementTable field_element = No_Field_Elements();  // the element of every field
  std::array<Matrix6, N_MEMBERS> member_rotation{};       // per member: global -> local rotation
};

// The element at `index`, or nullptr when there is none.
inline FrameElement* Element_At(WorkingData& work, int index) {
  if (index < 0 || index >= static_cast<int>(work.elements.size())) return nullptr;
  return &work.elements[static_cast<std::size_t>(index)];
}

// The element of field k of segment s of member m, or nullptr when the
// field has none (or an index is out of range).
inline FrameElement* Field_Element(WorkingData& work, int m, int s, int k) {
  if (m < 0 || m >= N_MEMBERS || s < 0 || s >= N_SEGMENTS || k < 0 || k >= N_FIELDS) return nullptr;
  return Element_At(work, work.field_element[static_cast<std::size_t>(m)]
                                            [static_cast<std::size_t>(s)]
                                            [static_cast<std::size_t>(k)]);
}

// Its index; -1 without one.
inline int Field_Element_Index(const WorkingData& work, int m, int s, int k) {
  if (m < 0 || m >= N_MEMBERS || s < 0 || s >= N_SEGMENTS || k < 0 || k >= N_FIELDS) return -1;
  const int e = work.field_element[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)]
                                  [static_cast<std::size_t>(k)];
  return e >= 0 && e < static_cast<int>(work.elements.size()) ? e : -1;
}

}  // namespace kv
