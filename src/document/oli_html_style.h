// The style sheet of the HTML calculation document: A4 pages for print with
// a page header (component id, chapter title, page number), sheets on a grey
// desk for the screen, and the looks of headings, tables, drawings and the
// table of contents. Part of the HTML renderer (oli_html.h).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The fixed part of the style sheet (ASCII only). Cannot fail.
std::string Document_Style_Sheet();

// The page rules: the base A4 page with `header` ("Bauteil X", with the
// Bauvorhaben and Position when the document has them) and the page number in
// its header, the named page "front" (title and contents) and one named page
// "p<i>" per chapter with `titles[i]` in the header. Cannot fail.
std::string Page_Rules(std::string_view header, std::string_view foot,
                       const std::vector<std::string>& titles);

// A text as a CSS string literal in which everything but ASCII letters,
// digits and blanks is a hexadecimal escape, so no text can end the string
// or the style sheet; a line feed is kept as its escape (a line break where
// the box has white-space: pre-line), other control characters are dropped.
// Cannot fail.
std::string Css_String(std::string_view utf8);

}  // namespace kv
