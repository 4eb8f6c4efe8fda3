// Import of the connection program's documents (see connection_documents.h).
#include "report/connection_documents.h"

#include <fstream>
#include <string_view>

#include "host/text_file.h"

namespace kv {
namespace {

// Reads at most `cap` bytes of a regular file, cut back to the last whole
// line when the file is longer. Returns 0 when it cannot be read.
int Read_Capped(const std::filesystem::path& file, std::size_t cap, std::string& bytes) {
  std::error_code ec;
  // symlink_status does not follow links, so a link is seen as a link and refused. A missing file
  // or a failed query is no regular file either and returns 0.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  // One byte more than the cap is requested: receiving it is how a longer file is told from one of
  // exactly `cap` bytes.
  bytes.assign(cap + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // Tests bad() and not fail(), because a file shorter than the buffer ends the read with the fail
  // bit set although all its bytes arrived.
  if (in.bad()) return 0;
  if (bytes.size() > cap) {
    // With a cap of 10, "abc\ndefghijk" is cut to "abc\n": the last newline within the first 10
    // bytes is at 3, so 4 bytes stay. Without any newline there the result is empty, but still
    // counts as read.
    const std::size_t last = bytes.rfind('\n', cap - 1);
    bytes.resize(last == std::string::npos ? 0 : last + 1);
  }
  return 1;
}

// A line shorter than the prefix is compared as it is and does not match. Longer words that begin
// with the prefix do match.
bool Starts_With(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

void Copy_Line(OliDocument& doc, std::string line, const std::string& chapter_number) {
  std::erase(line, '\0');
  const std::size_t mark = line.find("╬@");
  // Both find and size count bytes, so the number lands right behind the mark even if its first
  // character takes several bytes.
  if (mark != std::string::npos) line.insert(mark + std::string_view("╬@").size(), chapter_number);
  Oli_Line(doc, line);
}

}  // namespace

int Copy_Sibling_Document(const std::filesystem::path& file, const std::string& chapter_number,
                          OliDocument& doc) {
  std::string bytes;
  if (!Read_Capped(file, SIBLING_DOCUMENT_CAP, bytes)) return 0;
  const std::string text = Decode_From_Disk(bytes);
  std::size_t pos = 0;
  bool skip_argument = false;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // A last line without a newline is still copied, and a final newline adds no blank line.
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + pos, end - pos);
    pos = end + 1;
    // Tested before the commands, so an argument line is dropped whatever it contains, even if it
    // looks like a command itself.
    if (skip_argument) {
      skip_argument = false;
      continue;
    }
    if (Starts_With(line, "#LIBMASK") || Starts_With(line, "#LIBMACRO")) {
      skip_argument = true;
      continue;
    }
    if (Starts_With(line, "#CONTENTS")) {
      Oli_Line(doc, "#ACTIONSTRING");
      continue;
    }
    Copy_Line(doc, std::string(line), chapter_number);
  }
  return 1;
}

void Import_Connection_Documents(OliDocument& doc, bool has_collar_beam,
                                 const std::array<ConnectionImport, 2>& connections,
                                 const std::filesystem::path& base) {
  if (!has_collar_beam) return;
  const auto counts = [](const ConnectionImport& c) { return c.hand_off && c.taken_over; };
  if (!counts(connections[0]) && !counts(connections[1])) return;
  // Written once ahead of both documents, as soon as one connection counts; whether its file
  // exists is looked at afterwards.
  Oli_Line(doc, "\n#SETPROGNAME\nKV-QRM74");
  const char* suffixes[2] = {"_01.OLI", "_02.OLI"};
  const char* titles[2] = {"Kehlbalkenanschluss links", "Kehlbalkenanschluss rechts"};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!counts(connections[i])) continue;
    // The suffix is joined as text because the path operator would insert a separator: "dir/ID"
    // becomes "dir/ID_01.OLI".
    const std::filesystem::path file = base.string() + suffixes[i];
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    // The heading must come first, since the number handed to the copy is read from the document's
    // current level-1 chapter.
    Write_Chapter_Heading(doc, titles[i], 1);
    Copy_Sibling_Document(file, Get_Chapter_Number(doc, 1), doc);
  }
}

}  // namespace kv
