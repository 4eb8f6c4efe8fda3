// Roof system model: defaults, validation and the derived geometry of
// members, segments and fields; intermediate supports (see roof_system.h).
#include "model/roof_system.h"

#include <algorithm>
#include <cmath>

#include "host/angles.h"

namespace kv {
namespace {

// Derives the true length from the two extents in the same step, so dx, dz and length of a member
// or segment cannot drift apart.
void Set_Extent(double& dx, double& dz, double& length, double new_dx, double new_dz) {
  dx = new_dx;
  dz = new_dz;
  length = std::sqrt(dx * dx + dz * dz);
}

// Clears the coordinates only. The field count and the field settings stay, so what was entered
// for an unused segment survives a change of roof type.
void Zero_Geometry(Segment& s) {
  s.x1 = s.z1 = s.x2 = s.z2 = 0;
  s.dx = s.dz = s.length = 0;
}

// For a segment that starts at its upper end: z points downward, so the end lies dz below the
// start.
void Set_Segment(Segment& s, double x1, double z1, double dx, double dz) {
  Set_Extent(s.dx, s.dz, s.length, dx, dz);
  s.x1 = x1;
  s.z1 = z1;
  s.x2 = x1 + dx;
  s.z2 = z1 + dz;
}

// A segment that runs upward from its start (left rafter: eaves to ridge).
void Set_Segment_Rising(Segment& s, double x2, double z2, double dx, double dz) {
  Set_Extent(s.dx, s.dz, s.length, dx, dz);
  // The given point is the upper end; the start is found by going back left by dx and down by dz,
  // which keeps dz positive.
  s.x1 = x2 - dx;
  s.z1 = z2 + dz;
  s.x2 = x2;
  s.z2 = z2;
}

// Overwrites the first field's flags on each rebuild, because they follow from the joint type; the
// flags of later fields are the user's own and stay.
void Fit_Segment(Segment& s, int first_flags) {
  Distribute_Fields(s);
  s.fields[0].support_flags = first_flags;
}

// Places the left rafter from the eaves at the left up to the ridge at the origin. With a span of
// 4.9, tL = 1 and an overhang of 0.65, the member is 4.9 wide and 4.9 high, but its single segment
// is only 4.25 wide.
void Build_Left_Rafter(RoofSystem& r, double tL) {
  Member& m = r.members[0];
  Set_Extent(m.dx, m.dz, m.length, r.span_left, r.span_left * tL);
  m.x1 = -m.dx; m.z1 = m.dz; m.x2 = 0; m.z2 = 0;
  m.overhang = Overhang_In_Use(r.eaves_left, r.overhang_left);
  if (!Has_Collar_Beam(r)) {
    m.segment_count = 1;
    // On a mono-pitch roof the right-hand eaves type governs the upper end, so its overhang
    // shortens the segment there too; on a gable the rafter reaches the ridge.
    const double u = Is_Mono_Pitch(r) ? Overhang_In_Use(r.eaves_right, r.overhang_right) : 0.0;
    const double dx = m.dx - m.overhang - u;
    Set_Segment_Rising(m.segments[0], 0.0 - u, tL * u, dx, dx * tL);  // 0 - u: +0 without an overhang, not -0
    Fit_Segment(m.segments[0], Eaves_Support_Flags(r.eaves_left));
    Zero_Geometry(m.segments[1]);
    return;
  }
  m.segment_count = 2;
  Segment& upper = m.segments[1];
  // The upper segment comes first because the lower one ends where it starts. A collar depth of
  // 2.0 at tL = 0.8 puts the joint 2.5 left of the ridge.
  Set_Segment_Rising(upper, 0, 0, r.collar_depth / tL, r.collar_depth);
  Fit_Segment(upper, Collar_Joint_Support_Flags(r.collar_joint_left));
  const double dx = m.dx - upper.dx - m.overhang;
  Set_Segment_Rising(m.segments[0], upper.x1, upper.z1, dx, dx * tL);
  Fit_Segment(m.segments[0], Eaves_Support_Flags(r.eaves_left));
}

void Build_Right_Rafter(RoofSystem& r, double tR) {
  Member& m = r.members[1];
  Set_Extent(m.dx, m.dz, m.length, r.span_right, r.span_right * tR);
  m.x1 = 0; m.z1 = 0; m.x2 = m.dx; m.z2 = m.dz;
  m.overhang = Overhang_In_Use(r.eaves_right, r.overhang_right);
  if (!Has_Collar_Beam(r)) {
    m.segment_count = 1;
    const double dx = m.dx - m.overhang;
    Set_Segment(m.segments[0], 0, 0, dx, dx * tR);
    Fit_Segment(m.segments[0], Ridge_Support_Flags(r.ridge_joint));
    Zero_Geometry(m.segments[1]);
    return;
  }
  m.segment_count = 2;
  // Segments run left to right on both rafters, so here the upper one has index 0, while on the
  // left rafter it has index 1.
  Segment& upper = m.segments[0];
  Set_Segment(upper, 0, 0, r.collar_depth / tR, r.collar_depth);
  // The ridge support is stored once, at the start of the right rafter; the left rafter has no
  // entry for it.
  Fit_Segment(upper, Ridge_Support_Flags(r.ridge_joint));
  const double dx = m.dx - upper.dx - m.overhang;
  Set_Segment(m.segments[1], upper.x2, upper.z2, dx, dx * tR);
  Fit_Segment(m.segments[1], Collar_Joint_Support_Flags(r.collar_joint_right));
}

// Spans the two collar joints, so both rafters must be built before it.
void Build_Collar_Beam(RoofSystem& r) {
  Member& m = r.members[2];
  m.overhang = 0;
  if (!Has_Collar_Beam(r)) {
    m.segment_count = 0;
    m.x1 = m.z1 = m.x2 = m.z2 = m.dx = m.dz = m.length = 0;
    Zero_Geometry(m.segments[0]);
    Zero_Geometry(m.segments[1]);
    return;
  }
  const Segment& left = r.members[0].segments[1];
  const Segment& right = r.members[1].segments[0];
  m.segment_count = 1;
  m.x1 = left.x1; m.z1 = left.z1;
  // Both joints lie exactly collar_depth below the ridge, so the left one's z serves for both ends
  // and the beam is level.
  m.x2 = right.x2; m.z2 = left.z1;
  m.dx = m.length = left.dx + right.dx;
  m.dz = 0;
  Segment& s = m.segments[0];
  s.x1 = m.x1; s.z1 = m.z1; s.x2 = m.x2; s.z2 = m.z2;
  s.dx = s.length = m.dx;
  s.dz = 0;
  Fit_Segment(s, 0);  // the joints' supports belong to the rafters' fields
  Zero_Geometry(m.segments[1]);
}

bool Field_Lengths_Usable(const Segment& s) {
  for (int k = 0; k < s.field_count; ++k) {
    const double L = s.fields[k].length;
    // Written as !(L > 0) so that NaN is rejected as well; infinity needs the second test.
    if (!(L > 0) || !std::isfinite(L)) return false;
  }
  return true;
}

// A field knows only the support at its start, so a support at the far end of the member is not
// found here.
void Append_Field_Supports(const Member& m, std::vector<SupportPoint>& out) {
  for (int s = 0; s < m.segment_count; ++s) {
    const Segment& seg = m.segments[s];
    for (int k = 0; k < seg.field_count; ++k) {
      const Field& f = seg.fields[k];
      if (f.support_flags != 0) out.push_back({f.support_flags, f.x1, f.z1});
    }
  }
}

}  // namespace

int Eaves_Support_Flags(EavesType eaves_type) {
  switch (eaves_type) {
    case EAVES_HELD: case EAVES_HELD_OVERHANG: return SUPPORT_HORIZONTAL | SUPPORT_VERTICAL;
    case EAVES_SLIDING: case EAVES_SLIDING_OVERHANG: return SUPPORT_VERTICAL;
    default: return 0;  // EAVES_FREE: the rafter end is free
  }
}

int Ridge_Support_Flags(RidgeJoint ridge_joint) {
  switch (ridge_joint) {
    case RIDGE_HELD: return SUPPORT_HORIZONTAL | SUPPORT_VERTICAL;
    case RIDGE_HELD_VERTICAL: return SUPPORT_VERTICAL;
    default: return 0;  // apart or hinged together: no support
  }
}

int Collar_Joint_Support_Flags(CollarJoint collar_joint) {
  switch (collar_joint) {
    case COLLAR_JOINT_HELD: return SUPPORT_HORIZONTAL | SUPPORT_VERTICAL;
    case COLLAR_JOINT_HELD_VERTICAL: return SUPPORT_VERTICAL;
    case COLLAR_JOINT_HELD_HORIZONTAL: return SUPPORT_HORIZONTAL;
    default: return 0;
  }
}

void Set_System_Defaults(RoofSystem& roof) {
  for (int i = 0; i < N_MEMBERS; ++i) {
    Member& m = roof.members[i];
    m.lining_on_overhang = {1, 0, 1};
    m.man_load_on_overhang = true;
    m.h = 16;
    m.b = 12;
    for (Segment& s : m.segments) {
      for (Field& f : s.fields) {
        // Index 2 is the collar beam, the one member that carries lining 2 by default.
        f.lining = {1, i == 2 ? 1 : 0, 1};
        f.man_load = true;
        f.buckling_check = true;
        f.ref_length_auto = true;
        f.deflection_check = true;
        f.buckling_coefficient = 1.0;
        f.notch_depth = 4.0;
      }
    }
  }
  // A count of 0 makes Distribute_Fields create one field over the whole segment at the next
  // Build_Geometry.
  for (int i = 0; i < 2; ++i)
    for (Segment& s : roof.members[i].segments) s.field_count = 0;
  Set_Purlin_Defaults(roof.purlins);
}

void Build_Geometry(RoofSystem& roof) {
  const double tL = std::tan(roof.pitch_left * kDegToRad);
  const double tR = std::tan(roof.pitch_right * kDegToRad);
  Build_Left_Rafter(roof, tL);
  if (Is_Mono_Pitch(roof)) {
    // A segment count of 0 marks the member as absent; its old coordinates are left standing, so
    // readers must go by the count.
    roof.members[1].segment_count = 0;
    roof.members[2].segment_count = 0;
    return;
  }
  Build_Right_Rafter(roof, tR);
  Build_Collar_Beam(roof);
}

// Scales the field lengths to the segment: lengths 1 and 3 on a segment of length 6 become 1.5 and
// 4.5. Intermediate supports thus keep their relative place when span or pitch changes.
void Distribute_Fields(Segment& seg) {
  if (seg.field_count > N_FIELDS) seg.field_count = N_FIELDS;
  double sum = 0;
  for (int k = 0; k < seg.field_count; ++k) sum += seg.fields[k].length;
  // Fields of a damaged file with a zero, negative or non-finite length
  // would become degenerate elements: such a segment is divided evenly.
  if (seg.field_count > 1 && sum != 0 && !Field_Lengths_Usable(seg)) {
    // Equal lengths of 1.0 with the count as their sum give each field the same share in the
    // scaling below.
    for (int k = 0; k < seg.field_count; ++k) seg.fields[k].length = 1.0;
    sum = seg.field_count;
  }
  if (seg.field_count > 1 && sum != 0 && seg.length != 0) {
    // dz is stored positive even where the segment rises, so the sign decides whether z grows or
    // shrinks along the fields.
    const double s = seg.z1 <= seg.z2 ? 1.0 : -1.0;
    for (int k = 0; k < seg.field_count; ++k) {
      Field& f = seg.fields[k];
      f.length = f.length * (seg.length / sum);
      f.dx = (seg.dx / seg.length) * f.length;
      f.dz = (seg.dz / seg.length) * f.length;
      f.x1 = k == 0 ? seg.x1 : seg.fields[k - 1].x2;
      f.z1 = k == 0 ? seg.z1 : seg.fields[k - 1].z2;
      f.x2 = f.x1 + f.dx;
      f.z2 = f.z1 + s * f.dz;
    }
    return;
  }
  // Reached with no field or one, or with a length sum or segment length of 0: one field then
  // covers the segment and further fields are dropped.
  Field& f = seg.fields[0];
  f.x1 = seg.x1; f.z1 = seg.z1; f.x2 = seg.x2; f.z2 = seg.z2;
  f.dx = seg.dx; f.dz = seg.dz; f.length = seg.length;
  seg.field_count = 1;
}

// Only the ratio of a and b counts: a = 1 and b = 3 split a field of length 4.8 into 1.2 and 3.6.
std::optional<int> Insert_Support(Segment& seg, int k, double a, double b) {
  if (seg.field_count >= N_FIELDS || k < 0 || k >= seg.field_count) return std::nullopt;
  if (!(a + b > 0)) return std::nullopt;
  const double p = a / (a + b);
  const double q = b / (a + b);
  // Shifts from the back so that no field is overwritten before it is copied; the check for a full
  // segment guarantees the free slot.
  for (int j = seg.field_count; j > k + 1; --j) seg.fields[j] = seg.fields[j - 1];
  Field& old_field = seg.fields[k];
  Field& new_field = seg.fields[k + 1];
  // The new field inherits the settings of the one it is cut from, and its still unchanged end
  // point serves the interpolation below.
  new_field = old_field;
  new_field.dx *= q; new_field.dz *= q; new_field.length *= q;
  old_field.dx *= p; old_field.dz *= p; old_field.length *= p;
  new_field.x1 = old_field.x1 + (new_field.x2 - old_field.x1) * p;
  new_field.z1 = old_field.z1 + (new_field.z2 - old_field.z1) * p;
  old_field.x2 = new_field.x1;
  old_field.z2 = new_field.z1;
  new_field.support_flags = SUPPORT_VERTICAL;  // a new support holds vertically unless chosen otherwise
  ++seg.field_count;
  return k + 1;
}

bool Move_Support(Segment& seg, int k, double a, double b) {
  // Field 0 is excluded because its support is the start of the segment, set by the joint type.
  if (k <= 0 || k >= seg.field_count || !(a + b > 0)) return false;
  const double p = a / (a + b);
  const double q = b / (a + b);
  Field& before = seg.fields[k - 1];
  Field& after = seg.fields[k];
  // Both sums must be taken before the fields are overwritten. The outer end points stay fixed;
  // only the shared point moves.
  const double sum_dz = before.dz + after.dz;
  const double sum_length = before.length + after.length;
  before.dx = a;
  after.dx = b;
  before.dz = sum_dz * p; after.dz = sum_dz * q;
  before.length = sum_length * p; after.length = sum_length * q;
  // The shared point follows the ratio while dx takes a and b as given, so the two agree when a +
  // b equals the combined width of both fields.
  after.x1 = before.x1 + (after.x2 - before.x1) * p;
  after.z1 = before.z1 + (after.z2 - before.z1) * p;
  before.x2 = after.x1;
  before.z2 = after.z1;
  return true;
}

bool Remove_Support(Segment& seg, int k) {
  if (k <= 0 || k >= seg.field_count) return false;
  Field& before = seg.fields[k - 1];
  // A reference into the array: the values must be merged before the shift below puts the next
  // field into this slot.
  const Field& gone = seg.fields[k];
  before.x2 = gone.x2;
  before.z2 = gone.z2;
  before.dx += gone.dx;
  before.dz += gone.dz;
  before.length += gone.length;
  for (int j = k; j < seg.field_count - 1; ++j) seg.fields[j] = seg.fields[j + 1];
  --seg.field_count;
  return true;
}

// The order of collection fixes the letters: left rafter, right rafter, right-hand end, then
// collar beam. A gable held at both eaves with a hinged ridge gets A on the left and B on the
// right.
std::vector<SupportPoint> Collect_Supports(const RoofSystem& roof) {
  std::vector<SupportPoint> out;
  Append_Field_Supports(roof.members[0], out);
  Append_Field_Supports(roof.members[1], out);
  if (roof.eaves_right != EAVES_FREE) {
    // The right-hand end support sits at the end of the last field, so it is added here; on a
    // mono-pitch roof it belongs to the upper end of the only rafter.
    const Member& m = Is_Mono_Pitch(roof) ? roof.members[0] : roof.members[1];
    if (m.segment_count > 0) {
      const Segment& last = m.segments[m.segment_count - 1];
      const int flags = Eaves_Support_Flags(roof.eaves_right);
      out.push_back({flags, last.x2, last.z2});
    }
  }
  // The collar beam's first field carries no flags, so just its intermediate supports are added.
  Append_Field_Supports(roof.members[2], out);
  return out;
}

}  // namespace kv
