// Place of the governing serviceability value (see sls_governing_place.h).
#include "report/sls_governing_place.h"

#include <cstdio>

namespace kv {
namespace {

std::string Position_Text(const FrameElement& el, int point) {
  const double x = point < static_cast<int>(el.positions.size())
                       ? el.positions[static_cast<std::size_t>(point)]
                       : 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "x = %.2f m", x);
  return text;
}

}  // namespace

std::string Sls_Governing_Place(const WorkingData& work, const SlsGoverningPoint& g) {
  if (g.element < 0 || g.element >= static_cast<int>(work.elements.size())) return "";
  const FrameElement& el = work.elements[static_cast<std::size_t>(g.element)];
  if (g.point < 0 || g.point >= el.point_count) return "";
  std::string place;
  // The left overhang runs from its tip to the eaves support, the right
  // one from its support to its tip.
  if (g.element == work.left_overhang)
    place = "Kragarm links, " + (g.point == 0 ? std::string("Spitze") : Position_Text(el, g.point));
  else if (g.element == work.right_overhang)
    place = "Kragarm rechts, " +
            (g.point == el.point_count - 1 ? std::string("Spitze") : Position_Text(el, g.point));
  else
    place = "Abschnitt " + std::to_string(g.element + 1) + ", " + Position_Text(el, g.point);
  return place + (g.upward ? ", nach oben" : ", nach unten");
}

}  // namespace kv
