// The "#EIGENGEWICHT" section of the component file: unit weight and the
// layer build-up of skin and linings (model input, read at start, written on
// saving; no mechanics here).
#pragma once
#include <string>

#include "model/dead_load_input.h"
#include "model/section_file.h"

namespace kv {

// Appends the section: a blank line, "#EIGENGEWICHT", " %d %f" (automatic
// flag, unit weight), per group four layer lines " %d %f «text»" (text
// padded to 56 characters) and " %f %f" (sums), then " 0".
void Write_Eigengewicht(std::string& out, const DeadLoadInput& dead);

// Reads the section. Returns false when the keyword is missing (the input keeps
// its values), else 1; values that do not read keep their previous values.
// A layer text is read up to its closing guillemet, cut to 59 characters,
// and ends at the line end when the closing guillemet is missing.
bool Read_Eigengewicht(SectionFile& file, DeadLoadInput& dead);

}  // namespace kv
