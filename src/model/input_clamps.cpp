// The limits of the primary geometry inputs and their notes (see
// input_clamps.h).
#include "model/input_clamps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/angles.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// Limits are applied first and the right pitch is overwritten last, so on a mono-pitch roof the
// right side's 3 degree floor has no effect: a typed pitch of 0 stays 0 on both sides. The span
// floor of 0.3 m leaves Clamp_Overhangs at least 0.15 m to work with.
void Clamp_Pitches_And_Spans(RoofSystem& r) {
  if (Is_Mono_Pitch(r) && r.pitch_left < 0) r.pitch_left = 0;
  if (!Is_Mono_Pitch(r) && r.pitch_left <= 3) r.pitch_left = 3;
  if (r.pitch_left > 80) r.pitch_left = 80;
  if (r.pitch_right <= 3) r.pitch_right = 3;
  if (r.pitch_right > 80) r.pitch_right = 80;
  if (Is_Mono_Pitch(r)) r.pitch_right = r.pitch_left;
  r.span_left = std::max(r.span_left, 0.3);
  r.span_right = std::max(r.span_right, 0.3);
}

// An overhang leaves at least 0.15 m of the rafter's span. On a mono-pitch
// roof both overhangs lie on the one rafter, so together they leave that
// much.
void Clamp_Overhangs(RoofSystem& r) {
  // Negative overhangs become 0 for every eaves type; the upper limits below apply only where the
  // eaves has an overhang.
  r.overhang_left = std::max(r.overhang_left, 0.0);
  r.overhang_right = std::max(r.overhang_right, 0.0);
  if (Eaves_Has_Overhang(r.eaves_left) && r.overhang_left > r.span_left - 0.15)
    r.overhang_left = r.span_left - 0.15;
  // The left overhang must be final here. With a mono-pitch span of 4.00 m and 1.00 m in use on
  // the left, right_span is 3.00 m and the right overhang may reach 2.85 m.
  const double right_span = Is_Mono_Pitch(r)
      ? r.span_left - Overhang_In_Use(r.eaves_left, r.overhang_left)
      : r.span_right;
  // When the left overhang has taken all it may, right_span is about 0.15 m and rounding could
  // make the difference slightly negative; the max keeps it at 0.
  if (Eaves_Has_Overhang(r.eaves_right) && r.overhang_right > right_span - 0.15)
    r.overhang_right = std::max(right_span - 0.15, 0.0);
}

// Rafter height from the eaves support (overhang excluded) up to the ridge [m].
double Rafter_Rise(double pitch, double span, EavesType eaves_type, double overhang) {
  return std::tan(pitch * kDegToRad) * (span - Overhang_In_Use(eaves_type, overhang));
}

// The smaller rise governs because the collar beam must fit on both rafters. Clamp_Collar_Depth
// and Collar_Beam_Problem both take their rise from here, so they agree on whether there is room.
double Lower_Rafter_Rise(const RoofSystem& r) {
  return std::min(Rafter_Rise(r.pitch_left, r.span_left, r.eaves_left, r.overhang_left),
                  Rafter_Rise(r.pitch_right, r.span_right, r.eaves_right, r.overhang_right));
}

// The collar beam lies at least kMinSegment below the ridge and above the
// lower rafter end, so both rafter segments keep that length. Rafters that
// rise less than twice that get the collar beam at half their rise, so the
// roof can still be drawn; Collar_Beam_Problem stops its calculation.
void Clamp_Collar_Depth(RoofSystem& r) {
  if (!Has_Collar_Beam(r)) return;
  const double h = Lower_Rafter_Rise(r);
  // This case also protects the clamp below: with a rise of 0.15 m its upper bound would be 0.05
  // m, under the lower bound of 0.10 m, which std::clamp does not allow. The depth becomes 0.075 m
  // instead.
  if (h < 2 * kMinSegment) {
    r.collar_depth = h / 2;
    return;
  }
  r.collar_depth = std::clamp(r.collar_depth, kMinSegment, h - kMinSegment);
}

