// Check results in the results export (see check_results_json.h).
#include "exchange/check_results_json.h"

#include "checks/overall_utilisation.h"

namespace kv {
namespace {

using nlohmann::json;

// Picks component `c` out of every entry of sls_util, turning a list of triples into one list per
// component. Null means the check did not run or left no values.
json Sls_Component(const ElementChecks& ec, std::size_t c, bool ran) {
  if (!ran || ec.sls_util.empty()) return nullptr;
  json a = json::array();
  for (const auto& t : ec.sls_util) a.push_back(t[c]);
  return a;
}

// Writes all three keys in every case, so a reader can rely on them. A null `ec` gives [null,
// null, null] for both lists and null for overall_util.
void Add_Element_Keys(json& el, const ElementChecks* ec, const CheckSettings& s, int standard) {
  const bool have = ec != nullptr;
  json uls = json::array();
  // Indexed by slot like ec->uls_util, so the order here must match the slot order.
  const int uls_kinds[N_ULS_SLOTS] = {KIND_MAIN, KIND_SPECIAL, KIND_FIRE};
  for (int slot = 0; slot < N_ULS_SLOTS; ++slot) {
    // `have` comes first because the last operand dereferences `ec`.
    const bool ran = have && Kind_Counts(s, standard, uls_kinds[slot]) &&
                     !ec->uls_util[static_cast<std::size_t>(slot)].empty();
    // A null holds the place of a kind that did not run, so later slots keep their index.
    uls.push_back(ran ? json(ec->uls_util[static_cast<std::size_t>(slot)]) : json(nullptr));
  }
  json sls = json::array();
  const int sls_kinds[3] = {KIND_SLS_1, KIND_SLS_2, KIND_SLS_3};
  for (std::size_t c = 0; c < 3; ++c)
    sls.push_back(have ? Sls_Component(*ec, c, Kind_Counts(s, standard, sls_kinds[c])) : json(nullptr));
  el["uls_util"] = uls;
  el["sls_util"] = sls;
  el["overall_util"] = have && !ec->overall_util.empty() ? json(ec->overall_util) : json(nullptr);
}

// A negative element number marks that no governing point was found; it is exported as null.
json Uls_Governing_Json(const GoverningPoint& g) {
  if (g.element < 0) return nullptr;
  return {{"element", g.element}, {"point", g.point}, {"leading", g.leading},
          {"combination", g.combination}, {"kind", g.kind}, {"row", g.row},
          {"k_mod", g.k_mod}, {"net_section", g.net_section != 0}};
}

json Sls_Governing_Json(const SlsGoverningPoint& g) {
  if (g.element < 0) return nullptr;
  return {{"element", g.element}, {"point", g.point}, {"leading", g.leading},
          {"combination", g.combination}, {"side", g.side}, {"type", g.type}};
}

// The index is written out because absent members are left out of the array, so a position there
// is not the member number: with member 1 absent, member 2 comes second.
json Member_Json(const MemberChecks& m, int index) {
  json governing = {{"main", Uls_Governing_Json(m.uls_governing[ULS_MAIN])},
                    {"special", Uls_Governing_Json(m.uls_governing[ULS_SPECIAL])},
                    {"fire", Uls_Governing_Json(m.uls_governing[ULS_FIRE])},
                    {"sls_1", Sls_Governing_Json(m.sls_governing[MODE_SLS_1])},
                    {"sls_2", Sls_Governing_Json(m.sls_governing[MODE_SLS_2])},
                    {"sls_3", Sls_Governing_Json(m.sls_governing[MODE_SLS_3])}};
  return {{"index", index}, {"max_util", m.max_util}, {"governing", governing}};
}

}  // namespace

// Extends the entries already in doc["elements"] and never creates them, so the elements have to
// be written first. With invalid results the keys are still added, as nulls, and "members" becomes
// an empty array.
void Add_Check_Results_Json(json& doc, const Calculation& calc) {
  const bool valid = !calc.results_invalid;
  const CheckResults& r = calc.results;
  const int standard = calc.roof.design_standard;
  if (doc.contains("elements") && doc["elements"].is_array()) {
    json& elements = doc["elements"];
    for (std::size_t i = 0; i < elements.size(); ++i) {
      // Elements are matched by position; one beyond the end of the results gets null values
      // instead of an out-of-range read.
      const ElementChecks* ec = valid && i < r.elements.size() ? &r.elements[i] : nullptr;
      Add_Element_Keys(elements[i], ec, calc.checks, standard);
    }
  }
  // Starts as an explicit array so that no members gives [] and not null.
  json members = json::array();
  if (valid)
    for (int i = 0; i < N_MEMBERS; ++i)
      if (Member_Is_Present(calc.roof, i))
        members.push_back(Member_Json(r.members[static_cast<std::size_t>(i)], i));
  doc["members"] = members;
}

}  // namespace kv
