// Reading and atomic writing of CP850 text files (see text_file.h).
#include "host/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "host/codec_cp850.h"

namespace kv {

// One pass, a line at a time (memchr): the code page within the line
// (ASCII runs copied as they stand), then CR LF.
std::string Encode_For_Disk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 16);
  std::size_t i = 0;
  while (i < utf8.size()) {
    const void* lf = std::memchr(utf8.data() + i, '\n', utf8.size() - i);
    const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - utf8.data()) : utf8.size();
    Append_Utf8_As_Cp850(out, utf8.substr(i, end - i));
    if (lf) out += "\r\n";
    i = end + 1;
  }
  return out;
}

namespace {

// Turns every CR LF of `bytes` into LF where it stands (a CR of its own
// stays), so that a file read for its text needs no second buffer for it.
void Drop_Cr_Of_Cr_Lf(std::string& bytes) {
  std::size_t kept = 0, i = 0;
  while (i < bytes.size()) {
    const void* cr = std::memchr(bytes.data() + i, '\r', bytes.size() - i);
    const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) : bytes.size();
    if (kept != i) std::memmove(bytes.data() + kept, bytes.data() + i, end - i);
    kept += end - i;
    if (cr && !(end + 1 < bytes.size() && bytes[end + 1] == '\n')) bytes[kept++] = '\r';
    i = end + 1;
  }
  bytes.resize(kept);
}

}  // namespace

std::string Decode_From_Disk(std::string_view bytes) {
  std::string lf(bytes);
  Drop_Cr_Of_Cr_Lf(lf);
  return Cp850_To_Utf8(lf);
}

namespace {

// Reads at most `max_bytes` of the file into `bytes`; false on an I/O error.
FileStatus Read_Bytes(const std::filesystem::path& path, std::uintmax_t max_bytes, std::string& bytes) {
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (st.type() == std::filesystem::file_type::not_found) return FileStatus::Missing;
  if (ec || st.type() != std::filesystem::file_type::regular) return FileStatus::Unreadable;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileStatus::Unreadable;
  // The whole file in one allocation: the documents are megabytes, and a
  // string grown by doubling would touch (and fault in) twice that.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    const auto size = static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(info.st_size), max_bytes));
    bytes.reserve(size + size / 8 + 64);  // room for the UTF-8 of a text with a few umlauts
  }
  char buf[65536];
  while (bytes.size() < max_bytes) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof buf, max_bytes - bytes.size()));
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {  // an I/O error halfway: never hand on a truncated text
      ::close(fd);
      return FileStatus::Unreadable;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return FileStatus::Ok;
}

}  // namespace

FileStatus Read_Text_File(const std::filesystem::path& path, std::string& utf8) {
  std::string bytes;
  const FileStatus st = Read_Bytes(path, UINTMAX_MAX, bytes);
  if (st == FileStatus::Ok) {
    Drop_Cr_Of_Cr_Lf(bytes);
    Cp850_To_Utf8_In_Place(bytes);
    utf8 = std::move(bytes);
  }
  return st;
}

FileStatus Read_Text_File_Start(const std::filesystem::path& path, std::uintmax_t max_bytes, std::string& utf8) {
  std::string bytes;
  const FileStatus st = Read_Bytes(path, max_bytes, bytes);
  if (st != FileStatus::Ok) return st;
  if (bytes.size() >= max_bytes) {  // possibly cut inside a line: keep the complete lines
    const std::size_t lf = bytes.rfind('\n');
    bytes.erase(lf == std::string::npos ? 0 : lf + 1);
  }
  Drop_Cr_Of_Cr_Lf(bytes);
  Cp850_To_Utf8_In_Place(bytes);
  utf8 = std::move(bytes);
  return FileStatus::Ok;
}

