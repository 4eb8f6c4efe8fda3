// The browser host over real HTTP on the loopback interface: a running
// sheet is answered only by a request that passes every rule, and a refused
// request changes nothing.
#include "host/browser_host.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "../test_support.h"

namespace kv {
namespace {

using nlohmann::json;

// Each test builds a Running, which starts a host on a temporary web folder and runs a sheet of
// two items on a second thread, and then talks to it over HTTP from its own thread. A test that
// posts events first reads the number of the shown view through Seq, because an event must name
// that view. The outcome shows in two places: the HTTP status, and the future that carries the
// return value of Run_Sheet. The sheet is shared with the second thread, so tests read its items
// only after event.get() has returned.
struct Running {
  kv_test::TempDir web;
  std::unique_ptr<BrowserHost> host;
  Sheet sheet;
  // Declared after host and sheet, so it is destroyed before them. A future from std::async waits
  // in its destructor for its thread, which still uses both; Run_Sheet must have ended by then,
  // through an accepted event, a close or Stop.
  std::future<int> event;
  int asked = 0;  // close questions put to the program

  Running() {
    kv_test::Write_Bytes(web.path / "index.html", "<!DOCTYPE html><title>t</title>");
    std::filesystem::create_directory(web.path / "pictures");
    kv_test::Write_Bytes(web.path / "pictures" / "roof_0.svg", "<svg/>");
    kv_test::Write_Bytes(web.path / "secret.txt", "not served");
    std::filesystem::create_directory(web.path / "help");
    kv_test::Write_Bytes(web.path / "help" / "index.html", "<!DOCTYPE html><title>Hilfe</title>");
    kv_test::Write_Bytes(web.path / "help" / "KEHL.INP", "\r\n#SYSTEM\r\n");
    BrowserHostOptions options;
    options.web_dir = web.path;
    options.help_dir = web.path / "help";
    options.max_body = 4096;
    host = std::make_unique<BrowserHost>(options);
    host->callbacks.on_close = [this] { ++asked; return 0x8000; };
    EXPECT_EQ(host->Start(), 1);
    SheetItem field;
    field.id = 1;
    field.kind = ItemKind::NumberField;
    field.value = "4.90";
    field.unit = "m";
    // The upper end belongs to the range: the tests post 60, which is refused, and then 50, which
    // is accepted.
    field.range = NumberRange{0.0, 50.0};
    SheetItem ok;
    ok.id = 2;
    ok.kind = ItemKind::Button;
    sheet.items = {field, ok};
    sheet.frameless = true;
    // Without std::launch::async the call could be deferred until event.get(), and no sheet would
    // be up to answer the requests. The lambda holds this, so a Running must stay where it was
    // built.
    event = std::async(std::launch::async, [this] { return host->Run_Sheet(sheet); });
  }

  std::string Host_Header() const { return "127.0.0.1:" + std::to_string(host->Port()); }

  // An empty origin stands for the host's own one; a test passes another to break just that rule.
  httplib::Headers Good(const std::string& origin = "") const {
    httplib::Headers h{{"Host", Host_Header()}, {"Cookie", "kv_session=" + host->Secret()}};
    h.emplace("Origin", origin.empty() ? "http://" + Host_Header() : origin);
    return h;
  }

  // Asks for any view newer than 0 and reads its number. A failed request or a reply without the
  // number gives -1, which the callers' ASSERT_GT(seq, 0) catches.
  int Seq() {
    httplib::Client c("127.0.0.1", host->Port());
    const auto r = c.Get("/api/state?after=0", Good());
    return r && r->status == 200 ? json::parse(r->body).value("seq", -1) : -1;
  }

