// Formal verification of the serviceability checks (see formal_verification.h).
//
// The deflection at the governing point is taken apart by action: each
// acting action's deflection on the governing side (maximum or minimum, only
// where it has that side's sign) with the factor the check applied, their
// sum, and the utilisation w / (l_v / divisor). The DIN rare situation shows
// three columns: the instantaneous deflection of the permanent action
// (G,inst), that of the variable actions (Q,inst) and the final deflection
// (fin); it checks w_Q,inst and w_fin - w_G,inst.
#include <cmath>

#include "checks/serviceability.h"
#include "report/formal_verification.h"

namespace kv {
namespace {

struct DeflectionRow {
  int action = 0;
  double factor = 0;      // the check's factor on the characteristic deflection [-]
  double w = 0;           // characteristic deflection on the governing side [m]
  double fin_factor = 0;  // DIN rare situation: factor of the final deflection [-]
};

struct DeflectionCase {
  std::vector<DeflectionRow> rows;
  double divisor = 1;       // l_v / divisor is the limit
  const char* index = "";   // subscript of the summed deflection
  const char* factor_heading = "Faktor";
};

// A value of the wrong sign counts as zero: with side 1 a w_max of -0.002 m gives 0. Sides other
// than 1 are treated as the minimum side.
double Side_W(const ActionExtremes& x, int side) {
  if (side == 1) return x.w_max > 0 ? x.w_max : 0.0;
  return x.w_min < 0 ? x.w_min : 0.0;
}

bool Has_Extremes(const Calculation& calc, const FrameElement& el, int f, std::size_t p) {
  return calc.actions.action[static_cast<std::size_t>(f)].load_case_count != 0 &&
         el.extremes[static_cast<std::size_t>(f)].size() > p;
}

double Permanent_W(const Calculation& calc, const FrameElement& el, std::size_t p) {
  return Has_Extremes(calc, el, ACTION_G, p) ? el.extremes[ACTION_G][p].w_max : 0.0;
}

// The rows of the DIN rare situation (the sums of Sls_Combination_Utilisation):
// G with 1 (instantaneous) and 1 + k_def (final); each acting variable
// action with psi (1 leading, psi_0 accompanying) and k (psi_2 k_def + 1
// leading, psi_2 k_def + psi_0 accompanying).
DeflectionCase Rows_Of_Rare_Din(const Calculation& calc, const FrameElement& el, const SlsGoverningPoint& g) {
  const CheckSettings& s = calc.checks;
  const auto p = static_cast<std::size_t>(g.point);
  DeflectionCase c;
  c.rows.push_back({ACTION_G, 1.0, Permanent_W(calc, el, p), s.kdef + 1.0});
  const auto fac = Sls_Factors(calc.actions, calc.roof.design_standard, MODE_SLS_1, s.kdef);
  for (int f = 1; f < N_ACTIONS; ++f) {
    if (!(g.combination & (1 << (f - 1))) || !Has_Extremes(calc, el, f, p)) continue;
    const SlsFactors& k = fac[static_cast<std::size_t>(f)];
    const bool lead = f == g.leading;
    c.rows.push_back({f, lead ? k.psi_lead : k.psi_acc,
                      Side_W(el.extremes[static_cast<std::size_t>(f)][p], g.side),
                      lead ? k.k_lead : k.k_acc});
  }
  return c;
}

// The rows of the Eurocode checks 1 and 2 and the DIN quasi-permanent check.
DeflectionCase Rows_Of_Check(const Calculation& calc, const FrameElement& el,
                             const SlsGoverningPoint& g, int check) {
  const CheckSettings& s = calc.checks;
  const bool ec = calc.roof.design_standard == STANDARD_EUROCODE;
  const DeflectionDivisors d = Element_Divisors(s, el.free_end != 0);
  const auto p = static_cast<std::size_t>(g.point);
  DeflectionCase c;
  const bool creep = !ec;  // the DIN quasi-permanent sums carry creep
  c.divisor = ec ? (check == 0 ? d.inst : d.fin) : d.net_fin;
  c.index = ec && check == 0 ? "inst" : "fin";
  c.rows.push_back({ACTION_G, ec && check == 0 ? 1.0 : s.kdef + 1.0, Permanent_W(calc, el, p)});
  const auto fac = Sls_Factors(calc.actions, calc.roof.design_standard,
                               check == 0 ? MODE_SLS_1 : MODE_SLS_2, s.kdef);
  for (int f = 1; f < N_ACTIONS; ++f) {
    if (!(g.combination & (1 << (f - 1))) || !Has_Extremes(calc, el, f, p)) continue;
    const SlsFactors& k = fac[static_cast<std::size_t>(f)];
    const double factor = creep ? (f == g.leading ? k.k_lead : k.k_acc)
                                : (f == g.leading ? k.psi_lead : k.psi_acc);
    const double w = Side_W(el.extremes[static_cast<std::size_t>(f)][p], g.side);
    if (factor > 0 || creep) c.rows.push_back({f, factor, w});
  }
  return c;
}

DeflectionCase Rows_Of_Net_Final(const Calculation& calc, const FrameElement& el,
                                 const SlsGoverningPoint& g) {
  const CheckSettings& s = calc.checks;
  const auto p = static_cast<std::size_t>(g.point);
  DeflectionCase c;
  c.divisor = Element_Divisors(s, el.free_end != 0).net_fin;
  c.index = "net,fin";
  c.factor_heading = "©╬\\2╬r(1+k╬\\def╬r)";
  c.rows.push_back({ACTION_G, s.kdef + 1.0, Permanent_W(calc, el, p)});
  const bool live = Has_Collar_Beam(calc.roof) && calc.roof.switches[SW_COLLAR_LIVE_LOAD] != 0;
  if (live && Has_Extremes(calc, el, ACTION_N, p)) {
    const ActionExtremes& x = el.extremes[ACTION_N][p];
    c.rows.push_back({ACTION_N, calc.actions.action[ACTION_N].sls_psi2 * (s.kdef + 1.0),
                      g.side == 1 ? x.w_max : x.w_min});
  }
  return c;
}

std::string Mm(double w) { return Format_Text("%7.2f", w * 1000); }

std::string Utilisation_Text(double w_text_mm, const char* w_format, double divisor, double limit,
                             double U) {
  const std::string w = Format_Text(w_format, w_text_mm);
  return w + Format_Text(U <= 1.0 ? " / (l╬\\v╬r / %.0f = %.2f mm)  =  %.2f  ¾  1.00"
                                  : " / (l╬\\v╬r / %.0f = %.2f mm)  =  %.2f  >  1.00",
                         divisor, limit * 1000, U);
}

// One column per deflection: factor x characteristic, summed.
void Write_Single_Column_Table(FormalSheet& sheet, const Calculation& calc, const DeflectionCase& c,
                               double l, double U) {
  Sheet_Row(sheet, {"Einwirkung", "", "", c.factor_heading, "w╬\\k╬r [mm]", "", "",
                    Format_Text("w╬\\%s╬r [mm]", c.index)});
  Sheet_Rule(sheet);
  double sum = 0;
  for (const DeflectionRow& r : c.rows) {
    Sheet_Next(sheet);
    sum += r.factor * r.w;
    Sheet_Row(sheet, {calc.actions.action[static_cast<std::size_t>(r.action)].name, "", "",
                      Format_Text("%.3f", r.factor), Mm(r.w), "", "", Mm(r.factor * r.w)});
  }
  Sheet_Rule(sheet);
  Sheet_Next(sheet);
  Sheet_Row(sheet, {"Summe", "", "", "", "", "", "", Mm(sum)});
  Sheet_Next(sheet, 1.5);
  Sheet_Text(sheet, 0.1, "╬bmax Ausnutzung U =╬r");
  Sheet_Text(sheet, FORMAL_VALUE_X + 1.0,
             Utilisation_Text(sum * 1000, "| %.2f mm |", c.divisor, l / c.divisor, U));
}

// The DIN rare situation: the columns G,inst, Q,inst and fin, then both
// checks, w_Q,inst <= l / d_inst and w_fin - w_G,inst <= l / d_fin, and the
// larger utilisation as the governing one.
void Write_Rare_Din_Table(FormalSheet& sheet, const Calculation& calc, const DeflectionCase& c,
                          const DeflectionDivisors& d, double l, double U) {
  Sheet_Row(sheet, {"Einwirkung", "", "©", "Faktor╬\\fin╬r", "w╬\\k╬r", "w╬\\G,inst╬r", "w╬\\Q,inst╬r",
                    "w╬\\fin╬r"});
  Sheet_Rule(sheet);
  double g_inst = 0, q_inst = 0, fin = 0;
  for (const DeflectionRow& r : c.rows) {
    Sheet_Next(sheet);
    const bool permanent = r.action == ACTION_G;
    (permanent ? g_inst : q_inst) += r.factor * r.w;
    fin += r.fin_factor * r.w;
    Sheet_Row(sheet, {calc.actions.action[static_cast<std::size_t>(r.action)].name, "",
                      Format_Text("%.2f", r.factor), Format_Text("%.3f", r.fin_factor), Mm(r.w),
                      permanent ? Mm(r.factor * r.w) : "", permanent ? "" : Mm(r.factor * r.w),
                      Mm(r.fin_factor * r.w)});
  }
  Sheet_Rule(sheet);
  Sheet_Next(sheet);
  Sheet_Row(sheet, {"Summe", "", "", "", "", Mm(g_inst), Mm(q_inst), Mm(fin)});
  Sheet_Next(sheet);
  Sheet_Text(sheet, 0.1, "Verformungen in mm");
  Sheet_Next(sheet, 1.5);
  const double U_inst = l > 0 ? std::fabs(q_inst) * d.inst / l : 0.0;
  const double U_fin = l > 0 ? std::fabs(fin - g_inst) * d.fin / l : 0.0;
  Sheet_Text(sheet, 0.1, "w╬\\Q,inst╬r:");
  Sheet_Text(sheet, FORMAL_VALUE_X + 1.0,
             Utilisation_Text(q_inst * 1000, "| %.2f mm |", d.inst, l / d.inst, U_inst));
  Sheet_Next(sheet);
  Sheet_Text(sheet, 0.1, "w╬\\fin╬r - w╬\\G,inst╬r:");
  Sheet_Text(sheet, FORMAL_VALUE_X + 1.0,
             Utilisation_Text((fin - g_inst) * 1000, "| %.2f mm |", d.fin, l / d.fin, U_fin));
  Sheet_Next(sheet, 1.5);
  Sheet_Text(sheet, 0.1, "╬bmaßgebende max Ausnutzung U =╬r");
  Sheet_Text(sheet, FORMAL_VALUE_X + 1.0,
             Format_Text(U <= 1.0 ? "%.2f  ¾  1.00" : "%.2f  >  1.00", U));
}

void Write_Member_Sheet(OliDocument& doc, const Calculation& calc, int member, int check) {
  const MemberChecks& mc = calc.results.members[static_cast<std::size_t>(member)];
  const SlsGoverningPoint& g = mc.sls_governing[static_cast<std::size_t>(check)];
  if (g.element < 0 || g.element >= static_cast<int>(calc.work.elements.size())) return;
  const FrameElement& el = calc.work.elements[static_cast<std::size_t>(g.element)];
  const bool din_rare = calc.roof.design_standard != STANDARD_EUROCODE && check == 0;
  FormalSheet sheet;
  Write_Formal_Head(sheet, calc, member, g.element, g.point);
  Sheet_Text(sheet, 0.1, g.side == 1 ? "maßgebende Verformung:  max w" : "maßgebende Verformung:  min w");
  Sheet_Next(sheet);
  Sheet_Text(sheet, 0.1, Format_Text("maßgebende Vergleichslänge: %.2f m", el.ref_length));
  Sheet_Next(sheet);
  if (check != 2 && g.leading > 0 && (g.combination & (1 << (g.leading - 1)))) {
    Sheet_Text(sheet, 0.1, Format_Text("führende Verkehrseinwirkung: %s",
                                       calc.actions.action[static_cast<std::size_t>(g.leading)].name));
    Sheet_Next(sheet);
  }
  Sheet_Next(sheet, 0.5);
  const double U = mc.max_util[static_cast<std::size_t>(check == 0 ? UTIL_SLS_1 : check == 1 ? UTIL_SLS_2 : UTIL_SLS_3)];
  if (din_rare)
    Write_Rare_Din_Table(sheet, calc, Rows_Of_Rare_Din(calc, el, g),
                         Element_Divisors(calc.checks, el.free_end != 0), el.ref_length, U);
  else
    Write_Single_Column_Table(sheet, calc,
                              check == 2 ? Rows_Of_Net_Final(calc, el, g) : Rows_Of_Check(calc, el, g, check),
                              el.ref_length, U);
  Write_Sheet(doc, sheet);
}

}  // namespace

void Write_Formal_Sls_Chapter(OliDocument& doc, const Calculation& calc, int check) {
  Write_Chapter_Heading(doc, "formale Nachweise der maximalen Ausnutzung", 4);
  for (int m = 0; m < N_MEMBERS; ++m)
    if (Member_Is_Present(calc.roof, m)) Write_Member_Sheet(doc, calc, m, check);
}

}  // namespace kv
