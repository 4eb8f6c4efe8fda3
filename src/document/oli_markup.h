// Inline mark-up and report-font symbols of OLI texts, for display. A text of
// a calculation document (heading, paragraph, caption, table row, graphic
// text) carries attribute codes started by "╬" (CP850 byte 0xCE) and uses a
// few CP850 positions that the report font shows as Greek letters and
// symbols ("║" is α, "└" is γ, "·" is ³ ...). This file splits a text into
// runs with attributes and maps those positions to the symbols, so the HTML
// renderer (oli_html.h) shows what the printed document showed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A piece of text with one set of attributes; `text` is UTF-8 with the
// report-font symbols already mapped.
struct MarkupSpan {
  std::string text;
  bool bold = false;        // "╬b"
  bool underline = false;   // "╬_"
  bool emphasis = false;    // "╬H" heading emphasis
  bool sub = false;         // "╬\" subscript
  bool sup = false;         // "╬/" superscript
  int rgb = -1;             // "╬{╬R0xRGB}" text colour as 0xRRGGBB; -1 none
};

// A shaded band of a table row "╬{Ux1 x2}", in character columns.
struct MarkupBand {
  double from = 0;  // first character column of the band
  double to = 0;    // end column (> from)
};

struct MarkupLine {
  std::vector<MarkupSpan> spans;  // in reading order; empty texts are dropped
  std::vector<MarkupBand> bands;
};

// Splits a text into attributed spans. Chapter number marks "╬@" are removed
// (the number after them stays), unknown codes are dropped, "╬r" ends every
// attribute. Cannot fail.
MarkupLine Parse_Markup(std::string_view text);

// The report font's symbols: "║"->α, "╗"->β, "└"->γ, "©"->ψ, "·"->³,
// "╠"->σ, "Ð"->ξ, "¾"->≤, "ú"->Δ, "ã"->μ, "▓"->Σ, "ê"->▸; every other
// character stays. Cannot fail.
std::string Map_Report_Symbols(std::string_view utf8);

// The text without mark-up, symbols mapped (for outline and page header).
std::string Plain_Text(std::string_view text);

// Number of characters of a line's spans (its width in table columns).
std::size_t Markup_Columns(const MarkupLine& line);

// Escapes a UTF-8 text for HTML element content and attribute values:
// & < > " ' become entities, control characters are dropped and malformed
// UTF-8 becomes U+FFFD. Cannot fail.
std::string Html_Escape(std::string_view utf8);

// Html_Escape appended to `out` (no text of its own for each piece of a page).
void Append_Html_Escaped(std::string& out, std::string_view utf8);

}  // namespace kv
