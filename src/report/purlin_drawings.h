// Drawings of the purlin chapters, as command lines of centimetre graphic
// blocks (the caller opens and ends the block): the position of the purlin
// in the roof section, the static system, the load sketch of a load case,
// the diagrams of M, V and w along the purlin (of a load case or the
// envelope of an action) and the utilisation of a check along the purlin.
//
// Along the purlin, x [m] is drawn at x0 + s x [cm] on a base line at y
// [cm]; y grows downward. Loads, positive moments, shear forces and
// deflections are drawn downward from the base line.
#pragma once
#include <string>
#include <vector>

#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "model/purlin_input.h"
#include "model/roof_system.h"
#include "purlins/purlin_results.h"

namespace kv {

struct PurlinStrip {
  double x0 = 0;  // drawn position of x = 0 [cm]
  double s = 0;   // cm per metre along the purlin
  double y = 0;   // base line [cm]
};

// A strip of `width` cm from x0 for a purlin of length L [m].
PurlinStrip Purlin_Strip(double x0, double width, double y, double L);

// The roof section (the frame's elements) in `wa` x `ha` cm from (xa, ya),
// with purlin `index` marked as a red square at its support node and
// labelled with its letter. Nothing is marked when no node carries it.
void Draw_Purlin_Position(OliDocument& doc, const RoofSystem& roof, const WorkingData& work, int index,
                          double xa, double ya, double wa, double ha);

// The static system: the beam, a support symbol with its label "%c%d" at
// every support, the span numbers "(%d)" in blue above the beam and the
// span lengths "%.2f" on a dimension line below it.
void Draw_Purlin_System(OliDocument& doc, const Purlin& p, int index, const PurlinStrip& strip);

// The loads of load case `c` in direction `dir`: each zone's line load as a
// band above the beam (height proportional to q, the largest 0.5 cm) with
// its value "%.2f kN/m", or the point load as an arrow with "P = %.2f kN".
void Draw_Purlin_Loads(OliDocument& doc, const Purlin& p, const PurlinLoadCase& c, int dir,
                       const PurlinStrip& strip);

// One result along the purlin, one value per sample: the outline and
// hatch lines (blue where non-negative, red where negative, or none with
// `coloured` false), the largest magnitude drawn `height` cm long, and the
// maximum and the minimum labelled with `unit` ("%.2f kNm" ...). Nothing
// but the base line when every value would print as 0.00 (below 0.005 in
// magnitude); an extreme that would is not labelled.
void Draw_Purlin_Curve(OliDocument& doc, const std::vector<double>& samples, const std::vector<double>& values,
                       const PurlinStrip& strip, double height, const char* unit, bool coloured);

// An envelope: the maximum curve hatched blue where positive, the minimum
// red where negative, scaled together; labelled like Draw_Purlin_Curve.
void Draw_Purlin_Envelope(OliDocument& doc, const std::vector<double>& samples, const std::vector<double>& lo,
                          const std::vector<double>& hi, const PurlinStrip& strip, double height, const char* unit);

// The utilisation along the purlin as filled bands drawn upward from the
// base line: light blue up to 100 %, light red above; a dashed line at
// 100 % and the maximum labelled "%.0f%%". The larger of 1.0 and the
// maximum is drawn `height` cm high.
void Draw_Purlin_Utilisation(OliDocument& doc, const std::vector<double>& samples, const std::vector<double>& util,
                             const PurlinStrip& strip, double height);

// The x-axis under a utilisation strip: a support symbol at every support
// place [m] with its name (letter and number from 1) and its x in metres
// below it, and "x [m]" at the right end. Takes 0.8 cm below the strip's
// base line.
void Draw_Purlin_Axis(OliDocument& doc, const std::vector<double>& supports, char letter, const PurlinStrip& strip,
                      double length);

}  // namespace kv
