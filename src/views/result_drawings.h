// Screen drawings of the result viewer: the frame as lines with support
// marks, the load picture of a load case, its deformed shape, the diagrams of
// moments, shear and normal forces, the envelopes of an action, and the
// boxes of support reactions and of the force table. Every drawing is a
// sheet item of kind Drawing in the page area; its frame is given in pixels.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "analysis/working_data.h"
#include "host/sheet.h"
#include "views/roof_sketch.h"

namespace kv {

// A frame of the page in pixels.
struct Frame {
  double x = 0, y = 0, w = 0, h = 0;
};

// A frame given as fractions of the page width and of 534 pixels.
Frame Page_Frame(int page_width, double fx0, double fx1, double fy0, double fy1);

// Force quantities of the diagrams.
enum DiagramQuantity { DIAGRAM_M = 0, DIAGRAM_V = 1, DIAGRAM_N = 2, DIAGRAM_W = 3 };

// The system with the load picture of load case `lc` (index).
SheetItem Load_Picture_Drawing(const WorkingData& work, int lc, const Frame& f, int id);
// The deformed system of load case `lc`, captioned "Verformungen (qualitativ)".
SheetItem Deformation_Drawing(const WorkingData& work, int lc, const Frame& f, int id);
// The diagram of one quantity of load case `lc` with title and extremes.
SheetItem Force_Diagram_Drawing(const WorkingData& work, int lc, int quantity, const Frame& f, int id);
// The envelope (maximum and minimum curves) of action `action` for one quantity.
SheetItem Envelope_Drawing(const WorkingData& work, int action, int quantity, const Frame& f, int id);

// Support reactions as forces on the supports: per supported node its letter
// and the negated reactions "%+.2f" of load case `lc`.
SheetItem Reaction_Box(const WorkingData& work, int lc, int x, int y, int id);
// Extreme reactions of an action: the maximum block and, but for the
// permanent action, the minimum block.
SheetItem Extreme_Reaction_Box(const WorkingData& work, int action, int x, int y, int id);
// The force table of one member type (0 left rafter, 1 right rafter, 2 collar
// beam): x, M, V, N "%6.2f" at each element's ends and the inner moment extrema.
SheetItem Force_Table_Box(const WorkingData& work, int lc, int member_type, const std::string& title, int x, int y,
                          int id);

// One point of a diagram drawn along an axis: the axis point and the unit
// normal in pixels, the value, and whether an ordinate closes the band here
// (a jump of the curve). The first and the last point always close it.
struct DiagramPoint {
  double x = 0, y = 0, nx = 0, ny = 0, v = 0;
  bool ordinate = false;
};

// The band between axis and curve (value x `k` along the normal) between
// consecutive points whose values share a sign and pass `keep`: light blue
// with a blue outline for positive values, light red with a red outline
// otherwise.
void Add_Diagram_Band(const std::vector<DiagramPoint>& points, double k, const std::function<bool(double)>& keep,
                      std::vector<Shape>& out);

// Shape helpers shared by the viewer's drawings.
Shape Text_Shape(double x, double y, const std::string& text, int anchor = -1, const char* colour = "#1f2933");
Shape Polygon_Shape(std::vector<double> points, const char* stroke, const char* fill);

}  // namespace kv
