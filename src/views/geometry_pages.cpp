// The drawn pages "Geometrie" and "Zwischenlager" (see geometry_pages.h).
#include "views/geometry_pages.h"

#include <algorithm>
#include <cmath>

#include "host/codec_cp850.h"
#include "views/roof_sketch.h"
#include "views/sheet_items.h"
#include "views/system_tab.h"

namespace kv {
namespace {

// A support symbol under point (x, y): a triangle, hatched base when it also
// holds horizontally.
void Support_Symbol(std::vector<Shape>& out, double x, double y, int flags, int hit) {
  Shape tri;
  tri.kind = Shape::Kind::Polygon;
  // The apex touches the supported point and the base lies 13 pixels lower, as y grows downwards
  // on the drawing. The line added at the end runs 3 pixels below that base.
  tri.points = {x, y, x - 8, y + 13, x + 8, y + 13};
  tri.stroke = MEMBER_COLOUR;
  tri.fill = flags & SUPPORT_HORIZONTAL ? MEMBER_COLOUR : "#ffffff";
  tri.width = 1.5;
  // A negative `hit` marks a symbol that is only drawn; it gets no tooltip either.
  tri.hit = hit;
  if (hit >= 0) tri.tooltip = "definiertes Lager bearbeiten";
  out.push_back(tri);
  out.push_back(Sketch_Line(x - 12, y + 16, x + 12, y + 16, MEMBER_COLOUR, 1.5));
}

struct GeometryField {
  int id;
  const char* label;
  const char* format;
  const char* unit;
  double RoofSystem::*value;
  const ValueRange* range;  // the plausible values, as the file reader takes them
  ClampedInput clamp;       // the limit the calculation may apply to it
};

// The geometry inputs: one table for building the fields and taking their edits.
constexpr GeometryField GEOMETRY_FIELDS[] = {
    {GEO_SPAN_LEFT, "Spannweite links:", "%5.2f", "m", &RoofSystem::span_left, &kRangeSpan, ClampedInput::SpanLeft},
    {GEO_SPAN_RIGHT, "Spannweite rechts:", "%5.2f", "m", &RoofSystem::span_right, &kRangeSpan, ClampedInput::SpanRight},
    {GEO_PITCH_LEFT, "Dachneigung links:", "%5.2f", "°", &RoofSystem::pitch_left, &kRangePitch, ClampedInput::PitchLeft},
    {GEO_PITCH_RIGHT, "Dachneigung rechts:", "%5.2f", "°", &RoofSystem::pitch_right, &kRangePitch, ClampedInput::PitchRight},
    {GEO_OVERHANG_LEFT, "Dachüberstand links:", "%5.2f", "m", &RoofSystem::overhang_left, &kRangeOverhang, ClampedInput::OverhangLeft},
    {GEO_OVERHANG_RIGHT, "Dachüberstand rechts:", "%5.2f", "m", &RoofSystem::overhang_right, &kRangeOverhang, ClampedInput::OverhangRight},
    {GEO_SPACING, "Sparrenabstand:", "%6.3f", "m", &RoofSystem::rafter_spacing, &kRangeSpacing, ClampedInput::RafterSpacing},
    {GEO_COLLAR_DEPTH, "Kehlbalkenlage unter First:", "%5.2f", "m", &RoofSystem::collar_depth,
     &kRangeCollarDepth, ClampedInput::CollarDepth},
};

// Hides inputs that have no meaning for the roof type: the right span and pitch of a mono-pitch
// roof, and the collar depth where there is no collar beam. The page skips such rows without
// leaving a gap.
bool Field_Shown(const RoofSystem& roof, int id) {
  if (Is_Mono_Pitch(roof) && (id == GEO_SPAN_RIGHT || id == GEO_PITCH_RIGHT)) return false;
  if (!Has_Collar_Beam(roof) && id == GEO_COLLAR_DEPTH) return false;
  return true;
}

void Add_Type_Strips(const RoofSystem& roof, std::vector<SheetItem>& items, int y) {
  items.push_back(Page_Picture_Strip(GEO_EAVES_LEFT, "Traufpunkt links:", "eaves_", 5, Enum_Int(roof.eaves_left), 16, y, 48));
  items.push_back(Page_Picture_Strip(GEO_EAVES_RIGHT, Is_Mono_Pitch(roof) ? "oberes Sparrenende:" : "Traufpunkt rechts:",
                                     "eaves_", 5, Enum_Int(roof.eaves_right), 330, y, 48));
  y += 84;
  if (!Is_Mono_Pitch(roof))
    items.push_back(Page_Picture_Strip(GEO_RIDGE, "Firstpunkt:", "ridge_", 4, Enum_Int(roof.ridge_joint), 16, y, 48));
  if (Has_Collar_Beam(roof)) {
    items.push_back(Page_Picture_Strip(GEO_COLLAR_LEFT, "Kehlbalkenanschluss links:", "collar_", 4,
                                       Enum_Int(roof.collar_joint_left), 330, y, 48));
    items.push_back(Page_Picture_Strip(GEO_COLLAR_RIGHT, "Kehlbalkenanschluss rechts:", "collar_", 4,
                                       Enum_Int(roof.collar_joint_right), 330, y + 84, 48));
  }
}

}  // namespace

// Packs three indices into one number, the field counting fastest: field 2 of segment 1 of member
// 0 gives N_FIELDS + 2. Handle_Supports_Click unpacks it with the same constants. Supports use the
// same code plus SUPPORT_HIT, so the largest field code must stay below SUPPORT_HIT for the two to
// be told apart.
int Field_Hit(int member, int segment, int field) { return (member * N_SEGMENTS + segment) * N_FIELDS + field; }

void Add_Geometry_Page(const RoofSystem& roof, const std::vector<InputClamp>& clamps, std::vector<SheetItem>& items) {
  const View v = Fit(roof, 640, 220, 28);
  std::vector<Shape> shapes;
  Draw_Members(roof, v, shapes);
  for (const SupportPoint& p : Collect_Supports(roof)) Support_Symbol(shapes, v.X(p.x), v.Y(p.z), p.flags, -1);
  items.push_back(Drawing_Item(0, std::move(shapes), 16, 8, 640, 220));
  // A row of two fields grows by the lines of the notes below them: the
  // value the calculation uses otherwise than typed, and why (the drawing
  // shows the roof as calculated).
  int row = 0, y = 240, row_notes = 0;
  for (const GeometryField& f : GEOMETRY_FIELDS) {
    if (!Field_Shown(roof, f.id)) continue;
    const int x = 16 + 330 * (row % 2);
    items.push_back(Within(Page_Number(f.id, f.label, roof.*(f.value), f.format, f.unit, x, y, 72), *f.range));
    if (const InputClamp* c = Find_Clamp(clamps, f.clamp)) {
      const std::string note = Clamp_Note_Text(*c, f.format, f.unit);
      const int lines = Utf8_Length(note) > 42 ? 2 : 1;  // about 42 characters fit in 310 pixels
      items.push_back(Page_Text(note, x, y + 25, 310));
      items.back().h = 18 * lines;
      row_notes = std::max(row_notes, lines);
    }
    if (++row % 2 == 0) {
      y += 34 + 18 * row_notes;
      row_notes = 0;
    }
  }
  if (row % 2) y += 34 + 18 * row_notes;
  Add_Type_Strips(roof, items, y + 12);
}

void Handle_Geometry_Event(RoofSystem& roof, const Sheet& sheet, int event) {
  for (const GeometryField& f : GEOMETRY_FIELDS) {
    if (f.id != event) continue;
    // The host refuses values out of range; one that slips past keeps the input.
    const double v = Item_Number(sheet, event, roof.*(f.value));
    if (In_Range(v, *f.range)) roof.*(f.value) = v;
  }
  switch (event) {
    case GEO_EAVES_LEFT: roof.eaves_left = Item_Choice(sheet, event, roof.eaves_left, kEavesTypes); break;
    case GEO_EAVES_RIGHT: roof.eaves_right = Item_Choice(sheet, event, roof.eaves_right, kEavesTypes); break;
    case GEO_RIDGE: roof.ridge_joint = Item_Choice(sheet, event, roof.ridge_joint, kRidgeJoints); break;
    case GEO_COLLAR_LEFT:
      roof.collar_joint_left = Item_Choice(sheet, event, roof.collar_joint_left, kCollarJoints);
      break;
    case GEO_COLLAR_RIGHT:
      roof.collar_joint_right = Item_Choice(sheet, event, roof.collar_joint_right, kCollarJoints);
      break;
    default: break;
  }
}

// The box a support symbol under (x, y) covers [px].
LabelBox Support_Box(double x, double y) { return {x - 12, y, x + 12, y + 17}; }

void Add_Supports_Page(const RoofSystem& roof, std::vector<SheetItem>& items) {
  const View v = Fit(roof, 640, 320, 40);
  std::vector<Shape> shapes;
  std::vector<PendingLabel> lengths;
  std::vector<LabelBox> symbols;
  // Every support as on the geometry page; an inner support of a field is
  // drawn below with its hit code instead.
  const auto clickable = [&roof](const SupportPoint& p) {
    for (const Member& member : roof.members)
      for (int s = 0; s < member.segment_count; ++s)
        for (int k = 1; k < member.segments[s].field_count; ++k) {
          const Field& f = member.segments[s].fields[k];
          if (f.support_flags != 0 && std::abs(f.x1 - p.x) < 1e-9 && std::abs(f.z1 - p.z) < 1e-9) return true;
        }
    return false;
  };
  for (const SupportPoint& p : Collect_Supports(roof)) {
    symbols.push_back(Support_Box(v.X(p.x), v.Y(p.z)));
    if (!clickable(p)) Support_Symbol(shapes, v.X(p.x), v.Y(p.z), p.flags, -1);
  }
  for (int m = 0; m < N_MEMBERS; ++m) {
    const Member& member = roof.members[m];
    for (int s = 0; s < member.segment_count; ++s) {
      const Segment& seg = member.segments[s];
      for (int k = 0; k < seg.field_count; ++k) {
        const Field& f = seg.fields[k];
        Shape field = Sketch_Line(v.X(f.x1), v.Y(f.z1), v.X(f.x2), v.Y(f.z2), MEMBER_COLOUR, 4);
        field.hit = Field_Hit(m, s, k);
        field.tooltip = "neues Lager erzeugen";
        shapes.push_back(field);
        // The field length beside the field's middle, clear of the member: above
        // it (the collar beam: below), moved further out where it would cover
        // the text of a neighbouring field.
        lengths.push_back(Label_Beside(v.X(f.x1), v.Y(f.z1), v.X(f.x2), v.Y(f.z2), Format_Number("%.3f", f.dx),
                                       m == MEMBER_COLLAR_BEAM));
        if (f.support_flags != 0 && k > 0)
          Support_Symbol(shapes, v.X(f.x1), v.Y(f.z1), f.support_flags, SUPPORT_HIT + Field_Hit(m, s, k));
      }
    }
  }
  Place_Labels(lengths, shapes, symbols);
  items.push_back(Drawing_Item(SUP_DRAWING, std::move(shapes), 16, 8, 640, 320));
  items.push_back(Page_Text("Feld anklicken: neues Lager; Lager anklicken: Lager bearbeiten", 16, 340, 640));
}

bool Handle_Supports_Click(RoofSystem& roof, Host& host, int hit) {
  const bool on_support = hit >= SUPPORT_HIT;
  const int code = on_support ? hit - SUPPORT_HIT : hit;
  const int m = code / (N_SEGMENTS * N_FIELDS), s = code / N_FIELDS % N_SEGMENTS, k = code % N_FIELDS;
  if (code < 0 || m >= N_MEMBERS || s >= roof.members[m].segment_count) return false;
  Segment& seg = roof.members[m].segments[s];
  if (k >= seg.field_count || (on_support && k == 0)) return false;
  return Edit_Support_Dialog(seg, k, !on_support, host);
}

}  // namespace kv
