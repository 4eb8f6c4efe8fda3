// Text files on disk: CP850 bytes with CR LF line ends. In memory: UTF-8 with
// LF. Reading converts once on the way in; writing converts once on the way
// out and replaces the old file only after the new one is completely on disk
// (temporary file in the same directory, every write checked, flushed,
// synced, then renamed over the old one).
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kv {

enum class FileStatus {
  Ok,          // read completely
  Missing,     // no file of that name
  Unreadable,  // exists but could not be read (permissions, a directory, I/O error)
};

// Reads a CP850 text file into UTF-8 with LF line ends (CR LF and LF both
// accepted). Returns Ok and fills `utf8`; otherwise leaves `utf8` unchanged.
FileStatus Read_Text_File(const std::filesystem::path& path, std::string& utf8);

// The same for the first `max_bytes` of the file at most: a longer file is
// cut after the last complete line within them. Memory stays bounded by
// `max_bytes` whatever the file's size.
FileStatus Read_Text_File_Start(const std::filesystem::path& path, std::uintmax_t max_bytes, std::string& utf8);

// Whether the file or directory at `path` may be written: it exists, its
// permission bits hold a write bit, and the system grants writing. A file
// or directory without any write bit counts as protected also for root.
[[nodiscard]] bool Permits_Writing(const std::filesystem::path& path);

// Writes UTF-8 text with LF line ends as CP850 with CR LF, atomically. A new
// file gets the permissions the umask leaves of 0666, a replaced one keeps
// its own. A write-protected file (see Permits_Writing) is not replaced,
// nor is a file written into a write-protected directory.
// Returns true when the file is completely written and in place. Returns false and
// leaves any existing file untouched otherwise; `error` then names the cause.
[[nodiscard]] bool Write_Text_File(const std::filesystem::path& path, std::string_view utf8,
                    std::string* error = nullptr);

// The same for a file made again from others whenever it is needed (the
// HTML view of a document): the content is not forced to the disk before
// the rename. A crash soon after may leave the old file or an empty one in
// its place, never a mix, and the next render writes it anew.
[[nodiscard]] bool Write_Derived_Text_File(const std::filesystem::path& path, std::string_view utf8,
                                           std::string* error = nullptr);

// Write_Derived_Text_File for a text its maker puts into the form it has on
// disk (CP850 bytes, CR LF line ends, as Encode_For_Disk gives) part by
// part: `next_part` appends the next part to the empty buffer it is given
// and leaves it empty when there is no more. A page of megabytes is so
// written without a second copy of the whole.
[[nodiscard]] bool Write_Derived_Disk_File(const std::filesystem::path& path,
                                           const std::function<void(std::string& part)>& next_part,
                                           std::string* error = nullptr);

// Removes the temporary files that interrupted saves of `target` left in its
// directory (".NAME.XXXXXX", as Write_Text_File names them) when they are
// older than `min_age` (a younger one may belong to a save in progress).
// Returns the number removed; errors are ignored.
int Remove_Stale_Temporary_Files(const std::filesystem::path& target, std::chrono::seconds min_age);

// LF -> CR LF and UTF-8 -> CP850, the exact bytes Write_Text_File puts on disk.
std::string Encode_For_Disk(std::string_view utf8);

// CP850 -> UTF-8 and CR LF -> LF, the inverse of Encode_For_Disk.
std::string Decode_From_Disk(std::string_view bytes);

}  // namespace kv
