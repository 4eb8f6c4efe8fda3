// "#EINWIRKUNGEN" reader and writer and the KLED names (see actions.h).
//
// Layout per action line: " %d %d %d %d" (load_case_count, kled,
// superposition, expanded), " %.2f %.2f %.2f %.2f" twice (persistent and
// accidental gamma_sup, gamma_inf, psi_dom, psi_sub), " %.2f %.2f %.2f"
// (k_mod, sls_psi0, sls_psi2). Two decimals are written, so a value
// survives a round trip only to two decimals.
#include "model/actions.h"

#include "host/out_printf.h"

namespace kv {

const char* Kled_Name(int kled, bool padded) {
  constexpr const char* kPadded[N_KLED] = {"ständig  ", "lang     ", "mittel   ",
                                           "kurz     ", "sehr kurz", "k. - s.k."};
  constexpr const char* kPlain[N_KLED] = {"ständig", "lang", "mittel",
                                          "kurz", "sehr kurz", "k. - s.k."};
  if (kled < 0 || kled >= N_KLED) return "";
  return padded ? kPadded[kled] : kPlain[kled];
}

void Write_Einwirkungen(std::string& out, const ActionTable& table) {
  Out_Text(out, "\n#EINWIRKUNGEN\n");
  for (const Action& a : table.action) {
    Out_Printf(out, " %d %d %d %d", a.load_case_count, a.kled, a.superposition, a.expanded);
    Out_Printf(out, " %.2f %.2f %.2f %.2f", a.gamma_sup, a.gamma_inf, a.psi_dom, a.psi_sub);
    Out_Printf(out, " %.2f %.2f %.2f %.2f", a.acc_gamma_sup, a.acc_gamma_inf, a.acc_psi_dom,
               a.acc_psi_sub);
    Out_Printf(out, " %.2f %.2f %.2f\n", a.k_mod, a.sls_psi0, a.sls_psi2);
  }
  Out_Text(out, " 1\n");
  for (const Action& a : table.action)
    Out_Printf(out, " %.2f %.2f %.2f %.2f\n", a.fire_gamma_sup, a.fire_gamma_inf,
               a.fire_psi_dom, a.fire_psi_sub);
  Out_Text(out, " 0\n");
}

namespace {

void Read_Action_Line(SectionFile& f, Action& a) {
  Read_Int(f, a.load_case_count);
  Read_Int_In_Range(f, a.kled, 0, N_KLED - 1);
  Read_Int(f, a.superposition);
  Read_Int(f, a.expanded);
  Read_Reals_In_Range(f, {{&a.gamma_sup, &kRangePartialFactor}, {&a.gamma_inf, &kRangePartialFactor},
                          {&a.psi_dom, &kRangeCombinationFactor}, {&a.psi_sub, &kRangeCombinationFactor},
                          {&a.acc_gamma_sup, &kRangePartialFactor},
                          {&a.acc_gamma_inf, &kRangePartialFactor},
                          {&a.acc_psi_dom, &kRangeCombinationFactor},
                          {&a.acc_psi_sub, &kRangeCombinationFactor}, {&a.k_mod, &kRangeKmod},
                          {&a.sls_psi0, &kRangeCombinationFactor},
                          {&a.sls_psi2, &kRangeCombinationFactor}});
  End_Line(f, 15);
}

}  // namespace

bool Read_Einwirkungen(SectionFile& file, ActionTable& table) {
  if (!Find_Section(file, "#EINWIRKUNGEN")) return false;
  for (Action& a : table.action) Read_Action_Line(file, a);
  int marker = 0;
  if (!Read_Marker(file, marker) || marker == 0) return true;
  End_Line(file, 1);
  for (Action& a : table.action) {
    Read_Reals_In_Range(file, {{&a.fire_gamma_sup, &kRangePartialFactor},
                               {&a.fire_gamma_inf, &kRangePartialFactor},
                               {&a.fire_psi_dom, &kRangeCombinationFactor},
                               {&a.fire_psi_sub, &kRangeCombinationFactor}});
    End_Line(file, 4);
  }
  int end_marker = 0;
  if (Read_Marker(file, end_marker)) End_Line(file, 1);  // 0: no further extension
  return true;
}

}  // namespace kv
