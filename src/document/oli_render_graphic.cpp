// Drawings as inline SVG (see oli_render_graphic.h). The SVG's user units are
// the frame's units (cm or picture units); its width and height attributes
// are set in cm, so a centimetre frame prints at true size.
#include "document/oli_render_graphic.h"

#include <algorithm>
#include <cmath>

#include "host/out_printf.h"
#include "document/oli_markup.h"

namespace kv {
namespace {

constexpr double kDefaultLineCm = 0.02;    // line width before any code 6 [cm]
constexpr double kMaxFrameCm = 40.0;       // larger frames are clamped [cm]
constexpr double kMinFrameCm = 0.1;
constexpr int kMaxPictureDepth = 1;        // a picture inside a drawing; no deeper

// Drawing state that the commands change.
struct Pen {
  int rgb = 0;                     // colour 0xRRGGBB (code 50)
  double width_cm = kDefaultLineCm;  // line width [cm] (code 6)
  int line_style = 1;              // 1 solid, 2 thin, 3 dashed, 4 dash-dot, 5 dotted, 6 dash-dot-dot
  int text_style = 4;              // 4 normal text, 3 small text (code 7)
};

struct Canvas {
  std::string& out;
  const PictureLibrary& lib;
  double unit_cm;     // cm per user unit: 1 in centimetre frames, PICTURE_UNIT_CM otherwise
  double frame_w;     // frame size [user units], for placeholders
  double frame_h;
  double flip_h;      // > 0: y runs upward from the bottom edge of a frame this high (stripes)
  int depth;          // picture nesting depth
  Pen pen;
  // Solid lines in a row with one stroke become one <path>, whose data
  // ("M x y L x y L x y M ...") goes straight into `out`: nothing else is
  // written while it is open.
  bool path_open = false;
  Pen path_pen;          // the pen its lines are drawn with
  std::string path_end;  // where its last line ends, as written ("x y")
  double end_x = 0;      // ... and as a point
  double end_y = 0;
  std::string point;     // scratch: a line's first end as text
  OliGraphicCommand flipped;  // scratch: a command of a stripe turned to SVG's y
};

// A coordinate with at most three decimals and no trailing zeros ("1.5",
// "-0.25", "3"); a negative value that rounds to zero is "0".
void Num(std::string& out, double v) {
  char buf[400];
  char* end = Format_Fixed(buf, sizeof buf, std::isfinite(v) ? v : 0.0, 3);
  while (end - buf > 1 && end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') end = buf + 1, buf[0] = '0';
  out.append(buf, static_cast<std::size_t>(end - buf));
}

void Attr(std::string& out, const char* name, double v) {
  out += ' ';
  out += name;
  out += "=\"";
  Num(out, v);
  out += '"';
}

// "#rrggbb" of the low 24 bits.
void Colour(std::string& out, int rgb) {
  static constexpr char kHex[] = "0123456789abcdef";
  const unsigned v = static_cast<unsigned>(rgb) & 0xFFFFFFu;
  char text[7] = {'#'};
  for (int k = 0; k < 6; ++k) text[6 - k] = kHex[(v >> (4 * k)) & 0xF];
  out.append(text, sizeof text);
}

double Cm(const Canvas& c, double cm) { return cm / c.unit_cm; }

double Text_Size_Cm(int style) {
  if (style <= 2) return 0.20;
  if (style == 3) return 0.24;
  if (style == 4) return 0.30;
  return 0.36;
}

void Stroke(Canvas& c, double width_cm) {
  c.out += " stroke=\"";
  Colour(c.out, c.pen.rgb);
  c.out += '"';
  Attr(c.out, "stroke-width", Cm(c, width_cm));
}

void Line_Stroke(Canvas& c) {
  const double w = c.pen.line_style == 2 ? c.pen.width_cm * 0.5 : c.pen.width_cm;
  Stroke(c, std::max(w, 0.008));
  // Dash patterns of the line styles 3 to 6 [cm], terminated by 0.
  static const double dashes[4][7] = {{0.15, 0.08, 0}, {0.2, 0.06, 0.03, 0.06, 0}, {0.03, 0.05, 0},
                                      {0.2, 0.05, 0.03, 0.05, 0.03, 0.05, 0}};
  if (c.pen.line_style < 3 || c.pen.line_style > 6) return;
  c.out += " stroke-dasharray=\"";
  const double* d = dashes[c.pen.line_style - 3];
  for (int i = 0; i < 7 && d[i] > 0; ++i) {
    if (i) c.out += ' ';
    Num(c.out, Cm(c, d[i]));
  }
  c.out += '"';
}

bool Dashed(const Pen& p) { return p.line_style >= 3 && p.line_style <= 6; }

bool Same_Stroke(const Pen& a, const Pen& b) {
  return a.rgb == b.rgb && a.width_cm == b.width_cm && a.line_style == b.line_style;
}

// Writes the solid lines collected so far as one path. Round joins where a
// line goes on from the end of the one before look exactly like the round
// caps of two lines.
void Flush_Path(Canvas& c) {
  if (!c.path_open) return;
  const Pen pen = c.pen;
  c.pen = c.path_pen;
  c.out += "\" fill=\"none\"";
  Line_Stroke(c);
  c.out += " stroke-linejoin=\"round\"/>\n";
  c.pen = pen;
  c.path_open = false;
}

void Point_Text(std::string& out, double x, double y) {
  Num(out, x);
  out += ' ';
  Num(out, y);
}

// Code 1. A dashed line is a <line> of its own (its dash pattern starts at
// its first end); solid lines join the path of their stroke.
void Line(Canvas& c, double x1, double y1, double x2, double y2) {
  if (Dashed(c.pen)) {
    Flush_Path(c);
    c.out += "<line";
    Attr(c.out, "x1", x1), Attr(c.out, "y1", y1), Attr(c.out, "x2", x2), Attr(c.out, "y2", y2);
    Line_Stroke(c);
    c.out += "/>\n";
    return;
  }
  if (c.path_open && !Same_Stroke(c.pen, c.path_pen)) Flush_Path(c);
  c.path_pen = c.pen;
  // A line that starts where the last one ended goes on without a move. The
  // same point prints the same; another may still print alike.
  bool goes_on = false;
  if (c.path_open && x1 == c.end_x && y1 == c.end_y) {
    goes_on = true;
  } else {
    c.point.clear();
    Point_Text(c.point, x1, y1);
    goes_on = c.path_open && c.point == c.path_end;
  }
  if (!c.path_open) c.out += "<path d=\"M";
  else if (!goes_on) c.out += " M";
  if (!goes_on) c.out += c.point;
  c.path_end.clear();
  Point_Text(c.path_end, x2, y2);
  c.out += " L";
  c.out += c.path_end;
  c.end_x = x2, c.end_y = y2;
  c.path_open = true;
}

// The attributed spans of a text as <tspan> elements.
void Text_Spans(Canvas& c, std::string_view text) {
  for (const MarkupSpan& s : Parse_Markup(text).spans) {
    c.out += "<tspan";
    if (s.bold || s.emphasis) c.out += " font-weight=\"bold\"";
    if (s.underline) c.out += " text-decoration=\"underline\"";
    if (s.sub) c.out += " baseline-shift=\"sub\" font-size=\"70%\"";
    if (s.sup) c.out += " baseline-shift=\"super\" font-size=\"70%\"";
    if (s.rgb >= 0) {
      c.out += " fill=\"";
      Colour(c.out, s.rgb);
      c.out += '"';
    }
    c.out += '>';
    Append_Html_Escaped(c.out, s.text);
    c.out += "</tspan>";
  }
}

void Text_Open(Canvas& c, const char* extra) {
  c.out += "<text";
  Attr(c.out, "font-size", Cm(c, Text_Size_Cm(c.pen.text_style)));
  c.out += " fill=\"";
  Colour(c.out, c.pen.rgb);
  c.out += '"';
  c.out += extra;
}

// Code 2: text with its left end at (x, y).
void Text(Canvas& c, double x, double y, std::string_view text) {
  Text_Open(c, "");
  Attr(c.out, "x", x), Attr(c.out, "y", y);
  c.out += '>';
  Text_Spans(c, text);
  c.out += "</text>\n";
}

// Code 9: a dimension text centred on the segment (x1, y1)-(x2, y2), just
// above it, or, for a segment steeper than 45 degrees, turned to read upward
// and set just left of it. Codes 210 (text between the points) and 212 (text
// beside them) differ only in the segment the document gives.
void Dimension_Text(Canvas& c, const std::vector<double>& v, std::string_view text) {
  const double mx = 0.5 * (v[0] + v[2]), my = 0.5 * (v[1] + v[3]);
  const bool vertical = std::fabs(v[3] - v[1]) > std::fabs(v[2] - v[0]);
  Text_Open(c, " text-anchor=\"middle\"");
  c.out += " transform=\"translate(";
  Num(c.out, vertical ? mx - Cm(c, 0.07) : mx);
  c.out += ' ';
  Num(c.out, vertical ? my : my - Cm(c, 0.07));
  c.out += vertical ? ") rotate(-90)\">" : ")\">";
  Text_Spans(c, text);
  c.out += "</text>\n";
}

void Polygon(Canvas& c, const std::vector<double>& v) {
  if (v.empty()) return;
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(v[0], 0.0)), (v.size() - 1) / 2);
  if (n < 2) return;
  c.out += "<polygon points=\"";
  for (std::size_t i = 0; i < n; ++i) {
    if (i) c.out += ' ';
    Num(c.out, v[1 + 2 * i]);
    c.out += ',';
    Num(c.out, v[2 + 2 * i]);
  }
  c.out += "\" fill=\"";
  Colour(c.out, c.pen.rgb);
  c.out += "\"/>\n";
}

void Rectangle(Canvas& c, const std::vector<double>& v) {
  c.out += "<rect";
  Attr(c.out, "x", std::min(v[0], v[2])), Attr(c.out, "y", std::min(v[1], v[3]));
  Attr(c.out, "width", std::fabs(v[2] - v[0])), Attr(c.out, "height", std::fabs(v[3] - v[1]));
  c.out += " fill=\"none\"";
  Line_Stroke(c);
  c.out += "/>\n";
}

// --- macros (codes 34 and 35), defined in cm at scale 1 ----------------------

void Macro_Support(std::string& g, bool sliding) {
  // Triangle with its tip at the supported point, base 0.7 cm below.
  g += "<polygon points=\"0,0 -0.4,0.7 0.4,0.7\" fill=\"#fff\"/>\n";
  // A sliding support has a gap under the triangle before its ground line.
  const char* ground = sliding ? "0.88" : "0.7";
  Out_Printf(g, "<line x1=\"-0.62\" y1=\"%s\" x2=\"0.62\" y2=\"%s\"/>\n", ground, ground);
  if (sliding) g += "<line x1=\"-0.45\" y1=\"0.7\" x2=\"0.45\" y2=\"0.7\"/>\n";
  for (int i = 0; i < 6; ++i) {
    const double x = -0.5 + 0.22 * i;
    Out_Printf(g, "<line x1=\"%.2f\" y1=\"%s\" x2=\"%.2f\" y2=\"%.2f\"/>\n", x + 0.12, ground, x,
               (sliding ? 0.88 : 0.7) + 0.16);
  }
}

// The shapes of a macro in cm; returns false for an unknown name.
bool Macro_Shapes(std::string_view name, std::string& g) {
  if (name == "ML_DOT") {
    g += "<circle r=\"0.045\" stroke=\"none\" fill=\"currentColor\"/>\n";
  } else if (name == "PFEIL") {
    g += "<line x1=\"0\" y1=\"-0.75\" x2=\"0\" y2=\"-0.18\"/>\n";
    g += "<polygon points=\"0,0 -0.09,-0.24 0.09,-0.24\" stroke=\"none\" fill=\"currentColor\"/>\n";
  } else if (name == "QUADRAT") {
    g += "<rect x=\"-0.2\" y=\"-0.2\" width=\"0.4\" height=\"0.4\" fill=\"#fff\"/>\n";
  } else if (name == "P-Fest") {
    Macro_Support(g, true);
  } else if (name == "P-SFest") {
    Macro_Support(g, false);
  } else {
    return false;
  }
  return true;
}

// Codes 34 (x y NAME) and 35 (x y s a NAME).
void Macro(Canvas& c, double x, double y, double scale, double angle, std::string_view name) {
  scale = std::clamp(scale, 0.01, 100.0);
  std::string shapes;
  if (!Macro_Shapes(name, shapes)) {
    // Unknown macro: a small crossed square marks the spot.
    shapes = "<rect x=\"-0.12\" y=\"-0.12\" width=\"0.24\" height=\"0.24\" fill=\"none\"/>"
             "<line x1=\"-0.12\" y1=\"-0.12\" x2=\"0.12\" y2=\"0.12\"/>\n";
  }
  c.out += "<g transform=\"translate(";
  Num(c.out, x), c.out += ' ', Num(c.out, y);
  c.out += ") rotate(";
  Num(c.out, std::fmod(angle, 360.0));
  c.out += ") scale(";
  Num(c.out, scale / c.unit_cm);
  c.out += ")\" color=\"";
  Colour(c.out, c.pen.rgb);
  c.out += "\" stroke=\"currentColor\"";
  Attr(c.out, "stroke-width", std::max(c.pen.width_cm, kDefaultLineCm) / scale);
  c.out += ">\n" + shapes + "</g>\n";
}

void Draw_Commands(Canvas& c, std::span<const OliGraphicCommand> cmds);

// A missing picture: a dashed frame with its name, never an error.
void Picture_Placeholder(Canvas& c, double x, double y, std::string_view name) {
  const double w = std::clamp(c.frame_w - x, Cm(c, 1.0), Cm(c, 4.3));
  const double h = std::clamp(c.frame_h - y, Cm(c, 0.6), Cm(c, 3.0));
  c.out += "<g class=\"missing\"><rect";
  Attr(c.out, "x", x), Attr(c.out, "y", y), Attr(c.out, "width", w), Attr(c.out, "height", h);
  c.out += " fill=\"#f4f4f4\" stroke=\"#999\"";
  Attr(c.out, "stroke-width", Cm(c, 0.02));
  c.out += " stroke-dasharray=\"";
  Num(c.out, Cm(c, 0.1));
  c.out += "\"/><text text-anchor=\"middle\" fill=\"#666\"";
  Attr(c.out, "font-size", Cm(c, 0.24));
  Attr(c.out, "x", x + 0.5 * w), Attr(c.out, "y", y + 0.5 * h);
  c.out += ">Bild \u201E" + Html_Escape(name) + "\u201C</text></g>\n";
}

// Code 27: the picture with its reference point at (x, y).
void Picture(Canvas& c, double x, double y, std::string_view file) {
  const OliPicture* pic = Find_Picture(c.lib, file);
  if (!pic || c.depth >= kMaxPictureDepth) return Picture_Placeholder(c, x, y, Picture_Name(file));
  const double k = PICTURE_UNIT_CM / c.unit_cm;
  c.out += "<g transform=\"translate(";
  Num(c.out, x - pic->ref_x * k), c.out += ' ', Num(c.out, y - pic->ref_y * k);
  c.out += ") scale(";
  Num(c.out, k);
  c.out += ")\">\n";
  Canvas inner{c.out, c.lib, PICTURE_UNIT_CM, pic->width, pic->height, 0.0, c.depth + 1, Pen{}, false, Pen{}, {}, 0, 0, {}, {}};
  Draw_Commands(inner, pic->commands);
  c.out += "</g>\n";
}

bool Has(const OliGraphicCommand& cmd, std::size_t n) { return cmd.values.size() >= n; }

// Stripes count y upward from their bottom edge: every y of a command is
// turned into the downward y of SVG. Which values are y depends on the code.
// The copy goes into the canvas's scratch command (no allocation per command).
const OliGraphicCommand& Flipped(Canvas& c, const OliGraphicCommand& cmd, double h) {
  OliGraphicCommand& f = c.flipped;
  f = cmd;
  std::vector<double>& v = f.values;
  const auto flip = [&](std::size_t i) {
    if (i < v.size()) v[i] = h - v[i];
  };
  switch (cmd.code) {
    case 1: case 9: case 24: flip(1), flip(3); break;
    case 2: case 27: case 34: case 35: flip(1); break;
    case 18:
      for (std::size_t i = 2; i < v.size(); i += 2) flip(i);
      break;
    default: break;
  }
  return f;
}

void Draw_Command(Canvas& c, const OliGraphicCommand& cmd) {
  const std::vector<double>& v = cmd.values;
  switch (cmd.code) {
    case 1: if (Has(cmd, 4)) Line(c, v[0], v[1], v[2], v[3]); break;
    case 2: if (Has(cmd, 2)) Text(c, v[0], v[1], cmd.text); break;
    case 4:
      // A line style comes with its own thin pen: dimension lines after the
      // members' "6 0.1" are drawn thin again; a later code 6 widens it.
      if (Has(cmd, 1)) c.pen.line_style = static_cast<int>(v[0]), c.pen.width_cm = kDefaultLineCm;
      break;
    case 6: if (Has(cmd, 1)) c.pen.width_cm = std::clamp(v[0], 0.0, 1.0); break;
    case 7: if (Has(cmd, 1)) c.pen.text_style = static_cast<int>(v[0]); break;
    case 9: if (Has(cmd, 4)) Dimension_Text(c, v, cmd.text); break;
    case 18: Polygon(c, v); break;
    case 24: if (Has(cmd, 4)) Rectangle(c, v); break;
    case 27: if (Has(cmd, 2)) Picture(c, v[0], v[1], cmd.text); break;
    case 34: if (Has(cmd, 2)) Macro(c, v[0], v[1], 1.0, 0.0, cmd.text); break;
    case 35: if (Has(cmd, 4)) Macro(c, v[0], v[1], v[2], v[3], cmd.text); break;
    case 50:
      if (Has(cmd, 3)) {
        const auto ch = [](double x) { return static_cast<int>(std::clamp(x, 0.0, 255.0)); };
        c.pen.rgb = (ch(v[0]) << 16) | (ch(v[1]) << 8) | ch(v[2]);
      }
      break;
    default: break;  // 20, 23 (text settings), 60, 61 (colour brackets) and unknown codes
  }
}

// Whether a command draws something other than a line (a text, shape,
// picture or macro): the lines before it are written first, so that what
// comes later in the document still lies on top.
bool Draws_Other_Than_Lines(int code) {
  switch (code) {
    case 2: case 9: case 18: case 24: case 27: case 34: case 35: return true;
    default: return false;
  }
}

void Draw_Commands(Canvas& c, std::span<const OliGraphicCommand> cmds) {
  for (const OliGraphicCommand& cmd : cmds) {
    if (Draws_Other_Than_Lines(cmd.code)) Flush_Path(c);
    if (c.flip_h > 0) Draw_Command(c, Flipped(c, cmd, c.flip_h));
    else Draw_Command(c, cmd);
  }
  Flush_Path(c);
}

void Svg_Open(std::string& out, double w, double h, double unit_cm, const char* cls) {
  Out_Printf(out, "<svg class=\"%s\" xmlns=\"http://www.w3.org/2000/svg\" width=\"", cls);
  Num(out, w * unit_cm);
  out += "cm\" height=\"";
  Num(out, h * unit_cm);
  out += "cm\" viewBox=\"0 0 ";
  Num(out, w);
  out += ' ';
  Num(out, h);
  out += "\" stroke-linecap=\"round\" overflow=\"visible\">\n";
}

double Frame_Extent(double v, double unit_cm) {
  return std::clamp(v, kMinFrameCm / unit_cm, kMaxFrameCm / unit_cm);
}

}  // namespace

