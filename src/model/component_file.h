// The "#SYSTEM" section of the component file: the structural part of the
// RoofSystem as fixed-format lines of numbers. The other sections are read
// and written by the subsystems that own their data; Load_Component and
// Save_Component (app/component.h) call them in the file's order.
#pragma once
#include <string>

#include "model/roof_system.h"
#include "model/section_file.h"

namespace kv {

// Appends the section (an empty line, the keyword line and the value lines)
// to `out`. Cannot fail.
void Write_System(std::string& out, const RoofSystem& roof);

// Reads the section into `roof`. Returns true when the section exists (values
// that do not read keep their previous content and the damage is recorded in
// `file`; the roof type then follows the collar-beam flag), false when it is
// missing (then a mono-pitch roof without collar beam to the Eurocodes).
bool Read_System(SectionFile& file, RoofSystem& roof);

}  // namespace kv