namespace {

// Reads errno, so it must run before any call that may overwrite it; that is why the save reports
// its error before it unlinks the temporary file.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// write may take fewer bytes than offered, so the loop goes on from done: after 4096 of 10000
// bytes the next call offers 5904.
bool Write_All(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

namespace {

// The file a save really replaces: a symbolic link is followed, so the link
// stays and its target gets the new content.
std::filesystem::path Save_Target(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const auto target = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : target;
}

// Creates the temporary file ".NAME.XXXXXX" beside `target` (six random
// letters or digits), exclusively. It is created with mode 0666 so that the
// process's umask decides a new file's permissions, as for any file the
// user creates. Returns the descriptor and sets `tmp`, or -1.
int Create_Temporary(const std::filesystem::path& dir, const std::filesystem::path& target, std::string& tmp) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(6, 'X');
    for (char& c : suffix) c = kLetters[pick(random)];
    tmp = (dir / ("." + target.filename().string() + "." + suffix)).string();
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool Permits_Writing(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

namespace {

// Puts the written temporary file in the place of `target`. A rename over an
// existing file makes ext4 allocate the new file's blocks at once (its guard
// against empty files after a crash), about a millisecond for a page of a
// megabyte; for a regular file written without fsync (`exchange`) the two
// names are swapped instead, atomically, and the old content then removed,
// which leaves the allocation to the kernel's writeback. Where the swap is
// not supported it is an ordinary rename. (A directory in the file's place
// is never swapped: the rename then fails, as it should.)
bool Replace_File(const std::string& tmp, const std::filesystem::path& target, bool exchange) {
  if (exchange && ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(tmp.c_str());  // the old content; a leftover is a stale temporary file
    return true;
  }
  return ::rename(tmp.c_str(), target.c_str()) == 0;
}

// Write_Text_File with a writer of the bytes as they go to disk (false on a
// failed write); `sync` forces the content to the disk before the rename.
bool Write_File(const std::filesystem::path& path, const std::function<bool(int fd)>& write_content,
                std::string* error, bool sync) {
  const std::filesystem::path target = Save_Target(path);
  // A write-protected file is not replaced (renaming over it would succeed).
  struct stat old {};
  const bool replaces = ::stat(target.c_str(), &old) == 0;
  if (replaces && !Permits_Writing(target)) {
    errno = EACCES;
    return Fail(error, "the file " + target.string() + " is write-protected");
  }
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  struct stat dir_st {};
  if (::stat(dir.c_str(), &dir_st) == 0 && S_ISDIR(dir_st.st_mode) && !Permits_Writing(dir)) {
    errno = EACCES;
    return Fail(error, "the directory " + dir.string() + " is not writable");
  }
  std::string tmp;
  const int fd = Create_Temporary(dir, target, tmp);
  if (fd < 0) return Fail(error, "cannot create a temporary file in " + dir.string());
  // The file it replaces keeps its permissions; a new one has the umask's.
  if (replaces) ::fchmod(fd, old.st_mode & 07777);
  bool ok = write_content(fd) && (!sync || ::fsync(fd) == 0);
  if (::close(fd) != 0) ok = 0;
  if (!ok) {
    Fail(error, "cannot write " + target.string());
    ::unlink(tmp.c_str());
    return false;
  }
  if (!Replace_File(tmp, target, replaces && S_ISREG(old.st_mode) && !sync)) {
    Fail(error, "cannot replace " + target.string());
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool Write_Text_File(const std::filesystem::path& path, std::string_view utf8, std::string* error) {
  const std::string bytes = Encode_For_Disk(utf8);
  return Write_File(path, [&](int fd) { return Write_All(fd, bytes); }, error, true);
}

bool Write_Derived_Text_File(const std::filesystem::path& path, std::string_view utf8, std::string* error) {
  const std::string bytes = Encode_For_Disk(utf8);
  return Write_File(path, [&](int fd) { return Write_All(fd, bytes); }, error, false);
}

bool Write_Derived_Disk_File(const std::filesystem::path& path,
                             const std::function<void(std::string& part)>& next_part, std::string* error) {
  const auto write_parts = [&](int fd) {
    std::string part;
    for (;;) {
      part.clear();
      next_part(part);
      if (part.empty()) return true;
      if (!Write_All(fd, part)) return false;
    }
  };
  return Write_File(path, write_parts, error, false);
}

int Remove_Stale_Temporary_Files(const std::filesystem::path& target, std::chrono::seconds min_age) {
  namespace fs = std::filesystem;
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = "." + target.filename().string() + ".";
  constexpr std::size_t kSuffix = 6;  // the XXXXXX of mkstemp
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For a.txt the prefix ".a.txt." has 7 characters, so only names of exactly 13 that start with
    // it are considered.
    if (name.size() != prefix.size() + kSuffix || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code e2;
    if (!it->is_regular_file(e2) || e2) continue;
    const auto written = fs::last_write_time(it->path(), e2);
    if (e2 || now - written < min_age) continue;
    if (fs::remove(it->path(), e2) && !e2) ++removed;
  }
  return removed;
}

}  // namespace kv
