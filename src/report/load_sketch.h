// The small system sketches beside the lining and man-load descriptions: the
// members as thin lines in a centimetre graphic, scaled to fit a given
// height and width, with the loaded fields marked by the chapter.
#pragma once
#include "document/oli_document.h"
#include "model/roof_system.h"

namespace kv {

struct SketchScale {
  double s = 0;            // cm per metre
  double x0 = 0, y0 = 0;   // drawn position of the system origin [cm]
  double width = 0, height = 0;  // frame [cm]
};

struct SketchPoint {
  double x = 0, y = 0;  // [cm]
};

// Extents W (horizontal) and H (rise, at least 1 m on a mono-pitch roof)
// fitted into `height` x `width` cm: s = min(height / H, width / W); the
// frame is s W + 0.2 by s H + `margin_top` + 0.1 and the system origin lies
// at (s span_left + 0.1, margin_top).
SketchScale Sketch_Scale(const RoofSystem& roof, double height, double width, double margin_top);

SketchPoint Sketch_Point(const SketchScale& sc, double x, double z);

// "1 x1 y1 x2 y2" between two drawn points.
void Sketch_Line(OliDocument& doc, SketchPoint a, SketchPoint b);

// The ends of the overhangs: left from the left rafter's tip to its first
// segment's start; right from the last segment's end of the right rafter
// (the only rafter on a mono-pitch roof) to its tip.
struct OverhangLine {
  bool exists = false;  // an overhang eaves type (Eaves_Has_Overhang)
  SketchPoint a, b;
};
OverhangLine Left_Overhang_Line(const RoofSystem& roof, const SketchScale& sc);
OverhangLine Right_Overhang_Line(const RoofSystem& roof, const SketchScale& sc);

}  // namespace kv
