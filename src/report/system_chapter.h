// The chapter "Systemangaben", first in the document: a scaled drawing of
// the static system with its members, overhang and field dimensions and the
// supports with their letters, the characteristic values of the system in
// words, and the table of the members' elastic values. It reads the roof as
// calculated and the frame of the same run (supports and notches).
#pragma once
#include <string>

#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "model/print_options.h"
#include "model/input_clamps.h"
#include "model/roof_system.h"

namespace kv {

// Cm per metre and the drawn x of the ridge (or the upper tip of a
// mono-pitch roof) of the system drawing; the frame around it.
struct SystemDrawingScale {
  double s = 0;        // cm per metre
  double x0 = 0;       // drawn x of the system's origin [cm]
  double width = 0;    // frame width [cm]
  double height = 0;   // frame height [cm]
};

// s = min(10 / H, 13.5 / W) with W the spans and H the largest rise (at
// least 0.3 m on a mono-pitch roof); the system sits 2 cm from the left
// and 1.5 cm from the top of a frame of 4 + W s by 2.5 + H s cm.
SystemDrawingScale System_Drawing_Scale(const RoofSystem& roof);

// The heading "Systemangaben" and the parts switched on by options 0..2;
// nothing at all when options 0..3 are all off. Cannot fail.
void Write_System_Chapter(OliDocument& doc, const RoofSystem& roof, const WorkingData& work,
                          const PrintOptions& options, const std::string& annex_name,
                          const std::vector<InputClamp>& clamps = {});

void Write_System_Drawing(OliDocument& doc, const RoofSystem& roof, const WorkingData& work);
// `annex_name`: the active national annex (Eurocode only).
void Write_System_Values(OliDocument& doc, const RoofSystem& roof, const WorkingData& work,
                         const std::string& annex_name);
void Write_Elastic_Values(OliDocument& doc, const RoofSystem& roof, const WorkingData& work);

// Dimension lines inside an open centimetre graphic; nothing when value <= 0.
// `rafter_flag` 1 sets the ticks below/right of the line, 0 above/left. A
// span shorter than 0.65 cm (horizontal) or 0.2 cm (vertical) gets its text
// beside the line (code 212) instead of along it (210).
void Write_Horizontal_Dimension(OliDocument& doc, double y, double x_a, double x_b,
                                int rafter_flag, double value);
void Write_Vertical_Dimension(OliDocument& doc, double x, double y_a, double y_b,
                              int rafter_flag, double value);

}  // namespace kv
