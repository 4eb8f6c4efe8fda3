// Versions of the sibling programs (see program_version.h).
#include "host/program_version.h"

#include <string>

#include "host/text_file.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// The text after its leading blanks and line ends.
std::string_view Skip_White(std::string_view s) {
  while (!s.empty() && (Is_Blank(s.front()) || s.front() == '\n')) s.remove_prefix(1);
  return s;
}

// Takes `word` from the start of `s`; false when `s` does not start with it.
bool Take(std::string_view& s, std::string_view word) {
  if (s.substr(0, word.size()) != word) return false;
  s.remove_prefix(word.size());
  return true;
}

}  // namespace

ProgramVersion Parse_Program_Version(std::string_view text, std::string_view name) {
  ProgramVersion v;
  if (!Take(text, name)) return {};
  text = Skip_White(text);
  if (!Take(text, "Version:")) return {};
  text = Skip_White(text);
  if (!Take_Int(text, v.month) || !Take(text, "/")) return {};
  text = Skip_White(text);
  if (!Take_Int(text, v.year)) return {};
  return v;
}

std::optional<ProgramVersion> Read_Program_Version(const std::filesystem::path& exec_dir, std::string_view name) {
  std::string text;
  if (Read_Text_File(exec_dir / std::string(name) / "VERSION", text) != FileStatus::Ok) return std::nullopt;
  return Parse_Program_Version(text, name);
}

bool Is_Version_At_Least(const ProgramVersion& v, int month, int year) {
  return v.year > year || (v.year == year && v.month >= month);
}

}  // namespace kv
