// The largest utilisation of a roof (see governing_utilisation.h).
#include "report/governing_utilisation.h"

#include "checks/overall_utilisation.h"

namespace kv {
namespace {

// Replaces `best` when `u` is strictly larger: the first wins a tie.
void Note(GoverningUtilisation& best, double u, const std::string& member, const char* check) {
  if (u > best.value) best = {u, member, check};
}

}  // namespace

GoverningUtilisation Governing_Utilisation(const Calculation& calc) {
  GoverningUtilisation best;
  if (calc.results_invalid) return best;
  struct Kind {
    int kind;
    const char* name;
  };
  constexpr Kind kKinds[] = {{KIND_MAIN, "Tragfähigkeit"},  {KIND_SPECIAL, "Sonderlastfall"},
                             {KIND_FIRE, "Brand"},          {KIND_SLS_1, "Gebrauchstauglichkeit 1"},
                             {KIND_SLS_2, "Gebrauchstauglichkeit 2"}, {KIND_SLS_3, "Gebrauchstauglichkeit 3"}};
  for (int i = 0; i < N_MEMBERS; ++i) {
    if (!Member_Is_Present(calc.roof, i)) continue;
    for (const Kind& k : kKinds)
      if (Kind_Counts(calc.checks, calc.roof.design_standard, k.kind))
        Note(best, Member_Max_Of_Kind(calc.results, i, k.kind), Member_Name(calc.roof, i), k.name);
  }
  constexpr const char* kPurlinChecks[N_PURLIN_CHECKS] = {
      "Tragfähigkeit", "Sonderlastfall", "Brand", "Durchbiegung w_inst", "Durchbiegung w_fin",
      "Durchbiegung w_net,fin", "gesamt"};
  for (const PurlinResult& r : calc.purlins.purlins) {
    if (r.status != PURLIN_SOLVED) continue;
    const std::string name = std::string("Pfette ") + static_cast<char>('A' + r.index);
    for (int k = 0; k < PCHECK_OVERALL; ++k) {
      const PurlinCheck& c = r.checks[static_cast<std::size_t>(k)];
      if (!c.ran) continue;
      // A purlin burnt through in the fire has no residual section: it fails.
      if (k == PCHECK_FIRE && r.fire.burnt_through) Note(best, 99.99, name, "Brand (durchgebrannt)");
      else Note(best, c.max, name, kPurlinChecks[k]);
    }
  }
  return best;
}

}  // namespace kv
