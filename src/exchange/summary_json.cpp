// The verification summary as JSON (see summary_json.h).
#include "exchange/summary_json.h"

#include "host/out_printf.h"
#include "report/verification_summary.h"

namespace kv {

// Turns each row of Verification_Summary into an object with the same keys, in the order the rows
// arrive. A row's kind is used directly as an index into kKinds, so it must stay within 0 to 2 and
// match that order: 1 gives "purlin". Without a check, utilisation is null and its text empty; x
// is null unless has_x is set.
nlohmann::json Summary_Json(const Calculation& calc) {
  constexpr const char* kKinds[] = {"member", "purlin", "joint"};
  nlohmann::json rows = nlohmann::json::array();
  for (const SummaryRow& row : Verification_Summary(calc)) {
    rows.push_back({{"kind", kKinds[row.kind]},
                    {"index", row.index},
                    {"member", row.member},
                    {"checked", row.checked},
                    {"utilisation", row.checked ? nlohmann::json(row.utilisation) : nlohmann::json()},
                    {"utilisation_text", row.checked ? Utilisation_Text(row.utilisation) : std::string()},
                    {"check", row.check},
                    {"detail", row.detail},
                    {"check_text", Summary_Check_Text(row)},
                    {"x", row.has_x ? nlohmann::json(row.x) : nlohmann::json()},
                    {"place", row.place},
                    {"location", Summary_Location_Text(row)},
                    {"combination", row.combination},
                    {"met", row.met},
                    {"verdict", Summary_Verdict_Text(row)},
                    {"note", row.note}});
  }
  // With no rows this is still [] and not null, because rows starts as json::array().
  return rows;
}

}  // namespace kv
