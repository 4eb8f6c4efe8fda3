// HTML layout of a calculation document (see oli_html.h). The renderer walks
// the parsed items once: layout commands change the placement state (spacing,
// left margin, side-by-side row, reserved space, outline), blocks are turned
// into HTML and placed with that state. Level-1 chapters become sections on
// named pages, so the print CSS can put each chapter's title into the header.
#include "document/oli_html.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <set>
#include <span>
#include <system_error>
#include <vector>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "host/text_file.h"
#include "host/text_scan.h"
#include "document/oli_html_style.h"
#include "document/oli_markup.h"
#include "document/oli_parse.h"
#include "document/oli_render_graphic.h"

namespace kv {
namespace {

// Rows of a table (8 pt lines) that fill about a third of a printed page:
// a longer table may break between its rows.
constexpr std::size_t kLongTableRows = 25;

// The date of a file as "02.01.2027" (local time); "" when it has none.
std::string File_Date_Text(const std::filesystem::path& file) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return "";
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  if (!::localtime_r(&t, &local)) return "";
  char text[16];
  return std::strftime(text, sizeof text, "%d.%m.%Y", &local) ? std::string(text) : std::string();
}

// The foot line of every printed page: program and version, the kind of
// document and the date of the calculation.
std::string Page_Foot_Text(const HtmlOptions& o) {
  std::string text = o.program.empty() ? std::string("KV-TOLP2") : o.program;
  text += " \u00B7 Statische Berechnung";
  if (!o.date.empty()) text += " \u00B7 berechnet am " + o.date;
  return text;
}

constexpr double kMaxOffsetCm = 18.0;  // left margins and cell positions are clamped to the text width
// Table font: 8 pt monospaced, one character 0.602 em wide (DejaVu Sans
// Mono; Liberation Mono 0.600). A table in a cell of a row that would run
// into the next cell is set smaller, down to kTableMinPt, so that its
// (columns + 0.6) characters and kCellGapCm fit the cell.
constexpr double kTablePt = 8.0;
constexpr double kTableMinPt = 6.0;
constexpr double kCharEm = 0.602;
constexpr double kPtCm = 2.54 / 72.0;
constexpr double kCellGapCm = 0.2;
// A table (or a row of blocks) leaves 0.4 cm below its last line; a block
// moved up ("#SETYPOS 257 -0.60") closes that gap only down to 0.1 cm, so
// it never runs into the block above.
constexpr double kMaxMoveUpCm = 0.3;

struct TocEntry {
  int level = 1;        // outline depth, 1 = chapter
  std::string number;   // "3.2."
  std::string title;    // plain text, symbols mapped
  std::string anchor;   // id of the anchor in the body
  bool from_heading = false;  // the outline hides its title: the heading that follows gives it
};

struct RowCell {
  double x_cm = 0;      // left edge of the cell [cm]
  std::string html;
  double table_ch = 0;  // widest table of the cell [characters]
};

// The table font size [pt] that lets a table of `ch` characters fit a cell
// `width_cm` wide: 8 pt when it fits, else smaller, never below 6 pt.
double Table_Pt_For(double ch, double width_cm) {
  const double need_cm = ch * kCharEm * kTablePt * kPtCm;
  if (ch <= 0 || need_cm + kCellGapCm <= width_cm) return kTablePt;
  return std::max((width_cm - kCellGapCm) / (ch * kCharEm * kPtCm), kTableMinPt);
}

class Renderer {
 public:
  // `expected_bytes`: about how long the body will be (the document's
  // length serves), reserved at once so that it is never copied to grow.
  Renderer(const HtmlOptions& o, const PictureLibrary& lib, std::size_t expected_bytes = 0)
      : options_(o), lib_(lib) {
    body_.reserve(expected_bytes);
  }
  std::string Run(const OliParsed& doc, std::vector<std::string>& notices);
  // Run in two parts: the body, then the head of the page before it (which
  // needs what the body found: page titles, contents). The page is
  // Page_Head() + Body() + kPageEnd.
  void Render_Body(const OliParsed& doc, std::vector<std::string>& notices);
  std::string Page_Head(const OliParsed& doc, const std::vector<std::string>& notices) const;
  const std::string& Body() const { return body_; }

