// Formal verification of the ultimate limit states (see formal_verification.h).
//
// The printed design strengths are k_mod f_k / gamma_M (in fire the fire
// strengths of the residual section, shear f_v,k k_cr / gamma_M,fi), with
// the k_mod of the block that governed the check; the check divides the
// stresses by that k_mod instead, which gives the same utilisation.
#include "report/formal_verification.h"

#include <cmath>

#include "checks/governing_combination.h"
#include "checks/ultimate_limit_state.h"
#include "design/stability.h"
#include "report/formal_sheet.h"

namespace kv {
namespace {

// Writes one sheet per present member so that the stored utilisation can be followed by hand.
// Write_Formal_Uls_Chapter calls Write_Member_Sheet, which takes the stored governing point,
// obtains its forces per action, rebuilds section and strengths with Section_At, and hands the
// resulting stresses to the strengths block and the closing formula. The helpers share one
// FormalSheet and write at its current line, so their call order is the order on paper. Nothing
// reaches the document until Write_Sheet at the end of each member.
constexpr double STRENGTH_VALUE_X = 7.4;  // cm: the strengths beside their labels

// The dative follows "im" in the sheet title. A value that is neither the collar beam nor the
// right rafter falls through to the left rafter.
const char* Member_Dative(int member) {
  return member == MEMBER_COLLAR_BEAM    ? "Kehlbalken"
         : member == MEMBER_RIGHT_RAFTER ? "rechten Sparren"
                                         : "linken Sparren";
}

const char* Xi_Direction(int member) {
  return member == MEMBER_COLLAR_BEAM ? "(Ð läuft von links nach rechts)"
         : member == MEMBER_RIGHT_RAFTER ? "(Ð läuft von oben links nach unten rechts)"
                                         : "(Ð läuft von unten links nach oben rechts)";
}

// The governing force of the row and the forces that come with it in the
// same combination ("zugehörig"); the normal force names its sense by the
// sign of its design value (tension positive), so "Druck" stands beside a
// negative N_d.
std::string Governing_Forces_Text(int kind, int row, double n_design) {
  // Relies on the numbering of the kinds: those up to KIND_MAX_SHEAR read as "max", later ones as
  // "min". Inserting or reordering kinds changes the printed word.
  const char* extreme = kind <= KIND_MAX_SHEAR ? "max" : "min";
  // The limit is half the last printed digit, so a force that prints as 0.00 gets no sense: 0.004
  // gives no word, 12.3 gives "(Zug)", -12.3 gives "(Druck)".
  const char* sense = std::fabs(n_design) < 0.005 ? "" : n_design > 0 ? " (Zug)" : " (Druck)";
  // Rows follow the order of a ForceTriple: 1 is the moment, 2 the shear force, and the default
  // the normal force.
  switch (row) {
    case 1: return Format_Text("%s M, zugehörige N%s und V", extreme, sense);
    case 2: return Format_Text("%s V, zugehörige N%s und M", extreme, sense);
    default: return Format_Text("%s N%s, zugehörige M und V", extreme, sense);
  }
}

const char* Stress_State_Text(int kind) {
  switch (kind) {
    case KIND_MAX_TENSION: case KIND_MAX_COMPRESSION: return "maximale Normalspannung";
    case KIND_MAX_SHEAR: return "maximale Schubspannung";
    case KIND_MIN_SHEAR: return "minimale Schubspannung";
    default: return "minimale Normalspannung";
  }
}

// The section, strengths and buckling factor the check used at the point.
struct PointSection {
  double h = 0, b = 0;       // section at the point (net height at a notch) [cm]
  double h_gross = 0;        // section height before the notch [cm]
  double kc = 0;             // buckling factor when it applied; 0 otherwise
  double f_m = 0, f_t0 = 0, f_c0 = 0, f_v = 0;  // design strengths x k_mod [kN/m2]
  double gamma_m = 1;
  double k_mod = 1;
};

// Starts from the cold section and strengths, lets fire mode overwrite them, and then applies
// k_mod and the notch. That order matters, as the fire values have to pass through the same last
// steps. The element index of `g` is not checked here; Write_Member_Sheet does so before the call.
PointSection Section_At(const Calculation& calc, const GoverningPoint& g, int member,
                        UlsMode mode) {
  const CheckSettings& s = calc.checks;
  const FrameElement& el = calc.work.elements[static_cast<std::size_t>(g.element)];
  const Member& m = calc.roof.members[static_cast<std::size_t>(member)];
  PointSection ps;
  ps.gamma_m = Mode_Gamma_M(s, mode);
  ps.k_mod = g.k_mod;
  ps.h_gross = m.h;
  ps.b = m.b;
  double kc = Governing_Buckling_Factor(el.kc, m.kc_lateral);
  ps.f_m = calc.results.fm_k / ps.gamma_m;
  ps.f_t0 = calc.results.ft0_k / ps.gamma_m;
  ps.f_c0 = calc.results.fc0_k / ps.gamma_m;
  // The crack factor lowers the shear strength here, so the shear stress is later computed with
  // the full width b. Applying k_cr to the width as well would count it twice.
  ps.f_v = calc.results.fv_k / ps.gamma_m * s.k_cr;
  // Bending, tension and compression strengths come ready from the fire section and replace the
  // quotients above. The shear strength is not replaced and keeps the quotient formed with the
  // gamma_M of the mode.
  if (mode == MODE_FIRE) {
    const FireSection& fs = s.fire_sections[static_cast<std::size_t>(member)];
    ps.h_gross = fs.h;
    ps.b = fs.b;
    kc = el.kc_fire;
    ps.f_m = fs.f_m;
    ps.f_t0 = fs.f_t0;
    ps.f_c0 = fs.f_c0;
  }
  // Example: f_m,k = 24000 kN/m2 with gamma_M 1.3 and k_mod 0.9 gives 24000 / 1.3 x 0.9 = 16615
  // kN/m2, printed as 16.62 N/mm2.
  ps.f_m *= ps.k_mod;
  ps.f_t0 *= ps.k_mod;
  ps.f_c0 *= ps.k_mod;
  ps.f_v *= ps.k_mod;
  // The gross height stays available for the sheet, while stresses use the net one: 18 cm with a 3
  // cm notch leaves h = 15 cm.
  ps.h = ps.h_gross - g.notch;
  // A zero kc is the signal for Write_Utilisation to print the formula without buckling. It
  // results when the stability check is off, when no positive factor exists, or at a notch if the
  // settings exclude stability there.
  const bool use_kc = s.stability_check && kc > 0 && !(g.notch > 0 && s.no_stability_in_notches);
  ps.kc = use_kc ? kc : 0;
  return ps;
}

void Write_Combination_Line(FormalSheet& sheet, const Calculation& calc, const GoverningPoint& g,
                            UlsMode mode) {
  // The configured combination rule counts in the main situation only; special and fire sheets are
  // treated as rule 1.
  const int rule = mode == MODE_MAIN
                       ? Effective_Combination_Rule(calc.checks, calc.roof.design_standard) : 1;
  const auto name = [&calc](int f) {
    // Gives an empty name for a number outside 1 to N_ACTIONS - 1, so the array is not indexed out
    // of range.
    return f > 0 && f < N_ACTIONS ? calc.actions.action[static_cast<std::size_t>(f)].name : "";
  };
  // Under rule 2 the sign of `leading` carries the case: -3 names the secondary combination of
  // action 3, while zero or a positive number means the main combination.
  if (rule == 2) {
    Sheet_Text(sheet, 0.1, g.leading < 0
                               ? Format_Text("maßgebende Kombination: Nebenkombination %s", name(-g.leading))
                               : std::string("maßgebende Kombination: Hauptkombination"));
    // The line advance belongs to the printed text. When neither branch applies, no line is
    // written and no gap is left.
    Sheet_Next(sheet);
  } else if (g.leading > 0 && (g.combination & (1 << (g.leading - 1)))) {
    // Reached only if the leading action is part of the combination. Action f owns bit f - 1, so
    // action 3 is tested with 1 << 2 = 4.
    Sheet_Text(sheet, 0.1, Format_Text("führende Verkehrseinwirkung: %s", name(g.leading)));
    Sheet_Next(sheet);
  }
}

// A force printed with two decimals; values that round to zero print as
// "0.00", never "-0.00".
std::string Force_Text(double v) { return Format_Text("%6.2f", std::fabs(v) < 0.005 ? 0.0 : v); }

void Write_Force_Table(FormalSheet& sheet, const Calculation& calc, const GoverningCombination& gc,
                       double notch) {
  // The ten cells match the ten entries of FORMAL_COLUMNS; the rows below must keep this order,
  // with empty strings holding skipped places.
  Sheet_Row(sheet, {"Einwirkung", "└", "©", "Faktor", "N╬\\k╬r", "M╬\\k╬r", "V╬\\k╬r", "N╬\\d╬r",
                    "M╬\\d╬r", "V╬\\d╬r"});
  Sheet_Rule(sheet);
  for (const ActionContribution& c : gc.actions) {
    // Advancing before each row leaves the sheet on the last row written, which is where the
    // closing rule has to go.
    Sheet_Next(sheet);
    const ForceTriple& k = c.characteristic;
    const ForceTriple& d = c.design;
    // The fourth cell is the product of the two before it, for example 1.50 x 0.70 = 1.05. The
    // design forces are taken from the contribution, not multiplied again from rounded figures.
    Sheet_Row(sheet, {calc.actions.action[static_cast<std::size_t>(c.action)].name,
                      Format_Text("%.2f", c.gamma), Format_Text("%.2f", c.psi),
                      Format_Text("%.2f", c.gamma * c.psi), Force_Text(k[0]),
                      Force_Text(k[1]), Force_Text(k[2]),
                      Force_Text(d[0]), Force_Text(d[1]),
                      Force_Text(d[2])});
  }
  Sheet_Rule(sheet);
  Sheet_Next(sheet);
  // Six empty cells move the sums to columns 7 to 9, under the design values. Characteristic
  // values are not added up.
  Sheet_Row(sheet, {"Summe", "", "", "", "", "", "", Force_Text(gc.sum[0]),
                    Force_Text(gc.sum[1]), Force_Text(gc.sum[2])});
  if (notch > 0) {
    Sheet_Next(sheet);
    Sheet_Text(sheet, 0.1, Format_Text("Versatzmoment aus Einkerbung c = %.1f cm:", notch));
    // The moment is printed as the difference between checked and summed moment, so the column
    // adds up: 2.00 from the actions and 0.30 from the notch give 2.30. That 0.30 kNm matches 20
    // kN x 3 cm / 2. The cell after the label stays empty because the label runs across it.
    Sheet_Row(sheet, {"", "", "", "", "", "", "úM╬\\d╬r = N╬\\d╬r × c/2 =", "",
                      Force_Text(gc.checked[1] - gc.sum[1])});
  }
  Sheet_Next(sheet);
  Sheet_Text(sheet, 0.1, "Bemessungsschnittgrößen in kN, kNm:");
  // These are the checked forces, including the notch moment, and the stresses below are computed
  // from them rather than from the sums.
  Sheet_Text(sheet, FORMAL_VALUE_X, "N╬\\d╬r = " + Force_Text(gc.checked[0]) + ",   M╬\\d╬r = " +
                                                Force_Text(gc.checked[1]) + ",   V╬\\d╬r = " +
                                                Force_Text(gc.checked[2]));
  Sheet_Next(sheet, 1.3);
}

// Section values and stresses; returns the stresses (N, M, V) in N/mm2.
ForceTriple Write_Section_And_Stresses(FormalSheet& sheet, const GoverningCombination& gc,
                                       const PointSection& ps, double notch) {
  // Centimetres become metres here: 8 x 18 cm gives A = 0.0144 m2 and W = 0.000432 m3. The net
  // height enters, although the line below prints the gross one.
  const double A = ps.h * ps.b / 10000.0;
  const double W = ps.h * ps.h * ps.b / 6.0 / 1000000.0;
  Sheet_Text(sheet, 0.1, "Querschnittswerte:");
  Sheet_Text(sheet, FORMAL_VALUE_X, Format_Text("h = %.1f cm,   b = %.1f cm", ps.h_gross, ps.b));
  if (notch > 0) {
    Sheet_Next(sheet);
    Sheet_Text(sheet, 0.1, "Einkerbung:");
    Sheet_Text(sheet, FORMAL_VALUE_X, Format_Text("c = %.1f cm,   h╬\\netto╬r = %.1f cm", notch, ps.h));
  }
  Sheet_Next(sheet);
  Sheet_Text(sheet, FORMAL_VALUE_X, Format_Text("A = %.7f m²,   W = %.7f m·", A, W));
  Sheet_Next(sheet, 1.3);
  // Dividing by 1000 turns kN/m2 into N/mm2. With the 8 x 18 cm section, N = -14.4 kN gives -1.00,
  // M = 4.32 kNm gives 10.00 and V = 4.8 kN gives 0.50. The 1.5 is the peak of the parabolic shear
  // stress in a rectangle.
  const ForceTriple sigma = {gc.checked[0] / A / 1000.0, gc.checked[1] / W / 1000.0,
                             1.5 * gc.checked[2] / A / 1000.0};
  Sheet_Text(sheet, 0.1, "Spannungen:");
  // Zero counts as tension, as it does in the strengths and in the formula; the three tests must
  // agree or the symbols would contradict each other.
  const char* normal = sigma[0] < 0 ? "╠╬\\c,0,d╬r =  N╬\\d╬r / A" : "╠╬\\t,0,d╬r =  N╬\\d╬r / A";
  Sheet_Text(sheet, FORMAL_VALUE_X, normal);
  // Tiny values are set to zero for printing only, which avoids "-0.00"; the returned stresses
  // keep their full value.
  Sheet_Text(sheet, 8.6, Format_Text("= %9.2f N/mm²", std::fabs(sigma[0]) < 0.005 ? 0.0 : sigma[0]));
  Sheet_Next(sheet);
  Sheet_Text(sheet, FORMAL_VALUE_X, "╠╬\\m,d╬r =  M╬\\d╬r / W");
  Sheet_Text(sheet, 8.6, Format_Text("= %9.2f N/mm²", std::fabs(sigma[1]) < 0.005 ? 0.0 : sigma[1]));
  Sheet_Next(sheet);
  Sheet_Text(sheet, FORMAL_VALUE_X, "╦╬\\d╬r =  1.5 V╬\\d╬r / A");
  Sheet_Text(sheet, 8.6, Format_Text("= %9.2f N/mm²", std::fabs(sigma[2]) < 0.005 ? 0.0 : sigma[2]));
  Sheet_Next(sheet, 1.3);
  return sigma;
}

void Write_Strengths(FormalSheet& sheet, const Calculation& calc, const PointSection& ps,
                     bool compression, UlsMode mode) {
  const CheckResults& r = calc.results;
  const bool ec = calc.roof.design_standard == STANDARD_EUROCODE;
  Sheet_Text(sheet, 0.1, "Charakteristische Festigkeiten");
  // Lists just the axial strength that belongs to the sense of the normal force, converted from
  // kN/m2 to N/mm2.
  std::string fk = compression ? Format_Text("f╬\\c,0,k╬r = %.2f,", r.fc0_k / 1000)
                               : Format_Text("f╬\\t,0,k╬r = %.2f,", r.ft0_k / 1000);
  fk += Format_Text("   f╬\\m,k╬r = %.2f,   f╬\\v,k╬r = %.2f N/mm²", r.fm_k / 1000, r.fv_k / 1000);
  // The DIN 1052 grades hold no crack factor (k_cr 1.0); an EN 14080 grade
  // shows its factor in both standards.
  if (ec || calc.checks.k_cr != 1.0) fk += Format_Text("   (mit k╬\\cr╬r = %.2f)", calc.checks.k_cr);
  Sheet_Text(sheet, STRENGTH_VALUE_X, fk);
  Sheet_Next(sheet);
  Sheet_Text(sheet, 0.1, Format_Text("Bemessungswerte mit   └╬\\M╬r = %.2f und   k╬\\mod╬r = %.2f:",
                                     ps.gamma_m, ps.k_mod));
  std::string fd = compression ? Format_Text("f╬\\c,0,d╬r = %.2f,", ps.f_c0 / 1000)
                               : Format_Text("f╬\\t,0,d╬r = %.2f,", ps.f_t0 / 1000);
  fd += Format_Text("   f╬\\m,d╬r = %.2f,   f╬\\v,d╬r = %.2f N/mm²", ps.f_m / 1000, ps.f_v / 1000);
  Sheet_Text(sheet, STRENGTH_VALUE_X, fd);
  // In fire, the design values for bending and axial force do not follow from the characteristic
  // ones by gamma_M and k_mod alone, so the sheet says where they come from.
  if (mode == MODE_FIRE) {
    Sheet_Next(sheet);
    Sheet_Text(sheet, STRENGTH_VALUE_X,
               "(Biegung und Normalkraft: Festigkeiten im Brandfall, Restquerschnitt)");
  }
  Sheet_Next(sheet, 1.3);
}

// The governing formula with the printed stresses and strengths.
void Write_Utilisation(FormalSheet& sheet, const ForceTriple& sigma, const PointSection& ps,
                       int kind, double U) {
  std::string f;
  const double fm = ps.f_m / 1000, ft = ps.f_t0 / 1000, fc = ps.f_c0 / 1000, fv = ps.f_v / 1000;
  // A shear kind compares the shear stress alone; normal force and moment do not enter.
  if (kind == KIND_MAX_SHEAR || kind == KIND_MIN_SHEAR) {
    f = Format_Text("| %.2f / %.2f |", sigma[2], fv);
  } else if (sigma[0] >= 0) {
    f = Format_Text("| %.2f / %.2f | + | %.2f / %.2f |", sigma[0], ft, sigma[1], fm);
  } else if (ps.kc > 0) {
    // With buckling the compression term is linear and kc reduces the strength: 5 / (0.5 x 10) + 8
    // / 16 = 1.50.
    f = Format_Text("| %.2f / (%.4f × %.2f) | + | %.2f / %.2f |", sigma[0], ps.kc, fc, sigma[1], fm);
  } else {
    // Without buckling the compression term is squared, which also removes its sign: (-5 / 10)² +
    // 8 / 16 = 0.75.
    f = Format_Text("( %.2f / %.2f )² + | %.2f / %.2f |", sigma[0], fc, sigma[1], fm);
  }
  // U is the utilisation stored by the check, not a result of the printed figures, so recomputing
  // from two decimals can differ slightly.
  f += Format_Text(U <= 1.0 ? "  =  %.2f  ¾  1.00" : "  =  %.2f  >  1.00", U);
  Sheet_Text(sheet, 0.1, "╬bmax Ausnutzung U =╬r");
  Sheet_Text(sheet, FORMAL_VALUE_X, f);
  // Repeats the conditions under which the formula with kc was chosen; both places must change
  // together.
  if (ps.kc > 0 && sigma[0] < 0 && kind != KIND_MAX_SHEAR && kind != KIND_MIN_SHEAR) {
    Sheet_Next(sheet);
    Sheet_Text(sheet, FORMAL_VALUE_X, Format_Text("(k╬\\c╬r = %.4f)", ps.kc));
  }
}

void Write_Member_Sheet(OliDocument& doc, const Calculation& calc, int member, UlsMode mode) {
  const MemberChecks& mc = calc.results.members[static_cast<std::size_t>(member)];
  // Governing points are stored by slot, while max_util further down is indexed by the mode
  // itself. The two indices must not be swapped.
  const int slot = mode == MODE_FIRE ? ULS_FIRE : mode == MODE_SPECIAL ? ULS_SPECIAL : ULS_MAIN;
  const GoverningPoint& g = mc.uls_governing[static_cast<std::size_t>(slot)];
  // Leaves before anything is written when no valid governing element exists, so the member gets
  // no sheet. The later element accesses depend on this test.
  if (g.element < 0 || g.element >= static_cast<int>(calc.work.elements.size())) return;
  const FrameElement& el = calc.work.elements[static_cast<std::size_t>(g.element)];
  FormalSheet sheet;
  Write_Formal_Head(sheet, calc, member, g.element, g.point);
  const GoverningCombination gc = Governing_Combination(
      calc.actions, calc.checks, calc.roof.design_standard, el, g, mode);
  Sheet_Text(sheet, 0.1, "maßgebende Schnittgrößen: " + Governing_Forces_Text(g.kind, g.row, gc.checked[0]));
  Sheet_Next(sheet);
  Sheet_Text(sheet, 0.1, std::string("maßgebender Spannungszustand: ") + Stress_State_Text(g.kind));
  Sheet_Next(sheet);
  Write_Combination_Line(sheet, calc, g, mode);
  Sheet_Next(sheet, 0.5);
  Write_Force_Table(sheet, calc, gc, g.notch);
  const PointSection ps = Section_At(calc, g, member, mode);
  const ForceTriple sigma = Write_Section_And_Stresses(sheet, gc, ps, g.notch);
  const bool shear = g.kind == KIND_MAX_SHEAR || g.kind == KIND_MIN_SHEAR;
  // For a shear kind the flag is false, so the tensile strength is listed beside the shear
  // strength, which is the one the formula uses.
  Write_Strengths(sheet, calc, ps, !shear && sigma[0] < 0, mode);
  Write_Utilisation(sheet, sigma, ps, g.kind, mc.max_util[static_cast<std::size_t>(mode)]);
  Write_Sheet(doc, sheet);
}

}  // namespace

// Adds up the earlier elements of the same member, which must therefore be stored in order along
// its axis; elements of other members in between are skipped. With 1.2 m and 2.0 m before it, a
// point 0.5 m into the element lies at 3.70 m. An invalid element gives 0.
double Member_Position(const WorkingData& work, int element, int point) {
  if (element < 0 || element >= static_cast<int>(work.elements.size())) return 0;
  const FrameElement& el = work.elements[static_cast<std::size_t>(element)];
  double xi = 0;
  for (int e = 0; e < element; ++e)
    if (work.elements[static_cast<std::size_t>(e)].member_type == el.member_type)
      xi += work.elements[static_cast<std::size_t>(e)].length;
  // An invalid point number adds nothing and yields the start of the element.
  if (point >= 0 && point < static_cast<int>(el.positions.size()))
    xi += el.positions[static_cast<std::size_t>(point)];
  return xi;
}

void Write_Formal_Head(FormalSheet& sheet, const Calculation& calc, int member, int element,
                       int point) {
  // A mono-pitch roof gets no title naming the member and starts directly with the position.
  if (!Is_Mono_Pitch(calc.roof)) {
    Sheet_Text(sheet, 0.1, Format_Text("╬bformaler Nachweis der maximalen Ausnutzung im %s╬r",
                                       Member_Dative(member)));
    Sheet_Next(sheet, 1.3);
  }
  Sheet_Text(sheet, 0.1, Format_Text("maßgebende Stelle bei Ð = %.2f m",
                                     Member_Position(calc.work, element, point)));
  Sheet_Text(sheet, FORMAL_VALUE_X + 1.0, Xi_Direction(member));
  Sheet_Next(sheet);
}

// The heading is written before the members are examined, so it appears even if no member yields a
// sheet.
void Write_Formal_Uls_Chapter(OliDocument& doc, const Calculation& calc, UlsMode mode) {
  Write_Chapter_Heading(doc, "formale Nachweise der maximalen Ausnutzung", 4);
  for (int m = 0; m < N_MEMBERS; ++m)
    if (Member_Is_Present(calc.roof, m)) Write_Member_Sheet(doc, calc, m, mode);
}

}  // namespace kv
