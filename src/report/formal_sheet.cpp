// Formal verification sheets (see formal_sheet.h).
#include "report/formal_sheet.h"

#include <cstdarg>

#include "document/oli_blocks.h"
#include "host/out_printf.h"

namespace kv {

// Collects text and rules in the sheet's own body while y moves down, so that Write_Sheet can open
// the block with its final height, append the body and reset the sheet for reuse.
std::string Format_Text(const char* format, ...) {
  std::string s;
  va_list args;
  va_start(args, format);
  static_cast<void>(Out_Vprintf(s, format, args));  // a failed format leaves the text empty
  va_end(args);
  return s;
}

void Sheet_Text(FormalSheet& sheet, double x, std::string_view text) {
  Oli_G_Text(sheet.body, x, sheet.y, text);
}

void Sheet_Next(FormalSheet& sheet, double lines) { sheet.y += FORMAL_LINE_STEP * lines; }

void Sheet_Rule(FormalSheet& sheet) {
  const double y = sheet.y + 0.12;
  Oli_G_Line(sheet.body, FORMAL_COLUMNS[0], y, FORMAL_SHEET_WIDTH - 0.2, y);
}

void Sheet_Row(FormalSheet& sheet, const std::vector<std::string>& cells) {
  // Cells beyond the last column are dropped; a shorter list leaves the remaining columns blank.
  for (std::size_t i = 0; i < cells.size() && i < FORMAL_COLUMNS.size(); ++i)
    if (!cells[i].empty()) Sheet_Text(sheet, FORMAL_COLUMNS[i], cells[i]);
}

void Write_Sheet(OliDocument& doc, FormalSheet& sheet) {
  Oli_Begin_Graphic_Cm(doc, OliCaption{}, FORMAL_SHEET_WIDTH, sheet.y + 0.3);
  Oli_G_Text_Style(doc, 3);
  // The body is raw command text, so it has to follow the block start and the text style.
  doc.out += sheet.body.out;
  Oli_End_Graphic(doc);
  sheet = FormalSheet{};
}

}  // namespace kv
