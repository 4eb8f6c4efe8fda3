// The note the section search leaves in the component file when its sections
// are taken over: which sections, grade and spacing it set, and the line the
// system chapter prints about it (catalogue, options, runner-up). Stored as
// "#BEMESSUNG" after the other sections. The document prints the line only
// while the roof still has the sections the search set.
#pragma once
#include <array>
#include <string>

namespace kv {

struct RoofSystem;
struct SectionFile;

struct SizingNote {
  bool present = false;
  std::array<double, 6> sections{};  // b and h of left rafter, right rafter, collar beam [cm]
  int grade = 0;
  double spacing = 0;                // [m]
  std::string text;                  // the document's line
};

// Whether the roof still has what the note says the search set.
bool Sizing_Note_Applies(const SizingNote& note, const RoofSystem& roof);

// The section, or nothing when no note is present.
void Write_Sizing_Note(std::string& out, const SizingNote& note);

// Reads "#BEMESSUNG" when the file has it. A section that does not read is
// damage (recorded in `file`) and leaves no note.
void Read_Sizing_Note(SectionFile& file, SizingNote& note);

}  // namespace kv
