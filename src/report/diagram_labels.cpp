// Text boxes of the result diagrams (see diagram_labels.h).
#include "report/diagram_labels.h"

#include "document/text_width.h"
#include "host/codec_cp850.h"

namespace kv {

double Text_Advance(std::string_view utf8, double size_cm) {
  long units = 0;
  // The decoder moves i past each character, which may span several bytes, so the loop has no step
  // of its own.
  for (std::size_t i = 0; i < utf8.size();) units += Report_Char_Width_Units(Decode_Utf8_Char(utf8, i));
  // Widths are in thousandths of the text size: 5000 units at 0.3 cm give 1.5 cm.
  return static_cast<double>(units) / 1000.0 * size_cm;
}

TextBox Text_Box(std::string_view utf8, double x, double y, double size_cm) {
  return Text_Box_Of_Advance(Text_Advance(utf8, size_cm), x, y, size_cm);
}

// With nothing taken yet, every box is free.
bool Box_Is_Free(const TextBox& box, const std::vector<TextBox>& taken) {
  for (const TextBox& t : taken)
    if (Boxes_Overlap(box, t)) return false;
  return true;
}

}  // namespace kv
