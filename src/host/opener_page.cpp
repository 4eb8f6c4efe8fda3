// The private page that forwards the browser to the address (see opener_page.h).
#include "host/opener_page.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace kv {
namespace {

// The address only holds digits, letters and ":/?=." (a loopback URL with
// a hex secret); anything else is escaped so the page cannot be broken out of.
std::string Html_Attribute(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

bool Write_Private_File(const std::filesystem::path& file, const std::string& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && done == bytes.size();
}

}  // namespace

std::optional<std::filesystem::path> Write_Opener_Page(const std::filesystem::path& base,
                                                      const std::string& address) {
  const std::string tmpl = (base / "kv-tolp2.XXXXXX").string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) return std::nullopt;  // created 0700
  const std::filesystem::path page = std::filesystem::path(name.data()) / "open.html";
  const std::string url = Html_Attribute(address);
  const std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                           "<meta http-equiv=\"refresh\" content=\"0;url=" + url + "\">"
                           "<title>KV-TOLP2</title></head>\n<body><a href=\"" + url + "\">KV-TOLP2</a></body></html>\n";
  if (Write_Private_File(page, html)) return page;
  Remove_Opener_Page(page);
  return std::nullopt;
}

void Remove_Opener_Page(const std::filesystem::path& page) {
  std::error_code ec;
  std::filesystem::remove(page, ec);
  std::filesystem::remove(page.parent_path(), ec);
}

}  // namespace kv
