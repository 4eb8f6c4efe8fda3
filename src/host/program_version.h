// The version of a sibling program of the desk: each installed program
// keeps a file EXEC/<NAME>/VERSION whose text starts "NAME Version: m/y".
// The hand-off to the connection program and the export to the frame
// programs look at it before they rely on what the program can do.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace kv {

// Month and year of a program's release; 0/0 when the file does not state one.
struct ProgramVersion {
  int month = 0;
  int year = 0;
};

// The version stated by `text` for the program `name`: "NAME Version: m/y"
// at the start (blanks and line ends around the words and numbers allowed).
// 0/0 when the text does not read so. Cannot fail.
ProgramVersion Parse_Program_Version(std::string_view text, std::string_view name);

// Reads EXEC/<name>/VERSION. Returns its version (0/0 when its text does not
// state one); nothing when the file does not exist or cannot be read, i.e.
// the program is not installed.
[[nodiscard]] std::optional<ProgramVersion> Read_Program_Version(const std::filesystem::path& exec_dir,
                                                                 std::string_view name);

// Whether `v` is the release month/year or a later one.
bool Is_Version_At_Least(const ProgramVersion& v, int month, int year);

}  // namespace kv
