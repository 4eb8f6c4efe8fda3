// The place text of a governing serviceability value: which overhang or
// numbered section, the tip or the position along it, and the direction
// from the sign of the governing deflection.
#include <gtest/gtest.h>

#include "checks/serviceability.h"
#include "report/sls_governing_place.h"

namespace {

using namespace kv;

// Three elements: left overhang (tip at its start), a span, right overhang
// (tip at its end), each with result points at 0, 0.5 and 1.0 m.
WorkingData Three_Elements() {
  WorkingData w;
  for (int e = 0; e < 3; ++e) {
    FrameElement el;
    el.point_count = 3;
    el.positions = {0.0, 0.5, 1.0};
    w.elements.push_back(el);
  }
  w.left_overhang = 0;
  w.right_overhang = 2;
  return w;
}

TEST(SlsGoverningPlace, NamesOverhangTipSectionAndDirection) {
  const WorkingData w = Three_Elements();
  struct Case {
    int element, point;
    bool upward;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, true, "Kragarm links, Spitze, nach oben"},
      {0, 1, false, "Kragarm links, x = 0.50 m, nach unten"},
      {2, 2, false, "Kragarm rechts, Spitze, nach unten"},
      {2, 0, true, "Kragarm rechts, x = 0.00 m, nach oben"},
      {1, 1, false, "Abschnitt 2, x = 0.50 m, nach unten"},
      {-1, 0, false, ""},  // nothing checked
      {3, 0, false, ""},
      {1, 3, false, ""},
  };
  for (const Case& c : cases) {
    SlsGoverningPoint g;
    g.element = c.element;
    g.point = c.point;
    g.upward = c.upward;
    EXPECT_EQ(Sls_Governing_Place(w, g), c.expected) << c.element << ' ' << c.point;
  }
}

// The direction follows the sign of the governing deflection: Eurocode
// w_inst = w_G + sum psi w over l / 150 on an overhang of l = 0.88 m. With
// w_G = -3.46 mm and an unfavourable part of -2.15 - 1.80 mm on the minimum
// side and +0.50 mm on the maximum side: min side |-7.41| 150 / 880 = 1.263
// upwards; max side |-2.96| 150 / 880 = 0.505.
TEST(SlsGoverningPlace, DirectionIsTheSignOfTheGoverningDeflection) {
  const DeflectionDivisors d = {150, 100, 100};
  SlsSums sums;
  sums.S_max = 0.50e-3;
  sums.S_min = -3.95e-3;
  const SlsValue up = Sls_Combination_Utilisation(STANDARD_EUROCODE, MODE_SLS_1, sums, -3.46e-3, 0.6, d, 0.88);
  EXPECT_NEAR(up.U, 7.41 * 150 / 880, 1e-9);
  EXPECT_EQ(up.side, 0);
  EXPECT_TRUE(up.upward);
  // The same sums under a downward permanent deflection of +6 mm: max side
  // (6 + 0.5) 150 / 880 = 1.108 beats |6 - 3.95| = 2.05 mm; downwards.
  const SlsValue down = Sls_Combination_Utilisation(STANDARD_EUROCODE, MODE_SLS_1, sums, 6e-3, 0.6, d, 0.88);
  EXPECT_NEAR(down.U, 6.5 * 150 / 880, 1e-9);
  EXPECT_EQ(down.side, 1);
  EXPECT_FALSE(down.upward);
}

}  // namespace
