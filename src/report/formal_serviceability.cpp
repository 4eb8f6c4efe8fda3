// Formal verification of the serviceability checks (see formal_verification.h).
//
// The deflection at the governing point is taken apart by action: each
// acting action's deflection on the governing side (maximum or minimum, only
// where it has that side's sign) with the factor the check applied, their
// sum, and the utilisation w / (l_v / divisor).
#include <cmath>

#include "checks/serviceability.h"
#include "report/formal_verification.h"

namespace kv {
namespace {

// Shows how the largest deflection utilisation of a member arises from its actions.
// Write_Formal_Sls_Chapter passes a zero-based check number to Write_Member_Sheet, which looks up
// the governing point and lets Rows_Of_Check (0 and 1) or Rows_Of_Net_Final (2) build the rows,
// the divisor and the subscript. The sheet then multiplies, adds and prints these rows. The
// printed U comes from the stored results and not from that sum, so the factors chosen here have
// to stay equal to those of the check, or the formula line contradicts itself.
struct DeflectionRow {
  int action = 0;
  double factor = 0;  // the check's factor on the characteristic deflection [-]
  double w = 0;       // characteristic deflection on the governing side [m]
};

struct DeflectionCase {
  std::vector<DeflectionRow> rows;
  double divisor = 1;       // l_v / divisor is the limit
  const char* index = "";   // subscript of the summed deflection
};

// A value of the wrong sign counts as zero: with side 1 a w_max of -0.002 m gives 0. Sides other
// than 1 are treated as the minimum side.
double Side_W(const ActionExtremes& x, int side) {
  if (side == 1) return x.w_max > 0 ? x.w_max : 0.0;
  return x.w_min < 0 ? x.w_min : 0.0;
}

// The rows of checks 1 and 2 (the same sums as Sls_Combination_Utilisation).
DeflectionCase Rows_Of_Check(const Calculation& calc, const FrameElement& el,
                             const SlsGoverningPoint& g, int check) {
  const CheckSettings& s = calc.checks;
  const bool ec = calc.roof.design_standard == STANDARD_EUROCODE;
  const DeflectionDivisors d = Element_Divisors(s, el.free_end != 0);
  const auto p = static_cast<std::size_t>(g.point);
  // Tests the list size as well as the load cases, because the indexing by p below relies on an
  // entry for the point.
  const auto has = [&](int f) {
    return calc.actions.action[static_cast<std::size_t>(f)].load_case_count != 0 &&
           el.extremes[static_cast<std::size_t>(f)].size() > p;
  };
  DeflectionCase c;
  const double wG = has(ACTION_G) ? el.extremes[ACTION_G][p].w_max : 0.0;
  const bool creep = !ec && (check == 1 || g.type == 2);  // DIN sums with creep
  double g_factor = 0;
  // With kdef = 0.6 the permanent factor is 1.0 or 1.6 for Eurocode and 1.6 for the second DIN
  // check. The first DIN check leaves out the instantaneous permanent part: type 2 keeps 1.6 - 1.0
  // = 0.6, other types get 0 and so no row.
  if (ec) g_factor = check == 0 ? 1.0 : s.kdef + 1.0;
  else if (check == 0) g_factor = g.type == 2 ? s.kdef : 0.0;
  else g_factor = s.kdef + 1.0;
  if (ec) c.divisor = check == 0 ? d.inst : d.fin;
  else c.divisor = check == 0 ? (g.type == 2 ? d.fin : d.inst) : d.net_fin;
  c.index = ec ? (check == 0 ? "inst" : "fin")
               : (check == 0 ? (g.type == 2 ? "fin - w╬\\G,inst" : "Q,inst") : "fin");
  if (g_factor > 0) c.rows.push_back({ACTION_G, g_factor, wG});
  const auto fac = Sls_Factors(calc.actions, calc.roof.design_standard,
                               check == 0 ? MODE_SLS_1 : MODE_SLS_2, s.kdef);
  for (int f = 1; f < N_ACTIONS; ++f) {
    // Bit f - 1 stands for action f, so a combination of 5 selects actions 1 and 3. The permanent
    // action is not looked up in the bits; its row was added above.
    if (!(g.combination & (1 << (f - 1))) || !has(f)) continue;
    const SlsFactors& k = fac[static_cast<std::size_t>(f)];
    const double factor = creep ? (f == g.leading ? k.k_lead : k.k_acc)
                                : (f == g.leading ? k.psi_lead : k.psi_acc);
    const double w = Side_W(el.extremes[static_cast<std::size_t>(f)][p], g.side);
    // Sums with creep list an acting action even when its factor is 0; the total is unchanged by
    // that row.
    if (factor > 0 || creep) c.rows.push_back({f, factor, w});
  }
  return c;
}

// Only the permanent load and the collar beam live load enter here, whatever the combination bits
// say. With psi2 = 0.3 and kdef = 0.6 the live load factor is 0.3 × 1.6 = 0.48.
DeflectionCase Rows_Of_Net_Final(const Calculation& calc, const FrameElement& el,
                                 const SlsGoverningPoint& g) {
  const CheckSettings& s = calc.checks;
  const auto p = static_cast<std::size_t>(g.point);
  DeflectionCase c;
  c.divisor = Element_Divisors(s, el.free_end != 0).net_fin;
  c.index = "net,fin";
  const auto has = [&](int f) {
    return calc.actions.action[static_cast<std::size_t>(f)].load_case_count != 0 &&
           el.extremes[static_cast<std::size_t>(f)].size() > p;
  };
  c.rows.push_back({ACTION_G, s.kdef + 1.0, has(ACTION_G) ? el.extremes[ACTION_G][p].w_max : 0.0});
  const bool live = Has_Collar_Beam(calc.roof) && calc.roof.switches[SW_COLLAR_LIVE_LOAD] != 0;
  if (live && has(ACTION_N)) {
    const ActionExtremes& x = el.extremes[ACTION_N][p];
    c.rows.push_back({ACTION_N, calc.actions.action[ACTION_N].sls_psi2 * (s.kdef + 1.0),
                      g.side == 1 ? x.w_max : x.w_min});
  }
  return c;
}

void Write_Member_Sheet(OliDocument& doc, const Calculation& calc, int member, int check) {
  const MemberChecks& mc = calc.results.members[static_cast<std::size_t>(member)];
  const SlsGoverningPoint& g = mc.sls_governing[static_cast<std::size_t>(check)];
  // An element index out of range leaves no point to show, so the member gets no sheet.
  if (g.element < 0 || g.element >= static_cast<int>(calc.work.elements.size())) return;
  const FrameElement& el = calc.work.elements[static_cast<std::size_t>(g.element)];
  const DeflectionCase c = check == 2 ? Rows_Of_Net_Final(calc, el, g) : Rows_Of_Check(calc, el, g, check);
  FormalSheet sheet;
  Write_Formal_Head(sheet, calc, member, g.element, g.point);
  Sheet_Text(sheet, 0.1, g.side == 1 ? "maßgebende Verformung:  max w" : "maßgebende Verformung:  min w");
  Sheet_Next(sheet);
  Sheet_Text(sheet, 0.1, Format_Text("maßgebende Vergleichslänge: %.2f m", el.ref_length));
  Sheet_Next(sheet);
  // leading > 0 is tested before the shift, since a shift by a negative count is undefined.
  if (check != 2 && g.leading > 0 && (g.combination & (1 << (g.leading - 1)))) {
    Sheet_Text(sheet, 0.1, Format_Text("führende Verkehrseinwirkung: %s",
                                       calc.actions.action[static_cast<std::size_t>(g.leading)].name));
    Sheet_Next(sheet);
  }
  Sheet_Next(sheet, 0.5);
  Sheet_Row(sheet, {"Einwirkung", "", "", "Faktor", "w╬\\k╬r [mm]", "", "",
                    Format_Text("w╬\\%s╬r [mm]", c.index)});
  Sheet_Rule(sheet);
  double sum = 0;
  for (const DeflectionRow& r : c.rows) {
    Sheet_Next(sheet);
    sum += r.factor * r.w;
    Sheet_Row(sheet, {calc.actions.action[static_cast<std::size_t>(r.action)].name, "", "",
                      Format_Text("%.3f", r.factor), Format_Text("%7.2f", r.w * 1000), "", "",
                      Format_Text("%7.2f", r.factor * r.w * 1000)});
  }
  Sheet_Rule(sheet);
  Sheet_Next(sheet);
  Sheet_Row(sheet, {"Summe", "", "", "", "", "", "", Format_Text("%7.2f", sum * 1000)});
  Sheet_Next(sheet, 1.5);
  // Lengths stay in metres until printed: 4.5 m / 300 = 0.015 m, shown as 15.00 mm.
  const double limit = el.ref_length / c.divisor;
  const double U = mc.max_util[static_cast<std::size_t>(check == 0 ? UTIL_SLS_1 : check == 1 ? UTIL_SLS_2 : UTIL_SLS_3)];
  const bool din_rare = calc.roof.design_standard != STANDARD_EUROCODE && check == 0;
  Sheet_Text(sheet, 0.1, din_rare ? "╬bmaßgebende max Ausnutzung U =╬r" : "╬bmax Ausnutzung U =╬r");
  // The form is chosen by the unrounded U, so 1.004 prints as 1.00 with the > sign.
  Sheet_Text(sheet, FORMAL_VALUE_X + 1.0,
             Format_Text(U <= 1.0 ? "| %.2f mm | / (l╬\\v╬r / %.0f = %.2f mm)  =  %.2f  ¾  1.00"
                                  : "| %.2f mm | / (l╬\\v╬r / %.0f = %.2f mm)  =  %.2f  >  1.00",
                         sum * 1000, c.divisor, limit * 1000, U));
  Write_Sheet(doc, sheet);
}

}  // namespace

void Write_Formal_Sls_Chapter(OliDocument& doc, const Calculation& calc, int check) {
  Write_Chapter_Heading(doc, "formale Nachweise der maximalen Ausnutzung", 4);
  for (int m = 0; m < N_MEMBERS; ++m)
    if (Member_Is_Present(calc.roof, m)) Write_Member_Sheet(doc, calc, m, check);
}

}  // namespace kv
