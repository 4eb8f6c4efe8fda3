// "#WINDLASTEN" reader and writer (see wind_section.h).
#include "model/wind_section.h"

#include "host/out_printf.h"

namespace kv {
namespace {

// Writes the wind record as five lines of 14, 16, 16, 8 and 1 values and reads them back in the
// same order. The reader closes lines by these fixed counts, so a value added on one side needs
// the same change on the other, including the count. Positions without a field are written as 0
// and dropped on reading.
void Write_Flags(std::string& out, const std::array<int, N_EAVES_SUBCASES>& flags) {
  for (int v : flags) Out_Printf(out, " %d", v);
  Out_Text(out, "\n");
}

// Dropped values still pass through Read_Int, so they count towards the line and the section, and
// one that is not a number stops the section.
void Skip_Ints(SectionFile& file, int count) {
  for (int i = 0; i < count; ++i) {
    int dropped = 0;
    Read_Int(file, dropped);
  }
}

void Read_Flags(SectionFile& file, std::array<int, N_EAVES_SUBCASES>& flags) {
  for (int& v : flags) Read_Int_In_Range(file, v, 0, 1);
}

}  // namespace

void Write_Windlasten(std::string& out, const WindInput& w) {
  Out_Text(out, "\n#WINDLASTEN\n");
  Out_Printf(out, " %d %d %d %d %d %d", w.wind_zone, w.terrain, w.qb_auto,
             w.altitude_factor_auto, w.qb_eff_auto, w.qh_auto);
  Out_Printf(out, " %d %d %d %d", 0, 0, 0, 0);
  Out_Printf(out, " %d %d %d %d\n", 0, 0, 0, 0);
  Out_Printf(out, " %d %d %d %d", 0, 0, 0, 0);
  Out_Printf(out, " %d %d %d %d", 0, 0, 0, 0);
  Out_Printf(out, " %d %d %d %d", w.gable_case_exists[0], w.gable_case_on[0],
             w.gable_case_exists[1], w.gable_case_on[1]);
  Out_Printf(out, " %d %d %d %d\n", w.gable_case_exists[2], w.gable_case_on[2], 0, 0);
  Out_Printf(out, " %f %f %f %f %f %f %f", w.qb, w.altitude_factor, w.qb_eff, w.h, w.width,
             w.length, w.qh);
  Out_Text(out, " 1");
  Write_Flags(out, w.left_case_on);
  Write_Flags(out, w.right_case_on);
  Out_Text(out, " 0\n");
}

bool Read_Windlasten(SectionFile& file, WindInput& w) {
  if (!Find_Section(file, "#WINDLASTEN")) return false;
  Read_Int_In_Range(file, w.wind_zone, 0, N_WIND_ZONES - 1);
  Read_Int_In_Range(file, w.terrain, 0, N_TERRAINS - 1);
  for (int* flag : {&w.qb_auto, &w.altitude_factor_auto, &w.qb_eff_auto, &w.qh_auto})
    Read_Int_In_Range(file, *flag, 0, 1);
  Skip_Ints(file, 8);  // reserved
  End_Line(file, 14);
  Skip_Ints(file, 8);
  for (int k = 0; k < N_GABLE_SUBCASES; ++k) {
    Read_Int_In_Range(file, w.gable_case_exists[k], 0, 1);
    Read_Int_In_Range(file, w.gable_case_on[k], 0, 1);
  }
  Skip_Ints(file, 2);  // padding of the gable group
  // Eight dropped values, three pairs for the gable sub-cases and these two make 16.
  End_Line(file, 16);
  Read_Reals_In_Range(file, {{&w.qb, &kRangeVelocityPressure}, {&w.altitude_factor, &kRangeWindFactor},
                             {&w.qb_eff, &kRangeVelocityPressure}, {&w.h, &kRangeBuildingSize},
                             {&w.width, &kRangeBuildingSize}, {&w.length, &kRangeBuildingSize},
                             {&w.qh, &kRangeVelocityPressure}});
  int marker = 0;
  Read_Marker(file, marker);
  // The marker is also still 0 when an earlier value stopped the section; the sub-case choices
  // then keep their previous content.
  if (marker == 0) return true;
  Read_Flags(file, w.left_case_on);
  // The line began with the seven reals: 7 + marker + 8 flags = 16.
  End_Line(file, 16);
  Read_Flags(file, w.right_case_on);
  End_Line(file, N_EAVES_SUBCASES);
  if (Read_Marker(file, marker)) End_Line(file, 1);  // end of the extension block
  return true;
}

}  // namespace kv
