// Text boxes of the result diagrams (see diagram_labels.h).
#include "report/diagram_labels.h"

#include "document/text_width.h"
#include "host/codec_cp850.h"

namespace kv {

namespace {
// Ink of the report font above and below the baseline, in em: the digits
// and capitals reach 0.72 em up, brackets 0.21 em down; a little is added
// so that two boxes set edge to edge still read apart.
constexpr double kAscent = 0.76;
constexpr double kDescent = 0.22;
}  // namespace

double Text_Advance(std::string_view utf8, double size_cm) {
  long units = 0;
  for (std::size_t i = 0; i < utf8.size();) units += Report_Char_Width_Units(Decode_Utf8_Char(utf8, i));
  return static_cast<double>(units) / 1000.0 * size_cm;
}

TextBox Text_Box_Of_Advance(double advance, double x, double y, double size_cm) {
  return {x, y - kAscent * size_cm, x + advance, y + kDescent * size_cm};
}

TextBox Text_Box(std::string_view utf8, double x, double y, double size_cm) {
  return Text_Box_Of_Advance(Text_Advance(utf8, size_cm), x, y, size_cm);
}

bool Boxes_Overlap(const TextBox& a, const TextBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Box_Inside(const TextBox& box, const TextBox& room) {
  return box.left >= room.left && box.right <= room.right && box.top >= room.top && box.bottom <= room.bottom;
}

bool Box_Is_Free(const TextBox& box, const std::vector<TextBox>& taken) {
  for (const TextBox& t : taken)
    if (Boxes_Overlap(box, t)) return false;
  return true;
}

}  // namespace kv
