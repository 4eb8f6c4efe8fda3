// System sketches of the load descriptions (see load_sketch.h).
#include "report/load_sketch.h"

#include <algorithm>

namespace kv {

// Fits the roof into a small centimetre frame and turns system coordinates into drawn points.
// Sketch_Scale comes first, because points and overhang lines take their scale and origin from its
// result. The overhang functions fill in both points even without an overhang, so `exists` decides
// whether the line means anything.
SketchScale Sketch_Scale(const RoofSystem& roof, double height, double width, double margin_top) {
  double W = roof.span_left, H = std::max(roof.members[0].dz, 1.0);
  if (!Is_Mono_Pitch(roof)) {
    W = roof.span_left + roof.span_right;
    H = std::max(roof.members[0].dz, roof.members[1].dz);
  }
  SketchScale sc;
  // The smaller ratio lets both extents fit: 8 m by 4 m in 6 cm by 5 cm gives min(1.25, 0.75) =
  // 0.75.
  sc.s = std::min(height / H, width / W);
  sc.x0 = sc.s * roof.span_left + 0.1;
  sc.y0 = margin_top;
  sc.width = sc.s * W + 0.2;
  sc.height = sc.s * H + margin_top + 0.1;
  return sc;
}

SketchPoint Sketch_Point(const SketchScale& sc, double x, double z) {
  return {sc.s * x + sc.x0, sc.s * z + sc.y0};
}

void Sketch_Line(OliDocument& doc, SketchPoint a, SketchPoint b) {
  Oli_Printf(doc, "1 %f %f %f %f\n", a.x, a.y, b.x, b.y);
}

OverhangLine Left_Overhang_Line(const RoofSystem& roof, const SketchScale& sc) {
  const Member& m = roof.members[MEMBER_LEFT_RAFTER];
  const Segment& first = m.segments[0];
  return {Eaves_Has_Overhang(roof.eaves_left), Sketch_Point(sc, m.x1, m.z1),
          Sketch_Point(sc, first.x1, first.z1)};
}

OverhangLine Right_Overhang_Line(const RoofSystem& roof, const SketchScale& sc) {
  const Member& m = roof.members[Is_Mono_Pitch(roof) ? MEMBER_LEFT_RAFTER : MEMBER_RIGHT_RAFTER];
  // Keeps the index inside the array: a count of 0 yields segment 0.
  const int last = std::clamp(m.segment_count - 1, 0, N_SEGMENTS - 1);
  const Segment& seg = m.segments[static_cast<std::size_t>(last)];
  return {Eaves_Has_Overhang(roof.eaves_right), Sketch_Point(sc, seg.x2, seg.z2),
          Sketch_Point(sc, m.x2, m.z2)};
}

}  // namespace kv
