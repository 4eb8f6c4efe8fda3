// The project block of a component (Bauvorhaben, Position, Bauherr,
// Aufsteller, Bemerkung) and the office's name and address, the desk-wide
// defaults of the options file. Both are texts the user typed, stored one
// per line between « » in a section of their own: "#PROJEKT" in the
// component file after the other sections this program writes, "#BUERO" in
// DRAM/KV-TOLP2-BUERO.DEF, a desk-wide file of its own.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

struct SectionFile;

constexpr std::size_t PROJECT_TEXT_MAX = 80;   // characters of a field
constexpr std::size_t PROJECT_NOTE_MAX = 200;  // characters of the Bemerkung and of the address

struct ProjectData {
  std::string site;      // Bauvorhaben
  std::string position;  // Position
  std::string client;    // Bauherr
  std::string author;    // Aufsteller
  std::string note;      // Bemerkung
};

struct OfficeData {
  std::string name;
  std::string address;
};

// The fields in the file's order, with their labels and lengths.
struct ProjectField {
  const char* label;
  std::size_t max_chars;
};
constexpr std::size_t N_PROJECT_FIELDS = 5;
constexpr std::array<ProjectField, N_PROJECT_FIELDS> kProjectFields{
    {{"Bauvorhaben", PROJECT_TEXT_MAX}, {"Position", PROJECT_TEXT_MAX}, {"Bauherr", PROJECT_TEXT_MAX},
     {"Aufsteller", PROJECT_TEXT_MAX}, {"Bemerkung", PROJECT_NOTE_MAX}}};
std::string& Project_Field(ProjectData& p, std::size_t i);
const std::string& Project_Field(const ProjectData& p, std::size_t i);

bool Project_Is_Empty(const ProjectData& p);

// A typed text as it is kept: one line (line breaks, tabs and control bytes
// become blanks, the guillemets « » that delimit the file's texts become
// '"'), without leading and trailing blanks, at most `max_chars` characters.
std::string Project_Text(std::string_view typed, std::size_t max_chars);

// "#PROJEKT", or nothing when every field is empty (a component without
// project data writes the bytes it wrote before the block existed).
void Write_Project(std::string& out, const ProjectData& p);
// Reads "#PROJEKT" when the file has it; without it the block stays empty.
// A section that does not read is damage (recorded in `file`) and leaves
// the block as it was.
void Read_Project(SectionFile& file, ProjectData& p);

void Write_Office(std::string& out, const OfficeData& o);
// Reads "#BUERO"; returns true when the section was there and read.
[[nodiscard]] bool Read_Office(SectionFile& file, OfficeData& o);

}  // namespace kv
