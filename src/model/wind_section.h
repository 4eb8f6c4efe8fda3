// The "#WINDLASTEN" section of the component file: the wind input record.
// Read at start-up and written on save by Load_Component / Save_Component
// (app/component.h).
//
// Layout: a line of the six zone, terrain and switch integers with eight
// reserved zeros; a line of eight reserved zeros and the existence and
// choice flags of the three gable sub-cases (two zeros pad it); the seven
// pressures and dimensions followed by the extension marker " 1" and the
// eight choices of "Wind von links"; the eight choices of "Wind von rechts";
// " 0". A file written before the extension keeps the default choices.
#pragma once
#include <string>

#include "model/wind_input.h"
#include "model/section_file.h"

namespace kv {

// Appends an empty line, the keyword line and the value lines. Cannot fail.
void Write_Windlasten(std::string& out, const WindInput& wind);

// Reads the section into `wind`. Returns true when the section exists (values
// that do not read, and indices or flags out of range, keep their previous
// content); returns false and leaves `wind` unchanged when it is missing.
bool Read_Windlasten(SectionFile& file, WindInput& wind);

}  // namespace kv
