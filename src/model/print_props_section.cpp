// Reading and writing "#PRINTPROPS" (see print_props_section.h).
#include "model/print_props_section.h"

#include "host/out_printf.h"

namespace kv {
namespace {

// Reads options [first, last] in order; returns 0 at the first value that
// does not read (that and the later options unchanged).
int Read_Options(SectionFile& file, PrintOptions& options, int first, int last) {
  for (int i = first; i <= last; ++i) {
    int v = 0;
    if (!Read_Int(file, v)) return 0;
    options.on[static_cast<std::size_t>(i)] = v != 0;
  }
  return 1;
}

int Flag(const PrintOptions& options, int i) { return options.on[static_cast<std::size_t>(i)] ? 1 : 0; }

}  // namespace

int Read_PrintProps(SectionFile& file, PrintOptions& options) {
  if (!Find_Section(file, "#PRINTPROPS")) return 0;
  int more = 0;
  if (!Read_Options(file, options, 0, 15) || !Read_Int(file, more) || more == 0) return 1;
  if (!Read_Options(file, options, 16, 28) || !Read_Int(file, more) || more == 0) return 1;
  Read_Options(file, options, 29, 29);  // the last flag (0) ends the section
  return 1;
}

void Write_PrintProps(std::string& out, const PrintOptions& options) {
  Out_Text(out, "\n#PRINTPROPS\n");
  for (int i = 0; i <= 15; ++i) Out_Printf(out, " %d", Flag(options, i));
  Out_Text(out, " 1\n");
  for (int i = 16; i <= 27; ++i) Out_Printf(out, " %d", Flag(options, i));
  Out_Printf(out, " %d %d %d %d\n", Flag(options, 28), 1, Flag(options, 29), 0);
}

}  // namespace kv