// Cross-sections keep 3 cm; a notch stays at least 1 cm short of the height
// of every member it cuts. The right rafter's first field starts at the
// ridge node, which the left rafter shares unless the rafters meet without
// contact (ridge joint 0): its notch cuts both rafters.
void Clamp_Sections_And_Notches(RoofSystem& r) {
  // The height is raised before the notches are limited, so m.h - 1 is at least 2 cm and the clamp
  // bounds stay in order: a typed height of 2 cm becomes 3 cm and allows notches up to 2 cm.
  for (Member& m : r.members) {
    m.h = std::max(m.h, 3.0);
    m.b = std::max(m.b, 3.0);
    for (Segment& s : m.segments)
      for (Field& f : s.fields) f.notch_depth = std::clamp(f.notch_depth, 0.0, m.h - 1.0);
  }
  // Runs after the loop because it needs the left rafter's final height. With rafters 16 cm (left)
  // and 20 cm (right) high, the loop allows 19 cm at the ridge and this step cuts it to 15 cm.
  if (!Is_Mono_Pitch(r) && r.ridge_joint != RIDGE_APART) {
    double& ridge_notch = r.members[1].segments[0].fields[0].notch_depth;
    ridge_notch = std::min(ridge_notch, r.members[0].h - 1.0);
  }
  const Member& end_member = Is_Mono_Pitch(r) ? r.members[0] : r.members[1];
  r.end_notch_depth = std::clamp(r.end_notch_depth, 0.0, end_member.h - 1.0);
}

// Exact comparison is right here: `used` started as a copy of `typed`, so an input that no limit
// touched is still the identical number.
void Note(std::vector<InputClamp>& out, ClampedInput what, double typed, double used, std::string reason,
          int member = -1, int segment = -1, int field = -1) {
  if (typed == used) return;
  out.push_back({what, member, segment, field, typed, used, std::move(reason)});
}

// `t` is the roof as typed, `u` the roof after clamping. The right span and pitch get no note on a
// mono-pitch roof, where the pitch is merely copied from the left.
void Note_Geometry(const RoofSystem& t, const RoofSystem& u, std::vector<InputClamp>& out) {
  Note(out, ClampedInput::SpanLeft, t.span_left, u.span_left, "mindestens 0.30 m");
  if (!Is_Mono_Pitch(u)) Note(out, ClampedInput::SpanRight, t.span_right, u.span_right, "mindestens 0.30 m");
  const char* low = Is_Mono_Pitch(u) ? "mindestens 0°" : "beim Satteldach mindestens 3°";
  // The direction of the change tells which limit acted: 85 lowered to 80 gets the upper limit's
  // text, 1 raised to 3 the lower one's.
  Note(out, ClampedInput::PitchLeft, t.pitch_left, u.pitch_left, u.pitch_left > t.pitch_left ? low : "höchstens 80°");
  if (!Is_Mono_Pitch(u))
    Note(out, ClampedInput::PitchRight, t.pitch_right, u.pitch_right,
         u.pitch_right > t.pitch_right ? low : "höchstens 80°");
  const char* overhang = "höchstens Spannweite - 0.15 m";
  if (Eaves_Has_Overhang(u.eaves_left)) Note(out, ClampedInput::OverhangLeft, t.overhang_left, u.overhang_left, overhang);
  if (Eaves_Has_Overhang(u.eaves_right))
    Note(out, ClampedInput::OverhangRight, t.overhang_right, u.overhang_right,
         Is_Mono_Pitch(u) ? "mit dem linken höchstens Spannweite - 0.15 m" : overhang);
  // The depth counts downward from the ridge, so a reduced value means the beam was moved up, away
  // from the eaves. With a rise of 2.00 m, a typed 3.00 m becomes 1.90 m.
  if (Has_Collar_Beam(u))
    Note(out, ClampedInput::CollarDepth, t.collar_depth, u.collar_depth,
         u.collar_depth < t.collar_depth ? "Kehlbalken mindestens 0.10 m über der Traufe"
                                         : "Kehlbalken mindestens 0.10 m unter dem First");
  Note(out, ClampedInput::RafterSpacing, t.rafter_spacing, u.rafter_spacing, "mindestens 0.25 m");
}

void Note_Sections(const RoofSystem& t, const RoofSystem& u, std::vector<InputClamp>& out) {
  constexpr const char* kNotch = "höchstens Querschnittshöhe - 1 cm";
  // Clamping covers all stored segments and fields, but notes are limited to the counts of the
  // calculated roof, so unused entries produce none.
  for (int m = 0; m < N_MEMBERS; ++m) {
    const Member& tm = t.members[m];
    const Member& um = u.members[m];
    if (um.segment_count == 0) continue;
    Note(out, ClampedInput::SectionHeight, tm.h, um.h, "mindestens 3 cm", m);
    Note(out, ClampedInput::SectionWidth, tm.b, um.b, "mindestens 3 cm", m);
    for (int s = 0; s < um.segment_count; ++s)
      for (int k = 0; k < um.segments[s].field_count; ++k)
        Note(out, ClampedInput::NotchDepth, tm.segments[s].fields[k].notch_depth,
             um.segments[s].fields[k].notch_depth, kNotch, m, s, k);
  }
  Note(out, ClampedInput::EndNotchDepth, t.end_notch_depth, u.end_notch_depth, kNotch);
}

}  // namespace

