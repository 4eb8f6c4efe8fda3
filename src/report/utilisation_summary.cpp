// Per-member utilisation lines of the batch summary (see utilisation_summary.h).
#include "report/utilisation_summary.h"

#include <cstdio>

#include "checks/overall_utilisation.h"
#include "model/purlin_positions.h"
#include "report/connection_summary.h"
#include "report/sls_governing_place.h"

namespace kv {
namespace {

// `reason`: where a value that is not met arises ("" to name nothing).
void Write_Value(std::ostream& out, const char* label, double u, const std::string& reason = "") {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", u);
  // The text is rounded but the comparison uses the full value: 1.004 is printed as 1.00 and still
  // marked as not met.
  out << label << ' ' << text;
  // >: a utilisation of exactly 1.00 is met.
  if (u > 1.0) out << (reason.empty() ? " (nicht erfüllt)" : " (nicht erfüllt: " + reason + ")");
}

// The place of a serviceability kind's governing value; "" for other kinds.
std::string Sls_Reason(const Calculation& calc, int member, int kind) {
  const int mode = kind == KIND_SLS_1 ? MODE_SLS_1 : kind == KIND_SLS_2 ? MODE_SLS_2
                   : kind == KIND_SLS_3 ? MODE_SLS_3 : -1;
  // The -1 for other kinds must be caught here, before it is used as an array index.
  if (mode < 0) return "";
  const MemberChecks& m = calc.results.members[static_cast<std::size_t>(member)];
  return Sls_Governing_Place(calc.work, m.sls_governing[static_cast<std::size_t>(mode)]);
}

// One line per designed purlin: its maximum utilisations, or that it could
// not be computed.
void Write_Purlin_Lines(std::ostream& out, const Calculation& calc) {
  constexpr const char* kLabels[N_PURLIN_CHECKS] = {"Haupt",      "Sonder",     "Brand", "Gebrauch 1",
                                                    "Gebrauch 2", "Gebrauch 3", "gesamt"};
  for (const PurlinResult& r : calc.purlins.purlins) {
    out << "Ausnutzung Pfette " << static_cast<char>('A' + r.index) << ':';
    // An unsolved purlin still gets its line, so that it is not silently missing from the summary.
    if (r.status != PURLIN_SOLVED) {
      out << " nicht berechenbar\n";
      continue;
    }
    // A blank before the first value, a comma before later ones. It changes only after a check was
    // written, so skipped checks leave no stray comma.
    const char* sep = " ";
    for (int k = 0; k < N_PURLIN_CHECKS; ++k) {
      const PurlinCheck& c = r.checks[static_cast<std::size_t>(k)];
      if (!c.ran) continue;
      out << sep;
      // A burnt-through purlin is reported in words and marked as not met, whatever c.max holds.
      if (k == PCHECK_FIRE && r.fire.burnt_through) {
        out << kLabels[k] << " durchgebrannt (nicht erfüllt)";
      } else {
        Write_Value(out, kLabels[k], c.max);
      }
      sep = ", ";
    }
    out << '\n';
  }
  // The count without a purlin is added to N_PURLINS to give the text the total, and the limit is
  // named behind it.
  if (calc.purlins.supports_without_purlin > 0)
    out << Supports_Without_Purlin_Text(N_PURLINS + calc.purlins.supports_without_purlin)
        << " (höchstens " << N_PURLINS << " Pfetten)\n";
}

}  // namespace

void Write_Utilisation_Summary(std::ostream& out, const Calculation& calc) {
  // Ends before anything is written, which also suppresses the purlin and connection lines.
  if (calc.results_invalid) return;
  struct Column {
    int kind;
    const char* label;
  };
  // This order is the order of the values in each line.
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
      // Kinds that do not count for the chosen checks and design standard are left out altogether,
      // not shown as 0.00.
      if (!Kind_Counts(calc.checks, roof.design_standard, c.kind)) continue;
      out << sep;
      // The reason is worked out for every value, but Write_Value prints it only above 1.0.
      Write_Value(out, c.label, Member_Max_Of_Kind(calc.results, i, c.kind), Sls_Reason(calc, i, c.kind));
      sep = ", ";
    }
    out << '\n';
  }
  Write_Purlin_Lines(out, calc);
  Write_Connection_Summary(out, calc);
}

}  // namespace kv
