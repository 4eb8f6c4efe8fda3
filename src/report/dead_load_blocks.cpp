// Dead-load description blocks (see dead_load_blocks.h).
#include "report/dead_load_blocks.h"

#include <algorithm>

#include "host/codec_cp850.h"
#include "report/load_case_results.h"
#include "report/load_sketch.h"

namespace kv {
namespace {

// The layer text as stored, padded with blanks to 56 characters.
std::string Layer_Text(const Layer& layer) {
  // Cleaning comes before padding because it may change the length. The width is counted in
  // characters, not bytes, so umlauts do not shift the value column. Text longer than the width is
  // not cut.
  std::string s = Sanitize_User_Text(layer.text);
  for (std::size_t n = Utf8_Length(s); n < LAYER_TEXT_WIDTH; ++n) s += ' ';
  return s;
}

void Line_Load_Line(OliDocument& doc, double line_load) {
  Oli_Printf(doc, " Lastordinate: q = Lastsumme * Sparrenabstand = ╬b%7.3f kN/m╬r\n", line_load);
}

// Column line, column heading, one row per active layer and the sum line.
void Layer_Rows(OliDocument& doc, const LayerGroup& group) {
  // Continues the table its caller has opened and ends it with #END_OF_TEXT, so it has to be the
  // last text written to that block.
  Oli_Printf(doc, " 1 0 -1 -1 1\n 58.0\n");
  Oli_Printf(doc, " Beschreibung                                                 Ordinate\n");
  for (const Layer& layer : group.layers)
    if (layer.active) Oli_Printf(doc, " %s  %7.3f kN/m²\n", Layer_Text(layer).c_str(), layer.value);
  // The sum is the stored one, not added up from the printed rows; whoever changes layers must
  // keep load_sum current.
  Oli_Printf(doc, " ╬bLastsumme:                                                %7.3f kN/m²╬r\n",
             group.load_sum);
  Oli_Printf(doc, "#END_OF_TEXT\n");
}

// One member line of the lining sketch, marked when lining i loads it.
void Lining_Line(OliDocument& doc, SketchPoint a, SketchPoint b, bool loaded) {
  // Sets the thin line width on each call, so the wider one from a marked member does not carry
  // over to the next.
  Oli_Printf(doc, "6 0.03\n\n");
  Sketch_Line(doc, a, b);
  if (!loaded) return;
  // A loaded member gets a second, thicker line offset by 0.15. The record set here is put back to
  // zeros afterwards, or the following members would be drawn with it too.
  Oli_Printf(doc, "61\n50 0 88 176\n60\n6 0.1\n\n");
  Sketch_Line(doc, {a.x, a.y - 0.15}, {b.x, b.y - 0.15});
  Oli_Printf(doc, "61\n50 0 0 0\n60\n");
}

// Where lining i acts: every field, the loaded ones marked, and the overhangs.
void Write_Lining_Sketch(OliDocument& doc, const RoofSystem& roof, int i) {
  // Linings count from 1, their flags from 0. The range is checked in Write_Lining_Block before
  // this is called.
  const std::size_t flag = static_cast<std::size_t>(i - 1);
  const SketchScale sc = Sketch_Scale(roof, 3.5, 6.0, 0.3);
  Oli_Printf(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, sc.width, sc.height);
  for (const Member& m : roof.members)
    for (int s = 0; s < std::min(m.segment_count, N_SEGMENTS); ++s) {
      // The loop bounds are capped at the array sizes, so a count that is too large cannot read
      // past the segments or fields.
      const Segment& seg = m.segments[static_cast<std::size_t>(s)];
      for (int k = 0; k < std::min(seg.field_count, N_FIELDS); ++k) {
        const Field& f = seg.fields[static_cast<std::size_t>(k)];
        Lining_Line(doc, Sketch_Point(sc, f.x1, f.z1), Sketch_Point(sc, f.x2, f.z2), f.lining[flag] != 0);
      }
    }
  const OverhangLine left = Left_Overhang_Line(roof, sc);
  // The left overhang takes its flag from member 0 and the right one from member 1; they are
  // handled separately because they are not among the fields.
  if (left.exists) Lining_Line(doc, left.a, left.b, roof.members[0].lining_on_overhang[flag] != 0);
  const OverhangLine right = Right_Overhang_Line(roof, sc);
  if (right.exists) Lining_Line(doc, right.a, right.b, roof.members[1].lining_on_overhang[flag] != 0);
  Oli_Printf(doc, "0\n\n");
}

}  // namespace

void Write_Self_Weight_Block(OliDocument& doc, const RoofSystem& roof, const LoadCase& c) {
  Write_Chapter_Heading(doc, " Lastfall " + std::to_string(c.number) + ": Eigengewicht", 2);
  Oli_Printf(doc, "#SHOWTABLE\n 0 3 0\n");
  Oli_Printf(doc, " %s\n \n", Sanitize_User_Text(c.description).c_str());
  Oli_Printf(doc, " Wichte └ = ╬b%.2f kN/m·╬r (für alle Tragglieder)\n", roof.dead_loads.unit_weight);
  Oli_Printf(doc, " 0 0 0 0 0\n");
}

void Write_Skin_Block(OliDocument& doc, const RoofSystem& roof, const LoadCase& c) {
  // For a roof that is not mono-pitch, this flag also adds the line saying that the load acts on
  // both rafters. It is passed to the table command too.
  const bool gable = !Is_Mono_Pitch(roof);
  Write_Chapter_Heading(doc, "Lastfall " + std::to_string(c.number) + ": Außenhaut", 2);
  Set_Layout_2(doc);
  Oli_Printf(doc, "#SHOWTABLE\n 0 3 %d\n", gable ? 1 : 0);
  Oli_Printf(doc, " %s\n \n", Sanitize_User_Text(c.description).c_str());
  Line_Load_Line(doc, roof.dead_loads.skin.line_load);
  if (gable) Oli_Printf(doc, " (auf beiden Sparren)\n");
  Layer_Rows(doc, roof.dead_loads.skin);
}

void Write_Lining_Block(OliDocument& doc, const RoofSystem& roof, const LoadCase& c, int i) {
  // An index outside 1 to N_LININGS writes nothing, not even the heading, and keeps the array
  // access below valid.
  if (i < 1 || i > N_LININGS) return;
  const LayerGroup& lining = roof.dead_loads.lining[static_cast<std::size_t>(i - 1)];
  const std::string title =
      " Lastfall " + std::to_string(c.number) + ": Innenausbau (" + std::to_string(i) + ")";
  Write_Chapter_Heading(doc, title, 2);
  Set_YPos(doc, 768);
  Set_Layout_2(doc);
  Oli_Printf(doc, "#SHOWTABLE\n 1 3 1\n%s\n", title.c_str());
  Oli_Printf(doc, " %s\n \n", Sanitize_User_Text(c.description).c_str());
  Line_Load_Line(doc, lining.line_load);
  Oli_Printf(doc, " (Lastanordnung: siehe nebenstehende Skizze)\n");
  Layer_Rows(doc, lining);
  // Text first, then margin and position, then the sketch beside it. Without the reset at the end,
  // later blocks would stay shifted by 11.0.
  Set_Margin(doc, 11.0);
  Set_YPos(doc, 1024);
  Write_Lining_Sketch(doc, roof, i);
  Reset_Margin(doc);
}

}  // namespace kv
