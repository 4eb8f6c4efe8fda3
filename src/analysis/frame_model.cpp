// Frame model generation (see frame_model.h).
#include "analysis/frame_model.h"

#include <cmath>

#include "design/material.h"
#include "host/angles.h"

namespace kv {
namespace {

// The walk over the roof that creates nodes and elements into slots counted
// beforehand; a walk that would exceed them marks itself failed.
struct FrameWalk {
  const RoofSystem& roof;
  WorkingData& work;
  int nodes = 0;              // nodes created
  int elements = 0;           // elements created
  bool overflow = false;      // more nodes or elements than counted
  int left_collar_node = -1;  // node of the left collar joint
  int right_collar_node = -1; // node of the right collar joint
};

bool Left_Overhang_Exists(const RoofSystem& r) {
  return Eaves_Has_Overhang(r.eaves_left) && r.overhang_left > 0;
}
bool Right_Overhang_Exists(const RoofSystem& r) {
  return Eaves_Has_Overhang(r.eaves_right) && r.overhang_right > 0;
}

int Field_Count(const Member& m) {
  int n = 0;
  for (int s = 0; s < m.segment_count && s < N_SEGMENTS; ++s)
    n += m.segments[static_cast<std::size_t>(s)].field_count;
  return n;
}

// The counts of elements and nodes, known before the walk creates them.
void Count_Frame(const RoofSystem& r, int& elements, int& nodes) {
  elements = (Left_Overhang_Exists(r) ? 1 : 0) + (Right_Overhang_Exists(r) ? 1 : 0) +
             Field_Count(r.members[0]) + Field_Count(r.members[1]);
  nodes = elements + ((!Is_Mono_Pitch(r) && r.ridge_joint == RIDGE_APART) ? 2 : 1);
  if (Has_Collar_Beam(r)) {
    const int c = Field_Count(r.members[2]);
    elements += c;
    nodes += c - 1;
  }
}

int Add_Node(FrameWalk& w, double x, double z, int flags, double notch) {
  if (w.nodes >= static_cast<int>(w.work.nodes.size())) {
    w.overflow = true;
    return -1;
  }
  FrameNode& n = w.work.nodes[static_cast<std::size_t>(w.nodes)];
  n.x = x;
  n.z = z;
  n.fix_x = (flags & SUPPORT_HORIZONTAL) ? 1 : 0;
  n.fix_z = (flags & SUPPORT_VERTICAL) ? 1 : 0;
  n.notch_depth = (n.fix_x || n.fix_z) ? notch : 0.0;
  return w.nodes++;
}

// A new element of `type` from node `start` to node `end` (end -1: the next
// node to be created).
FrameElement* Add_Element(FrameWalk& w, int type, int start, int end) {
  if (w.elements >= static_cast<int>(w.work.elements.size()) || start < 0) {
    w.overflow = true;
    return nullptr;
  }
  FrameElement& el = w.work.elements[static_cast<std::size_t>(w.elements++)];
  el.member_type = type;
  el.node_start = start;
  el.node_end = end < 0 ? start + 1 : end;
  return &el;
}

void Take_Field_Checks(FrameElement& el, const Field& f) {
  el.kc = f.buckling_check ? f.kc : 0.0;
  el.ref_length = f.deflection_check ? f.ref_length : 0.0;
}

// Links field k of segment s of member m to the element just created.
void Link_Field(FrameWalk& w, int m, int s, int k) {
  w.work.field_element[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)]
                      [static_cast<std::size_t>(k)] = w.elements - 1;
}

// An overhang element from node `start` to the next node.
void Add_Overhang(FrameWalk& w, int type, int start, int check, double ref_length, int& link) {
  FrameElement* el = Add_Element(w, type, start, -1);
  if (!el) return;
  el->free_end = 1;
  el->ref_length = check ? ref_length : 0.0;
  link = w.elements - 1;
}

// The fields of a rafter, one node at each field start
// and one element to the next node. `free_first` and `free_last` mark the
// rafter's first and last field as having a free end; `hinge_first` puts a
// moment hinge at the first field's start.
void Add_Rafter_Fields(FrameWalk& w, int member, bool free_first, bool free_last, bool hinge_first) {
  const Member& m = w.roof.members[static_cast<std::size_t>(member)];
  const int last_segment = m.segment_count - 1;
  for (int s = 0; s < m.segment_count && s < N_SEGMENTS; ++s) {
    const Segment& seg = m.segments[static_cast<std::size_t>(s)];
    for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) {
      const Field& f = seg.fields[static_cast<std::size_t>(k)];
      const int node = Add_Node(w, f.x1, f.z1, f.support_flags, f.notch_depth);
      if (s == 1 && k == 0) (member == 0 ? w.left_collar_node : w.right_collar_node) = node;
      FrameElement* el = Add_Element(w, member, node, -1);
      if (!el) return;
      const bool first = s == 0 && k == 0;
      const bool last = s == last_segment && k == seg.field_count - 1;
      el->hinge_start = (first && hinge_first) ? 1 : 0;
      el->free_end = ((first && free_first) || (last && free_last)) ? 1 : 0;
      Take_Field_Checks(*el, f);
      Link_Field(w, member, s, k);
    }
  }
}

