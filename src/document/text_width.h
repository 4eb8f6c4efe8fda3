// Text width measure of the report font, used to wrap free text. The report
// font is a proportional sans serif (Helvetica metrics) at 10 pt; widths are
// in pixels of a 96 dpi display, the unit of the wrap widths 600 and 675
// (675 px = 17.9 cm, the text width of an A4 page with its margins).
#pragma once
#include <string_view>

namespace kv {

// Width of one character (a Unicode code point) in report-font pixels x 1000
// (advance width of the Helvetica metrics, 1000 units per em).
int Report_Char_Width_Units(char32_t c);

// Width of a UTF-8 text in report-font pixels (rounded down).
int Report_Text_Width(std::string_view utf8);

}  // namespace kv
