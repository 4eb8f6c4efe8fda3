// Boxes of the texts in a result diagram, so that no two of them overlap:
// the caption and title are taken first, then every ordinate label is set
// at the first of its candidate places whose box is free.
//
// Drawn coordinates in cm, y growing downward; a text's anchor is the left
// end of its baseline.
#pragma once
#include <string_view>
#include <vector>

namespace kv {

struct TextBox {
  double left = 0, top = 0, right = 0, bottom = 0;  // [cm], top < bottom
};

// The box a text of the report font covers at anchor (x, y) with the given
// text size [cm]: its advance width, from the ascent of the digits to the
// descent of the brackets.
TextBox Text_Box(std::string_view utf8, double x, double y, double size_cm);

// The advance width [cm] of a text of the report font at the given size.
double Text_Advance(std::string_view utf8, double size_cm);

// Ink of the report font above and below the baseline, in em: the digits
// and capitals reach 0.72 em up, brackets 0.21 em down; a little is added
// so that two boxes set edge to edge still read apart.
inline constexpr double kTextAscent = 0.76;
inline constexpr double kTextDescent = 0.22;

// Text_Box of a text whose advance width Text_Advance gave: a label tried at
// many places measures its text once. (Inline, like the two tests below:
// a drawing's labels try some ten thousand boxes.)
inline TextBox Text_Box_Of_Advance(double advance, double x, double y, double size_cm) {
  return {x, y - kTextAscent * size_cm, x + advance, y + kTextDescent * size_cm};
}

// Whether two boxes share an area (touching edges do not).
inline bool Boxes_Overlap(const TextBox& a, const TextBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether `box` lies wholly inside `room`.
inline bool Box_Inside(const TextBox& box, const TextBox& room) {
  return box.left >= room.left && box.right <= room.right && box.top >= room.top && box.bottom <= room.bottom;
}

// Whether `box` overlaps none of `taken`.
bool Box_Is_Free(const TextBox& box, const std::vector<TextBox>& taken);

}  // namespace kv
