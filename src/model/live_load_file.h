// The "#NUTZLASTEN" section of the component file: man load and collar-beam
// live load input (model input, read at start, written on saving).
#pragma once
#include <string>

#include "model/live_load_input.h"
#include "model/section_file.h"

namespace kv {

// Appends a blank line, "#NUTZLASTEN", " %d %d %f %f %f %f" and " 0".
void Write_Nutzlasten(std::string& out, const LiveLoadInput& live);

// Reads the section. Returns false when the keyword is missing (the input keeps
// its values), else 1; values that do not read keep their previous values.
bool Read_Nutzlasten(SectionFile& file, LiveLoadInput& live);

}  // namespace kv
