// Drawings of a purlin in the result viewer: the static system with the
// loads of one load case and its support reactions, and a result along the
// purlin (deflection w, moment M or shear V of a load case, or the envelope
// of an action) with its values at the extremes and at the supports.
//
// The purlin runs from left to right over the drawing's width; loads,
// positive moments, shear forces and deflections are drawn downward from the
// axis, as in the document. Every drawing is a sheet item of the page area
// placed at `y`, `w` pixels wide; its height follows its content.
#pragma once
#include <string>
#include <vector>

#include "host/sheet.h"
#include "purlins/purlin_results.h"

namespace kv {

// One line of the derivation of a purlin load: what it comes from, the
// rafter reaction over the rafter spacing (may be empty), the line load.
struct PurlinLoadLine {
  std::string text, detail, value;
};

// "System, Belastung + Lagerreaktionen" of load case `c` in direction `dir`:
// the beam, its supports ("%c%d") with the reactions "%.2f kN", each zone's
// line load as a band with "%.2f kN/m" or the point load as an arrow with
// "P = %.2f kN", and the derivation lines below.
SheetItem Purlin_Load_Drawing(const PurlinResult& r, const PurlinLoadCase& c, int dir,
                              const std::vector<PurlinLoadLine>& lines, int y, int w, int id);

// A result along the purlin, one value per sample: `hi` drawn where it is
// positive and `lo` where it is negative (the same array for a load case,
// the envelope's maximum and minimum for an action). Titled `title` with
// "max = %.2f, min = %.2f " and `unit` on the right (both include 0, the
// absent load); the extremes and the values at the supports are labelled
// "%.2f" (values that print as 0.00 are not).
SheetItem Purlin_Result_Drawing(const PurlinResult& r, const std::vector<double>& lo, const std::vector<double>& hi,
                                const std::string& title, const char* unit, int y, int w, int id);

// "max = %.2f, min = %.2f " with the unit, a value that prints as zero
// printed as 0.00 (never "-0.00").
std::string Max_Min_Text(double max, double min, const char* unit);

}  // namespace kv