 private:
  const HtmlOptions& options_;
  const PictureLibrary& lib_;
  std::string body_;
  std::vector<TocEntry> toc_;
  std::vector<std::string> page_titles_;  // header title of the named page "p<i>"
  // Placement state.
  double pending_space_cm_ = 0;   // vertical space before the next block (may be negative)
  double pending_reserve_cm_ = 0; // free space that must follow the next block on its page
  int pending_layout_ = 0;        // layout number for the next block (0: none)
  bool pending_long_ = false;     // the next block is a table of more rows than a third of a page
  std::vector<std::string> pending_anchors_;
  std::string pending_program_;   // "#SETPROGNAME": shown under the next heading
  std::vector<std::string> project_;  // "#PROJECT": the cover's project lines (OLI_PROJECT_LINES)
  double margin_cm_ = 0;          // left margin for the next block
  bool row_open_ = false;
  std::vector<RowCell> cells_;
  bool section_open_ = false;
  int depth_ = 0;                 // outline depth
  int anchors_ = 0;
  std::string last_number_;       // number of the last outline entry of level 1
  // Scratch of the drawings kept as text: the commands of one at a time.
  std::vector<OliGraphicCommand> drawn_;
  std::vector<double> numbers_;

  void Item(const OliItem& item);
  void Command(const OliCommand& c);
  void Set_YPos(const std::vector<double>& v);
  void Bookmark(const OliCommand& c);
  void Page_Header(const std::string& title);
  void Place(const std::string& html, bool heading, double table_ch = 0);
  std::string& Open_Block(bool heading);
  void Close_Block(std::string& out, bool heading, double table_ch);
  void Close_Row();
  void Open_Section(const std::string& title);
  void Close_Section();
  std::string Paragraph(const OliParagraph& p, bool& heading);
  void Table(std::string& out, const OliTable& t, const std::vector<MarkupLine>& lines, double width_ch);
  void Graphic(std::string& out, const OliGraphic& g);
  void Stripes(std::string& out, const OliStripeGraphic& s);
  std::string Front_Matter() const;
  std::string Project_Html() const;
  std::string Header_Text() const;
};

// --- small text helpers -------------------------------------------------------

void Spans_Html(std::string& out, const std::vector<MarkupSpan>& spans) {
  for (const MarkupSpan& s : spans) {
    std::string cls;
    if (s.bold) cls += " b";
    if (s.underline) cls += " u";
    if (s.emphasis) cls += " em";
    if (s.sub) cls += " sub";
    if (s.sup) cls += " sup";
    if (cls.empty() && s.rgb < 0) {
      Append_Html_Escaped(out, s.text);
      continue;
    }
    out += "<span";
    if (!cls.empty()) out += " class=\"" + cls.substr(1) + "\"";
    if (s.rgb >= 0) Out_Printf(out, " style=\"color:#%06x\"", static_cast<unsigned>(s.rgb));
    out += '>';
    Append_Html_Escaped(out, s.text);
    out += "</span>";
  }
}

bool Blank(const std::vector<MarkupSpan>& spans) {
  for (const MarkupSpan& s : spans) {
    if (s.text.find_first_not_of(' ') != std::string::npos) return false;
  }
  return true;
}

// One line of text as a block: spans, or a non-breaking space when empty.
void Line_Html(std::string& out, const char* cls, std::string_view text) {
  const MarkupLine line = Parse_Markup(text);
  Out_Printf(out, "<div class=\"%s\">", cls);
  if (Blank(line.spans)) out += "&#160;";
  else Spans_Html(out, line.spans);
  out += "</div>\n";
}

// Splits "3.2. Title" into the chapter number "3.2." and the rest. Returns
// the number of levels (0 when the text does not start with a number).
int Split_Number(std::string_view text, std::string& number, std::string& rest) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  int levels = 0;
  std::size_t j = i;
  while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
    std::size_t k = j;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
    if (k >= text.size() || text[k] != '.') break;
    ++levels;
    j = k + 1;
  }
  if (levels == 0) return 0;
  number = std::string(text.substr(i, j - i));
  rest = std::string(text.substr(std::min(text.find_first_not_of(' ', j), text.size())));
  return levels;
}

void Caption_Html(std::string& out, const OliCaption& c) {
  if (c.titles.empty() && c.subtitles.empty() && c.notes.empty()) return;
  out += "<div class=\"cap\">\n";
  for (const std::string& l : c.titles) Line_Html(out, "ct", l);
  for (const std::string& l : c.subtitles) Line_Html(out, "cs", l);
  for (const std::string& l : c.notes) Line_Html(out, "cn", l);
  out += "</div>\n";
}

void Num_Cm(std::string& out, double v) { Out_Printf(out, "%.2f", v); }

// Problem texts inside an HTML comment: escaped, and no "--" that could end it.
std::string Comment_Text(std::string_view s) {
  std::string out = Html_Escape(s);
  for (std::size_t p; (p = out.find("--")) != std::string::npos;) out.replace(p, 2, "- -");
  return out;
}

