// Fixed per-character width table of the report font (see text_width.h).
// Advance widths of Helvetica in 1/1000 em for the printable ASCII range;
// the German letters take the width of their base letter, everything else
// the width of a digit.
#include "document/text_width.h"

#include <array>

#include "host/codec_cp850.h"

namespace kv {
namespace {

// 0x20 .. 0x7E
constexpr std::array<int, 95> kAscii = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P.._
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // `..o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,        // p..~
};

constexpr double kPixelsPerEm = 10.0 * 96.0 / 72.0;  // 10 pt at 96 dpi

}  // namespace

int Report_Char_Width_Units(char32_t c) {
  if (c >= 0x20 && c <= 0x7E) return kAscii[c - 0x20];
  switch (c) {
    case U'ä': case U'ö': case U'ü': return 556;
    case U'Ä': return 667;
    case U'Ü': return 722;
    case U'Ö': return 778;
    case U'ß': return 611;
    case U'°': return 400;
    default: return 556;
  }
}

int Report_Text_Width(std::string_view utf8) {
  long units = 0;
  for (std::size_t i = 0; i < utf8.size();) units += Report_Char_Width_Units(Decode_Utf8_Char(utf8, i));
  return static_cast<int>(static_cast<double>(units) * kPixelsPerEm / 1000.0);
}

}  // namespace kv
