// Man-load and collar-load descriptions (see live_load_blocks.h).
#include "report/live_load_blocks.h"

#include <algorithm>

#include "model/action_table.h"
#include "report/load_case_results.h"
#include "report/load_case_roles.h"
#include "report/load_sketch.h"

namespace kv {
namespace {

// The man-load arrow 0.1 cm above point p.
void Arrow(OliDocument& doc, SketchPoint p) {
  Oli_Printf(doc, "61\n50 0 88 176\n60\n");
  // Subtracting from y lifts the arrow because y grows downwards in the sketch: a point at y = 2.0
  // gets its arrow at 1.9.
  Oli_Printf(doc, "34 %f %f PFEIL\n", p.x, p.y - 0.1);
  Oli_Printf(doc, "61\n50 0 0 0\n60\n");
}

// Where the man load of a rafter field stands: mid-field, or at the ridge
// end of the two ridge fields when the rafters do not touch there.
SketchPoint Man_Load_Point(const RoofSystem& roof, const SketchScale& sc, int member, int s, int k) {
  const Member& m = roof.members[static_cast<std::size_t>(member)];
  const Segment& seg = m.segments[static_cast<std::size_t>(s)];
  const Field& f = seg.fields[static_cast<std::size_t>(k)];
  // Both conditions are needed: on a mono-pitch roof the ridge joint setting is ignored, and every
  // field then takes its load at mid-field.
  const bool ridge_free = !Is_Mono_Pitch(roof) && roof.ridge_joint == RIDGE_APART;
  // The left rafter runs towards the ridge, so its ridge field is the last field of the last
  // segment and the ridge is that field's end point (x2, z2).
  if (ridge_free && member == 0 && s == m.segment_count - 1 && k == seg.field_count - 1) {
    const SketchPoint p = Sketch_Point(sc, f.x2, f.z2);
    // Moves the arrow 0.1 back from the field end, into the left rafter. A ridge end at sketch x =
    // 3.0 gives an arrow at 2.9; the right rafter's is moved the other way, 3.2 to 3.3.
    return {p.x - 0.1, p.y};
  }
  // The right rafter starts at the ridge, so here it is the first field and its start point (x1,
  // z1).
  if (ridge_free && member == 1 && s == 0 && k == 0) {
    const SketchPoint p = Sketch_Point(sc, f.x1, f.z1);
    return {p.x + 0.1, p.y};
  }
  return Sketch_Point(sc, 0.5 * (f.x1 + f.x2), 0.5 * (f.z1 + f.z2));
}

// The scale comes first because its width and height go into the frame line and every later point
// is converted with it. Each line is drawn before the arrow that stands on it.
void Write_Man_Load_Sketch(OliDocument& doc, const RoofSystem& roof) {
  const SketchScale sc = Sketch_Scale(roof, 5.0, 6.0, 1.3);
  Oli_Printf(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, sc.width, sc.height);
  Oli_Printf(doc, "6 0.03\n\n");
  const OverhangLine left = Left_Overhang_Line(roof, sc);
  if (left.exists) {
    Sketch_Line(doc, left.a, left.b);
    // The arrow stands at end a on the left overhang and at end b on the right one. The flags come
    // from members 0 and 1, the left and the right rafter.
    if (roof.members[0].man_load_on_overhang) Arrow(doc, left.a);
  }
  const OverhangLine right = Right_Overhang_Line(roof, sc);
  if (right.exists) {
    Sketch_Line(doc, right.a, right.b);
    if (roof.members[1].man_load_on_overhang) Arrow(doc, right.b);
  }
  for (int member = 0; member < N_MEMBERS; ++member) {
    const Member& m = roof.members[static_cast<std::size_t>(member)];
    // The counts are capped, so the indices stay below N_SEGMENTS and N_FIELDS even if the input
    // holds larger counts.
    for (int s = 0; s < std::min(m.segment_count, N_SEGMENTS); ++s) {
      const Segment& seg = m.segments[static_cast<std::size_t>(s)];
      for (int k = 0; k < std::min(seg.field_count, N_FIELDS); ++k) {
        const Field& f = seg.fields[static_cast<std::size_t>(k)];
        Sketch_Line(doc, Sketch_Point(sc, f.x1, f.z1), Sketch_Point(sc, f.x2, f.z2));
        // The collar beam is drawn like the rafters, but its fields never get an arrow, whatever
        // their man_load flag says.
        if (member < 2 && f.man_load) Arrow(doc, Man_Load_Point(roof, sc, member, s, k));
      }
    }
  }
  Oli_Printf(doc, "0\n\n");
}

}  // namespace

// Places the text table and the sketch side by side. The table has to be closed with #END_OF_TEXT
// before the margin and position records for the sketch are written, and Reset_Margin comes last
// so that the next block does not start at the shifted margin.
void Write_Man_Load_Description(OliDocument& doc, const RoofSystem& roof, const WorkingData& work) {
  Write_Chapter_Heading(doc, "Einwirkung der Mannlasten", 2);
  Set_YPos(doc, 768);
  OLI_setFlags(doc, 256);
  Oli_Printf(doc, "#SHOWTABLE\n 0 4 0\n \n");
  Oli_Printf(doc, " Die Mannlasten werden jeweils in der Mitte des betrachteten Abschnittes,\n");
  Oli_Printf(doc, " bzw. am Kragarmende angeordnet. Lastordinate: P = %.2f kN.\n", roof.live_loads.man_load);
  Oli_Printf(doc, " Es werden folgende alternative Lastfälle untersucht.\n");
  Oli_Printf(doc, " 1 0 -1 -1 1\n 3.0\n LF  Bezeichnung     Erläuterung\n");
  // The name is sanitised before it is fitted, so the 15 characters are counted on the text as
  // printed and the description column stays aligned.
  for (const LoadCase& c : work.load_cases)
    if (c.action == ACTION_M)
      Oli_Printf(doc, " %2d  %s %s\n", c.number, Fit_Text(Sanitize_User_Text(c.name), 15).c_str(),
                 Sanitize_User_Text(c.description).c_str());
  Oli_Printf(doc, "#END_OF_TEXT\n");
  Set_Margin(doc, 11.0);
  Set_YPos(doc, 1024);
  Set_Layout_2(doc);
  Write_Man_Load_Sketch(doc, roof);
  Reset_Margin(doc);
}

void Write_Collar_Load_Description(OliDocument& doc, const RoofSystem& roof, const WorkingData& work) {
  const LiveLoadInput& live = roof.live_loads;
  // The loaded stretch is what remains between the two free ends: a beam of 4.00 m with 0.50 m and
  // 0.70 m free gives 2.80 m.
  const double loaded = roof.members[MEMBER_COLLAR_BEAM].length - live.collar_free_start - live.collar_free_end;
  Write_Chapter_Heading(doc, "Einwirkung der Kehlbalkennutzlasten", 2);
  Oli_Printf(doc, "#SHOWGRAFIC\n 0 4 0\n \n");
  Oli_Printf(doc, " Die Kehlbalkennutzlast wird wie in der nachfolgenden Skizze dargestellt angeordnet.\n");
  // Turns the area load into a line load on one rafter: 1.50 kN/m² at a spacing of 0.80 m prints
  // as 1.200 kN/m.
  Oli_Printf(doc, " Lastordinate: q = %.2f kN/m² * Sparrenabstand = %.3f kN/m\n", live.collar_live_load,
             live.collar_live_load * roof.rafter_spacing);
  Oli_Printf(doc, " Abstände: a1 = %.2f m, l = %.2f m, a2 = %.2f m\n", live.collar_free_start, loaded,
             live.collar_free_end);
  // The format halves the percent signs, so the four on each side of FONT reach the document as
  // two.
  Oli_Printf(doc, "0 0 0\n-2\n0 1353 277 0\n27 0.0 0.0 %%%%FONT%%%%\\KB-Nutzlast.ocm\n0\n\n");
  Oli_Printf(doc, "#SHOWTABLE\n 0 1 0\n Es werden folgende additive Lastfälle untersucht.\n");
  Oli_Printf(doc, " 1 0 -1 -1 1\n 3.0\n LF  Bezeichnung\n");
  // No column follows the name here, so it is neither cut nor padded as in the man-load list.
  for (const LoadCase& c : work.load_cases)
    if (c.action == ACTION_N) Oli_Printf(doc, " %2d  %s\n", c.number, Sanitize_User_Text(c.name).c_str());
  Oli_Printf(doc, "#END_OF_TEXT\n");
}

}  // namespace kv
