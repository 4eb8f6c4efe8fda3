// Request checks of the browser host (see browser_security.h).
#include "host/browser_security.h"

#include <cctype>
#include <random>

namespace kv {
namespace {

// The match is exact, including case and port: with port 8080, "localhost:8080" passes, while
// "localhost" and "LOCALHOST:8080" do not.
bool Loopback_Host(const std::string& host, int port) {
  const std::string p = ":" + std::to_string(port);
  return host == "127.0.0.1" + p || host == "localhost" + p;
}

bool Own_Origin(const std::string& origin, int port) {
  const std::string p = ":" + std::to_string(port);
  return origin == "http://127.0.0.1" + p || origin == "http://localhost" + p;
}

Verdict Refuse(int status, std::string reason) { return {status, std::move(reason), false}; }

// The media type of a Content-Type header is JSON: "application/json",
// any case, optionally followed by parameters ("; charset=utf-8"). A longer
// type that only starts so ("application/jsonx") is not.
bool Is_Json_Type(const std::string& content_type) {
  // Without a ';', find gives npos and substr keeps the whole header.
  std::string type = content_type.substr(0, content_type.find(';'));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
  const std::size_t first = type.find_first_not_of(" \t");
  type = first == std::string::npos ? "" : type.substr(first);
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
  // which a byte above 0x7F can be as a plain char.
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type == "application/json";
}

}  // namespace

std::string Make_Session_Secret() {
  std::random_device device;  // /dev/urandom on Linux
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; ++i) {
    const unsigned byte = device() & 0xFF;
    // High digit first: byte 0xAB appends "a", then "b".
    s += hex[byte >> 4];
    s += hex[byte & 15];
  }
  return s;
}

bool Same_Secret(const std::string& a, const std::string& b) {
  // Two empty strings do not match, so an absent cookie or token fails even against an empty
  // secret.
  if (a.size() != b.size() || a.empty()) return false;
  unsigned diff = 0;
  // Differences gather in diff without an early exit, so the loop runs the full length wherever
  // the first mismatch lies.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

std::string Cookie_Value(const std::string& header, const std::string& name) {
  std::size_t pos = 0;
  while (pos < header.size()) {
    std::size_t end = header.find(';', pos);
    if (end == std::string::npos) end = header.size();
    std::string part = header.substr(pos, end - pos);
    const std::size_t first = part.find_first_not_of(' ');
    part = first == std::string::npos ? "" : part.substr(first);
    // The size test keeps the index in range, and the '=' test stops "kv_session2=x" from matching
    // "kv_session". The first match wins.
    if (part.size() > name.size() && part.compare(0, name.size(), name) == 0 && part[name.size()] == '=')
      return part.substr(name.size() + 1);
    pos = end + 1;
  }
  return "";
}

Verdict Check_Request(const RequestFacts& r, int port, const std::string& secret) {
  if (!Loopback_Host(r.host, port)) return Refuse(403, "foreign Host header");
  // An absent Origin passes here; posts are held to it further down.
  if (!r.origin.empty() && !Own_Origin(r.origin, port)) return Refuse(403, "foreign Origin");
  const bool by_cookie = Same_Secret(Cookie_Value(r.cookie, SESSION_COOKIE), secret);
  // The address token counts for GET only, so a POST needs the cookie.
  const bool by_address = r.method == "GET" && Same_Secret(r.token, secret);
  if (!by_cookie && !by_address) return Refuse(403, "missing or wrong session secret");
  if (r.method == "POST") {
    if (r.origin.empty()) return Refuse(403, "post without Origin");
    if (!Is_Json_Type(r.content_type)) return Refuse(415, "body must be JSON");
  } else if (r.method != "GET") {
    // Only a request with a valid cookie gets this far; without one, a PUT has already received
    // 403.
    return Refuse(405, "method not allowed");
  }
  return {200, "", by_address};
}

}  // namespace kv
