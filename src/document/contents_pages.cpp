// Page numbers of the contents from a first print (see contents_pages.h).
#include "document/contents_pages.h"

namespace kv {
namespace {

// Runs of blanks, tabs and line breaks as one blank, without leading and
// trailing blanks.
std::string Collapse_Blanks(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// The heading stands on the page as one text, or its number and its title
// stand there apart (a text extraction may put the page header between them).
bool Page_Holds(const std::string& page, const std::string& heading) {
  if (heading.empty()) return false;
  if (page.find(heading) != std::string::npos) return true;
  const std::size_t blank = heading.find(' ');
  if (blank == std::string::npos) return false;
  return page.find(heading.substr(0, blank + 1)) != std::string::npos &&
         page.find(heading.substr(blank + 1)) != std::string::npos;
}

}  // namespace

std::vector<int> Contents_Pages(std::string_view pages_text, const std::vector<std::string>& headings,
                                std::string_view front_marker) {
  std::vector<std::string> pages;
  for (std::size_t start = 0; start <= pages_text.size();) {
    const std::size_t end = pages_text.find('\f', start);
    const std::size_t stop = end == std::string_view::npos ? pages_text.size() : end;
    pages.push_back(Collapse_Blanks(pages_text.substr(start, stop - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::size_t page = 0;
  while (page < pages.size() && !front_marker.empty() && pages[page].find(front_marker) != std::string::npos) ++page;
  std::vector<int> found;
  for (const std::string& heading : headings) {
    const std::string wanted = Collapse_Blanks(heading);
    std::size_t p = page;
    while (p < pages.size() && !Page_Holds(pages[p], wanted)) ++p;
    if (p < pages.size()) {
      found.push_back(static_cast<int>(p) + 1);
      page = p;
    } else {
      found.push_back(0);
    }
  }
  return found;
}

}  // namespace kv
