// The "#EC5" block body of the set files (see nad_set_file.h): the timber
// parameters of EN 1995 with national annex in the layout of block version
// 17, and the reading of older versions.
//
// The block grew by appending lines; the version in which each group of
// values entered the block:
//   0   first, second integer; inverse crack rule, k_cr, k_cr, companion;
//       third integer; six doubles (gamma_M solid, glulam, 4 others); five
//       doubles (4 others, gamma_M,A); two doubles
//   1   three integers          2   two integers
//   3   wind switch, gamma_M solid, glulam, accidental (repeated)
//   4   k_mod table             5   k_def
//   6   w_inst, w_fin, w_net,fin limits    7   the three cantilever limits
//   8   crack rule, k_cr, companion (the rule in full)
//   9   one integer             10  one integer, gamma_M,fi
//   11..14  the four trailing integers, one per version
//   15  two doubles             16  one double            17  the last double
// A value newer than the block keeps its default, except that the four
// trailing integers become 1 when the first integer is non-zero, and the two
// doubles of version 15 become 0.05 and 1.3 (first integer non-zero) or 0.15
// and 2.0.
#include "host/out_printf.h"
#include "nad/nad_set_file.h"

namespace kv {
namespace {

bool Read_Reals(SectionFile& f, std::initializer_list<double*> targets) {
  for (double* t : targets)
    if (!Read_Real(f, *t)) return false;
  return true;
}

bool Read_Ints(SectionFile& f, std::initializer_list<int*> targets) {
  for (int* t : targets)
    if (!Read_Int(f, *t)) return false;
  return true;
}

// Integers that stand one per line.
bool Read_Int_Lines(SectionFile& f, std::initializer_list<int*> targets) {
  for (int* t : targets)
    if (!Read_Int(f, *t) || !End_Line(f, 1)) return false;
  return true;
}

// A line of reals.
bool Read_Real_Line(SectionFile& f, std::initializer_list<double*> targets) {
  return Read_Reals(f, targets) && End_Line(f, static_cast<int>(targets.size()));
}

// Version 0: the oldest layout. The integer of the crack line is the
// inverse of the rule: 0 stands for the fixed k_cr (rule 1), any other value
// for k_cr derived from f_v,k.
bool Read_Ec5_Version0(SectionFile& f, Ec5Block& b) {
  if (!Read_Int_Lines(f, {&b.first_int, &b.second_int})) return false;
  int inverse = 0;
  if (!Read_Int(f, inverse)) return false;
  b.crack_rule = inverse == 0 ? 1 : 0;
  auto& o = b.gamma_m_other;
  return Read_Reals(f, {&b.k_cr, &b.k_cr, &b.k_cr_companion}) && End_Line(f, 4) &&
         Read_Int_Lines(f, {&b.third_int}) &&
         Read_Real_Line(f, {&b.gamma_m_solid, &b.gamma_m_glulam, &o[0], &o[1], &o[2], &o[3]}) &&
         Read_Real_Line(f, {&o[4], &o[5], &o[6], &o[7], &b.gamma_m_accidental}) &&
         Read_Real_Line(f, {&b.more_doubles[0], &b.more_doubles[1]});
}

bool Read_Kmod(SectionFile& f, Ec5Block& b) {
  for (int sc = 0; sc < 3; ++sc) {
    for (int kled = 0; kled < 5; ++kled)
      if (!Read_Real(f, b.k_mod[kled][sc])) return false;
    if (!End_Line(f, 5)) return false;
  }
  return true;
}

// Versions 1 to 10, each adding one group.
bool Read_Ec5_Middle(SectionFile& f, int v, Ec5Block& b) {
  auto& m = b.more_ints;
  if (v >= 1 && !Read_Int_Lines(f, {&m[0], &m[1], &m[2]})) return false;
  if (v >= 2 && !(Read_Ints(f, {&m[3], &m[4]}) && End_Line(f, 2))) return false;
  if (v >= 3 && !(Read_Int(f, b.wind_short_instant) &&
                  Read_Real_Line(f, {&b.gamma_m_solid, &b.gamma_m_glulam, &b.gamma_m_accidental})))
    return false;
  if (v >= 4 && !Read_Kmod(f, b)) return false;
  if (v >= 5 && !Read_Real_Line(f, {&b.k_def[0], &b.k_def[1], &b.k_def[2]})) return false;
  if (v >= 6 && !Read_Real_Line(f, {&b.limit_inst, &b.limit_fin, &b.limit_net_fin})) return false;
  if (v >= 7 && !Read_Real_Line(f, {&b.limit_inst_cantilever, &b.limit_fin_cantilever,
                                    &b.limit_net_fin_cantilever}))
    return false;
  if (v >= 8 && !(Read_Int(f, b.crack_rule) && Read_Real_Line(f, {&b.k_cr, &b.k_cr_companion})))
    return false;
  if (v >= 9 && !Read_Int_Lines(f, {&b.after_crack_int})) return false;
  if (v >= 10 && !(Read_Int(f, b.before_fire_int) && Read_Real_Line(f, {&b.gamma_m_fire}))) return false;
  return true;
}

// Versions 11 to 17.
bool Read_Ec5_Tail(SectionFile& f, int v, Ec5Block& b) {
  for (int i = 0; i < 4; ++i)
    if (v >= 11 + i && !Read_Int_Lines(f, {&b.trailing_ints[i]})) return false;
  auto& d = b.trailing_doubles;
  if (v >= 15 && !Read_Reals(f, {&d[0], &d[1]})) return false;
  if (v >= 16 && !Read_Real(f, d[2])) return false;
  if (v >= 15 && !End_Line(f, v >= 16 ? 3 : 2)) return false;
  if (v >= 17 && !Read_Real_Line(f, {&b.last_double})) return false;
  return true;
}

// Defaults of the fields that an old block does not hold and that depend on
// its first integer.
void Apply_Old_Block_Defaults(int v, Ec5Block& b) {
  for (int i = 0; i < 4; ++i)
    if (v < 11 + i) b.trailing_ints[i] = b.first_int != 0 ? 1 : 0;
  if (v >= 15) return;
  b.trailing_doubles[0] = b.first_int != 0 ? 0.05 : 0.15;
  b.trailing_doubles[1] = b.first_int != 0 ? 1.3 : 2.0;
}

}  // namespace

bool Read_Ec5_Body(SectionFile& f, int version, Ec5Block& b) {
  if (version < 0 || version > EC5_VERSION) return false;
  b.version = version;
  // Only the current layout's line breaks are known; an older block is
  // read as the token stream it was written as.
  const bool known_lines = f.line_checks;
  f.line_checks = known_lines && version == EC5_VERSION;
  const bool ok = Read_Ec5_Version0(f, b) && Read_Ec5_Middle(f, version, b) &&
                 Read_Ec5_Tail(f, version, b);
  Apply_Old_Block_Defaults(version, b);
  f.line_checks = known_lines;
  return ok;
}

void Write_Ec5_Body(std::string& out, const Ec5Block& b) {
  const auto& o = b.gamma_m_other;
  Out_Printf(out, " %d\n %d\n", b.first_int, b.second_int);
  Out_Printf(out, " %d %f %f %f\n", b.crack_rule == 1 ? 0 : 1, b.k_cr, b.k_cr, b.k_cr_companion);
  Out_Printf(out, " %d\n", b.third_int);
  Out_Printf(out, " %.2f %.2f %.2f %.2f %.2f %.2f\n", b.gamma_m_solid, b.gamma_m_glulam, o[0],
             o[1], o[2], o[3]);
  Out_Printf(out, " %.2f %.2f %.2f %.2f %.2f\n", o[4], o[5], o[6], o[7], b.gamma_m_accidental);
  Out_Printf(out, " %.2f %.2f\n", b.more_doubles[0], b.more_doubles[1]);
  Out_Printf(out, " %d\n %d\n %d\n", b.more_ints[0], b.more_ints[1], b.more_ints[2]);
  Out_Printf(out, " %d %d\n", b.more_ints[3], b.more_ints[4]);
  Out_Printf(out, " %d %.2f %.2f %.2f\n", b.wind_short_instant, b.gamma_m_solid,
             b.gamma_m_glulam, b.gamma_m_accidental);
  for (int sc = 0; sc < 3; ++sc)
    Out_Printf(out, " %.2f %.2f %.2f %.2f %.2f\n", b.k_mod[0][sc], b.k_mod[1][sc],
               b.k_mod[2][sc], b.k_mod[3][sc], b.k_mod[4][sc]);
  Out_Printf(out, " %.2f %.2f %.2f\n", b.k_def[0], b.k_def[1], b.k_def[2]);
  Out_Printf(out, " %.0f %.0f %.0f\n", b.limit_inst, b.limit_fin, b.limit_net_fin);
  Out_Printf(out, " %.0f %.0f %.0f\n", b.limit_inst_cantilever, b.limit_fin_cantilever,
             b.limit_net_fin_cantilever);
  Out_Printf(out, " %d %.2f %.2f\n", b.crack_rule, b.k_cr, b.k_cr_companion);
  Out_Printf(out, " %d\n", b.after_crack_int);
  Out_Printf(out, " %d %.2f\n", b.before_fire_int, b.gamma_m_fire);
  for (int v : b.trailing_ints) Out_Printf(out, " %d\n", v);
  Out_Printf(out, " %f %f %f\n", b.trailing_doubles[0], b.trailing_doubles[1],
             b.trailing_doubles[2]);
  Out_Printf(out, " %f \n", b.last_double);
}

}  // namespace kv
