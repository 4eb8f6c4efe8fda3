// The sketch of the lap (see joint_sketch.h).
#include "views/joint_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/out_printf.h"

namespace kv {
namespace {

struct Frame {
  double scale = 1;  // pixels per mm
  double cx = 0, cy = 0;
  double mirror = 1;  // -1 for the right joint
  double X(double x) const { return cx + mirror * x * scale; }
  double Y(double y) const { return cy - y * scale; }  // y up in mm, down on screen
};

Shape Poly(const Frame& f, const std::vector<std::pair<double, double>>& corners, const char* fill,
           const char* stroke) {
  Shape s;
  s.kind = Shape::Kind::Polygon;
  for (const auto& [x, y] : corners) {
    s.points.push_back(f.X(x));
    s.points.push_back(f.Y(y));
  }
  s.fill = fill;
  s.stroke = stroke;
  return s;
}

Shape Label(double x, double y, const std::string& text, int anchor = 0) {
  Shape s;
  s.kind = Shape::Kind::Text;
  s.points = {x, y};
  s.text = text;
  s.anchor = anchor;
  return s;
}

Shape Dimension_Line(const Frame& f, double x1, double y1, double x2, double y2) {
  Shape s;
  s.kind = Shape::Kind::Line;
  s.points = {f.X(x1), f.Y(y1), f.X(x2), f.Y(y2)};
  s.stroke = "#1565c0";
  return s;
}

std::string Mm(const char* name, double value) {
  std::string s;
  Out_Printf(s, "%s = %.0f mm", name, value);
  return s;
}

}  // namespace

std::vector<Shape> Joint_Sketch(const JointInput& in, const JointDesign& d, int joint, int w, int h) {
  const double phi = in.pitch * std::numbers::pi / 180.0, s = std::sin(phi), c = std::cos(phi);
  const double hr = in.rafter.h * 10, hc = in.collar.h * 10;
  const double reach = hr / 2 / s;  // crossing of the axes to the collar's end
  const JointLayout& l = d.layout;
  const double along = (l.columns - 1) * d.spacing.s1, across = (l.rows - 1) * d.spacing.s2;
  const double half = std::max({reach * 1.6, hc, along + 60.0, hr});
  Frame f;
  f.scale = std::min((w - 20) / (2 * half), (h - 40) / (1.5 * half));
  f.cx = w / 2.0;
  f.cy = h / 2.0;
  f.mirror = joint == 2 ? -1 : 1;
  std::vector<Shape> out;
  // Rafter: a band of depth h_r along (cos phi, sin phi), y up.
  // The band ends inside the drawing.
  const double L = std::min(half * 1.2, ((h / 2.0 - 24) / f.scale - c * hr / 2) / s);
  const double nx = -s * hr / 2, ny = c * hr / 2;
  const std::vector<std::pair<double, double>> rafter = {
      {-L * c + nx, -L * s + ny}, {L * c + nx, L * s + ny}, {L * c - nx, L * s - ny}, {-L * c - nx, -L * s - ny}};
  out.push_back(Poly(f, rafter, "#f3e3c3", "#8d6e63"));
  // Collar beam from its end at the rafter's outer edge inwards, in front;
  // the rafter's edges stay visible through it.
  out.push_back(Poly(f, {{-reach, hc / 2}, {half, hc / 2}, {half, -hc / 2}, {-reach, -hc / 2}}, "#e8cfa0",
                     "#6d4c41"));
  out.push_back(Poly(f, rafter, "none", "#a1887f"));
  // Fasteners.
  for (int i = 0; i < l.columns; ++i)
    for (int j = 0; j < l.rows; ++j) {
      Shape dot;
      dot.kind = Shape::Kind::Circle;
      dot.points = {f.X(i * d.spacing.s1 - along / 2), f.Y(j * d.spacing.s2 - across / 2),
                    std::max(2.0, l.d / 2 * f.scale)};
      dot.fill = "#37474f";
      dot.stroke = "#263238";
      out.push_back(dot);
    }
  // Distances: end a3 along the collar's axis, spacings s1 and s2.
  const double y_dim = -hc / 2 - 14 / f.scale;
  out.push_back(Dimension_Line(f, -reach, y_dim, -along / 2, y_dim));
  out.push_back(Label(f.X((-reach - along / 2) / 2), f.Y(y_dim) + 14, Mm("a3", reach - along / 2)));
  if (l.columns > 1) {
    out.push_back(Dimension_Line(f, -along / 2, y_dim, -along / 2 + d.spacing.s1, y_dim));
    out.push_back(Label(f.X(-along / 2 + d.spacing.s1 / 2), f.Y(y_dim) + 28, Mm("s1", d.spacing.s1)));
  }
  if (l.rows > 1) {
    const double x_dim = along / 2 + 14 / f.scale;
    out.push_back(Dimension_Line(f, x_dim, -across / 2, x_dim, -across / 2 + d.spacing.s2));
    out.push_back(Label(f.X(x_dim) + f.mirror * 8, f.Y(0), Mm("s2", d.spacing.s2), joint == 2 ? 1 : -1));
  }
  // The edge distance of the outer row to the collar's upper edge.
  const double x_edge = -along / 2 - 10 / f.scale, edge = (hc - across) / 2;
  out.push_back(Dimension_Line(f, x_edge, across / 2, x_edge, hc / 2));
  out.push_back(Label(f.X(x_edge) - f.mirror * 6, f.Y(hc / 2 - edge / 2) + 4, Mm("a4", edge), joint == 2 ? -1 : 1));
  out.push_back(Label(w / 2.0, 14, Mm("Kehlbalken h", hc) + ",  " + Mm("Sparren h", hr)));
  return out;
}

}  // namespace kv
