// Load cases and element loads (see load_cases.h).
#include "analysis/load_cases.h"

#include "host/codec_cp850.h"

namespace kv {
namespace {

// Along-element distance per horizontal distance of the element.
double Slope_Factor(const FrameElement& el) { return el.dx > 0 ? el.length / el.dx : 1.0; }

// LOAD_CASE_PER_FIELD is -1 and fails this test, so that marker cannot be used as an index before
// it is replaced by a real load case.
bool Has_Load_Case(const WorkingData& work, int load_case) {
  return load_case >= 0 && load_case < static_cast<int>(work.load_cases.size());
}

// Clips a distributed load a..e (horizontal) to x0..x1, interpolating the
// linear intensity at the cut. Returns false when nothing of it is left.
bool Clip_To_Element(double x0, double x1, LoadShape& s) {
  if (s.a < x0) {
    // The slope uses the old start, so qa must be cut before s.a moves. For a load over 0..4
    // rising from 0 to 8 on an element 1..3, qa becomes 0 + 8 * 1 / 4 = 2.
    if (s.e - s.a > 0) s.qa = s.qa + (s.qe - s.qa) * (x0 - s.a) / (s.e - s.a);
    s.a = x0;
  }
  if (s.e > x1) {
    // Works from the start already cut, which lies on the same straight line. The example
    // continues with qe = 2 + 6 * 2 / 3 = 6.
    if (s.e - s.a > 0) s.qe = s.qa + (s.qe - s.qa) * (x1 - s.a) / (s.e - s.a);
    s.e = x1;
  }
  return s.e - s.a > 0;
}

void Prepare_Result_Arrays(WorkingData& work) {
  const std::size_t n = work.load_cases.size();
  for (FrameNode& node : work.nodes) {
    // A direction that is not held gets an empty array, so check fix_x or fix_z before indexing by
    // load case.
    node.reactions_x.assign(node.fix_x ? n : 0, 0.0);
    node.reactions_z.assign(node.fix_z ? n : 0, 0.0);
  }
  for (FrameElement& el : work.elements) el.end_values.assign(n, Vector6{});
}

void Log_Load_Pictures(const WorkingData& work, const Logger& log) {
  Log_Line(log, "\n\nCreate_Load_Pictures: ok");
  Log_Line(log, "------------------------");
  for (std::size_t i = 0; i < work.elements.size(); ++i) {
    Log_Line(log, "Element %d:", static_cast<int>(i) + 1);
    for (const ElementLoad& l : work.elements[i].loads)
      Log_Line(log, "   -> %d %d a=%.3f e=%.3f qa=%+.2f qe=%+.2f %s", l.kind, l.direction, l.a,
               l.e, l.qa, l.qe,
               work.load_cases[static_cast<std::size_t>(l.load_case)].name.c_str());
  }
}

}  // namespace

std::optional<int> New_Load_Case(WorkingData& work, int action, std::string_view name,
                                 std::string_view description) {
  if (action < 0 || action >= N_ACTIONS) return std::nullopt;
  // Taken before the push, so it is the position the new case will have.
  const int index = static_cast<int>(work.load_cases.size());
  LoadCase lc;
  lc.number = index + 1;
  lc.name = Utf8_Prefix(name, LOAD_CASE_NAME_MAX);
  lc.description = Utf8_Prefix(description, LOAD_CASE_DESCRIPTION_MAX);
  lc.action = action;
  work.load_cases.push_back(std::move(lc));
  ++work.load_case_count[static_cast<std::size_t>(action)];
  return index;
}

ElementLoad* Attach_Element_Load(WorkingData& work, FrameElement* element, int load_case) {
  // Both tests come before the append, so a refusal leaves the element's load list unchanged.
  if (!element || !Has_Load_Case(work, load_case)) return nullptr;
  ElementLoad& load = element->loads.emplace_back();
  load.load_case = load_case;
  return &load;
}

bool Add_Element_Load(WorkingData& work, FrameElement* element, const LoadShape& s, int load_case) {
  ElementLoad* load = Attach_Element_Load(work, element, load_case);
  if (!load) return false;
  // Turns horizontal distances into distances along the element. With length 5 and dx 4 the factor
  // is 1.25, so 0.8 m becomes 1.0 m. The intensities are not scaled.
  const double f = Slope_Factor(*element);
  load->kind = s.kind;
  load->direction = s.direction;
  load->a = s.a * f;
  load->e = s.e * f;
  load->qa = s.qa;
  load->qe = s.qe;
  return true;
}

LoadPlacement Add_Field_Load(WorkingData& work, FrameElement* element, double x0, double x1,
                             const LoadShape& load, int load_case, int field_index) {
  if (!element) return LoadPlacement::Refused;
  LoadShape s = load;
  if (s.kind == LOAD_DISTRIBUTED) {
    // A load that only touches an end of the element counts as outside.
    if (!(s.a < x1 && s.e > x0)) return LoadPlacement::Outside;
    if (!Clip_To_Element(x0, x1, s)) return LoadPlacement::Outside;
  } else {
    // Unlike for distributed loads, both ends of the element count as inside.
    if (!(x0 <= s.a && s.a <= x1)) return LoadPlacement::Outside;
    s.e = s.a;
  }
  // Reached only once the element exists and the load is known to lie on it, so no load case is
  // created without a load.
  if (load_case == LOAD_CASE_PER_FIELD) {
    const std::string name = "Nutzlast (Feld " + std::to_string(field_index + 1) + ")";
    load_case = New_Load_Case(work, ACTION_N, name, "").value_or(LOAD_CASE_PER_FIELD);
  }
  ElementLoad* attached = Attach_Element_Load(work, element, load_case);
  if (!attached) return LoadPlacement::Refused;
  const double f = Slope_Factor(*element);
  attached->kind = s.kind;
  attached->direction = s.direction;
  // From here positions count from the element's own ends: a point load at 3 on an element 2..5
  // gets a = 1 and e = 2, times the slope factor.
  attached->a = (s.a - x0) * f;
  attached->e = (x1 - s.e) * f;
  attached->qa = s.qa;
  attached->qe = s.qe;
  return LoadPlacement::Placed;
}

bool Add_Member_Load(const RoofSystem& roof, WorkingData& work, int member, const LoadShape& load,
                     int load_case) {
  if (member < 0 || member >= N_MEMBERS || load.kind != LOAD_DISTRIBUTED) return false;
  const Member& m = roof.members[static_cast<std::size_t>(member)];
  if (m.segment_count <= 0 || (load.qa == 0 && load.qe == 0)) return true;
  LoadShape s = load;
  s.a = s.a < 0 ? 0 : s.a;
  // Turns the distance from the member's end into a position from its start: dx = 6 and e = 1 give
  // 5.
  s.e = m.dx - (load.e < 0 ? 0 : load.e);
  bool complete = true;
  // A refusal is remembered but the walk goes on, and Outside is no failure. Add_Field_Load takes
  // load_case by value, so LOAD_CASE_PER_FIELD still holds for the next field.
  const auto place = [&](FrameElement* element, double x0, double x1, int field_index) {
    if (Add_Field_Load(work, element, x0, x1, s, load_case, field_index) == LoadPlacement::Refused)
      complete = false;
  };
  double x = 0;
  if (member == 0 && work.left_overhang >= 0) {
    x = roof.overhang_left;
    place(Element_At(work, work.left_overhang), 0, x, 0);
  }
  for (int si = 0; si < m.segment_count && si < N_SEGMENTS; ++si) {
    const Segment& seg = m.segments[static_cast<std::size_t>(si)];
    for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) {
      // x advances even over fields the load misses, since later spans build on it. An overhang of
      // 0.5 and fields of 3 and 2 give 0..0.5, 0.5..3.5 and 3.5..5.5.
      const double x0 = x;
      x += seg.fields[static_cast<std::size_t>(k)].dx;
      place(Field_Element(work, member, si, k), x0, x, k);
    }
  }
  // The right overhang continues the right rafter, or the only rafter of a mono-pitch roof; other
  // members must not load it.
  const bool upper_member = member == 1 || (member == 0 && Is_Mono_Pitch(roof));
  if (upper_member && work.right_overhang >= 0)
    place(Element_At(work, work.right_overhang), x, x + roof.overhang_right, 0);
  return complete;
}

// Call it after the last New_Load_Case: the arrays are sized to the present number of cases, and a
// repeated call zeroes them.
void Finish_Load_Cases(WorkingData& work, const Logger& log) {
  if (!work.load_cases.empty()) Prepare_Result_Arrays(work);
  Log_Load_Pictures(work, log);
}

}  // namespace kv
