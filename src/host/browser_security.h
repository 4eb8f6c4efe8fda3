// The rules every request to the browser host passes before it is served.
// The server listens on 127.0.0.1 only; the rules keep other web sites and
// other local users' browsers out: a per-run secret (in the address the
// program opens, then in an HttpOnly, SameSite=Strict cookie), a Host header
// naming the loopback address and our port (no DNS rebinding), no foreign
// Origin and JSON bodies only on posts (no cross-site form posts).
#pragma once
#include <string>

namespace kv {

struct RequestFacts {
  std::string method;        // "GET", "POST", ...
  std::string path;          // without the query
  std::string host;          // Host header
  std::string origin;        // Origin header (empty when absent)
  std::string cookie;        // Cookie header
  std::string token;         // "token" query parameter (empty when absent)
  std::string content_type;  // Content-Type header
};

struct Verdict {
  int status = 200;          // 200 allowed; otherwise the refusal's HTTP status
  std::string reason;        // why it was refused
  bool set_cookie = false;   // the request carried the secret in its address
};

// Name of the session cookie.
inline constexpr const char* SESSION_COOKIE = "kv_session";

// A fresh secret of 32 random bytes as 64 hex digits.
std::string Make_Session_Secret();

// Compares two secrets in time independent of where they differ.
bool Same_Secret(const std::string& a, const std::string& b);

// The value of cookie `name` in a Cookie header; empty when absent.
std::string Cookie_Value(const std::string& header, const std::string& name);

// Decides on one request to the server on `port` with the run's `secret`.
Verdict Check_Request(const RequestFacts& request, int port, const std::string& secret);

// The headers every response carries (strict Content-Security-Policy, no
// sniffing, no referrer, no caching); the document gets a policy that lets
// its own inline styles and pictures show but runs no script.
inline constexpr const char* PAGE_CSP =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
inline constexpr const char* DOCUMENT_CSP =
    "default-src 'none'; style-src 'unsafe-inline'; img-src data:; base-uri 'none'; "
    "form-action 'none'; frame-ancestors 'none'";

}  // namespace kv
