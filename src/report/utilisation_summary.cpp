// Per-member utilisation lines of the batch summary (see utilisation_summary.h).
#include "report/utilisation_summary.h"

#include <cstdio>

#include "checks/overall_utilisation.h"

namespace kv {
namespace {

void Write_Value(std::ostream& out, const char* label, double u) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", u);
  out << label << ' ' << text;
  // >: a utilisation of exactly 1.00 is met.
  if (u > 1.0) out << " (nicht erfüllt)";
}

}  // namespace

void Write_Utilisation_Summary(std::ostream& out, const Calculation& calc) {
  if (calc.results_invalid) return;
  struct Column {
    int kind;
    const char* label;
  };
  constexpr Column kColumns[] = {{KIND_MAIN, "Haupt"},        {KIND_SPECIAL, "Sonder"},
                                 {KIND_FIRE, "Brand"},        {KIND_SLS_1, "Gebrauch 1"},
                                 {KIND_SLS_2, "Gebrauch 2"},  {KIND_SLS_3, "Gebrauch 3"},
                                 {KIND_OVERALL, "gesamt"}};
  const RoofSystem& roof = calc.roof;
  for (int i = 0; i < N_MEMBERS; ++i) {
    if (!Member_Is_Present(roof, i)) continue;
    out << "Ausnutzung " << Member_Name(roof, i) << ':';
    const char* sep = " ";
    for (const Column& c : kColumns) {
      if (!Kind_Counts(calc.checks, roof.design_standard, c.kind)) continue;
      out << sep;
      Write_Value(out, c.label, Member_Max_Of_Kind(calc.results, i, c.kind));
      sep = ", ";
    }
    out << '\n';
  }
}

}  // namespace kv
