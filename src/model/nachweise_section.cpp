// "#NACHWEISE" reader and writer (see nachweise_section.h).
#include "model/nachweise_section.h"

#include "host/out_printf.h"

namespace kv {
namespace {

// Reads a choice 0/1 that is no on/off switch; another value is skipped.
void Read_Choice(SectionFile& file, int& value) { Read_Int_In_Range(file, value, 0, 1); }

// Reads an on/off switch stored as 0/1; another value is skipped.
void Read_Switch(SectionFile& file, bool& flag) { Read_Flag(file, flag); }

// Reads a limit divisor; one outside its range is reported and skipped (a
// divisor that is not positive would switch the deflection check off without
// saying so).
void Read_Divisor(SectionFile& file, double& value) {
  Read_Real_In_Range(file, value, kRangeDeflectionDivisor);
}

// Reads a group marker. Returns true when a non-zero marker was read (the
// group follows); false when the marker is 0 or does not read.
bool Group_Follows(SectionFile& file) {
  int marker = 0;
  if (!Read_Marker(file, marker) || marker == 0) return false;
  return End_Line(file, 1);
}

void Read_Main_Values(SectionFile& file, CheckSettings& s) {
  Read_Switch(file, s.gamma_m_standard);
  Read_Switch(file, s.main_coefficients_standard);
  Read_Int_In_Range(file, s.combination_rule, 1, 2);
  Read_Switch(file, s.use_net_section);
  Read_Switch(file, s.stability_check);
  Read_Switch(file, s.special_coefficients_standard);
  Read_Switch(file, s.special_check);
  Read_Switch(file, s.sls_check_1);
  Read_Switch(file, s.sls_check_2);
  Read_Switch(file, s.kdef_standard);
  Read_Switch(file, s.sls_psi_standard);
  Read_Switch(file, s.ref_length_standard_1);
  Read_Switch(file, s.ref_length_standard_2);
  Read_Switch(file, s.deflection_limits_standard);
  Read_Real_In_Range(file, s.gamma_m, kRangeGammaM);  // raised to 1.0 by the refresh when below
  Read_Real_In_Range(file, s.kdef, kRangeKdef);
  End_Line(file, 16);
  Read_Divisor(file, s.limit_inst);
  Read_Divisor(file, s.limit_inst_cantilever);
  Read_Divisor(file, s.limit_fin);
  Read_Divisor(file, s.limit_fin_cantilever);
  Read_Divisor(file, s.limit_net_fin);
  Read_Divisor(file, s.limit_net_fin_cantilever);
  End_Line(file, 6);
}

void Read_Fire_Values(SectionFile& file, CheckSettings& s) {
  Read_Switch(file, s.fire_check);
  Read_Choice(file, s.fire_exposure);
  Read_Choice(file, s.fire_method);
  Read_Switch(file, s.charring_standard);
  Read_Switch(file, s.fire_coefficients_standard);
  Read_Real_In_Range(file, s.fire_duration, kRangeFireDuration);
  Read_Real_In_Range(file, s.charring_depth, kRangeCharringDepth);
  End_Line(file, 7);
}

// The marker list " 1 a 1 b 1 c 1 d 0" of the switches added last; a list
// that ends early leaves each later switch at the value older files meant.
void Read_Marker_Pairs(SectionFile& file, CheckSettings& s) {
  int marker = 0;
  if (!Read_Marker(file, marker)) return;
  if (marker == 0) {
    s.no_stability_in_notches = false;
    return;
  }
  Read_Switch(file, s.no_stability_in_notches);
  if (!Read_Marker(file, marker)) return;
  if (marker == 0) {
    s.collar_beam_parts = 1;
    return;
  }
  Read_Int_In_Range(file, s.collar_beam_parts, 1, 2);
  if (!Read_Marker(file, marker)) return;
  if (marker == 0) {
    s.sls_check_3 = true;
    return;
  }
  Read_Switch(file, s.sls_check_3);
  if (!Read_Marker(file, marker)) return;
  if (marker == 0) {
    s.collar_laterally_held = true;
    return;
  }
  Read_Switch(file, s.collar_laterally_held);
  Read_Marker(file, marker);  // end of the list
}

// The marker list on its line, whose count is that of the pairs it holds.
void Read_Marker_List(SectionFile& file, CheckSettings& s) {
  const int start = file.values_read;
  Read_Marker_Pairs(file, s);
  End_Line(file, file.values_read - start);
}

}  // namespace

void Write_Nachweise(std::string& out, const CheckSettings& s) {
  Out_Text(out, "\n#NACHWEISE\n");
  Out_Printf(out, " %d %d %d %d %d %d", File_Flag(s.gamma_m_standard),
             File_Flag(s.main_coefficients_standard), s.combination_rule,
             File_Flag(s.use_net_section), File_Flag(s.stability_check),
             File_Flag(s.special_coefficients_standard));
  Out_Printf(out, " %d %d %d %d %d %d", File_Flag(s.special_check), File_Flag(s.sls_check_1),
             File_Flag(s.sls_check_2), File_Flag(s.kdef_standard), File_Flag(s.sls_psi_standard),
             File_Flag(s.ref_length_standard_1));
  Out_Printf(out, " %d %d %f %f\n", File_Flag(s.ref_length_standard_2),
             File_Flag(s.deflection_limits_standard), s.gamma_m, s.kdef);
  Out_Printf(out, " %f %f %f %f %f %f\n", s.limit_inst, s.limit_inst_cantilever, s.limit_fin,
             s.limit_fin_cantilever, s.limit_net_fin, s.limit_net_fin_cantilever);
  Out_Text(out, " 1\n");
  Out_Printf(out, " %d %d %d %d %d", File_Flag(s.fire_check), s.fire_exposure, s.fire_method,
             File_Flag(s.charring_standard), File_Flag(s.fire_coefficients_standard));
  Out_Printf(out, " %f %f\n", s.fire_duration, s.charring_depth);
  Out_Text(out, " 1\n");
  Out_Printf(out, " %d %d\n", File_Flag(s.connection_left), File_Flag(s.connection_right));
  Out_Printf(out, " 1 %d 1 %d 1 %d 1 %d 0\n", File_Flag(s.no_stability_in_notches),
             s.collar_beam_parts, File_Flag(s.sls_check_3), File_Flag(s.collar_laterally_held));
}

bool Read_Nachweise(SectionFile& file, CheckSettings& s) {
  if (!Find_Section(file, "#NACHWEISE")) return false;
  Read_Main_Values(file, s);
  if (!Group_Follows(file)) return true;
  Read_Fire_Values(file, s);
  if (!Group_Follows(file)) return true;
  Read_Switch(file, s.connection_left);
  Read_Switch(file, s.connection_right);
  End_Line(file, 2);
  Read_Marker_List(file, s);
  return true;
}

}  // namespace kv