// The copy must be taken before clamping, as it is the only record of the typed values. Notes are
// appended; entries already in `clamps` stay.
void Validate_System(RoofSystem& used, std::vector<InputClamp>& clamps) {
  const RoofSystem typed = used;
  Validate_System(used);
  Note_Geometry(typed, used, clamps);
  Note_Sections(typed, used, clamps);
}

// Each step relies on the ones before: overhang limits need final spans, and the collar-beam depth
// needs final pitches, spans and overhangs. Build_Geometry comes last so that it works from
// limited values.
void Validate_System(RoofSystem& used) {
  Clamp_Pitches_And_Spans(used);
  Clamp_Overhangs(used);
  Clamp_Collar_Depth(used);
  used.rafter_spacing = std::max(used.rafter_spacing, 0.25);
  Clamp_Sections_And_Notches(used);
  Build_Geometry(used);
}

// The rise follows from the roof passed in, so the answer can differ before and after
// Validate_System. At 10 degrees and 1.00 m span without overhang it is 0.18 m, below 0.20 m, and
// the message is returned.
std::string Collar_Beam_Problem(const RoofSystem& roof) {
  if (!Has_Collar_Beam(roof)) return "";
  const double h = Lower_Rafter_Rise(roof);
  if (h >= 2 * kMinSegment) return "";
  char text[200];
  std::snprintf(text, sizeof text,
                "Kein Platz f\u00FCr den Kehlbalken: die Sparren steigen nur %.2f m (mindestens %.2f m)",
                h, 2 * kMinSegment);
  return text;
}

// All four keys must match, so a notch needs member, segment and field, and a section its member.
// The pointer refers into `clamps` and becomes invalid when the vector reallocates or is
// destroyed.
const InputClamp* Find_Clamp(const std::vector<InputClamp>& clamps, ClampedInput input, int member, int segment,
                             int field) {
  for (const InputClamp& c : clamps)
    if (c.input == input && c.member == member && c.segment == segment && c.field == field) return &c;
  return nullptr;
}

std::string Clamped_Input_Label(const RoofSystem& roof, const InputClamp& c) {
  const std::string member = c.member >= 0 ? Member_Name(roof, c.member) : "";
  switch (c.input) {
    case ClampedInput::SpanLeft: return Is_Mono_Pitch(roof) ? "Spannweite" : "Spannweite links";
    case ClampedInput::SpanRight: return "Spannweite rechts";
    case ClampedInput::PitchLeft: return Is_Mono_Pitch(roof) ? "Dachneigung" : "Dachneigung links";
    case ClampedInput::PitchRight: return "Dachneigung rechts";
    case ClampedInput::OverhangLeft: return "Dach\u00FCberstand links";
    case ClampedInput::OverhangRight: return "Dach\u00FCberstand rechts";
    case ClampedInput::CollarDepth: return "Kehlbalkenlage unter First";
    case ClampedInput::RafterSpacing: return "Sparrenabstand";
    case ClampedInput::SectionHeight: return "Querschnittsh\u00F6he " + member;
    case ClampedInput::SectionWidth: return "Querschnittsbreite " + member;
    // Indices are stored from 0 and shown from 1: segment 0, field 1 reads "Abschnitt 1, Feld 2".
    case ClampedInput::NotchDepth:
      return "Kerventiefe (" + member + ", Abschnitt " + std::to_string(c.segment + 1) + ", Feld " +
             std::to_string(c.field + 1) + ")";
    case ClampedInput::EndNotchDepth: return "Kerventiefe am Endauflager";
  }
  return "";
}

// `format` must hold exactly one conversion, for a double. The formatted number is cut to 63
// characters.
std::string Clamp_Note_Text(const InputClamp& clamp, const char* format, const char* unit) {
  char value[64];
  std::snprintf(value, sizeof value, format, clamp.used);
  return "verwendet: " + std::string(Trim(value)) + " " + unit + ", " + clamp.reason;
}

}  // namespace kv
