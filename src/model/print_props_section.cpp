// Reading and writing "#PRINTPROPS" (see print_props_section.h).
#include "model/print_props_section.h"

#include "host/out_printf.h"

namespace kv {
namespace {

// Reads options [first, last] in order; returns false at the first value that
// does not read (that and the later options unchanged).
bool Read_Options(SectionFile& file, PrintOptions& options, int first, int last) {
  for (int i = first; i <= last; ++i) {
    int v = 0;
    if (!Read_Int(file, v)) return false;
    options.on[static_cast<std::size_t>(i)] = v != 0;
  }
  return true;
}

int Flag(const PrintOptions& options, int i) { return File_Flag(options.on[static_cast<std::size_t>(i)]); }

}  // namespace

bool Read_PrintProps(SectionFile& file, PrintOptions& options) {
  if (!Find_Section(file, "#PRINTPROPS")) return false;
  int more = 0;
  if (!Read_Options(file, options, 0, 15) || !Read_Marker(file, more) || more == 0) return true;
  End_Line(file, 17);
  if (!Read_Options(file, options, 16, 28) || !Read_Marker(file, more) || more == 0) return true;
  static_cast<void>(Read_Options(file, options, 29, 29));  // sticky: a stop keeps option 29
  if (Read_Marker(file, more)) End_Line(file, 16);
  return true;
}

void Write_PrintProps(std::string& out, const PrintOptions& options) {
  Out_Text(out, "\n#PRINTPROPS\n");
  for (int i = 0; i <= 15; ++i) Out_Printf(out, " %d", Flag(options, i));
  Out_Text(out, " 1\n");
  for (int i = 16; i <= 27; ++i) Out_Printf(out, " %d", Flag(options, i));
  Out_Printf(out, " %d %d %d %d\n", Flag(options, 28), 1, Flag(options, 29), 0);
}

}  // namespace kv
