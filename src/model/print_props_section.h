// The "#PRINTPROPS" section: the 30 print options in the component file and,
// alone, in the desk-wide options defaults file. Two lines: options 0..15
// and a continuation flag, then options 16..27, option 28, a second flag,
// option 29 and a last flag. A reader that meets a flag of 0 stops there,
// so a section of only the first line keeps the purlin options as they were.
#pragma once
#include <string>

#include "model/print_options.h"
#include "model/section_file.h"

namespace kv {

// Finds "#PRINTPROPS" anywhere in the file and reads the options that are
// there; a value other than 0 switches an option on. Returns 1 when the
// section was found, 0 when not (the options unchanged). A value that does
// not read stops the section and leaves the remaining options unchanged.
int Read_PrintProps(SectionFile& file, PrintOptions& options);

// Appends "\n#PRINTPROPS\n" and the two lines. Cannot fail.
void Write_PrintProps(std::string& out, const PrintOptions& options);

}  // namespace kv
