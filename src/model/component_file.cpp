// "#SYSTEM" section reader and writer (see component_file.h).
//
// Layout: one line of 27 integers (joints, supports, material, checks, the
// 16 load-case switches), two lines of six reals (spans, pitches, collar
// depth, overhangs, spacing, notch, altitude, overhang reference lengths),
// then per member one line, per segment one line and per field two lines,
// and finally the extension chain " 1 roof_type 1 design_standard 1 grade
// 1 beech 0". Readers of an older layout stop at an earlier 0. The typed
// fields (roof, eaves, ridge and collar-joint types, material family) are
// stored as their integers; line 1 also holds the collar-beam flag, which
// older files need because their roof type is not stored (1 with a collar
// beam, 0 without).
#include "model/component_file.h"

#include <limits>

#include "host/out_printf.h"

namespace kv {
namespace {

void Write_Field(std::string& out, const Field& f) {
  Out_Printf(out, " %d", f.support_flags);
  for (int v : f.lining) Out_Printf(out, " %d", v);
  Out_Printf(out, " %d %d %d %d", File_Flag(f.man_load), File_Flag(f.buckling_check),
             File_Flag(f.ref_length_auto), File_Flag(f.deflection_check));
  Out_Printf(out, " %f %f %f %f\n", f.x1, f.z1, f.x2, f.z2);
  Out_Printf(out, " %f %f %f %f %f %f %f %f\n", f.dx, f.dz, f.length, f.notch_depth,
             f.buckling_coefficient, f.effective_length, f.kc, f.ref_length);
}

void Write_Member(std::string& out, const Member& m) {
  Out_Printf(out, " %d", m.segment_count);
  for (int v : m.lining_on_overhang) Out_Printf(out, " %d", v);
  Out_Printf(out, " %d", File_Flag(m.man_load_on_overhang));
  Out_Printf(out, " %f %f %f %f %f %f %f %f %f %f\n", m.x1, m.z1, m.x2, m.z2, m.dx, m.dz,
             m.length, m.overhang, m.h, m.b);
  for (int s = 0; s < m.segment_count && s < N_SEGMENTS; ++s) {
    const Segment& seg = m.segments[s];
    Out_Printf(out, " %d %f %f %f %f %f %f %f\n", seg.field_count, seg.x1, seg.z1, seg.x2,
               seg.z2, seg.dx, seg.dz, seg.length);
    for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) Write_Field(out, seg.fields[k]);
  }
}

// Line 1: the 27 integers, each index range-checked (a value out of range
// keeps its previous content). The collar-beam flag goes to `collar_flag`.
void Read_Integers(SectionFile& f, RoofSystem& r, bool& collar_flag) {
  Read_Enum(f, r.ridge_joint, kRidgeJoints);
  Read_Enum(f, r.eaves_left, kEavesTypes);
  Read_Enum(f, r.eaves_right, kEavesTypes);
  Read_Flag(f, collar_flag);
  Read_Enum(f, r.collar_joint_left, kCollarJoints);
  Read_Enum(f, r.collar_joint_right, kCollarJoints);
  Read_Enum(f, r.material_family, kMaterialFamilies);
  Read_Int(f, r.grade);  // checked against the family's table by the calculation
  Read_Int_In_Range(f, r.service_class, 0, 2);
  Read_Flag(f, r.overhang_check_left);
  Read_Flag(f, r.overhang_check_right);
  for (int i = 0; i < SW_DRIFT_TYPE; ++i) Read_Int_In_Range(f, r.switches[i], 0, 1);
  Read_Int_In_Range(f, r.switches[SW_DRIFT_TYPE], 0, 3);
  Read_Int_In_Range(f, r.switches[SW_SLS_SITUATIONS], 0, 3);
  End_Line(f, 27);
}

void Read_Reals(SectionFile& f, RoofSystem& r) {
  Read_Reals_In_Range(f, {{&r.span_left, &kRangeSpan}, {&r.span_right, &kRangeSpan},
                  {&r.pitch_left, &kRangePitch}, {&r.pitch_right, &kRangePitch},
                  {&r.collar_depth, &kRangeCollarDepth}, {&r.overhang_left, &kRangeOverhang}});
  End_Line(f, 6);
  Read_Reals_In_Range(f, {{&r.overhang_right, &kRangeOverhang}, {&r.rafter_spacing, &kRangeSpacing},
                  {&r.end_notch_depth, &kRangeNotchDepth}, {&r.site_altitude, &kRangeAltitude},
                  {&r.overhang_ref_length_left, &kRangeRefLength},
                  {&r.overhang_ref_length_right, &kRangeRefLength}});
  End_Line(f, 6);
}

// Start and end point, extents and true length of a member, segment or field.
void Read_Extent(SectionFile& f, double& x1, double& z1, double& x2, double& z2) {
  Read_Reals_In_Range(f, {{&x1, &kRangeCoordinate}, {&z1, &kRangeCoordinate}, {&x2, &kRangeCoordinate},
                  {&z2, &kRangeCoordinate}});
}

void Read_Field(SectionFile& f, Field& d) {
  Read_Int_In_Range(f, d.support_flags, 0, 3);
  for (int& v : d.lining) Read_Int_In_Range(f, v, 0, 1);
  Read_Flag(f, d.man_load);
  Read_Flag(f, d.buckling_check);
  Read_Flag(f, d.ref_length_auto);
  Read_Flag(f, d.deflection_check);
  Read_Extent(f, d.x1, d.z1, d.x2, d.z2);
  End_Line(f, 12);
  Read_Reals_In_Range(f, {{&d.dx, &kRangeCoordinate}, {&d.dz, &kRangeCoordinate}, {&d.length, &kRangeLength},
                  {&d.notch_depth, &kRangeNotchDepth},
                  {&d.buckling_coefficient, &kRangeBucklingCoefficient},
                  {&d.effective_length, &kRangeEffectiveLength}, {&d.kc, &kRangeBucklingFactor},
                  {&d.ref_length, &kRangeRefLength}});
  End_Line(f, 8);
}

// Reads a count and accepts it only within 0..max; a damaged count stops the
// section (the model has no slots for more) and keeps what was read so far.
bool Read_Count(SectionFile& f, int& count, int max) {
  int v = 0;
  const std::size_t at = f.pos;
  if (!Read_Int(f, v)) return false;
  if (v < 0 || v > max) {
    f.pos = at;  // the damage names the count itself
    Stop_Section(f);
    return false;
  }
  count = v;
  return true;
}

bool Read_Member(SectionFile& f, Member& m) {
  if (!Read_Count(f, m.segment_count, N_SEGMENTS)) return false;
  for (int& v : m.lining_on_overhang) Read_Int_In_Range(f, v, 0, 1);
  Read_Flag(f, m.man_load_on_overhang);
  Read_Extent(f, m.x1, m.z1, m.x2, m.z2);
  Read_Reals_In_Range(f, {{&m.dx, &kRangeCoordinate}, {&m.dz, &kRangeCoordinate}, {&m.length, &kRangeLength},
                  {&m.overhang, &kRangeOverhang}, {&m.h, &kRangeSection}, {&m.b, &kRangeSection}});
  if (!End_Line(f, 15)) return false;
  for (int s = 0; s < m.segment_count; ++s) {
    Segment& seg = m.segments[s];
    if (!Read_Count(f, seg.field_count, N_FIELDS)) return false;
    Read_Extent(f, seg.x1, seg.z1, seg.x2, seg.z2);
    Read_Reals_In_Range(f, {{&seg.dx, &kRangeCoordinate}, {&seg.dz, &kRangeCoordinate},
                    {&seg.length, &kRangeLength}});
    if (!End_Line(f, 8)) return false;
    for (int k = 0; k < seg.field_count; ++k) Read_Field(f, seg.fields[k]);
  }
  return !f.stopped;
}

// The roof type of a file that does not store it: gable, with a collar beam
// when the flag of line 1 says so.
RoofType Roof_Type_Of_Old_File(bool collar_flag) { return collar_flag ? ROOF_COLLAR : ROOF_GABLE; }

// The extension chain: each addition is a pair "1 value"; a 0 ends it. What
// an older file lacks takes the fallback of the time before the addition.
void Read_Extension(SectionFile& f, RoofSystem& r, bool collar_flag) {
  int flag = 0;
  const int chain_start = f.values_read;
  Read_Marker(f, flag);  // absent in files older than the chain
  if (flag) {
    Read_Enum(f, r.roof_type, kRoofTypes);
    Read_Int(f, flag);
  } else {
    r.roof_type = Roof_Type_Of_Old_File(collar_flag);
  }
  if (flag) {
    Read_Int_In_Range(f, r.design_standard, 0, 1);
    Read_Int(f, flag);
  } else {
    r.design_standard = STANDARD_DIN;
    f.notes.push_back("\u00E4ltere Bauteildatei: Bemessungsnorm DIN angenommen");
  }
  if (flag) {
    Read_Int(f, r.grade);
    Read_Int(f, flag);
  } else if (r.material_family == FAMILY_HARDWOOD && r.grade < std::numeric_limits<int>::max() - 1) {
    // That family's grade table gained two entries at its start; a damaged
    // grade too large to shift stays as it is (the calculation refuses it).
    r.grade += 2;
  }
  if (flag) {
    Read_Flag(f, r.beech);
    Read_Int(f, flag);
  } else {
    r.beech = false;
  }
  End_Line(f, f.values_read - chain_start);
}

}  // namespace