// --- blocks -----------------------------------------------------------------------

std::string Renderer::Paragraph(const OliParagraph& p, bool& heading) {
  std::string out;
  heading = false;
  const OliParagraphRun& first = p.runs.front();
  if (p.runs.size() == 1 && first.lines.size() == 1) {
    // A heading: one line that starts with a chapter number mark.
    const std::string& text = first.lines.front();
    const std::size_t mark = text.find("\u256C@");
    MarkupLine line = Parse_Markup(text);
    std::string number, rest;
    const int levels = line.spans.empty() ? 0 : Split_Number(line.spans.front().text, number, rest);
    if (mark != std::string::npos && mark <= 4 && levels > 0) {
      heading = true;
      const int h = std::min(levels, 4);
      line.spans.front().text = rest;
      for (MarkupSpan& s : line.spans) s.emphasis = false;
      if (!toc_.empty() && toc_.back().from_heading && toc_.back().number == number) {
        std::string title;
        for (const MarkupSpan& s : line.spans) title += s.text;
        toc_.back().title = std::string(Trim(title));
        toc_.back().from_heading = toc_.back().title.empty();
      }
      Out_Printf(out, "<h%d class=\"h\"><span class=\"num\">", h);
      out += Html_Escape(number) + "</span>";
      Spans_Html(out, line.spans);
      Out_Printf(out, "</h%d>\n", h);
      return out;
    }
  }
  out += "<div class=\"para\">\n";
  for (const OliParagraphRun& run : p.runs) {
    Out_Printf(out, "<div class=\"run s%d\">\n", std::clamp(run.style, 0, 9));
    for (const std::string& l : run.lines) Line_Html(out, "ln", l);
    out += "</div>\n";
  }
  out += "</div>\n";
  return out;
}

// The vertical rules: a rule at each position, a double rule where two
// positions lie within 0.15 columns of each other.
void Rules_Html(std::string& out, std::vector<double> rules) {
  std::sort(rules.begin(), rules.end());
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const bool twin = i + 1 < rules.size() && rules[i + 1] - rules[i] <= 0.15;
    out += twin ? "<span class=\"vr vr2\" style=\"left:" : "<span class=\"vr\" style=\"left:";
    Num_Cm(out, rules[i]);
    out += "ch\"></span>\n";
    if (twin) ++i;
  }
}

void Grid_Line(std::string& out, const MarkupLine& line) {
  out += "<div class=\"ln\">";
  for (const MarkupBand& b : line.bands) {
    out += "<span class=\"band\" style=\"left:";
    Num_Cm(out, b.from);
    out += "ch;width:";
    Num_Cm(out, b.to - b.from);
    out += "ch\"></span>";
  }
  out += "<span class=\"tx\">";
  if (Blank(line.spans)) out += "&#160;";
  else Spans_Html(out, line.spans);
  out += "</span></div>\n";
}

// The lines of a table's grid (headings, units, rows) read once for both
// its width and its HTML.
std::vector<MarkupLine> Table_Lines(const OliTable& t) {
  std::vector<MarkupLine> lines;
  if (t.caption_only) return lines;
  lines.reserve(t.headings.size() + t.units.size() + t.rows.size());
  for (const auto* group : {&t.headings, &t.units, &t.rows}) {
    for (const std::string& l : *group) lines.push_back(Parse_Markup(l));
  }
  return lines;
}

// Width of a table's grid in characters: its widest line or rule, plus 0.6.
double Table_Width_Ch(const OliTable& t, const std::vector<MarkupLine>& lines) {
  if (t.caption_only) return 0;
  double width = 0;
  for (const MarkupLine& l : lines) width = std::max(width, static_cast<double>(Markup_Columns(l)));
  for (double r : t.rules) width = std::max(width, r + 1);
  return width + 0.6;
}

void Renderer::Table(std::string& out, const OliTable& t, const std::vector<MarkupLine>& lines, double width_ch) {
  out += t.caption_only ? "<div class=\"table caponly\">\n" : "<div class=\"table\">\n";
  Caption_Html(out, t.caption);
  if (t.caption_only) {
    out += "</div>\n";
    return;
  }
  const bool plain = t.headings.empty() && t.units.empty() && t.rules.empty();
  out += plain ? "<div class=\"grid plain\" style=\"width:" : "<div class=\"grid\" style=\"width:";
  const double width = width_ch - 0.6;  // the grid's characters; the style adds the margin back
  Num_Cm(out, width + 0.6);
  out += "ch\">\n";
  const std::size_t head = t.headings.size() + t.units.size();
  if (head > 0) {
    out += "<div class=\"head\">\n";
    for (std::size_t i = 0; i < head; ++i) Grid_Line(out, lines[i]);
    out += "</div>\n";
  }
  for (std::size_t i = head; i < lines.size(); ++i) Grid_Line(out, lines[i]);
  Rules_Html(out, t.rules);
  out += "</div>\n</div>\n";
}

