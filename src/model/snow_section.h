// The "#SCHNEELASTEN" section of the component file: the snow input record
// as one line of numbers with an extension block. Read at start-up and
// written on save by Load_Component / Save_Component (app/component.h).
//
// Layout: " zone sk_auto sk 1 pitch_shape_left pitch_shape_right" and " 0".
// A file written before the extension keeps the defaults of the two flags.
#pragma once
#include <string>

#include "model/snow_input.h"
#include "model/section_file.h"

namespace kv {

// Appends an empty line, the keyword line and the value lines. Cannot fail.
void Write_Schneelasten(std::string& out, const SnowInput& snow);

// Reads the section into `snow`. Returns true when the section exists (values
// that do not read, and indices out of range, keep their previous content);
// returns false and leaves `snow` unchanged when the section is missing.
bool Read_Schneelasten(SectionFile& file, SnowInput& snow);

}  // namespace kv