  // The content type is an argument of its own because httplib takes it apart from the headers. A
  // result without a reply tests false, so callers check it before they read the status.
  httplib::Result Post(const std::string& path, const std::string& body, const httplib::Headers& headers,
                       const char* type = "application/json") {
    httplib::Client c("127.0.0.1", host->Port());
    return c.Post(path.c_str(), headers, body, type);
  }
};

TEST(BrowserHost, SecretMovesFromTheAddressIntoAStrictCookie) {
  Running run;
  httplib::Client c("127.0.0.1", run.host->Port());
  const auto without = c.Get("/", {{"Host", run.Host_Header()}});
  ASSERT_TRUE(without);
  EXPECT_EQ(without->status, 403);
  const auto with = c.Get(("/?token=" + run.host->Secret()).c_str(), {{"Host", run.Host_Header()}});
  // The httplib client does not follow redirects by default, so the 303 and its cookie can be seen
  // here.
  ASSERT_TRUE(with);
  EXPECT_EQ(with->status, 303);
  const std::string cookie = with->get_header_value("Set-Cookie");
  EXPECT_NE(cookie.find("kv_session=" + run.host->Secret()), std::string::npos);
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
  const auto page = c.Get("/", run.Good());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
  EXPECT_FALSE(page->has_header("Access-Control-Allow-Origin"));
  for (const char* path : {"/secret.txt", "/pictures/../secret.txt", "/pictures/%2e%2e/secret.txt", "/doc"}) {
    const auto r = c.Get(path, run.Good());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404) << path;
  }
  run.host->Stop();
  EXPECT_EQ(run.event.get(), SHEET_HOST_CLOSED) << "a sheet still waiting is released when serving stops";
}

// The help folder serves its pages and its example component files, and
// nothing else: no other folder, no other kind of file.
TEST(BrowserHost, HelpPagesComeFromTheHelpFolderOnly) {
  Running run;
  httplib::Client c("127.0.0.1", run.host->Port());
  // A null type marks a path that must be refused; its headers are not checked.
  struct Case { const char* path; int status; const char* type; };
  const Case cases[] = {{"/help/index.html", 200, "text/html; charset=utf-8"},
                        {"/help/", 200, "text/html; charset=utf-8"},
                        {"/help/KEHL.INP", 200, "application/octet-stream"},
                        {"/help/kehl.inp", 404, nullptr},
                        {"/help/secret.txt", 404, nullptr},
                        {"/help/../secret.txt", 404, nullptr},
                        {"/help/%2e%2e/secret.txt", 404, nullptr},
                        {"/help/missing.html", 404, nullptr}};
  for (const Case& k : cases) {
    const auto r = c.Get(k.path, run.Good());
    ASSERT_TRUE(r) << k.path;
    EXPECT_EQ(r->status, k.status) << k.path;
    if (k.type) {
      EXPECT_EQ(r->get_header_value("Content-Type"), k.type) << k.path;
      EXPECT_NE(r->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
    }
  }
  run.host->Stop();
  // Waits for the sheet's thread to end; the value does not matter here.
  static_cast<void>(run.event.get());
}

// The good event at the end carries the same seq as the refused ones. Had a refusal shown a new
// view, it would be stale and get 409 instead of 200.
TEST(BrowserHost, RefusedRepliesChangeNothingAndTheGoodOneEndsTheSheet) {
  Running run;
  const int seq = run.Seq();
  ASSERT_GT(seq, 0);
  // A pair that starts with a number becomes a JSON array, not an object, so with seq 1 the edits
  // read [[1,"5.25"]]: item 1 gets the value 5.25.
  const std::string good = json{{"seq", seq}, {"id", 2}, {"edits", {{1, "5.25"}}}}.dump();
  httplib::Headers no_cookie{{"Host", run.Host_Header()}, {"Origin", "http://" + run.Host_Header()}};
  httplib::Headers rebound = run.Good();
  // Headers is a multimap: emplace without this erase would send two Host lines.
  rebound.erase("Host");
  rebound.emplace("Host", "attacker.example:" + std::to_string(run.host->Port()));
  struct Case { const char* what; std::string body; httplib::Headers headers; const char* type; int status; };
  // Bodies and headers are valid but for the point named. The oversized one puts 8192 blanks
  // before the good JSON, beyond the max_body of 4096, so its length alone decides.
  const Case cases[] = {
      {"no secret", good, no_cookie, "application/json", 403},
      {"foreign origin", good, run.Good("http://attacker.example"), "application/json", 403},
      {"rebound host", good, rebound, "application/json", 403},
      {"form post", good, run.Good(), "text/plain", 415},
      {"malformed body", "{\"seq\":", run.Good(), "application/json", 400},
      {"unknown item", json{{"seq", seq}, {"id", 2}, {"edits", {{77, "1"}}}}.dump(), run.Good(), "application/json", 400},
      {"stale view", json{{"seq", seq - 1}, {"id", 2}}.dump(), run.Good(), "application/json", 409},
      {"oversized", std::string(8192, ' ') + good, run.Good(), "application/json", 413},
  };
  for (const Case& c : cases) {
    const auto r = run.Post("/api/event", c.body, c.headers, c.type);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->status, c.status) << c.what;
  }
  // An event taken by mistake would end Run_Sheet and make the future ready within this time.
  EXPECT_EQ(run.event.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
      << "the sheet still runs";
  const auto r = run.Post("/api/event", good, run.Good());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(run.event.get(), 2);
  EXPECT_EQ(run.sheet.items[0].value, "5.25");
  run.host->Stop();
}

TEST(BrowserHost, OutOfRangeValueIsShownAgainWithTheReasonAndTheOldValue) {
  Running run;
  const int seq = run.Seq();
  ASSERT_GT(seq, 0);
  const auto refused = run.Post("/api/event", json{{"seq", seq}, {"id", 1}, {"edits", {{1, "60"}}}}.dump(), run.Good());
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 422);
  const std::string reason = "60 m liegt au\u00DFerhalb des zul\u00E4ssigen Bereichs 0 bis 50 m";
  EXPECT_EQ(json::parse(refused->body).value("error", ""), reason);
  httplib::Client c("127.0.0.1", run.host->Port());
  // The refusal has raised the view number, so this poll after the old seq is answered with the
  // new view.
  const auto state = c.Get(("/api/state?after=" + std::to_string(seq)).c_str(), run.Good());
  ASSERT_TRUE(state);
  const json view = json::parse(state->body);
  ASSERT_GT(view.value("seq", -1), seq) << "the sheet is shown again";
  const json& field = view["sheet"]["items"][0];
  // The view goes back to 4.90 and does not keep the refused 60; the reason travels beside it in
  // the field's error.
  EXPECT_EQ(field["value"], "4.90");
  EXPECT_EQ(field["error"], reason);
  EXPECT_EQ(field["max"], 50.0);
  EXPECT_EQ(run.event.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
      << "the sheet still runs";
  // Takes seq from the new view, since the number read at the start is now stale. The accepted 50
  // also clears the error.
  const auto good = run.Post("/api/event",
                             json{{"seq", view["seq"]}, {"id", 1}, {"edits", {{1, "50"}}}}.dump(), run.Good());
  ASSERT_TRUE(good);
  EXPECT_EQ(good->status, 200);
  EXPECT_EQ(run.event.get(), 1);
  EXPECT_EQ(run.sheet.items[0].value, "50");
  EXPECT_EQ(run.sheet.items[0].error, "");
  run.host->Stop();
}

// A poll for a view newer than the page has seen waits, whatever the
// number's form; one that does not read is a poll for any view (answered
// at once); serving stops also while one waits.
TEST(BrowserHost, APollForANewerViewWaitsAlsoForANumberBeyondAnyView) {
  Running run;
  const int seq = run.Seq();
  ASSERT_GT(seq, 0);
  struct Case { std::string after; bool waits; };
  // The last view's own number must wait, as nothing newer exists; the number before it is
  // answered at once. 1e23 is beyond a 64-bit integer and 99999999999 beyond a 32-bit one, and
  // both must still count as large numbers.
  const Case cases[] = {{std::to_string(seq), true}, {"1e23", true}, {"99999999999", true},
                        {std::to_string(seq - 1), false}, {"abc", false}};
  for (const Case& c : cases) {
    httplib::Client client("127.0.0.1", run.host->Port());
    // A poll that waits is cut off here after 400 ms and leaves no result, which is how the loop
    // tells waiting from answered.
    client.set_read_timeout(std::chrono::milliseconds(400));
    const auto r = client.Get(("/api/state?after=" + c.after).c_str(), run.Good());
    EXPECT_EQ(!r, c.waits) << c.after;
  }
  const auto stopped = std::chrono::steady_clock::now();
  run.host->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5));
}

TEST(BrowserHost, CloseButtonAsksTheProgram) {
  Running run;
  const int seq = run.Seq();
  const auto r = run.Post("/api/close", json{{"seq", seq}}.dump(), run.Good());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  // The sheet ends through the close request itself, as Stop is called only afterwards.
  EXPECT_EQ(run.event.get(), SHEET_HOST_CLOSED);
  EXPECT_EQ(run.asked, 1);
  run.host->Stop();
}

}  // namespace
}  // namespace kv