void Renderer::Graphic(std::string& out, const OliGraphic& g) {
  out += "<figure class=\"graphic\">\n";
  Caption_Html(out, g.caption);
  if (g.command_text.empty()) {
    Render_Graphic_Svg(out, g, g.commands, lib_);
  } else {
    const std::size_t n = Read_Graphic_Command_Text(g.command_text, drawn_, numbers_);
    Render_Graphic_Svg(out, g, std::span<const OliGraphicCommand>(drawn_.data(), n), lib_);
  }
  out += "\n</figure>\n";
}

void Renderer::Stripes(std::string& out, const OliStripeGraphic& s) {
  out += "<figure class=\"graphic stripes\">\n";
  Caption_Html(out, s.caption);
  Render_Stripes_Svg(out, s, lib_);
  out += "</figure>\n";
}

// --- placement ----------------------------------------------------------------------

// Places a block with the pending space, anchors, reserve and margin.
void Renderer::Place(const std::string& html, bool heading, double table_ch) {
  std::string& out = Open_Block(heading);
  out += html;
  Close_Block(out, heading, table_ch);
}

// Opens the wrapper of the next block where it goes (the open row's cell or
// the body) and returns that text, so that a large block (a drawing, a
// table) is written into its place directly.
std::string& Renderer::Open_Block(bool heading) {
  std::string* where = &body_;
  if (row_open_) {
    if (cells_.empty()) cells_.push_back(RowCell{margin_cm_, {}, 0});
    where = &cells_.back().html;
  } else if (!section_open_) {
    Open_Section("");
  }
  std::string& out = *where;
  for (const std::string& a : pending_anchors_) out += "<a class=\"anchor\" id=\"" + a + "\"></a>";
  pending_anchors_.clear();
  std::string style;
  if (pending_space_cm_ != 0) {
    style += "margin-top:";
    Num_Cm(style, pending_space_cm_ + (heading ? 0.25 : 0.0));
    style += "cm;";
  }
  if (!row_open_ && margin_cm_ > 0) {
    style += "margin-left:";
    Num_Cm(style, margin_cm_);
    style += "cm;";
  }
  if (pending_reserve_cm_ > 0) {
    // Keep the reserved space free below the block on its page: the wrapper
    // is as tall as block + reserve and must not be broken; the negative
    // margin lets the next block move up into the reserve again.
    style += "padding-bottom:";
    Num_Cm(style, pending_reserve_cm_);
    style += "cm;margin-bottom:-";
    Num_Cm(style, pending_reserve_cm_);
    style += "cm;";
  }
  out += "<div class=\"blk";
  if (pending_reserve_cm_ > 0) out += " keep";
  // A long table may break between its rows, so it starts under its
  // heading instead of on the next page (the style sheet keeps a heading's
  // block with the block under it).
  if (pending_long_) out += " long";
  if (pending_layout_ > 0) Out_Printf(out, " layout%d", std::min(pending_layout_, 99));
  out += style.empty() ? "\">" : "\" style=\"" + style + "\">";
  return out;
}

// Closes the wrapper Open_Block opened in `out` and ends the pending state.
void Renderer::Close_Block(std::string& out, bool heading, double table_ch) {
  out += "</div>\n";
  if (heading && !pending_program_.empty()) {
    // The imported sibling document that follows is the other program's.
    out += "<div class=\"prog\">Ausdruck des Programms ";
    Append_Html_Escaped(out, pending_program_);
    out += "</div>\n";
    pending_program_.clear();
  }
  pending_space_cm_ = pending_reserve_cm_ = 0;
  pending_layout_ = 0;
  pending_long_ = false;
  if (row_open_) cells_.back().table_ch = std::max(cells_.back().table_ch, table_ch);
}

