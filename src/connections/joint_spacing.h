// Minimum spacings, end and edge distances of dowel-type fasteners and the
// fit of a fastener pattern into the lap of collar beam and rafter.
// Units mm and degrees.
//   ... fastener resistance -> [spacings and fit] -> joint design
#pragma once
#include <string>
#include <vector>

#include "connections/fastener_resistance.h"

namespace kv {

struct SpacingRule {
  double a1 = 0;   // spacing along the grain
  double a2 = 0;   // spacing across the grain
  double a3t = 0;  // loaded end distance
  double a3c = 0;  // unloaded end distance
  double a4t = 0;  // loaded edge distance
  double a4c = 0;  // unloaded edge distance
};

// The rules of the standard for a fastener, force at `alpha_deg` to the
// grain, timber of density rho_k. Cannot fail.
SpacingRule Minimum_Spacings(FastenerKind kind, double d, double alpha_deg, double rho_k, bool predrilled);

// The larger value of each distance.
SpacingRule Larger_Of(const SpacingRule& a, const SpacingRule& b);

// The lap: the collar beam lies on the side of the rafter, its end cut
// where its axis meets the rafter's outer edge; the pattern of rows (across
// the collar) and columns (along it) is centred on the crossing of the
// axes.
struct LapGeometry {
  double collar_h = 0;  // [mm]
  double rafter_h = 0;  // depth of the rafter less the notch [mm]
  double pitch = 0;     // [degrees]
  int rows = 1;
  int columns = 1;
};

// One line of the spacing table of the document.
struct SpacingCheck {
  std::string name;   // German, e.g. "a1 Abstand untereinander längs Kehlbalken"
  double required = 0;
  double provided = 0;
  bool met() const { return provided >= required - 1e-9; }  // >=: exactly the minimum is met
};

// The pattern's spacings s1 (along the collar) and s2 (across it): the
// largest requirement of both members, rounded up to whole millimetres.
struct PatternSpacing {
  double s1 = 0, s2 = 0;
};
PatternSpacing Pattern_Spacing(const SpacingRule& collar, const SpacingRule& rafter);

// The table of required and provided distances of a pattern. Cannot fail.
std::vector<SpacingCheck> Check_Lap_Fit(const LapGeometry& lap, const SpacingRule& collar,
                                        const SpacingRule& rafter, const PatternSpacing& spacing);

}  // namespace kv