// The right-hand (mono-pitch: upper) end of
// `member`, its support node and, with an overhang, the overhang element and
// the tip node.
void Add_Right_End(FrameWalk& w, int member) {
  const RoofSystem& r = w.roof;
  const Member& m = r.members[static_cast<std::size_t>(member)];
  const EavesType eaves = Effective_Eaves_Type(r.eaves_right, r.overhang_right);
  const int plain_flags = (eaves == EAVES_HELD ? SUPPORT_HORIZONTAL : 0) |
                          (eaves == EAVES_HELD || eaves == EAVES_SLIDING ? SUPPORT_VERTICAL : 0);
  if (!Right_Overhang_Exists(r)) {
    Add_Node(w, m.x2, m.z2, plain_flags, r.end_notch_depth);
    return;
  }
  const Segment& last = m.segments[static_cast<std::size_t>(m.segment_count - 1)];
  const int flags = (r.eaves_right == EAVES_HELD_OVERHANG ? SUPPORT_HORIZONTAL : 0) | SUPPORT_VERTICAL;
  const int support = Add_Node(w, last.x2, last.z2, flags, r.end_notch_depth);
  Add_Overhang(w, member, support, r.overhang_check_right, r.overhang_ref_length_right,
               w.work.right_overhang);
  Add_Node(w, m.x2, m.z2, 0, 0.0);
}

// The collar beam between the two collar joints; hinges only at
// its two ends.
void Add_Collar_Beam(FrameWalk& w) {
  const Segment& seg = w.roof.members[2].segments[0];
  int start = w.left_collar_node;
  for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) {
    const Field& f = seg.fields[static_cast<std::size_t>(k)];
    if (k > 0) start = Add_Node(w, f.x1, f.z1, f.support_flags, 0.0);
    const bool last = k == seg.field_count - 1;
    // Any field but the last ends at the next node to be created.
    FrameElement* el = Add_Element(w, 2, start, last ? w.right_collar_node : w.nodes);
    if (!el) return;
    if (last && w.right_collar_node < 0) w.overflow = true;
    el->hinge_start = k == 0 ? 1 : 0;
    el->hinge_end = last ? 1 : 0;
    Take_Field_Checks(*el, f);
    Link_Field(w, 2, 0, k);
  }
}

// The walk in node order: left overhang, left rafter, (ridge node), right
// rafter and right end, collar beam.
void Generate(FrameWalk& w) {
  const RoofSystem& r = w.roof;
  if (Left_Overhang_Exists(r)) {
    const int tip = Add_Node(w, r.members[0].x1, r.members[0].z1, 0, 0.0);
    Add_Overhang(w, 0, tip, r.overhang_check_left, r.overhang_ref_length_left,
                 w.work.left_overhang);
  }
  const bool mono = Is_Mono_Pitch(r);
  Add_Rafter_Fields(w, 0, r.eaves_left == EAVES_FREE,
                    mono ? r.eaves_right == EAVES_FREE : r.ridge_joint == RIDGE_APART, false);
  if (mono) {
    Add_Right_End(w, 0);
    return;
  }
  if (r.ridge_joint == RIDGE_APART) Add_Node(w, r.members[0].x2, r.members[0].z2, 0, 0.0);
  Add_Rafter_Fields(w, 1, r.ridge_joint == RIDGE_APART, r.eaves_right == EAVES_FREE,
                    r.ridge_joint != RIDGE_APART);
  Add_Right_End(w, 1);
  if (Has_Collar_Beam(r)) Add_Collar_Beam(w);
}

