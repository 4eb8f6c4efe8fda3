// Frame export: the check definitions with their combinations and the
// closing lines of timber parameters (see frame_export.h).
#include "exchange/frame_export.h"
#include "host/out_printf.h"

namespace kv {
namespace {

// Writes the check definitions as numbered blocks: a header line, four parameter lines and one or
// two combinations that list factors per action. Number_Actions repeats the numbering of the
// action section, Factors_Of picks the factors for a design situation, and Write_Blocks decides
// from the settings, the design standard and the actions present which blocks appear. Since the
// number of blocks is printed ahead of them, Write_Export_Checks collects them in a separate
// string first and then adds the closing parameter lines.
struct Factors {
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

enum FactorSet { PERSISTENT, ACCIDENTAL, FIRE, SERVICEABILITY };

Factors Factors_Of(const Action& a, FactorSet set) {
  switch (set) {
    case ACCIDENTAL: return {a.acc_psi_dom, a.acc_psi_sub, a.acc_gamma_sup, a.acc_gamma_inf};
    case FIRE: return {a.fire_psi_dom, a.fire_psi_sub, a.fire_gamma_sup, a.fire_gamma_inf};
    // Only sls_psi0 comes from the action's factors. The lower factor is 1.0 for dead load and 0.0
    // for the others, so a.index must hold the action's own index.
    case SERVICEABILITY: return {1.0, a.sls_psi0, 1.0, a.index == ACTION_G ? 1.0 : 0.0};
    default: return {a.psi_dom, a.psi_sub, a.gamma_sup, a.gamma_inf};
  }
}

// The actions as numbered in "EINWIRK-2003".
struct Numbering {
  std::array<int, N_ACTIONS> number{};  // 0: no load cases
  int count = 0;
  bool has(int a) const { return number[static_cast<std::size_t>(a)] > 0; }
};

// Must use the same order and filter as Write_Export_Actions. Load cases for actions 0, 1 and 3
// give the numbers 1, 2, 0, 3, 0 and a count of 3.
Numbering Number_Actions(const ActionTable& t) {
  Numbering n;
  for (int a = 0; a < N_ACTIONS; ++a)
    if (t.action[static_cast<std::size_t>(a)].load_case_count > 0)
      n.number[static_cast<std::size_t>(a)] = ++n.count;
  return n;
}

// A combination line per action, leaving out `skip` (-1: none); the snow
// action is written under `snow_number` when that is above 0.
void Write_Action_Lines(std::string& out, const ActionTable& t, const Numbering& n, int skip,
                        FactorSet set, int snow_number = 0) {
  for (int a = 0; a < N_ACTIONS; ++a) {
    // Leaving out an action does not renumber the others, because the numbers refer to the lines
    // of the action section.
    if (!n.has(a) || a == skip) continue;
    const Factors f = Factors_Of(t.action[static_cast<std::size_t>(a)], set);
    const int number = a == ACTION_S && snow_number > 0 ? snow_number : n.number[static_cast<std::size_t>(a)];
    Out_Printf(out, "        %d %f %f %f %f\n", number, f.psi_dom, f.psi_sub, f.gamma_sup,
               f.gamma_inf);
  }
}

void Write_Zero_Lines(std::string& out, int count) {
  for (int i = 0; i < count; ++i) Out_Text(out, "    0\n");
}

// The two combinations without man loads and without snow.
void Write_Split_Combinations(std::string& out, const ActionTable& t, const Numbering& n,
                              FactorSet set) {
  // Each combination drops one of the two actions, so snow and man loads never act together. The
  // count less one is right because callers come here only when both have load cases.
  Out_Printf(out, "    1 %d 2 1 1 0 0 1 1 0 0 0 0 «Kombination ohne Mannlast     »\n", n.count - 1);
  Write_Action_Lines(out, t, n, ACTION_M, set);
  Out_Printf(out, "    2 %d 2 1 1 0 0 1 1 0 0 0 0 «Kombination ohne Schnee       »\n", n.count - 1);
  Write_Action_Lines(out, t, n, ACTION_S, set);
}

void Write_Rare_Combinations(std::string& out, const ActionTable& t, const Numbering& n,
                             bool split) {
  if (split) {
    Write_Split_Combinations(out, t, n, SERVICEABILITY);
    return;
  }
  Out_Printf(out, "    1 %d 1 1 1 0 0 2 2 1 1 0 0 «Standardkombination           »\n", n.count);
  Write_Action_Lines(out, t, n, -1, SERVICEABILITY);
}

// Writes the blocks; returns their number.
int Write_Blocks(std::string& out, const FrameExport& in) {
  const ActionTable& t = in.actions;
  const CheckSettings& c = in.checks;
  const bool din = in.roof.design_standard == STANDARD_DIN;
  const Numbering n = Number_Actions(t);
  const bool split = n.has(ACTION_M) && n.has(ACTION_S);
  // The block header announces this many combinations, so it must agree with the split branches
  // below.
  const int n_c = split ? 2 : 1;
  // Number of lines left once man loads are skipped: 4 actions give 3 if man loads are among them,
  // else 4.
  const int without_m = n.count - (n.has(ACTION_M) ? 1 : 0);
  int block = 0;
  Out_Printf(out,
             din ? "    %d 121 1 %d 0 0 0 0 0 «DIN 1052:2008 Tragfähigkeit (Th.I.Ord.)           »\n"
                 : "    %d 221 1 %d 0 0 0 0 0 «EC5 Tragfähigkeit (Th.I.Ord.)                     »\n",
             ++block, n_c);
  // Four parameter lines follow the header. Blocks with a parameter line of their own write three
  // zero lines and then add it.
  Write_Zero_Lines(out, 4);
  if (split) {
    Write_Split_Combinations(out, t, n, PERSISTENT);
  } else {
    Out_Printf(out, "    1 %d %d 1 1 0 0 1 1 0 0 0 0 «Standardkombination           »\n", n.count,
               c.main_coefficients_standard ? 1 : 2);
    Write_Action_Lines(out, t, n, -1, PERSISTENT);
  }
  if (Export_Special_Snow(in)) {
    Out_Printf(out,
               din ? "    %d 121 1 1 0 0 0 0 0 «DIN 1052:2008 Tragfähigkeit Norddeutsche Tiefebene»\n"
                   : "    %d 221 1 1 0 0 0 0 0 «EC5 Tragfähigkeit Norddeutsche Tiefebene          »\n",
               ++block);
    Write_Zero_Lines(out, 4);
    Out_Printf(out, "    1 %d 2 1 1 0 0 1 1 0 0 0 0 «außergewöhnliche Kombination  »\n", without_m);
    // Snow is written under the number of the additional action, directly after the regular ones:
    // with 4 regular actions it is 5. It replaces the regular snow line, so without_m still
    // matches.
    Write_Action_Lines(out, t, n, ACTION_M, ACCIDENTAL, n.count + 1);
  }
  if (c.fire_check) {
    Out_Printf(out,
               din ? "    %d 124 1 1 0 0 0 0 0 «DIN 4102-22:2004-11 Brandschutz                   »\n"
                   : "    %d 224 1 1 0 0 0 0 0 «EC 5 Brandschutz                                  »\n",
               ++block);
    Write_Zero_Lines(out, 3);
    Out_Text(out, c.fire_method == 1 ? "    3 0 1 1\n" : "    3 0 2 0\n");
    Out_Printf(out, "    1 %d %d 1 1 0 0 1 1 0 0 0 0 «außergewöhnliche Kombination  »\n", without_m,
               c.fire_coefficients_standard ? 1 : 2);
    Write_Action_Lines(out, t, n, ACTION_M, FIRE);
  }
  // For DIN the two deformation checks are separate blocks; otherwise a single block carries both
  // switches in its fourth parameter line.
  if (din) {
    if (c.sls_check_1) {
      Out_Printf(out, "    %d 122 1 %d 0 0 0 0 0 «DIN 1052:2008 Verformungen (selten)               »\n",
                 ++block, n_c);
      Write_Zero_Lines(out, 4);
      Write_Rare_Combinations(out, t, n, split);
    }
    if (c.sls_check_2) {
      Out_Printf(out, "    %d 123 1 1 0 0 0 0 0 «DIN 1052:2008 Verformungen (quasiständig)         »\n",
                 ++block);
      Write_Zero_Lines(out, 4);
      // The factors are the same as in the rare check; the difference lies in the codes of this
      // line. This combination is not split, so it keeps snow and man loads together.
      Out_Printf(out, "    1 %d 1 1 1 0 0 2 2 4 4 0 0 «Standardkombination           »\n", n.count);
      Write_Action_Lines(out, t, n, -1, SERVICEABILITY);
    }
  } else if (c.sls_check_1 || c.sls_check_2) {
    Out_Printf(out, "    %d 222 1 %d 0 0 0 0 0 «EC 5 Verformungen                                 »\n",
               ++block, n_c);
    Write_Zero_Lines(out, 3);
    Out_Printf(out, "    4 0 %d %d 0\n", c.sls_check_1, c.sls_check_2);
    Write_Rare_Combinations(out, t, n, split);
  }
  return block;
}

}  // namespace

void Write_Export_Checks(std::string& out, const FrameExport& in) {
  std::string blocks;
  const int count = Write_Blocks(blocks, in);
  Out_Printf(out, "\nNACHWEISE-2003 %d\n 4\n", count);
  Out_Text(out, blocks);
  const CheckSettings& c = in.checks;
  const int sc = in.roof.service_class;
  Out_Printf(out, "Snow: %d\n", in.roof.site_altitude >= 1000 ? 1 : 0);
  Out_Text(out, "Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n");
  // The line is left open here and completed by the five factors below, whose second row applies
  // to service class numbers above 1.
  Out_Printf(out, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", sc, c.gamma_m_standard, 1, 1, c.gamma_m,
             1.30, 1.00, c.kdef);
  Out_Text(out, sc <= 1 ? " 0.60 0.70 0.80 0.90 1.10\n" : " 0.50 0.55 0.65 0.70 0.90\n");
  // The limits are rounded to whole numbers here, whereas the header of the first target prints
  // them with decimals.
  Out_Printf(out, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", c.deflection_limits_standard,
             c.limit_inst, c.limit_inst_cantilever, c.limit_fin, c.limit_fin_cantilever,
             c.limit_net_fin, c.limit_net_fin_cantilever);
}

}  // namespace kv
