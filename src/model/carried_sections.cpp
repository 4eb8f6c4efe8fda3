// Raw sections carried through a save (see carried_sections.h).
#include "model/carried_sections.h"

#include <algorithm>

namespace kv {
namespace {

// substr clamps at the end of the line, so an empty or short line compares unequal instead of
// throwing.
bool Is_Keyword_Line(std::string_view line) {
  return line.substr(0, 1) == "#" || line.substr(0, 13) == "ACTIV_NADNAME";
}

bool Is_Blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Appends the lines to the section, leaving out its trailing empty lines.
void Close_Section(CarriedSection& section, std::vector<std::string_view>& lines) {
  while (!lines.empty() && Is_Blank(lines.back())) lines.pop_back();
  // The views point into the caller's text; copying them here gives the section its own storage,
  // and every line ends in '\n' even if the file's last one did not.
  for (std::string_view l : lines) {
    section.text.append(l);
    section.text += '\n';
  }
  lines.clear();
}

// The sections of the text in file order.
std::vector<CarriedSection> Split_Sections(const std::string& text) {
  std::vector<CarriedSection> sections;
  std::vector<std::string_view> lines;  // lines of the current section
  // A final '\n' makes start equal to the size and ends the loop, so "a\nb\n" gives two lines, not
  // a third empty one.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    if (Is_Keyword_Line(line)) {
      if (!sections.empty()) Close_Section(sections.back(), lines);
      sections.push_back({});
      // Needed for the first keyword: no section is open then, so the lines collected before it
      // are dropped here.
      lines.clear();
    }
    lines.push_back(line);
    start = end + 1;
  }
  // No keyword line follows the last section, so it is closed here.
  if (!sections.empty()) Close_Section(sections.back(), lines);
  return sections;
}

}  // namespace

std::vector<CarriedSection> Collect_Carried_Sections(const std::string& text,
                                                     const std::vector<std::string_view>& owned) {
  std::vector<CarriedSection> carried;
  for (CarriedSection& s : Split_Sections(text)) {
    // A prefix match: an owned "#SYSTEM" also claims a longer keyword that begins with it.
    const auto it = std::find_if(owned.begin(), owned.end(),
                                 [&](std::string_view k) { return s.Starts_With(k); });
    if (it == owned.end()) carried.push_back(std::move(s));
  }
  return carried;
}

void Write_Carried_Section(std::string& out, const CarriedSection& section) {
  out += '\n';
  out += section.text;
}

}  // namespace kv