void Renderer::Close_Row() {
  if (!row_open_) return;
  row_open_ = false;
  std::vector<RowCell> cells;
  for (RowCell& c : cells_) {
    if (!c.html.empty()) cells.push_back(std::move(c));
  }
  cells_.clear();
  if (cells.empty()) return;
  if (!section_open_) Open_Section("");
  std::string cols;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i + 1 < cells.size()) {
      Num_Cm(cols, std::max(cells[i + 1].x_cm - cells[i].x_cm, 0.0));
      cols += "cm ";
    } else {
      cols += "auto";
    }
  }
  body_ += "<div class=\"row\" style=\"grid-template-columns:" + cols;
  if (cells.front().x_cm > 0) {
    body_ += ";padding-left:";
    Num_Cm(body_, cells.front().x_cm);
    body_ += "cm";
  }
  body_ += "\">\n";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const double pt = i + 1 < cells.size()
                          ? Table_Pt_For(cells[i].table_ch, cells[i + 1].x_cm - cells[i].x_cm)
                          : kTablePt;
    body_ += "<div class=\"cell\"";
    if (pt < kTablePt) Out_Printf(body_, " style=\"--grid-pt:%.2fpt\"", pt);
    body_ += ">\n" + cells[i].html + "</div>\n";
  }
  body_ += "</div>\n";
}

void Renderer::Open_Section(const std::string& title) {
  Close_Section();
  page_titles_.push_back(title);
  const std::size_t n = page_titles_.size() - 1;
  Out_Printf(body_, "<section class=\"chapter\" style=\"page:p%zu\">\n<div class=\"sheet-head\"><span>", n);
  body_ += "Bauteil " + Html_Escape(options_.component_id) + "</span><span>" + Html_Escape(title) + "</span></div>\n";
  section_open_ = true;
}

void Renderer::Close_Section() {
  if (!section_open_) return;
  body_ += "</section>\n";
  section_open_ = false;
}

// "#SETYPOS": flag word and value. 0x200 remembers the height (a row of
// blocks side by side begins), 0x400 returns to it (next block of the row),
// 0x4 continues below the lowest block (the row ends), 0x1 moves by the
// value in cm (negative: up).
void Renderer::Set_YPos(const std::vector<double>& v) {
  const auto mode = static_cast<long>(v[0]);
  const double value = v.size() > 1 ? std::clamp(v[1], -30.0, 30.0) : 0.0;
  if (mode & 0x400) {
    if (!row_open_) row_open_ = true;
    cells_.push_back(RowCell{margin_cm_, {}, 0});
  } else if (mode & 0x4) {
    Close_Row();
  } else if (mode & 0x200) {
    Close_Row();
    row_open_ = true;
    cells_.push_back(RowCell{margin_cm_, {}, 0});
  } else if (mode & 0x1) {
    pending_space_cm_ = std::max(pending_space_cm_ + value, -kMaxMoveUpCm);
  }
}

// "#BOOKMARK": 14 outline root, 16 opens an entry (a heading), 17 closes one.
void Renderer::Bookmark(const OliCommand& c) {
  const int code = static_cast<int>(c.values[0]);
  if (code == 14) depth_ = 0;
  if (code == 17) depth_ = std::max(depth_ - 1, 0);
  if (code != 16) return;
  Close_Row();
  depth_ = std::min(depth_ + 1, 9);
  std::string anchor;
  Out_Printf(anchor, "k%d", ++anchors_);
  pending_anchors_.push_back(anchor);
  // The level follows the chapter number ("3.2." is level 2), so a document
  // whose outline entries are not closed properly still gets a sound table
  // of contents; entries without a number take the outline depth.
  TocEntry e;
  e.anchor = anchor;
  const std::string plain = Plain_Text(c.text);
  const int levels = Split_Number(plain, e.number, e.title);
  if (levels == 0) e.title = plain;
  e.level = levels > 0 ? levels : depth_;
  if (e.level == 1) last_number_ = e.number;
  // An entry marked "nicht ausgewiesen" (outline only) takes the title of
  // the heading printed under it: the contents list every printed heading.
  const std::string_view title = Trim(e.title);
  e.from_heading = title == "nicht ausgewiesen" || title.empty();
  toc_.push_back(std::move(e));
}

void Renderer::Page_Header(const std::string& title) {
  Close_Row();
  std::string t = Plain_Text(title);
  if (!last_number_.empty()) t = last_number_ + " " + t;
  Open_Section(t);
}

void Renderer::Command(const OliCommand& c) {
  const std::string& n = c.name;
  if (n == "#SETYPOS") return Set_YPos(c.values);
  if (n == "#SETMARGINS") {
    margin_cm_ = std::clamp(c.values[1], 0.0, kMaxOffsetCm);
    return;
  }
  if (n == "#RESERVESPACE") {
    pending_reserve_cm_ = std::clamp(c.values[0], 0.0, 20.0);
    return;
  }
  if (n == "#SETLAYOUT") {
    pending_layout_ = static_cast<int>(std::clamp(c.values[0], 0.0, 99.0));
    return;
  }
  if (n == "#BOOKMARK") return Bookmark(c);
  if (n == "#PAGEHEADER") return Page_Header(c.text);
  if (n == "#SETPROGNAME") pending_program_ = c.text;
  if (n == "#PROJECT") {
    project_.clear();
    for (const std::string& l : c.lines) project_.push_back(std::string(Trim(l)));
  }
  // "#SETFLAGS", "#BOOKMARKINT", "#LIBMASK", "#LIBMACRO" and "#ACTIONSTRING"
  // steer the desktop viewer only; the layout here does not need them.
}

