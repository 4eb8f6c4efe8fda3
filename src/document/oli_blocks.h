// Small writers of the OLI blocks the chapters build their output from:
// captions, table blocks, caption-only tables, graphic blocks in centimetre
// or picture frames, and the graphic commands. They write the lines exactly
// as the format lays them out; the chapters choose the content. Texts passed
// here are written as they stand: a chapter passes a user's text through
// Sanitize_User_Text first.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/oli_document.h"

namespace kv {

struct OliCaption {
  std::vector<std::string> titles;     // title lines
  std::vector<std::string> subtitles;  // subtitle lines
  std::vector<std::string> notes;      // note lines
};

struct OliTableLayout {
  std::vector<std::string> headings;  // column-heading lines
  std::vector<std::string> units;     // unit lines
  std::vector<double> rules;          // vertical rules at these character columns
};

// Caption count line " t s n" and the caption lines (an empty one as " ").
void Oli_Write_Caption(OliDocument& doc, const OliCaption& caption);

// "#SHOWTABLE", caption, column line " h u -1 -1 n", rule line, headings and
// units. The rows follow as text lines (Oli_Text_Line), then Oli_End_Table.
void Oli_Begin_Table(OliDocument& doc, const OliCaption& caption, const OliTableLayout& layout);
void Oli_End_Table(OliDocument& doc);  // "#END_OF_TEXT"

// A table of a caption only: no columns, no rows, no "#END_OF_TEXT".
void Oli_Caption_Only_Table(OliDocument& doc, const OliCaption& caption);

// "#SHOWGRAFIC", caption, "0 0 0", "-1" and the frame " 0 0 w h" of a
// drawing of w x h cm (coordinates in cm from the upper left, y downward).
void Oli_Begin_Graphic_Cm(OliDocument& doc, const OliCaption& caption, double width, double height);
// The same with a picture frame "-2" / " 0 w h 0" in picture units.
void Oli_Begin_Graphic_Picture(OliDocument& doc, const OliCaption& caption, int width, int height);
// End line "0" and an empty line.
void Oli_End_Graphic(OliDocument& doc);

// Graphic commands (code first).
void Oli_G_Line(OliDocument& doc, double x1, double y1, double x2, double y2);      // 1
void Oli_G_Text(OliDocument& doc, double x, double y, std::string_view text);       // 2
void Oli_G_Line_Style(OliDocument& doc, int style);                                 // 4
void Oli_G_Line_Width(OliDocument& doc, double width);                              // 6
void Oli_G_Text_Style(OliDocument& doc, int style);                                 // 7
// 9: dimension text bound to a segment; code 210 inside, 212 outside.
void Oli_G_Dimension(OliDocument& doc, double x1, double y1, double x2, double y2, int code,
                     std::string_view text);
void Oli_G_Polygon(OliDocument& doc, const std::vector<std::pair<double, double>>& corners);  // 18
void Oli_G_Rectangle(OliDocument& doc, double x1, double y1, double x2, double y2); // 24
// 27: "%%FONT%%\" + name + extension (".ocm"; some chapters write ".OCM").
void Oli_G_Picture(OliDocument& doc, double x, double y, std::string_view picture_name,
                   std::string_view extension = ".ocm");
void Oli_G_Macro(OliDocument& doc, double x, double y, std::string_view name);      // 34
void Oli_G_Macro_Scaled(OliDocument& doc, double x, double y, double scale, double angle,
                        std::string_view name);                                     // 35
void Oli_G_Color(OliDocument& doc, int r, int g, int b);                            // 50

}  // namespace kv
