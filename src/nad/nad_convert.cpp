// Conversion of the old single-file store of user sets (see nad_paths.h).
//
// Old layout, one entry per set:
//   #NAD
//    flag «name»
//   #EC2            title line, then the block (kept verbatim)
//   #EC3            title line, then the block (kept verbatim)
//   #EC5            title line " EC5 Parameter [version]", then the EC5 body
//                   of that version without a version line (no number: 0)
//   #EC0            title line " Lastfaktoren [version]", then the EC0 body
// The entries become user set files 1, 2, ... in the current layout.
#include <system_error>

#include "host/text_file.h"
#include "host/text_scan.h"
#include "nad/nad_paths.h"

namespace kv {
namespace {

// Splits the text into the entries after each "#NAD" line.
std::vector<std::string> Split_Entries(const std::string& text) {
  std::vector<std::string> entries;
  SectionFile f{text};
  std::string line;
  bool inside = false;
  while (Read_Line(f, line)) {
    if (line.rfind("#NAD", 0) == 0) {
      entries.emplace_back();
      inside = true;
      continue;
    }
    if (inside) entries.back() += line + "\n";
  }
  return entries;
}

// The version number at the end of a title line; 0 when there is none.
int Title_Version(const std::string& title) {
  const std::size_t end = title.find_last_not_of(" \t");
  if (end == std::string::npos) return 0;
  const std::size_t start = title.find_last_of(" \t", end);
  const std::size_t first = start == std::string::npos ? 0 : start + 1;
  int v = 0;
  return Parse_Int(std::string_view(title).substr(first, end + 1 - first), v) ? v : 0;
}

int Parse_Entry(const std::string& entry, NadSetContent& set) {
  std::string first_line = entry.substr(0, entry.find('\n'));
  if (!Read_Nad_Set_Header("NAD/Version 1\n" + first_line + "\n", set.header)) return 0;
  set.header.file_version = 1;
  set.header.extra = 0;
  for (int i = 0; i < 2; ++i) {  // "#EC2", "#EC3"
    std::string body;
    if (Read_Verbatim_Block(entry, kForeignKeywords[i], body)) set.foreign.text[i] = body;
  }
  SectionFile f{entry};
  f.line_checks = false;  // the old store's line breaks are not those of a set file
  std::string title;
  // A body that does not read keeps the recommended values of the standard.
  if (Find_Section(f, "#EC5") && Read_Line(f, title)) {
    const int version = Title_Version(title);
    if (version >= 0 && version <= EC5_VERSION) static_cast<void>(Read_Ec5_Body(f, version, set.ec5));
  }
  if (Find_Section(f, "#EC0") && Read_Line(f, title)) static_cast<void>(Read_Ec0_Body(f, set.ec0));
  return 1;
}

}  // namespace

std::vector<NadSetContent> Parse_Old_Store(const std::string& text) {
  std::vector<NadSetContent> sets;
  for (const std::string& entry : Split_Entries(text)) {
    NadSetContent set;
    if (Parse_Entry(entry, set)) sets.push_back(set);
  }
  return sets;
}

namespace {

// Writes every set of the old store as numbered set files into `dir`.
// Returns 1 when all were written.
int Write_Converted_Sets(const NadStore& store, const std::filesystem::path& dir) {
  std::string text;
  const FileStatus st = Read_Text_File(Nad_Old_Store_Path(store), text);
  if (st == FileStatus::Missing) return 1;  // nothing to convert
  if (st != FileStatus::Ok) return 0;
  int n = 0;
  for (const NadSetContent& set : Parse_Old_Store(text)) {
    std::string out;
    Write_Nad_Set_Text(out, set);
    std::string error;
    if (!Write_Text_File(dir / (std::to_string(++n) + ".NAD"), out, &error)) {
      Log_Line(store.log, "Safeguard_Proper_Version: set %d: %s", n, error.c_str());
      return 0;
    }
  }
  return 1;
}

// The conversion into a temporary directory beside NADS, renamed into place
// only when complete: NADS appears with every set or not at all, so a failed
// conversion loses nothing and runs again next time. Returns 0 or an error.
int Convert_Into_Place(const NadStore& store, const std::filesystem::path& user_dir) {
  std::error_code ec;
  auto temp = user_dir;
  temp += ".tmp";
  std::filesystem::remove_all(temp, ec);  // the rest of an interrupted attempt
  if (!std::filesystem::create_directory(temp, ec)) return 2;
  if (!Write_Converted_Sets(store, temp)) {
    std::filesystem::remove_all(temp, ec);
    return 4;
  }
  std::filesystem::rename(temp, user_dir, ec);
  if (ec) {
    std::filesystem::remove_all(temp, ec);
    return 2;
  }
  return std::filesystem::is_directory(user_dir, ec) ? 0 : 3;
}

}  // namespace

int Safeguard_Proper_Version(const NadStore& store) {
  std::error_code ec;
  const auto user_dir = Nad_User_Dir(store);
  if (std::filesystem::is_directory(user_dir, ec)) return 0;
  const int error = store.dram_dir.empty() || !std::filesystem::is_directory(store.dram_dir, ec)
                        ? 1
                        : Convert_Into_Place(store, user_dir);
  if (error) Log_Line(store.log, "Safeguard_Proper_Version: ERROR %d", error);
  return error;
}

}  // namespace kv
