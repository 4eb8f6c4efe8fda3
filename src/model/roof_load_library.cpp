// The roof-load library file (see roof_load_library.h).
#include "model/roof_load_library.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "host/text_file.h"
#include "host/text_scan.h"

namespace kv {
namespace {

constexpr std::string_view kOpen = "\u00AB";   // «
constexpr std::string_view kClose = "\u00BB";  // »

// ---- reading ---------------------------------------------------------------

// The text between the guillemets; a missing closing one ends the text at
// the line's end. Returns false without an opening one; `whole` tells
// whether the closing one stood there and the text fits `max_chars`.
bool Take_Quoted(std::string_view& s, std::string& text, std::size_t max_chars, bool& whole) {
  s = Trim_Start(s);
  if (s.substr(0, kOpen.size()) != kOpen) return false;
  s.remove_prefix(kOpen.size());
  const std::size_t end = s.find(kClose);
  const std::string_view inner = s.substr(0, end);
  text = Utf8_Prefix(inner, max_chars);
  whole = end != std::string_view::npos && Utf8_Length(inner) <= max_chars;
  s.remove_prefix(end == std::string_view::npos ? s.size() : end + kClose.size());
  return true;
}

// Splits the text into lines (LF); a last line without LF counts.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    out.push_back(text.substr(0, nl));
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return out;
}

bool Starts_Entry(std::string_view line) { return line.substr(0, 6) == "#ENTRY"; }

// The values of one scheme after its "#ENTRY" line, from lines[i] on; stops
// at the first line that does not read (or the next entry), keeping what was
// read. Returns true when every line read completely with nothing left over.
bool Read_Scheme_Values(const std::vector<std::string_view>& lines, std::size_t& i, RoofLoadScheme& scheme) {
  auto next = [&](std::string_view& line) {
    if (i >= lines.size() || Starts_Entry(lines[i])) return false;
    line = lines[i++];
    return true;
  };
  std::string_view line;
  bool whole = false;
  if (!next(line) || !Take_Quoted(line, scheme.name, SCHEME_NAME_MAX, whole)) return false;
  bool complete = whole && Trim(line).empty();
  for (Layer& layer : scheme.layers) {
    if (!next(line)) return false;
    int active = 0;
    if (!Take_Int(line, active) || !Take_Quoted(line, layer.text, LAYER_TEXT_MAX, whole)) return false;
    layer.active = active != 0 ? 1 : 0;
    if (!Take_Real(line, layer.value)) return false;
    complete = complete && whole && (active == 0 || active == 1) && Trim(line).empty();
  }
  if (!next(line) || !Take_Real(line, scheme.load_sum)) return false;  // a missing sum stays 0
  return complete && Trim(line).empty();
}

// One scheme from its "#ENTRY" line lines[i - 1] up to the next entry; keeps
// the entry's lines (without the empty ones that separate it from the next).
void Read_Scheme(const std::vector<std::string_view>& lines, std::size_t& i, RoofLoadScheme& scheme) {
  const std::size_t first = i - 1;
  scheme.complete = Trim(lines[first]) == "#ENTRY" && Read_Scheme_Values(lines, i, scheme);
  while (i < lines.size() && !Starts_Entry(lines[i])) {
    if (!lines[i].empty()) scheme.complete = false;  // a line after the sum that is none of its values
    ++i;
  }
  std::size_t last = i;
  while (last > first + 1 && lines[last - 1].empty()) --last;
  for (std::size_t k = first; k < last; ++k) {
    scheme.file_text += lines[k];
    if (k + 1 < last) scheme.file_text += '\n';
  }
}

// ---- the lock ----------------------------------------------------------------

// An exclusive flock on the lock file beside the library, held for the
// lifetime of the object. The lock file is left in place: removing it would
// let a third program lock a new file while the second waits on the old one.
class LibraryLock {
 public:
  explicit LibraryLock(const std::filesystem::path& file) {
    const std::filesystem::path lock = file.string() + ".LCK";
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      error_ = "cannot open " + lock.string() + ": " + std::strerror(errno);
      return;
    }
    // Another program holds the lock only for one read-change-write; wait up to 10 s.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        locked_ = true;
        return;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    error_ = "cannot lock " + lock.string();
  }
  ~LibraryLock() {
    if (fd_ < 0) return;
    if (locked_) ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
  LibraryLock(const LibraryLock&) = delete;
  LibraryLock& operator=(const LibraryLock&) = delete;
  bool Locked() const { return locked_; }
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
  std::string error_;
};

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Locks, reads the file afresh, lets `change` edit the list and, when it
// reports a change, writes the list back atomically.
template <typename Change>
bool Locked_Update(const std::filesystem::path& file, std::vector<RoofLoadScheme>& schemes,
                   std::string* error, Change change) {
  const LibraryLock lock(file);
  if (!lock.Locked()) return Fail(error, lock.Error());
  std::vector<RoofLoadScheme> fresh;
  if (!Library_Load_File(file, fresh, error)) return false;
  if (change(fresh) && !Write_Text_File(file, Format_Library(fresh), error)) return false;
  schemes = std::move(fresh);
  return true;
}

}  // namespace

