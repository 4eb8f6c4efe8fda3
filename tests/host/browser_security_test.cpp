// The request rules of the browser host, case by case.
#include "host/browser_security.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Checks the request rules without a server: each case is a good GET with a few facts changed, and
// Check_Request judges it from those facts, the port and the secret alone. One loop then compares
// status, cookie flag and reason. The second test covers the helpers that make and compare secrets
// and read a cookie.
const std::string SECRET(64, 'a');
constexpr int PORT = 41234;

// Another cookie stands before the session's, so the rules must find theirs at any place. The
// origin stays empty, which a GET may do but a POST may not.
RequestFacts Good_Get() {
  RequestFacts r;
  r.method = "GET";
  r.path = "/api/state";
  r.host = "127.0.0.1:41234";
  r.cookie = "other=1; kv_session=" + SECRET;
  return r;
}

TEST(BrowserSecurity, TheRulesDecideEachRequest) {
  struct Case { const char* what; RequestFacts request; int status; bool cookie; };
  std::vector<Case> cases;
  cases.push_back({"cookie", Good_Get(), 200, false});
  {
    RequestFacts r = Good_Get();
    r.cookie.clear();
    r.token = SECRET;
    r.path = "/";
    cases.push_back({"secret in the address sets the cookie", r, 200, true});
  }
  {
    RequestFacts r = Good_Get();
    r.cookie.clear();
    cases.push_back({"no secret", r, 403, false});
  }
  {
    RequestFacts r = Good_Get();
    // As long as the right secret, so only the content can tell them apart.
    r.cookie = "kv_session=" + std::string(64, 'b');
    cases.push_back({"wrong secret", r, 403, false});
  }
  {
    RequestFacts r = Good_Get();
    r.host = "evil.example:41234";
    cases.push_back({"rebound host name", r, 403, false});
  }
  {
    RequestFacts r = Good_Get();
    r.host = "127.0.0.1:41235";
    cases.push_back({"other port", r, 403, false});
  }
  {
    RequestFacts r = Good_Get();
    r.host = "localhost:41234";
    cases.push_back({"localhost", r, 200, false});
  }
  {
    RequestFacts r = Good_Get();
    r.origin = "http://evil.example";
    cases.push_back({"foreign origin", r, 403, false});
  }
  {
    // One request is changed step by step, and push_back copies it each time. Type and origin are
    // set back to good values before the next fact is broken, so each refusal has a single cause.
    RequestFacts r = Good_Get();
    r.method = "POST";
    r.origin = "http://127.0.0.1:41234";
    r.content_type = "application/json";
    cases.push_back({"own post", r, 200, false});
    r.content_type = "application/x-www-form-urlencoded";
    cases.push_back({"form post", r, 415, false});
    for (const char* type : {"application/jsonx", "application/json-seq", "application/json/x", ""}) {
      r.content_type = type;
      cases.push_back({"a type that only starts like JSON", r, 415, false});
    }
    for (const char* type : {"application/json; charset=utf-8", "Application/JSON", "application/json ;x=1"}) {
      r.content_type = type;
      cases.push_back({"JSON with parameters or in capitals", r, 200, false});
    }
    r.content_type = "application/json";
    r.origin.clear();
    cases.push_back({"post without origin", r, 403, false});
    r.origin = "http://127.0.0.1:41234";
    r.cookie.clear();
    // The same token lets a GET of "/" in and sets the cookie, but does not count for a POST.
    r.token = SECRET;
    cases.push_back({"post with the secret only in the address", r, 403, false});
  }
  {
    RequestFacts r = Good_Get();
    r.method = "DELETE";
    cases.push_back({"other method", r, 405, false});
  }
  for (const Case& c : cases) {
    const Verdict v = Check_Request(c.request, PORT, SECRET);
    EXPECT_EQ(v.status, c.status) << c.what;
    EXPECT_EQ(v.set_cookie, c.cookie) << c.what;
    if (c.status != 200) {
      EXPECT_FALSE(v.reason.empty()) << c.what;
    }
  }
}

TEST(BrowserSecurity, SecretsAreFreshAndComparedWhole) {
  const std::string a = Make_Session_Secret(), b = Make_Session_Secret();
  EXPECT_EQ(a.size(), 64u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(Same_Secret(a, a));
  EXPECT_FALSE(Same_Secret(a, a.substr(0, 63)));
  // Two empty strings are equal but must not match, or a request without a cookie would fit an
  // empty secret.
  EXPECT_FALSE(Same_Secret("", ""));
  EXPECT_EQ(Cookie_Value("a=1; kv_session=xyz; b=2", "kv_session"), "xyz");
  // The name must match whole; a cookie that is not there reads as empty.
  EXPECT_EQ(Cookie_Value("kv_sessionx=1", "kv_session"), "");
}

}  // namespace
}  // namespace kv
