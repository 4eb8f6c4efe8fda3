// A sheet as JSON for the browser front end, and the browser's reply (the
// event that ended the sheet with the user's edits) checked and applied.
// The browser only draws and reports; every reply is validated here before
// anything in the sheet changes.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "host/sheet.h"

namespace kv {

// Longest text value a reply may carry for an item without its own limit.
constexpr std::size_t SHEET_TEXT_LIMIT = 4096;

// The sheet with every item (kind names in lower case, e.g. "number_field").
nlohmann::json Sheet_To_Json(const Sheet& sheet);

// Checks a reply {"id": event, "edits": [[item id, "value"], ...]} against
// the sheet: the event must be an active item that can end the sheet (or the
// sheet's ok/cancel id), every edit an active editable item with a value of
// its kind (number: a finite number, "," allowed as decimal mark; choice: an
// index into its list; check box: "0"/"1"; text: within its length limit).
// On success writes the edits into the sheet, sets `event` and returns 1;
// otherwise returns 0 with the reason in `error` and the sheet unchanged.
int Apply_Sheet_Reply(Sheet& sheet, const nlohmann::json& reply, int& event, std::string& error);

// Reads a number typed by the user ("4.9", "4,90", " 12 "). Returns 1 and
// sets `out` for a finite number; 0 otherwise.
int Parse_User_Number(const std::string& text, double& out);

}  // namespace kv