// Section values, geometry and angle of every element.
void Finish_Elements(const RoofSystem& r, double E, WorkingData& work) {
  for (FrameElement& el : work.elements) {
    const Member& m = r.members[static_cast<std::size_t>(el.member_type)];
    el.A = m.h * m.b * 0.0001;          // cm2 -> m2
    el.I = el.A * 0.0001 * m.h * m.h / 12.0;  // m2 x cm2 -> m4
    el.E = E;
    const FrameNode& a = work.nodes[static_cast<std::size_t>(el.node_start)];
    const FrameNode& b = work.nodes[static_cast<std::size_t>(el.node_end)];
    el.dx = b.x - a.x;
    const double dz = b.z - a.z;
    el.length = std::sqrt(el.dx * el.dx + dz * dz);
    const double angle = el.member_type == MEMBER_LEFT_RAFTER    ? -r.pitch_left * kDegToRad
                         : el.member_type == MEMBER_RIGHT_RAFTER ? r.pitch_right * kDegToRad
                                               : 0.0;
    el.cos = std::cos(angle);
    el.sin = std::sin(angle);
  }
}

// Running numbers of the held nodes (support letters A, B, ...).
void Number_Supports(WorkingData& work) {
  int next = 0;
  for (FrameNode& n : work.nodes) n.support_number = (n.fix_x || n.fix_z) ? next++ : -1;
}

void Log_Frame(const WorkingData& work, const Logger& log) {
  Log_Line(log, "\n\nPrepare_Nodes_And_Elements: ok (%d Elemente, %d Knoten)",
           static_cast<int>(work.elements.size()), static_cast<int>(work.nodes.size()));
  Log_Line(log, "-----------------------------------------------------");
  Log_Line(log, "Knotenverzeichnis: inum, x, z, (lager)");
  for (std::size_t i = 0; i < work.nodes.size(); ++i) {
    const FrameNode& n = work.nodes[i];
    Log_Line(log, " %2d %7.3f %7.3f  (%d %d)", static_cast<int>(i), n.x, n.z, n.fix_x, n.fix_z);
  }
  Log_Line(log, "\nElementverzeichnis: na, ne, l, strang, (gelenke), flae, trae, emod");
  for (const FrameElement& el : work.elements)
    Log_Line(log, " %2d %2d %6.3f %d (%d %d) %.4f %.7f %8.0f", el.node_start, el.node_end,
             el.length, el.member_type, el.hinge_start, el.hinge_end, el.A, el.I, el.E);
}

void Clear_Frame(WorkingData& work) {
  work.nodes.clear();
  work.elements.clear();
  work.left_overhang = work.right_overhang = -1;
  work.field_element = No_Field_Elements();
}

// Every member the roof type uses must have its segments derived
// (Validate_System): a roof that was never validated has none, and the walk
// would read before the first segment.
bool Segments_Derived(const RoofSystem& roof) {
  const int members = Is_Mono_Pitch(roof) ? 1 : Has_Collar_Beam(roof) ? 3 : 2;
  for (int m = 0; m < members; ++m) {
    const int count = roof.members[static_cast<std::size_t>(m)].segment_count;
    if (count < 1 || count > N_SEGMENTS) return false;
  }
  return true;
}

}  // namespace

bool Build_Frame(const RoofSystem& roof, double E, WorkingData& work, const Logger& log) {
  Clear_Frame(work);
  if (!(E > 0) || !std::isfinite(E)) return false;
  if (!Segments_Derived(roof)) {
    Log_Line(log, "Build_Frame: system without segments (not validated)");
    return false;
  }
  int element_count = 0, node_count = 0;
  Count_Frame(roof, element_count, node_count);
  work.elements.resize(static_cast<std::size_t>(element_count));
  work.nodes.resize(static_cast<std::size_t>(node_count));
  FrameWalk w{roof, work};
  Generate(w);
  if (w.overflow || w.elements != element_count || w.nodes != node_count) {
    // The counts agree by construction; a mismatch would leave elements
    // without nodes, so the frame is refused.
    Log_Line(log, "N_ELEMENTS=%d, iele=%d ????", element_count, w.elements);
    Log_Line(log, "N_NODES   =%d, inde=%d ????", node_count, w.nodes);
    Clear_Frame(work);
    return false;
  }
  Finish_Elements(roof, E, work);
  Number_Supports(work);
  Log_Frame(work, log);
  return true;
}

bool Prepare_Nodes_And_Elements(const RoofSystem& roof, WorkingData& work, const Logger& log) {
  StiffnessValues stiffness;
  if (!Get_Stiffness_Values(roof.design_standard, roof.material_family, roof.grade, stiffness)) {
    Clear_Frame(work);
    return false;
  }
  return Build_Frame(roof, stiffness.e0_mean, work, log);
}

}  // namespace kv
