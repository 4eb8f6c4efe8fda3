// The project block and the office's defaults (see project_data.h).
#include "model/project_data.h"

#include <vector>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "model/section_file.h"

namespace kv {
namespace {

// Stores the project fields and the office's name and address as lines of text between guillemets,
// and reads them back. Project_Text is applied on the way out and again on the way in, so both
// directions keep the same one-line and length rules. Project fields are reached by index, which
// ties the order of the lines to one table for writer and reader alike. A section is read
// completely before a record is touched.
constexpr std::string_view kOpen = "\u00AB", kClose = "\u00BB";

// Must stay in the order of kProjectFields: index i picks the member here and its length limit
// there, and it is also the order of the lines in the file.
constexpr std::array<std::string ProjectData::*, N_PROJECT_FIELDS> kFieldMembers{
    &ProjectData::site, &ProjectData::position, &ProjectData::client, &ProjectData::author, &ProjectData::note};

// One «text» line; the text is made one line again, so no record can break
// the section's layout.
void Write_Text_Line(std::string& out, const std::string& text, std::size_t max_chars) {
  Out_Text(out, kOpen);
  Out_Text(out, Project_Text(text, max_chars));
  Out_Text(out, kClose);
  Out_Text(out, "\n");
}

// Reads the next line as «text» into `text`: from the opening « to the last
// » (guillemets inside, from a file another program wrote, become quotes).
// A line of another shape stops the section.
bool Read_Text_Line(SectionFile& file, std::string& text, std::size_t max_chars) {
  std::string line;
  const bool read = Read_Line(file, line);
  const std::size_t close = line.rfind(kClose);
  // Blanks and a carriage return may follow the closing mark, so lines ending in CR LF read too.
  if (!read || line.compare(0, kOpen.size(), kOpen) != 0 || close == std::string::npos ||
      close < kOpen.size() || line.find_first_not_of(" \r", close + kClose.size()) != std::string::npos) {
    Stop_Section(file);
    return false;
  }
  text = Project_Text(std::string_view(line).substr(kOpen.size(), close - kOpen.size()), max_chars);
  return true;
}

// `texts` and `max_chars` run in parallel and must have the same length. A missing keyword and a
// damaged line both return false; only the damaged line also stops `file`.
bool Read_Texts(SectionFile& file, std::string_view keyword, const std::vector<std::string*>& texts,
                const std::vector<std::size_t>& max_chars) {
  if (!Find_Section(file, keyword)) return false;
  std::vector<std::string> read(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!Read_Text_Line(file, read[i], max_chars[i])) return false;
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = std::move(read[i]);
  return true;
}

}  // namespace

// The index wraps around instead of leaving the table: 5 gives `site` again.
std::string& Project_Field(ProjectData& p, std::size_t i) { return p.*kFieldMembers[i % N_PROJECT_FIELDS]; }

const std::string& Project_Field(const ProjectData& p, std::size_t i) { return p.*kFieldMembers[i % N_PROJECT_FIELDS]; }

bool Project_Is_Empty(const ProjectData& p) {
  for (std::size_t i = 0; i < N_PROJECT_FIELDS; ++i)
    if (!Project_Field(p, i).empty()) return false;
  return true;
}

std::string Project_Text(std::string_view typed, std::size_t max_chars) {
  std::string line;
  line.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (typed.compare(i, kOpen.size(), kOpen) == 0 || typed.compare(i, kClose.size(), kClose) == 0) {
      line += '"';  // the guillemets delimit the texts of the file
      // Both marks are two bytes long in UTF-8. This skips the second byte and the loop's own step
      // the first, whichever mark was found.
      i += kOpen.size() - 1;
    } else {
      // Without the cast, a signed char would make the bytes of an umlaut negative, hence below
      // 0x20, and blank them out.
      line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
  }
  // Trimming follows the replacement so that tabs and line breaks at the ends go as well: "\n
  // Haus\t" has become two blanks, Haus and a blank; first is 2, the last letter stands at 5, and
  // 5 + 1 - 2 = 4 characters remain.
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  line = line.substr(first, line.find_last_not_of(' ') + 1 - first);
  return Utf8_Prefix(line, max_chars);
}

void Write_Project(std::string& out, const ProjectData& p) {
  if (Project_Is_Empty(p)) return;
  Out_Text(out, "\n\n#PROJEKT\n");
  // An empty field still gets its line «», because the reader expects one line per field.
  for (std::size_t i = 0; i < N_PROJECT_FIELDS; ++i)
    Write_Text_Line(out, Project_Field(p, i), kProjectFields[i].max_chars);
}

void Read_Project(SectionFile& file, ProjectData& p) {
  std::vector<std::string*> texts;
  std::vector<std::size_t> lengths;
  for (std::size_t i = 0; i < N_PROJECT_FIELDS; ++i) {
    texts.push_back(&Project_Field(p, i));
    lengths.push_back(kProjectFields[i].max_chars);
  }
  static_cast<void>(Read_Texts(file, "#PROJEKT", texts, lengths));
}

// Unlike the project block, this section is written even when both texts are empty.
void Write_Office(std::string& out, const OfficeData& o) {
  Out_Text(out, "\n#BUERO\n");
  Write_Text_Line(out, o.name, PROJECT_TEXT_MAX);
  Write_Text_Line(out, o.address, PROJECT_NOTE_MAX);
}

bool Read_Office(SectionFile& file, OfficeData& o) {
  return Read_Texts(file, "#BUERO", {&o.name, &o.address}, {PROJECT_TEXT_MAX, PROJECT_NOTE_MAX});
}

}  // namespace kv