double Graphic_Width_Cm(const OliGraphic& g) {
  const double unit = g.mode == OLI_FRAME_CM ? 1.0 : PICTURE_UNIT_CM;
  return Frame_Extent(g.width, unit) * unit;
}

void Render_Graphic_Svg(std::string& out, const OliGraphic& g, std::span<const OliGraphicCommand> commands,
                        const PictureLibrary& lib) {
  const double unit = g.mode == OLI_FRAME_CM ? 1.0 : PICTURE_UNIT_CM;
  const double w = Frame_Extent(g.width, unit), h = Frame_Extent(g.height, unit);
  Svg_Open(out, w, h, unit, "drawing");
  Canvas c{out, lib, unit, w, h, 0.0, 0, Pen{}, false, Pen{}, {}, 0, 0, {}, {}};
  Draw_Commands(c, commands);
  out += "</svg>";
}

void Render_Stripes_Svg(std::string& out, const OliStripeGraphic& s, const PictureLibrary& lib) {
  // One <svg> per stripe, so that a page may break between two stripes.
  const double unit = PICTURE_UNIT_CM;
  const double w = Frame_Extent(s.width, unit);
  for (const OliStripe& st : s.stripes) {
    const double h = Frame_Extent(st.height, unit);
    Svg_Open(out, w, h, unit, "drawing stripe");
    Canvas c{out, lib, unit, w, h, h, 0, Pen{}, false, Pen{}, {}, 0, 0, {}, {}};
    Draw_Commands(c, st.commands);
    out += "</svg>\n";
  }
}

}  // namespace kv
