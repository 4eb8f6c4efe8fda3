// Edits of a running sheet, checked before anything changes. Both hosts
// take the user's edits through Apply_Edits: the browser's reply and the
// headless host's script are held to the same rules.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "host/sheet.h"

namespace kv {

// Longest text value an edit may carry for an item without its own limit.
constexpr std::size_t SHEET_TEXT_LIMIT = 4096;

// What became of a set of edits.
enum class EditVerdict {
  Applied,    // every edit was written; every item's `error` is cleared
  Refused,    // a number the user typed is unreadable or outside the item's range:
              // nothing written, that item's `error` says why (the others' cleared)
  Malformed,  // an edit no page can produce (unknown or inactive item, value of
              // the wrong kind): nothing changed, the reason in `error`
};

// Checks every (item id, value) edit against its item and writes them all,
// or none (see EditVerdict). A number field takes a finite number ("," allowed
// as decimal mark) within its `range`; a choice an index into its list; a
// check box "0"/"1"; a text at most its length limit; a drawing one of its
// hit values.
[[nodiscard]] EditVerdict Apply_Edits(Sheet& sheet, const std::vector<std::pair<int, std::string>>& edits,
                                      std::string& error);

// The reason a number is refused by a range, e.g. "60 m liegt außerhalb
// des zulässigen Bereichs 0 bis 50 m".
std::string Describe_Refused_Number(double value, const NumberRange& range, const std::string& unit);

}  // namespace kv
