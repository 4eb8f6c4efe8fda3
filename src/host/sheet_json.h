// A sheet as JSON for the browser front end, and the browser's reply (the
// event that ended the sheet with the user's edits) checked and applied.
// The browser only draws and reports; every reply is validated here before
// anything in the sheet changes.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "host/sheet_edit.h"

namespace kv {

// The sheet with every item (kind names in lower case, e.g. "number_field").
nlohmann::json Sheet_To_Json(const Sheet& sheet);

// Checks a reply {"id": event, "edits": [[item id, "value"], ...]} against
// the sheet: the event must be an active item that can end the sheet (or the
// sheet's ok/cancel id), the edits pass Apply_Edits. Applied: the edits are
// written and `event` set. Refused: the sheet keeps running, nothing written,
// the refused item's `error` (and `error`) says why. Malformed: nothing
// changed, the reason in `error`.
[[nodiscard]] EditVerdict Apply_Sheet_Reply(Sheet& sheet, const nlohmann::json& reply, int& event,
                                            std::string& error);

}  // namespace kv
