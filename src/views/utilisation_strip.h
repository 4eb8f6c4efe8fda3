// The utilisation strip of the main menu: one bar per member and per
// designed purlin with its overall utilisation of the last calculation,
// green up to 1.0 and red above; the hover names the governing check, its
// location, combination and utilisation (the verification summary's row). A
// failed calculation shows why instead of numbers, so old values are never
// shown as current. Shown on every tab; a click on a bar opens its results.
#pragma once
#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "host/sheet.h"

namespace kv {

// Event id of the strip (a drawing on the menu sheet itself, area 0).
constexpr int UTILISATION_STRIP = 5000;
// Hit values of its bars: 0..2 the members, PURLIN_HIT_BASE + i purlin i.
constexpr int STRIP_PURLIN_HIT = 100;

// One bar of the strip.
struct StripEntry {
  std::string name;      // "Sparren (links)", "Pfette A"
  double utilisation = 0;  // overall utilisation [-]
  std::string governing;   // why: governing check, location, combination and utilisation
                           // of the verification summary's row; "" when none
  int hit = 0;             // member index, N_MEMBERS + joint, or STRIP_PURLIN_HIT + purlin index
  bool failed = false;     // the purlin could not be calculated, the joint gave no utilisation
};

// The bars of a valid calculation in member order, the switched-on
// collar-beam joints, then the designed purlins.
std::vector<StripEntry> Utilisation_Strip_Entries(const Calculation& calc);

// The strip as a drawing item of `width` pixels.
SheetItem Utilisation_Strip_Item(const Calculation& calc, int width);

}  // namespace kv