void Renderer::Item(const OliItem& item) {
  if (const auto* c = std::get_if<OliCommand>(&item.block)) return Command(*c);
  if (const auto* p = std::get_if<OliParagraph>(&item.block)) {
    bool heading = false;
    const std::string html = Paragraph(*p, heading);
    return Place(html, heading);
  }
  if (const auto* t = std::get_if<OliTable>(&item.block)) {
    pending_long_ = t->rows.size() > kLongTableRows;
    const std::vector<MarkupLine> lines = Table_Lines(*t);
    const double width_ch = Table_Width_Ch(*t, lines);
    std::string& out = Open_Block(false);
    Table(out, *t, lines, width_ch);
    return Close_Block(out, false, width_ch);
  }
  if (const auto* g = std::get_if<OliGraphic>(&item.block)) {
    std::string& out = Open_Block(false);
    Graphic(out, *g);
    return Close_Block(out, false, 0);
  }
  if (const auto* s = std::get_if<OliStripeGraphic>(&item.block)) {
    std::string& out = Open_Block(false);
    Stripes(out, *s);
    return Close_Block(out, false, 0);
  }
}

// The project rows of the title block; a field not given prints no row. The
// office's name (when it is not the Aufsteller's) and address follow the
// Aufsteller in the same row.
std::string Renderer::Project_Html() const {
  if (project_.size() != OLI_PROJECT_LINES) return "";
  const std::string& author = project_[3];
  const std::string& office = project_[5];
  std::vector<std::string> author_lines;
  for (const std::string* l : {&author, office != author ? &office : nullptr, &project_[6]})
    if (l && !l->empty()) author_lines.push_back(*l);
  const std::pair<const char*, std::vector<std::string>> rows[] = {
      {"Bauvorhaben:", {project_[0]}}, {"Position:", {project_[1]}}, {"Bauherr:", {project_[2]}},
      {"Aufsteller:", author_lines},   {"Bemerkung:", {project_[4]}}};
  std::string out;
  for (const auto& [label, lines] : rows) {
    if (lines.empty() || lines.front().empty()) continue;
    out += std::string("<tr><td>") + label + "</td><td>";
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "<br>" : "") + Html_Escape(lines[i]);
    out += "</td></tr>\n";
  }
  return out.empty() ? out : "<table class=\"project\">\n" + out + "</table>\n";
}

// A text cut to `max_chars` characters, an ellipsis marking the cut.
std::string Cut_Text(const std::string& text, std::size_t max_chars) {
  return Utf8_Length(text) > max_chars ? Utf8_Prefix(text, max_chars - 1) + "\u2026" : text;
}

// The left page header: the component, and on a second line the Bauvorhaben
// and the Position, each cut so the line stays clear of the centred chapter
// title.
std::string Renderer::Header_Text() const {
  std::string header = "Bauteil " + options_.component_id;
  if (project_.size() != OLI_PROJECT_LINES || (project_[0].empty() && project_[1].empty())) return header;
  header += "\n" + Cut_Text(project_[0], 28);
  if (!project_[1].empty()) header += (project_[0].empty() ? "Pos. " : " \u00B7 Pos. ") + Cut_Text(project_[1], 12);
  return header;
}

// Title block, signature fields and table of contents of the first page.
std::string Renderer::Front_Matter() const {
  std::string out = "<section class=\"front\" style=\"page:front\">\n<div class=\"titleblock\">\n";
  out += "<div class=\"kind\">Statische Berechnung</div>\n";
  out += "<div class=\"what\">Sparren- und Kehlbalkendach &#183; Bauteil " + Html_Escape(options_.component_id) +
         "</div>\n";
  if (!options_.program.empty() || !options_.date.empty())
    out += "<div class=\"stamp\">" + Html_Escape(options_.program) +
           (options_.date.empty() ? std::string() : " &#183; berechnet am " + Html_Escape(options_.date)) + "</div>\n";
  out += Project_Html();
  out += "<table class=\"sign\"><tr><td>Aufgestellt:</td><td></td><td>Datum:</td><td></td></tr>"
         "<tr><td>Gepr&#252;ft:</td><td></td><td>Datum:</td><td></td></tr></table>\n</div>\n";
  if (toc_.empty()) return out + "</section>\n";
  out += "<nav class=\"toc\">\n<div class=\"toc-title\">Inhaltsverzeichnis</div>\n";
  std::size_t i = 0;  // index of the entry among those shown
  for (const TocEntry& e : toc_) {
    if (e.from_heading) continue;  // no heading followed its outline entry
    Out_Printf(out, "<a class=\"t%d\" href=\"#%s\"><span class=\"num\">", std::min(e.level, 4), e.anchor.c_str());
    out += Html_Escape(e.number) + "</span><span class=\"tt\">" + Html_Escape(e.title) + "</span><span class=\"pg\">";
    // The page column is always there, so a print with numbers lays out as the one without.
    if (i < options_.contents_pages.size() && options_.contents_pages[i] > 0)
      Out_Printf(out, "%d", options_.contents_pages[i]);
    out += "</span></a>\n";
    ++i;
  }
  return out + "</nav>\n</section>\n";
}