void Write_System(std::string& out, const RoofSystem& r) {
  Out_Text(out, "\n#SYSTEM\n");
  Out_Printf(out, " %d %d %d %d %d %d", Enum_Int(r.ridge_joint), Enum_Int(r.eaves_left),
             Enum_Int(r.eaves_right), File_Flag(Has_Collar_Beam(r)), Enum_Int(r.collar_joint_left),
             Enum_Int(r.collar_joint_right));
  Out_Printf(out, " %d %d %d %d %d", Enum_Int(r.material_family), r.grade, r.service_class,
             File_Flag(r.overhang_check_left), File_Flag(r.overhang_check_right));
  for (int v : r.switches) Out_Printf(out, " %d", v);
  Out_Text(out, "\n");
  Out_Printf(out, " %f %f %f %f %f %f\n", r.span_left, r.span_right, r.pitch_left,
             r.pitch_right, r.collar_depth, r.overhang_left);
  Out_Printf(out, " %f %f %f %f %f %f\n", r.overhang_right, r.rafter_spacing,
             r.end_notch_depth, r.site_altitude, r.overhang_ref_length_left,
             r.overhang_ref_length_right);
  for (const Member& m : r.members) Write_Member(out, m);
  Out_Printf(out, " 1 %d 1 %d 1 %d 1 %d 0\n", Enum_Int(r.roof_type), r.design_standard, r.grade,
             File_Flag(r.beech));
}

bool Read_System(SectionFile& file, RoofSystem& r) {
  if (!Find_Section(file, "#SYSTEM")) {
    r.roof_type = ROOF_MONO_PITCH;
    r.design_standard = STANDARD_EUROCODE;
    return false;
  }
  // A collar-beam flag that does not read counts as set, as before any file
  // is read.
  bool collar_flag = true;
  Read_Integers(file, r, collar_flag);
  Read_Reals(file, r);
  for (Member& m : r.members)
    if (!Read_Member(file, m)) break;
  // A section damaged before its extension chain keeps the values it holds;
  // the caller reports the damage. Only the roof type cannot stay at its
  // default (that would turn a collar-beam roof into a mono-pitch roof): it
  // follows the collar-beam flag as for a file older than the chain. The
  // design standard and the grade keep their values.
  if (!file.stopped) Read_Extension(file, r, collar_flag);
  else r.roof_type = Roof_Type_Of_Old_File(collar_flag);
  return true;
}

}  // namespace kv
