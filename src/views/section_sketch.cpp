// The clickable section sketch (see section_sketch.h).
#include "views/section_sketch.h"

#include "views/roof_sketch.h"

namespace kv {
namespace {

// Draws the roof's sections as shapes that carry a hit code, and translates such a code back into
// the flag it stands for. Section_Sketch encodes member, segment and field into the code, and
// Hit_Field decodes it, so the two must change together. Section_Flag reads a flag for the
// colouring and Toggle_Section_Flag flips it in the roof; the sketch itself holds no state and has
// to be built again to show a change.
constexpr const char* FLAG_ON = "#1565c0";       // the section carries the load
constexpr const char* FLAG_OFF = "#b0b8c1";      // it does not (lining)
constexpr const char* MAN_OFF = "#ef9a9a";       // a man-load place without a man load

// Drawing, reading and toggling all ask this one test, so a stretch drawn as inert is also refused
// when toggled.
bool Carries(int which, int member) { return which != SECTION_MAN_LOAD || member != MEMBER_COLLAR_BEAM; }

// The field a hit code names, or nullptr (const or not, as the roof).
template <typename Roof>
auto Hit_Field(Roof& roof, int hit, int& member) -> decltype(&roof.members[0].segments[0].fields[0]) {
  // Undoes the numbering of Section_Sketch: hit 137 gives code 37, so member 37 / 20 = 1, segment
  // 37 / 10 % 2 = 1 and field 37 % 10 = 7.
  const int code = hit - SECTION_FIELD_HIT;
  // Must come before the divisions: they truncate toward zero, so code -5 would pass as member 0
  // with field index -5.
  if (code < 0) return nullptr;
  member = code / (N_SEGMENTS * N_FIELDS);
  const int s = code / N_FIELDS % N_SEGMENTS, k = code % N_FIELDS;
  if (member >= N_MEMBERS) return nullptr;
  auto& m = roof.members[static_cast<std::size_t>(member)];
  // Checks against the counts in use, not the array sizes, so a code for a field the roof does not
  // currently have yields nullptr.
  if (s >= m.segment_count || k >= m.segments[static_cast<std::size_t>(s)].field_count) return nullptr;
  return &m.segments[static_cast<std::size_t>(s)].fields[static_cast<std::size_t>(k)];
}

bool Overhang_Exists(const RoofSystem& roof, int hit) {
  Stretch s;
  return Overhang_Stretch(roof, hit == SECTION_LEFT_OVERHANG, s);
}

void Add_Section(std::vector<Shape>& out, const View& v, const Stretch& s, bool on, int which, int hit,
                 const char* tooltip) {
  // For the man load the line keeps the neutral member colour and the marker shows the state; for
  // a lining the line itself shows it.
  Shape line = Sketch_Line(v.X(s.x1), v.Y(s.z1), v.X(s.x2), v.Y(s.z2),
                           which == SECTION_MAN_LOAD ? MEMBER_COLOUR : on ? FLAG_ON : FLAG_OFF, 5);
  line.hit = hit;
  line.tooltip = tooltip;
  out.push_back(line);
  if (which != SECTION_MAN_LOAD) return;
  // The man load stands in the middle of a field; on an overhang at its free end.
  const bool overhang = hit < SECTION_FIELD_HIT;
  // An overhang uses the first point of its stretch, which Overhang_Stretch sets to the free tip.
  const double px = overhang ? v.X(s.x1) : (v.X(s.x1) + v.X(s.x2)) / 2;
  const double py = overhang ? v.Y(s.z1) : (v.Y(s.z1) + v.Y(s.z2)) / 2;
  Shape marker;
  marker.kind = Shape::Kind::Polygon;
  // A triangle pointing down, its tip 3 px above the line and its base 12 px higher, since pixel y
  // grows downwards.
  marker.points = {px, py - 3, px - 6, py - 15, px + 6, py - 15};
  marker.stroke = on ? FLAG_ON : MAN_OFF;
  marker.fill = on ? FLAG_ON : MAN_OFF;
  // The marker repeats the line's hit code, so a click on either names the same section.
  marker.hit = hit;
  marker.tooltip = tooltip;
  out.push_back(marker);
}

}  // namespace

// `which` must lie in 0..3: every value other than SECTION_MAN_LOAD indexes the lining array
// directly.
bool Section_Flag(const RoofSystem& roof, int which, int hit) {
  if (hit == SECTION_LEFT_OVERHANG || hit == SECTION_RIGHT_OVERHANG) {
    if (!Overhang_Exists(roof, hit)) return false;
    // The right overhang's flags are kept in members[1], even on a mono-pitch roof where its
    // geometry comes from members[0]. Toggle_Section_Flag uses the same place, and both must
    // agree.
    const Member& m = roof.members[hit == SECTION_LEFT_OVERHANG ? 0 : 1];
    return which == SECTION_MAN_LOAD ? m.man_load_on_overhang
                                     : m.lining_on_overhang[static_cast<std::size_t>(which)] != 0;
  }
  int member = 0;
  const Field* f = Hit_Field(roof, hit, member);
  if (!f || !Carries(which, member)) return false;
  return which == SECTION_MAN_LOAD ? f->man_load : f->lining[static_cast<std::size_t>(which)] != 0;
}

bool Toggle_Section_Flag(RoofSystem& roof, int which, int hit) {
  if (which < 0 || which > SECTION_MAN_LOAD) return false;
  if (hit == SECTION_LEFT_OVERHANG || hit == SECTION_RIGHT_OVERHANG) {
    if (!Overhang_Exists(roof, hit)) return false;
    Member& m = roof.members[hit == SECTION_LEFT_OVERHANG ? 0 : 1];
    if (which == SECTION_MAN_LOAD) m.man_load_on_overhang = !m.man_load_on_overhang;
    else m.lining_on_overhang[static_cast<std::size_t>(which)] ^= 1;
    return true;
  }
  int member = 0;
  Field* f = Hit_Field(roof, hit, member);
  if (!f || !Carries(which, member)) return false;
  Field& field = *f;
  // A lining entry is a number, not a bool: any nonzero value becomes 0, and 0 becomes 1.
  if (which == SECTION_MAN_LOAD) field.man_load = !field.man_load;
  else field.lining[static_cast<std::size_t>(which)] = field.lining[static_cast<std::size_t>(which)] ? 0 : 1;
  return true;
}

SheetItem Section_Sketch(int id, const RoofSystem& roof, int which, int x, int y, int w, int h) {
  // The margin of 32 px leaves room for the man-load markers, which reach 15 px above their line.
  const View v = Fit(roof, w, h, 32);
  std::vector<Shape> shapes;
  const char* tip = which == SECTION_MAN_LOAD ? "Mannlast (de)aktivieren" : "Abschnittslast (de)aktivieren";
  for (int hit : {SECTION_LEFT_OVERHANG, SECTION_RIGHT_OVERHANG}) {
    Stretch s;
    if (Overhang_Stretch(roof, hit == SECTION_LEFT_OVERHANG, s))
      Add_Section(shapes, v, s, Section_Flag(roof, which, hit), which, hit, tip);
  }
  for (int m = 0; m < N_MEMBERS; ++m) {
    const Member& member = roof.members[static_cast<std::size_t>(m)];
    for (int s = 0; s < member.segment_count; ++s) {
      const Segment& seg = member.segments[static_cast<std::size_t>(s)];
      for (int k = 0; k < seg.field_count; ++k) {
        const Field& f = seg.fields[static_cast<std::size_t>(k)];
        // Member 2, segment 0, field 3 gives 100 + (2 * 2 + 0) * 10 + 3 = 143. Starting at 100
        // keeps field codes apart from the overhang codes 1 and 2.
        const int hit = SECTION_FIELD_HIT + (m * N_SEGMENTS + s) * N_FIELDS + k;
        const Stretch st{f.x1, f.z1, f.x2, f.z2};
        // Written as !(length > 0) so that a NaN length is treated like an empty field.
        if (!Carries(which, m) || !(f.length > 0)) {  // drawn, never hit
          shapes.push_back(Sketch_Line(v.X(f.x1), v.Y(f.z1), v.X(f.x2), v.Y(f.z2), FLAG_OFF, 3));
          continue;
        }
        Add_Section(shapes, v, st, Section_Flag(roof, which, hit), which, hit, tip);
      }
    }
  }
  return Drawing_Item(id, std::move(shapes), x, y, w, h);
}

}  // namespace kv