void Renderer::Render_Body(const OliParsed& doc, std::vector<std::string>& notices) {
  std::size_t placed = 0;
  for (; placed < doc.items.size() && body_.size() <= options_.max_body_bytes; ++placed) Item(doc.items[placed]);
  if (placed < doc.items.size()) {
    std::string cut;
    Out_Printf(cut, "Das Dokument ist zu umfangreich: die Darstellung endet nach %zu von %zu Abschnitten "
               "(h\u00F6chstens %zu MiB HTML).", placed, doc.items.size(), options_.max_body_bytes >> 20);
    notices.push_back(cut);
  }
  Close_Row();
  if (!pending_anchors_.empty()) Place("", false);
  Close_Section();
  if (options_.contents_out) {
    options_.contents_out->clear();
    for (const TocEntry& e : toc_)
      if (!e.from_heading) options_.contents_out->push_back(e.number + " " + e.title);
  }
}

constexpr std::string_view kPageEnd = "</body>\n</html>\n";

std::string Renderer::Page_Head(const OliParsed& doc, const std::vector<std::string>& notices) const {
  std::string page = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  page += "Statische Berechnung &#8211; Bauteil " + Html_Escape(options_.component_id) + "</title>\n<style>\n";
  page += Document_Style_Sheet();
  page += Page_Rules(Header_Text(), Page_Foot_Text(options_), page_titles_);
  page += "</style>\n</head>\n<body>\n";
  if (!doc.problems.empty()) {
    page += "<!-- Parts of the document that were skipped:\n";
    for (const std::string& p : doc.problems) page += Comment_Text(p) + "\n";
    page += " -->\n";
  }
  for (const std::string& n : notices) page += "<div class=\"notice\">" + Html_Escape(n) + "</div>\n";
  page += Front_Matter();
  return page;
}

std::string Renderer::Run(const OliParsed& doc, std::vector<std::string>& notices) {
  Render_Body(doc, notices);
  std::string page = Page_Head(doc, notices);
  page.reserve(page.size() + body_.size() + kPageEnd.size());
  page += body_;
  page += kPageEnd;
  return page;
}

// Appends the page text as it goes to disk: every character outside ASCII
// as a numeric character reference, so the file reads the same in any
// encoding and is its own CP850, and every line end CR LF (what
// Encode_For_Disk would make of it, without another copy of the page).
void Append_Disk_Html(std::string& out, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const void* lf = std::memchr(utf8.data() + i, '\n', utf8.size() - i);
    const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - utf8.data()) : utf8.size();
    const std::string_view line = utf8.substr(i, end - i);
    for (std::size_t k = 0; k < line.size();) {
      const std::size_t run = Ascii_Run(line, k);
      out.append(line, k, run);
      k += run;
      if (k == line.size()) break;
      const char32_t cp = Decode_Utf8_Char(line, k);
      Out_Printf(out, "&#%u;", static_cast<unsigned>(cp));
    }
    if (lf) out += "\r\n";
    i = end + 1;
  }
}

