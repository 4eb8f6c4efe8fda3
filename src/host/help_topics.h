// Help topics. A topic key names one page of the help and, after "#", a
// place on it: "geometrie", "nachweise#biegung". The pages are HTML files in
// the data tree (DATA/help/KEY.html), served by the browser host under
// /help/. Older keys in capitals ("Index", "NAD_SELECTION_SHEET") name the
// same pages in lower case; the empty key is the index.
#pragma once
#include <optional>
#include <string>

namespace kv {

struct HelpTopic {
  std::string page;    // file name in the help folder: "nachweise.html"
  std::string anchor;  // place on the page (an element id), may be empty
};

// The page and place a key names; nothing for a key that is no topic key
// (characters other than letters, digits and '_' in the page part, other
// than those and '-' in the anchor, or too long).
[[nodiscard]] std::optional<HelpTopic> Parse_Help_Topic(const std::string& key);

// The address of a topic on the browser host: "/help/nachweise.html#biegung";
// a malformed key gives the index.
std::string Help_Address(const std::string& key);

}  // namespace kv
