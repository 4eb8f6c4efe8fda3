// OLI block and graphic-command writers (see oli_blocks.h).
#include "document/oli_blocks.h"

#include <charconv>
#include <initializer_list>

#include "host/out_printf.h"

namespace kv {
namespace {

// Oli_Text_Line puts a blank before each text, so an empty string still takes up a line and the
// number of lines matches the count written ahead of them.
void Caption_Lines(OliDocument& doc, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) Oli_Text_Line(doc, l);
}

// "«text»": the text argument of a graphic command.
std::string Quoted(std::string_view text) {
  // Nothing is escaped here: a guillemet inside the text would look like the delimiter, which is
  // why Sanitize_User_Text replaces it beforehand.
  std::string q = "\u00AB";
  q.append(text);
  q += "\u00BB";
  return q;
}

// " %f" of each value, without reading a format per value: the polygons
// and lines of the utilisation strips come by the thousand.
void Coordinates(OliDocument& doc, std::initializer_list<double> values) {
  // The comma keeps both appends in the loop body. Each value brings its own leading blank and no
  // line end, so callers write the code without a trailing blank and add the line feed themselves.
  for (const double v : values) doc.out += ' ', Out_Fixed(doc.out, v, 6);
}

}  // namespace

void Oli_Write_Caption(OliDocument& doc, const OliCaption& c) {
  // The counts come first and must equal the lines that follow: one title and two notes give " 1 0
  // 2" and then three lines.
  Oli_Printf(doc, " %d %d %d\n", static_cast<int>(c.titles.size()),
             static_cast<int>(c.subtitles.size()), static_cast<int>(c.notes.size()));
  Caption_Lines(doc, c.titles);
  Caption_Lines(doc, c.subtitles);
  Caption_Lines(doc, c.notes);
}

void Oli_Begin_Table(OliDocument& doc, const OliCaption& caption, const OliTableLayout& layout) {
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Write_Caption(doc, caption);
  Oli_Printf(doc, " %d %d -1 -1 %d\n", static_cast<int>(layout.headings.size()),
             static_cast<int>(layout.units.size()), static_cast<int>(layout.rules.size()));
  // Without rules the line is left out entirely rather than written empty, in step with the count
  // of 0 above. Rules at 12 and 30.5 give " 12.0 30.5".
  if (!layout.rules.empty()) {
    for (double r : layout.rules) Oli_Printf(doc, " %.1f", r);
    Oli_Line(doc, "");
  }
  Caption_Lines(doc, layout.headings);
  Caption_Lines(doc, layout.units);
}

void Oli_End_Table(OliDocument& doc) { Oli_Line(doc, "#END_OF_TEXT"); }

void Oli_Caption_Only_Table(OliDocument& doc, const OliCaption& caption) {
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Write_Caption(doc, caption);
  // Takes the place of the column line; with all counts 0, no rule, heading or unit lines follow.
  Oli_Line(doc, " 0 0 0 0 0");
}

void Oli_Begin_Graphic_Cm(OliDocument& doc, const OliCaption& caption, double width, double height) {
  Oli_Line(doc, "#SHOWGRAFIC");
  Oli_Write_Caption(doc, caption);
  Oli_Line(doc, "0 0 0");
  Oli_Line(doc, "-1");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, width, height);
}

void Oli_Begin_Graphic_Picture(OliDocument& doc, const OliCaption& caption, int width, int height) {
  Oli_Line(doc, "#SHOWGRAFIC");
  Oli_Write_Caption(doc, caption);
  Oli_Line(doc, "0 0 0");
  Oli_Line(doc, "-2");
  Oli_Printf(doc, " 0 %d %d 0\n", width, height);
}

// The "\n" in the text and the one Oli_Line adds make the end line and the empty line after it.
void Oli_End_Graphic(OliDocument& doc) { Oli_Line(doc, "0\n"); }

void Oli_G_Line(OliDocument& doc, double x1, double y1, double x2, double y2) {
  doc.out += '1';
  Coordinates(doc, {x1, y1, x2, y2});
  doc.out += '\n';
}

void Oli_G_Text(OliDocument& doc, double x, double y, std::string_view text) {
  Oli_Printf(doc, "2 %f %f ", x, y);
  Oli_Line(doc, Quoted(text));
}

void Oli_G_Line_Style(OliDocument& doc, int style) { Oli_Printf(doc, "4 %d\n", style); }
// %g drops trailing zeros: 0.5 is written as "6 0.5" and 2.0 as "6 2".
void Oli_G_Line_Width(OliDocument& doc, double width) { Oli_Printf(doc, "6 %g\n", width); }
void Oli_G_Text_Style(OliDocument& doc, int style) { Oli_Printf(doc, "7 %d\n", style); }

void Oli_G_Dimension(OliDocument& doc, double x1, double y1, double x2, double y2, int code,
                     std::string_view text) {
  Oli_Printf(doc, "9 %f %f %f %f %d ", x1, y1, x2, y2, code);
  Oli_Line(doc, Quoted(text));
}

void Oli_G_Polygon(OliDocument& doc, const std::vector<std::pair<double, double>>& corners) {
  // The corner count precedes the coordinates, all on one line: a triangle is "18 3" and six
  // numbers. Corners are written as given; the first is not repeated at the end.
  Oli_Printf(doc, "18 %d", static_cast<int>(corners.size()));
  for (const auto& [x, y] : corners) Coordinates(doc, {x, y});
  Oli_Line(doc, "");
}

void Oli_G_Rectangle(OliDocument& doc, double x1, double y1, double x2, double y2) {
  Oli_Printf(doc, "24 %f %f %f %f\n", x1, y1, x2, y2);
}

void Oli_G_Picture(OliDocument& doc, double x, double y, std::string_view picture_name,
                   std::string_view extension) {
  Oli_Printf(doc, "27 %f %f ", x, y);
  // Appended directly because a printf format would turn each "%%" into a single "%". The name and
  // extension follow without a blank, and Oli_Line ends the line.
  doc.out += "%%FONT%%\\";
  doc.out.append(picture_name);
  Oli_Line(doc, extension);
}

void Oli_G_Macro(OliDocument& doc, double x, double y, std::string_view name) {
  Oli_Printf(doc, "34 %f %f ", x, y);
  Oli_Line(doc, name);
}

void Oli_G_Macro_Scaled(OliDocument& doc, double x, double y, double scale, double angle,
                        std::string_view name) {
  Oli_Printf(doc, "35 %f %f %g %g ", x, y, scale, angle);
  Oli_Line(doc, name);
}

void Oli_G_Color(OliDocument& doc, int r, int g, int b) {
  doc.out += "50";
  for (const int c : {r, g, b}) {  // " %d" each: a colour is set twice per interval of a strip
    char digits[16];
    doc.out += ' ';
    // to_chars writes no terminating zero, so the length comes from the returned pointer. The 16
    // bytes hold any 32-bit int, at most 11 characters with its sign. Red 255, green 0, blue 10
    // give "50 255 0 10".
    doc.out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, c).ptr - digits));
  }
  doc.out += '\n';
}

}  // namespace kv
