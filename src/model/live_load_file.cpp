// "#NUTZLASTEN" section reader and writer (see live_load_file.h).
#include "model/live_load_file.h"

#include "host/out_printf.h"

namespace kv {

// The order of the values must match Read_Nutzlasten, which assigns them by position.
void Write_Nutzlasten(std::string& out, const LiveLoadInput& l) {
  Out_Text(out, "\n#NUTZLASTEN\n");
  Out_Printf(out, " %d %d %f %f %f %f\n", l.man_load_standard, l.collar_category, l.man_load,
             l.collar_free_start, l.collar_free_end, l.collar_live_load);
  Out_Text(out, " 0\n");
}

bool Read_Nutzlasten(SectionFile& file, LiveLoadInput& l) {
  if (!Find_Section(file, "#NUTZLASTEN")) return false;
  Read_Int_In_Range(file, l.man_load_standard, 0, 1);
  Read_Int_In_Range(file, l.collar_category, 0, 2);
  Read_Reals_In_Range(file, {{&l.man_load, &kRangePointLoad}, {&l.collar_free_start, &kRangeLength},
                             {&l.collar_free_end, &kRangeLength},
                             {&l.collar_live_load, &kRangeSurfaceLoad}});
  // Six values: two integers and four reals.
  End_Line(file, 6);
  int end = 0;
  // The closing marker's value is not used. The result is true once the keyword was found, even if
  // single values were skipped and kept their previous contents.
  if (Read_Marker(file, end)) End_Line(file, 1);
  return true;
}

}  // namespace kv
