// Topic keys to help pages (see help_topics.h).
#include "host/help_topics.h"

#include <cctype>

namespace kv {
namespace {

// Turns a help key into a page address: the key is split at the first '#', both parts are checked
// here, and just the page is lowered. "Nachweise#Biegung" thus gives "nachweise.html" with the
// anchor "Biegung" unchanged.
bool Key_Chars(const std::string& s, std::size_t most, bool dash) {
  if (s.empty() || s.size() > most) return false;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == '_' || (dash && c == '-'))) return false;
  }
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<HelpTopic> Parse_Help_Topic(const std::string& key) {
  if (key.empty()) return HelpTopic{"index.html", ""};
  const std::size_t hash = key.find('#');
  const std::string page = key.substr(0, hash);
  const std::string anchor = hash == std::string::npos ? "" : key.substr(hash + 1);
  if (!Key_Chars(page, 40, false)) return std::nullopt;
  // A '#' demands a valid anchor: "a#" fails because Key_Chars refuses empty text, "a#b#c" because
  // the second '#' falls into the anchor.
  if (hash != std::string::npos && !Key_Chars(anchor, 60, true)) return std::nullopt;
  return HelpTopic{Lower(page) + ".html", anchor};
}

std::string Help_Address(const std::string& key) {
  const auto topic = Parse_Help_Topic(key);
  if (!topic) return "/help/index.html";
  return "/help/" + topic->page + (topic->anchor.empty() ? "" : "#" + topic->anchor);
}

}  // namespace kv