// Writes the pieces of a page, one after the other, in their disk form.
// They go out in parts of about 64 KiB, each cut before the first byte of a
// character, so that none is split.
bool Write_Page(const std::filesystem::path& html, std::span<const std::string_view> pieces, std::string* error) {
  std::size_t piece = 0, at = 0;
  const auto next_part = [&](std::string& part) {
    constexpr std::size_t kPart = 64 << 10;
    while (part.size() < kPart && piece < pieces.size()) {
      const std::string_view rest = pieces[piece].substr(at);
      std::size_t n = std::min(rest.size(), kPart);
      const auto inside = [&](std::size_t i) { return (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80; };
      for (int back = 0; back < 3 && n < rest.size() && inside(n); ++back) --n;  // a character has at most 3 more bytes
      Append_Disk_Html(part, rest.substr(0, n));
      at += n;
      if (at == pieces[piece].size()) ++piece, at = 0;
    }
  };
  return Write_Derived_Disk_File(html, next_part, error);
}

// The page of a parsed document (its drawings may be kept as text, which
// must then still be there) and the notices of what it lacks, written
// beside the document. `expected_bytes` (the document's length) sizes the
// page's buffers.
bool Write_Document_Page(const OliParsed& parsed, std::size_t expected_bytes, const std::filesystem::path& oli,
                         const HtmlOptions& options, const std::filesystem::path& picture_dir, std::string* error,
                         std::vector<std::string>& said) {
  std::error_code ec;
  if (!std::filesystem::is_directory(picture_dir, ec))
    said.push_back("Bildverzeichnis " + picture_dir.string() + " fehlt: die Bilder erscheinen als Platzhalter.");
  const std::set<std::string> drawn = Pictures_Drawn(parsed);  // the library is read only for those
  const PictureLibrary lib = Load_Picture_Library(picture_dir, &drawn);
  HtmlOptions dated = options;
  if (dated.date.empty()) dated.date = File_Date_Text(oli);
  Renderer renderer(dated, lib, expected_bytes + expected_bytes / 4);
  renderer.Render_Body(parsed, said);
  const std::string head = renderer.Page_Head(parsed, said);
  const std::string_view pieces[] = {head, renderer.Body(), kPageEnd};
  return Write_Page(Html_Path_For(oli), pieces, error);
}

}  // namespace

std::string Render_Oli_Html(std::string_view document, const HtmlOptions& options, const PictureLibrary& lib,
                            std::vector<std::string>* notices) {
  const OliParsed parsed = Parse_Oli_Document(document, OliGraphicReading::Text_For_Display);
  std::vector<std::string> own;
  return Renderer(options, lib, document.size()).Run(parsed, notices ? *notices : own);
}

std::filesystem::path Html_Path_For(const std::filesystem::path& oli) {
  std::filesystem::path p = oli;
  return p.replace_extension(".html");
}

std::filesystem::path Find_Picture_Dir(const std::optional<std::string>& exec) {
  const std::filesystem::path rel = std::filesystem::path("KV-TOLP2") / "DATA" / "pictures";
  if (exec && !exec->empty()) return std::filesystem::path(*exec) / rel;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return rel;
  return self.parent_path() / "exec" / rel;
}

bool Render_Document_Html(const std::filesystem::path& oli, const HtmlOptions& options,
                          const std::filesystem::path& picture_dir, std::string* error,
                          std::vector<std::string>* notices) {
  std::string text;
  const FileStatus st = Read_Text_File_Start(oli, MAX_DOCUMENT_BYTES, text);
  if (st != FileStatus::Ok) {
    if (error) *error = (st == FileStatus::Missing ? "no document " : "cannot read ") + oli.string();
    return false;
  }
  std::vector<std::string> own;
  std::vector<std::string>& said = notices ? *notices : own;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(oli, ec);
  if (!ec && size > MAX_DOCUMENT_BYTES) {  // only the beginning was read
    std::string cut;
    Out_Printf(cut, "Das Dokument ist mit %ju Bytes zu umfangreich: dargestellt wird sein Anfang (%ju Bytes).",
               size, static_cast<std::uintmax_t>(MAX_DOCUMENT_BYTES));
    said.push_back(cut);
  }
  const OliParsed parsed = Parse_Oli_Document(text, OliGraphicReading::Text_For_Display);
  return Write_Document_Page(parsed, text.size(), oli, options, picture_dir, error, said);
}

bool Render_Written_Document_Html(std::string_view text, const std::filesystem::path& oli,
                                  const HtmlOptions& options, const std::filesystem::path& picture_dir,
                                  std::string* error, std::vector<std::string>* notices) {
  // The file gives the text back unchanged when every character has its
  // CP850 byte and the file is short enough to be read whole (at most two
  // bytes on disk per byte of text: a line feed becomes CR LF).
  if (!Is_Cp850_Text(text) || 2 * static_cast<std::uintmax_t>(text.size()) >= MAX_DOCUMENT_BYTES)
    return Render_Document_Html(oli, options, picture_dir, error, notices);
  std::vector<std::string> own;
  return Write_Document_Page(Parse_Oli_Document(text, OliGraphicReading::Text_For_Display), text.size(), oli,
                             options, picture_dir, error, notices ? *notices : own);
}

}  // namespace kv
