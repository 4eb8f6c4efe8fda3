// The browser host (see browser_host.h): the HTTP routes and the hand-over
// between the server's threads and the program's thread.
#include "host/browser_host.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

#include "host/browser_security.h"
#include "host/guarded_server.h"
#include "host/help_topics.h"
#include "host/sheet_json.h"
#include "host/text_scan.h"

namespace kv {

struct BrowserServer {
  explicit BrowserServer(const ConnectionLimits& limits) : http(limits) {}
  GuardedServer http;
};

namespace {

using nlohmann::json;

// The page's own files: the address path, the file and its content type.
struct PageFile {
  std::filesystem::path file;
  const char* type = nullptr;
};

std::optional<PageFile> Find_Page_File(const std::filesystem::path& web_dir, const std::string& path) {
  if (path == "/" || path == "/index.html") return PageFile{web_dir / "index.html", "text/html; charset=utf-8"};
  if (path == "/app.js") return PageFile{web_dir / "app.js", "text/javascript; charset=utf-8"};
  if (path == "/app.css") return PageFile{web_dir / "app.css", "text/css; charset=utf-8"};
  // The name may hold only lower-case letters, digits and underscores, so it cannot contain a dot
  // or slash and lead out of the pictures folder: "/pictures/ab_1.svg" matches,
  // "/pictures/../a.svg" does not.
  static const std::regex picture("^/pictures/([a-z0-9_]{1,40})\\.svg$");
  std::smatch m;
  if (std::regex_match(path, m, picture))
    return PageFile{web_dir / "pictures" / (m[1].str() + ".svg"), "image/svg+xml"};
  return std::nullopt;  // nothing else is ever served from the disk
}

// The help pages: KEY.html, help.js and help.css of the help folder, and
// the component files of its worked examples (ID.INP, handed over unchanged).
std::optional<PageFile> Find_Help_File(const std::filesystem::path& help_dir, const std::string& path) {
  static const std::regex page("^/help/([a-z0-9_]{1,40}\\.(html|js|css)|[A-Z0-9_]{1,6}\\.(INP))$");
  std::smatch m;
  if (!std::regex_match(path, m, page)) return std::nullopt;
  const std::string ext = m[2].matched ? m[2].str() : m[3].str();
  const char* type = ext == "html" ? "text/html; charset=utf-8"
                     : ext == "js" ? "text/javascript; charset=utf-8"
                     : ext == "css" ? "text/css; charset=utf-8"
                                    : "application/octet-stream";
  return PageFile{help_dir / m[1].str(), type};
}

// Binary mode keeps the bytes as they are on disk. If the file cannot be opened, `out` is left
// unchanged.
bool Read_File(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

void Send_Json(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_header("Content-Security-Policy", PAGE_CSP);
  res.set_content(body.dump(), "application/json; charset=utf-8");
}

void Send_Error(httplib::Response& res, int status, const std::string& reason) {
  Send_Json(res, status, json{{"error", reason}});
}

RequestFacts Facts_Of(const httplib::Request& req) {
  RequestFacts f;
  f.method = req.method;
  f.path = req.path;
  f.host = req.get_header_value("Host");
  f.origin = req.get_header_value("Origin");
  f.cookie = req.get_header_value("Cookie");
  f.token = req.has_param("token") ? req.get_param_value("token") : "";
  f.content_type = req.get_header_value("Content-Type");
  return f;
}

// Parses a JSON body; a malformed one is refused with 400.
std::optional<json> Body_Json(const httplib::Request& req, httplib::Response& res) {
  // With exceptions switched off, a syntax error yields a discarded value. Arrays and plain values
  // are refused as well, because the callers look up members by name.
  json body = json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    Send_Error(res, 400, "malformed JSON body");
    return std::nullopt;
  }
  return body;
}

// How long an event of an answered view waits for the next sheet.
constexpr std::chrono::seconds kLateEventWait{3};

// A sheet is showing and waits for its event.
bool Sheet_Waiting(const BrowserHost::Shared& s) {
  return s.running && !s.answered && !s.recent.empty() && s.view.value("kind", "") == "sheet";
}

// The reply must belong to the view that is showing (its sequence number).
bool Current_View(const BrowserHost::Shared& s, const json& body, const char* kind) {
  // The number rejects replies to an earlier view, the kind rejects a reply sent to the wrong
  // route, and `answered` rejects a second reply to the same view, such as a double click. The
  // caller must hold the mutex.
  return body.contains("seq") && body["seq"].is_number_integer() && body["seq"].get<int>() == s.seq &&
         s.view.value("kind", "") == kind && !s.answered;
}

// An event of the running sheet. One of a view the program has already
// answered (the other tab's edit, or this page's while the program redrew)
// waits for the sheet that follows and is applied there when its items
// still mean the same.
void Take_Event(BrowserHost::Shared& s, const json& body, httplib::Response& res) {
  std::unique_lock lock(s.mutex);
  s.changed.wait_for(lock, kLateEventWait, [&] { return Sheet_Waiting(s) || s.stopping; });
  if (!Sheet_Waiting(s)) return Send_Error(res, 409, "stale view");
  const bool late = !body.contains("seq") || !body["seq"].is_number_integer() || body["seq"].get<int>() != s.seq;
  if (late) {
    const LateEventCheck check = Check_Late_Event(s.recent, s.recent.back(), body);
    if (!check.applies)
      return Send_Json(res, 409, json{{"error", "stale view"}, {"field", check.field}, {"value", check.value}});
  }
  std::string error;
  const EditVerdict verdict = Apply_Sheet_Reply(*s.running, body, s.event, error);
  if (verdict == EditVerdict::Malformed) return Send_Error(res, 400, error);
  if (verdict == EditVerdict::Refused) {
    // The sheet keeps running; Run_Sheet shows it again with the item's reason.
    s.refused = true;
    s.changed.notify_all();
    return Send_Error(res, 422, error);
  }
  s.answered = true;
  s.changed.notify_all();
  Send_Json(res, 200, json{{"ok", true}});
}

void Route_Files(httplib::Server& http, const BrowserHostOptions& options, BrowserHost::Shared& shared) {
  http.Get(R"(/(|index\.html|app\.js|app\.css|pictures/[^/]+))",
           [&options](const httplib::Request& req, httplib::Response& res) {
    const auto page = Find_Page_File(options.web_dir, req.path);
    std::string content;
    if (!page || !Read_File(page->file, content)) return Send_Error(res, 404, "not found");
    res.set_header("Content-Security-Policy", PAGE_CSP);
    res.set_content(content, page->type);
  });
  http.Get(R"(/help/[^/]*)", [&options](const httplib::Request& req, httplib::Response& res) {
    const auto page = Find_Help_File(options.help_dir, req.path == "/help/" ? "/help/index.html" : req.path);
    std::string content;
    if (!page || !Read_File(page->file, content)) return Send_Error(res, 404, "not found");
    res.set_header("Content-Security-Policy", PAGE_CSP);
    res.set_content(content, page->type);
  });
  http.Get("/doc", [&shared](const httplib::Request&, httplib::Response& res) {
    std::filesystem::path doc;
    {
      std::lock_guard lock(shared.mutex);
      doc = shared.document;
    }
    std::string content;
    if (doc.empty() || !Read_File(doc, content)) return Send_Error(res, 404, "no document");
    res.set_header("Content-Security-Policy", DOCUMENT_CSP);
    res.set_content(content, "text/html; charset=utf-8");
  });
}

void Route_Api(httplib::Server& http, BrowserHost::Shared& s) {
  http.Get("/api/state", [&s](const httplib::Request& req, httplib::Response& res) {
    // The view the page has seen: any number, also one no view has reached
    // yet ("1e23": the request waits for a newer view like any other); a
    // value that does not read counts as 0, like atoi.
    double after = -1;
    if (req.has_param("after") && !Parse_Real(req.get_param_value("after"), after)) after = 0;
    std::shared_ptr<const std::string> text;
    {
      std::unique_lock lock(s.mutex);
      s.changed.wait_for(lock, std::chrono::seconds(15),
                         [&] { return static_cast<double>(s.seq) > after || s.stopping; });
      text = s.view_text;
    }
    res.status = 200;
    res.set_header("Content-Security-Policy", PAGE_CSP);
    res.set_content(*text, "application/json; charset=utf-8");
  });
  http.Post("/api/event", [&s](const httplib::Request& req, httplib::Response& res) {
    if (const auto body = Body_Json(req, res)) Take_Event(s, *body, res);
  });
  http.Post("/api/answer", [&s](const httplib::Request& req, httplib::Response& res) {
    const auto body = Body_Json(req, res);
    if (!body) return;
    std::lock_guard lock(s.mutex);
    if (!Current_View(s, *body, "message")) return Send_Error(res, 409, "stale view");
    s.answer = body->value("yes", false) ? 1 : 0;
    s.answered = true;
    s.changed.notify_all();
    Send_Json(res, 200, json{{"ok", true}});
  });
  http.Post("/api/close", [&s](const httplib::Request& req, httplib::Response& res) {
    const auto body = Body_Json(req, res);
    if (!body) return;
    std::lock_guard lock(s.mutex);
    if (!Current_View(s, *body, "sheet")) return Send_Error(res, 409, "stale view");
    s.close_requested = true;
    s.changed.notify_all();
    Send_Json(res, 200, json{{"ok", true}});
  });
}

void Guard_Requests(httplib::Server& http, const int& port, const std::string& secret) {
  // The port is captured by reference because the handler is installed before the server is bound;
  // a copy would keep the old value. Handled ends the request here, so a refused one never reaches
  // a route.
  http.set_pre_routing_handler([&port, &secret](const httplib::Request& req, httplib::Response& res) {
    const Verdict v = Check_Request(Facts_Of(req), port, secret);
    if (v.status != 200) {
      Send_Error(res, v.status, v.reason);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (v.set_cookie) {
      // The secret moves from the address into the cookie; the address bar
      // then no longer shows it.
      res.set_header("Set-Cookie", std::string(SESSION_COOKIE) + "=" + secret +
                                       "; HttpOnly; SameSite=Strict; Path=/");
      // The redirect drops the query with the token. Only /doc keeps its path, any other one leads
      // to the start page. Status 303 makes the browser follow with a GET.
      res.set_redirect(req.path == "/doc" ? "/doc" : "/", 303);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http.set_default_headers({{"X-Content-Type-Options", "nosniff"},
                            {"Referrer-Policy", "no-referrer"},
                            {"Cache-Control", "no-store"},
                            {"X-Frame-Options", "DENY"}});
}

}  // namespace

BrowserHost::BrowserHost(BrowserHostOptions options)
    : options_(std::move(options)), secret_(Make_Session_Secret()), server_(std::make_unique<BrowserServer>(options_.limits)) {
  shared_.view = json{{"kind", "starting"}, {"seq", 0}};
  shared_.view_text = std::make_shared<const std::string>(R"({"kind":"starting","seq":0,"background":null})");
}

BrowserHost::~BrowserHost() { Stop(); }

bool BrowserHost::Start() {
  GuardedServer& http = server_->http;
  http.set_payload_max_length(options_.max_body);
  Guard_Requests(http, port_, secret_);
  Route_Files(http, options_, shared_);
  Route_Api(http, shared_);
  port_ = http.bind_to_any_port("127.0.0.1");
  if (port_ <= 0 || !http.Widen_Backlog()) return false;
  thread_ = std::thread([this] { server_->http.listen_after_bind(); });
  return true;
}

void BrowserHost::Stop() {
  {
    // Waiters check `stopping` in their condition, so it has to be set under the mutex before the
    // wake-up. Without a running thread the rest is skipped, which makes a second call, or one
    // without Start, harmless.
    std::lock_guard lock(shared_.mutex);
    shared_.stopping = true;
    shared_.changed.notify_all();
  }
  if (!thread_.joinable()) return;
  server_->http.stop();
  thread_.join();
}

std::string BrowserHost::Address() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + secret_;
}

void BrowserHost::Publish(json view) {
  if (!announced_) {
    announced_ = true;
    if (options_.announce) options_.announce(Address());
  }
  ++shared_.seq;
  view["seq"] = shared_.seq;
  view["frame_title"] = shared_.title;
  view["documents"] = shared_.documents;
  view["helps"] = shared_.helps;
  view["help"] = shared_.help;
  // The view as sent, the background spliced in: {"kind":..., "background": ...}.
  std::string text = view.dump();
  text.pop_back();
  text += ",\"background\":" + shared_.background + "}";
  shared_.view_text = std::make_shared<const std::string>(std::move(text));
  shared_.view = std::move(view);
  shared_.answered = false;
  shared_.changed.notify_all();
}

// Publishes a message view and waits for the browser's answer.
int BrowserHost::Publish_And_Wait(json view) {
  std::unique_lock lock(shared_.mutex);
  Publish(std::move(view));
  shared_.changed.wait(lock, [&] { return shared_.answered || shared_.stopping; });
  // If the host stops before an answer arrives, the result is 0, which Ask_Yes_No reports as no.
  return shared_.answered ? shared_.answer : 0;
}

void BrowserHost::Show_Message(const Message& message) {
  messages.push_back(message);
  Publish_And_Wait({{"kind", "message"}, {"title", message.title}, {"lines", message.lines},
                    {"question", false}});
}

bool BrowserHost::Ask_Yes_No(const Message& message) {
  messages.push_back(message);
  return Publish_And_Wait({{"kind", "message"}, {"title", message.title}, {"lines", message.lines},
                           {"question", true}}) != 0;
}

void BrowserHost::Set_Frame_Title(const std::string& title) {
  frame_title = title;
  std::lock_guard lock(shared_.mutex);
  shared_.title = title;
}

void BrowserHost::Show_Help(const std::string& topic) {
  help_topics.push_back(topic);
  // The page opens the topic in a new tab when the next view carries the new count.
  std::lock_guard lock(shared_.mutex);
  shared_.help = Help_Address(topic);
  ++shared_.helps;
}

void BrowserHost::Show_Progress(const std::string& title, const std::string& text, int done, int total) {
  std::lock_guard lock(shared_.mutex);
  Publish({{"kind", "progress"}, {"title", title}, {"text", text}, {"done", done}, {"total", total}});
}

// The page names the document by its file; the component id is the headless host's concern.
bool BrowserHost::Show_Document(const std::string& /*component_id*/, const std::filesystem::path& document) {
  shown_documents.push_back(document);
  // An HTML document is shown as it is; a calculation document is rendered first.
  std::optional<std::filesystem::path> html;
  if (document.extension() == ".html") html = document;
  else if (options_.render_document) html = options_.render_document(document);
  if (!html) return false;
  std::lock_guard lock(shared_.mutex);
  shared_.document = *html;
  ++shared_.documents;  // every view carries the count: the page opens each new one
  return true;
}

int BrowserHost::Run_Sheet(Sheet& sheet) {
  sheets_run.push_back(sheet.title);
  for (;;) {
    std::unique_lock lock(shared_.mutex);
    json sheet_json = Sheet_To_Json(sheet);
    if (sheet.frameless) shared_.background = sheet_json.dump();
    json view{{"kind", "sheet"}, {"sheet", std::move(sheet_json)}};
    Remember_View(shared_.recent, View_Meanings(shared_.seq + 1, sheet));  // Publish numbers it so
    shared_.running = &sheet;
    shared_.close_requested = false;
    shared_.end_requested = false;
    shared_.refused = false;
    Publish(std::move(view));
    shared_.changed.wait(lock, [&] {
      return shared_.answered || shared_.close_requested || shared_.stopping || shared_.refused;
    });
    shared_.running = nullptr;
    const bool refused = std::exchange(shared_.refused, false);
    if (shared_.answered) return shared_.event;
    if (shared_.stopping) return SHEET_HOST_CLOSED;
    if (refused && !shared_.close_requested) continue;  // shown again with the item's reason
    shared_.close_requested = false;
    lock.unlock();
    // The page's close button: the program asks and decides.
    const int verdict = callbacks.on_close ? callbacks.on_close() : 0x8000;
    if (verdict == 0x8000) return SHEET_HOST_CLOSED;
    std::lock_guard relock(shared_.mutex);
    if (shared_.end_requested) return 0;
  }
}

void BrowserHost::End_Running_Sheet() {
  std::lock_guard lock(shared_.mutex);
  shared_.end_requested = true;
}

void BrowserHost::Publish_Ended() {
  std::lock_guard lock(shared_.mutex);
  if (!announced_) return;  // nothing was ever shown: no address to tell about
  // Does not wait for a reply, as the page only has to learn that the program is over.
  Publish({{"kind", "ended"}});
}

}  // namespace kv
