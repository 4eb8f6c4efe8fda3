// Purlins in the results export (see purlins_json.h).
#include "exchange/purlins_json.h"

#include <string>

#include "model/purlin_input.h"

namespace kv {
namespace {

using nlohmann::json;

// Builds the entry of one load case in one direction. The loads are written in any case; reactions
// and results only if the purlin was solved.
json Case_Direction_Json(const PurlinResult& r, const PurlinLoadCase& c, int dir, bool valid) {
  json loads = json::array();
  // The last point gives the total length, which closes the last load zone. Without points it is
  // 0.
  const double L = r.points.empty() ? 0.0 : r.points.back().x;
  if (c.zone_count > 0) {
    // The last zone in use ends at L, whatever x1 and x2 hold. With L = 9, x1 = 3 and two zones
    // the loads run from 0 to 3 and from 3 to 9. There are three ends, so zone_count must not
    // exceed 3.
    const double ends[3] = {c.zone_count == 1 ? L : c.x1, c.zone_count == 2 ? L : c.x2, L};
    double start = 0;
    for (int k = 0; k < c.zone_count; ++k) {
      const auto& q = dir == PURLIN_DIR_H ? c.h_loads : c.v_loads;
      loads.push_back({start, ends[k], q[static_cast<std::size_t>(k)]});
      start = ends[k];
    }
  }
  json points = json::array();
  // A case without zones is a point load at x1, and it acts vertically; its horizontal entry has
  // an empty list.
  if (c.zone_count == 0 && dir == PURLIN_DIR_V) points.push_back({c.x1, c.point_load});
  const PurlinCaseDirection& d = c.dir[static_cast<std::size_t>(dir)];
  json results = json::array();
  if (valid)
    for (std::size_t k = 0; k < d.M.size() && k < r.samples.size(); ++k)
      results.push_back({r.samples[k], d.M[k], d.V[k], d.w[k]});
  // Null marks a purlin that was not solved, as opposed to an empty list.
  return {{"name", c.name},
          {"action", c.action_kind},
          {"direction", dir == PURLIN_DIR_H ? "horizontal" : "vertical"},
          {"line_loads", loads},
          {"point_loads", points},
          {"reactions", valid ? json(d.reactions) : json(nullptr)},
          {"results", valid ? results : json(nullptr)}};
}

// Extends o in place and also returns it, so the caller can append the result directly.
json Designed_Json(const PurlinResult& r, json& o) {
  const bool valid = r.status == PURLIN_SOLVED;
  json supports = json::array();
  for (const PurlinPoint& p : r.points)
    if (p.support) supports.push_back(p.x);
  o["supports"] = supports;
  o["EI"] = {{"vertical", r.EI[PURLIN_DIR_V]}, {"horizontal", r.EI[PURLIN_DIR_H]}};
  json cases = json::array();
  for (const PurlinLoadCase& c : r.load_cases)
    for (int dir : {PURLIN_DIR_V, PURLIN_DIR_H})
      if (r.direction_mask & (1 << dir)) cases.push_back(Case_Direction_Json(r, c, dir, valid));
  o["load_cases"] = cases;
  // Stays null for an unsolved purlin. Otherwise it holds only the checks that ran, so a missing
  // key means not run, not a utilisation of zero.
  json util = nullptr;
  if (valid) {
    util = json::object();
    for (int k = 0; k < N_PURLIN_CHECKS; ++k)
      if (r.checks[static_cast<std::size_t>(k)].ran) util[Purlin_Check_Key(k)] = r.checks[static_cast<std::size_t>(k)].max;
  }
  o["max_util"] = util;
  return o;
}

}  // namespace

const char* Purlin_Check_Key(int check) {
  // The order must follow the check indices. A name left out at the end would leave a null pointer
  // in the table.
  static const char* const kKeys[N_PURLIN_CHECKS] = {"capacity", "accidental", "fire", "w_inst",
                                                     "w_fin",    "w_net_fin",  "overall"};
  return check >= 0 && check < N_PURLIN_CHECKS ? kKeys[check] : "";
}

void Add_Purlins_Json(json& doc, const Calculation& calc) {
  json list = json::array();
  for (int i = 0; i < calc.purlins.position_count && i < N_PURLINS; ++i) {
    const Purlin& p = calc.roof.purlins.purlin[static_cast<std::size_t>(i)];
    // Ignored purlins leave no entry, so readers must go by "index" and not by the position in the
    // list.
    if (p.action_mode == PURLIN_IGNORE) continue;
    json o = {{"index", i}, {"letter", std::string(1, Purlin_Letter(i))}, {"action_mode", p.action_mode},
              {"length", Purlin_Span_Sum(p)}};
    const PurlinResult* r = Find_Purlin_Result(calc.purlins, i);
    // These purlins get the basic data and a status only. The test for a missing result also
    // protects the use of r below.
    if (p.action_mode == PURLIN_DESCRIBED || calc.results_invalid || !r) {
      o["status"] = p.action_mode == PURLIN_DESCRIBED ? "konstruktiv" : "nicht berechenbar";
      list.push_back(o);
      continue;
    }
    o["status"] = r->status == PURLIN_SOLVED ? "ok" : "nicht berechenbar";
    list.push_back(Designed_Json(*r, o));
  }
  doc["purlins"] = list;
  doc["supports_without_purlin"] = calc.purlins.supports_without_purlin;  // supports beyond the 20th
}

}  // namespace kv
