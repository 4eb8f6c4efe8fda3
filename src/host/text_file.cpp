// Reading and atomic writing of CP850 text files (see text_file.h).
#include "host/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "host/codec_cp850.h"

namespace kv {

std::string Encode_For_Disk(std::string_view utf8) {
  const std::string cp = Utf8_To_Cp850(utf8);
  std::string out;
  out.reserve(cp.size() + cp.size() / 16);
  for (char c : cp) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string Decode_From_Disk(std::string_view bytes) {
  std::string lf;
  lf.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    lf += bytes[i];
  }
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
  if (st == FileStatus::Ok) utf8 = Decode_From_Disk(bytes);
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
  utf8 = Decode_From_Disk(bytes);
  return FileStatus::Ok;
}

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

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

// Permissions of the new file: those of the file it replaces, else 0644.
mode_t Kept_Mode(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  return 0644;
}

}  // namespace

bool Write_Text_File(const std::filesystem::path& path, std::string_view utf8, std::string* error) {
  const std::filesystem::path target = Save_Target(path);
  // A write-protected file is not replaced (renaming over it would succeed).
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
    return Fail(error, "the file " + target.string() + " is write-protected");
  const std::string bytes = Encode_For_Disk(utf8);
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Fail(error, "cannot create a temporary file in " + dir.string());
  const std::string tmp(name.data());
  ::fchmod(fd, Kept_Mode(target));
  bool ok = Write_All(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = 0;
  if (!ok) {
    Fail(error, "cannot write " + target.string());
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    Fail(error, "cannot replace " + target.string());
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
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
