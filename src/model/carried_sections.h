// Sections of the component file that this program does not read (a later
// version, a sibling program or a subsystem still to come may own them).
// They are kept as raw text, in file order, and written back unchanged, so a
// save never loses what another program stored in the file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct CarriedSection {
  std::string text;  // the keyword line and its lines up to the next keyword line,
                     // each ending in '\n', trailing empty lines dropped
  bool Starts_With(std::string_view keyword) const { return text.compare(0, keyword.size(), keyword) == 0; }
};

// Splits `text` (UTF-8, LF) at its keyword lines (a line that begins with '#'
// or with "ACTIV_NADNAME") and returns the sections not read by this program:
// every section whose line begins with none of `owned`. A second copy of a
// section the program reads is not carried: written back, it would be the
// copy the next read finds (Find_Section takes the first) whenever the
// program writes no section of that name itself. Text before the first
// keyword line is no section.
std::vector<CarriedSection> Collect_Carried_Sections(const std::string& text,
                                                     const std::vector<std::string_view>& owned);

// Appends an empty line and the section's text.
void Write_Carried_Section(std::string& out, const CarriedSection& section);

}  // namespace kv