std::filesystem::path Library_File(const std::filesystem::path& dram) { return dram / "KV-TOLP.DAT"; }

std::vector<RoofLoadScheme> Parse_Library(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  std::vector<RoofLoadScheme> out;
  std::size_t i = 0;
  while (i < lines.size()) {
    if (!Starts_Entry(lines[i++])) continue;
    out.emplace_back();
    Read_Scheme(lines, i, out.back());
  }
  return out;
}

std::string Format_Library(const std::vector<RoofLoadScheme>& schemes) {
  std::string out;
  for (const RoofLoadScheme& s : schemes) {
    if (!s.file_text.empty()) {  // as read: nothing the user stored is rewritten
      Out_Text(out, "\n");
      Out_Text(out, s.file_text);
      Out_Text(out, "\n");
      continue;
    }
    Out_Text(out, "\n#ENTRY\n");
    Out_Printf(out, " \u00AB%s\u00BB\n", s.name.c_str());
    for (const Layer& l : s.layers)
      Out_Printf(out, " %d \u00AB%s\u00BB%f\n", l.active, l.text.c_str(), l.value);
    Out_Printf(out, " %f\n", s.load_sum);
  }
  return out;
}

bool Library_Load_File(const std::filesystem::path& file, std::vector<RoofLoadScheme>& schemes,
                       std::string* error) {
  std::string text;
  switch (Read_Text_File(file, text)) {
    case FileStatus::Missing: schemes.clear(); return true;
    case FileStatus::Unreadable: return Fail(error, "cannot read " + file.string());
    case FileStatus::Ok: break;
  }
  schemes = Parse_Library(text);
  return true;
}

RoofLoadScheme Scheme_Of_Group(const std::string& name, const LayerGroup& group) {
  RoofLoadScheme s;
  s.name = Utf8_Prefix(name, SCHEME_NAME_MAX);
  s.layers = group.layers;
  s.load_sum = group.load_sum;
  return s;
}

void Library_Apply(const RoofLoadScheme& scheme, LayerGroup& group) {
  group.layers = scheme.layers;
  group.load_sum = scheme.load_sum;
}

const RoofLoadScheme* Find_Scheme(const std::vector<RoofLoadScheme>& schemes, const std::string& name) {
  for (const RoofLoadScheme& s : schemes)
    if (s.name == name) return &s;
  return nullptr;
}

bool Library_Save(const std::filesystem::path& file, const RoofLoadScheme& scheme,
                  std::vector<RoofLoadScheme>& schemes, std::string* error) {
  return Locked_Update(file, schemes, error, [&](std::vector<RoofLoadScheme>& list) {
    for (RoofLoadScheme& s : list)
      if (s.name == scheme.name) {
        s = scheme;  // overwritten in place: the scheme keeps its position
        return true;
      }
    list.push_back(scheme);
    return true;
  });
}

bool Library_Delete(const std::filesystem::path& file, const std::string& name,
                    std::vector<RoofLoadScheme>& schemes, std::string* error) {
  return Locked_Update(file, schemes, error, [&](std::vector<RoofLoadScheme>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->name == name) {
        list.erase(it);
        return true;
      }
    return false;  // already gone: nothing to write
  });
}

bool Library_Reload(const std::filesystem::path& file, std::vector<RoofLoadScheme>& schemes,
                    std::string* error) {
  // The lock waits for a change in progress. Without it (a directory that
  // cannot take the lock file) the file is still read: every writer
  // replaces it by a rename, so a read sees one whole version.
  const LibraryLock lock(file);
  return Library_Load_File(file, schemes, error);
}

}  // namespace kv
