// "#SCHNEELASTEN" reader and writer (see snow_section.h).
#include "model/snow_section.h"

#include "host/out_printf.h"

namespace kv {

void Write_Schneelasten(std::string& out, const SnowInput& snow) {
  Out_Text(out, "\n#SCHNEELASTEN\n");
  Out_Printf(out, " %d %d %f", snow.zone, snow.sk_auto, snow.sk);
  Out_Printf(out, " 1 %d %d\n", snow.pitch_shape_left, snow.pitch_shape_right);
  Out_Text(out, " 0\n");
}

bool Read_Schneelasten(SectionFile& file, SnowInput& snow) {
  if (!Find_Section(file, "#SCHNEELASTEN")) return false;
  // The zone indexes the list texts: a value out of range keeps the old one.
  Read_Int_In_Range(file, snow.zone, 0, N_SNOW_ZONES - 1);
  Read_Int_In_Range(file, snow.sk_auto, 0, 1);
  Read_Real_In_Range(file, snow.sk, kRangeSnowLoad);
  int marker = 0;
  Read_Marker(file, marker);
  if (marker == 0) return true;
  Read_Int_In_Range(file, snow.pitch_shape_left, 0, 1);
  Read_Int_In_Range(file, snow.pitch_shape_right, 0, 1);
  End_Line(file, 6);
  if (Read_Marker(file, marker)) End_Line(file, 1);  // end of the extension block
  return true;
}

}  // namespace kv
