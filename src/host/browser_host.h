// The browser host: the interactive front end. A small HTTP server inside
// the program (127.0.0.1 only, a free port, a per-run secret) serves the
// page files and the sheet the program is running; the page draws it and
// posts the user's event back. The program's event loop stays here in C++:
// Run_Sheet publishes the sheet and waits for the browser's event, messages
// and yes/no questions are modal dialogs of the page. A browser that
// disconnects loses nothing: the state stays here until the program ends,
// and a reload shows the running sheet again.
//
// Environment, processes, windows and directory listing are those of the
// headless host it extends (its records also serve the tests).
#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "host/connection_limits.h"
#include "host/headless_host.h"
#include "host/stale_event.h"

namespace kv {

struct BrowserHostOptions {
  std::filesystem::path web_dir;  // the page files (index.html, app.js, app.css, pictures/)
  std::filesystem::path help_dir; // the help pages (KEY.html, help.js, help.css), served under /help/
  // Turns a calculation document into the HTML shown in a new tab; returns
  // the HTML file, or nothing when it cannot be rendered.
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> render_document;
  std::size_t max_body = 64 * 1024;  // larger request bodies are refused
  ConnectionLimits limits;           // what one connection and one client may hold
  // Called once, when the program first has something to show, with the
  // address to open (prints it, opens the browser).
  std::function<void(const std::string&)> announce;
};

struct BrowserServer;  // the HTTP side (browser_host.cpp)

class BrowserHost : public HeadlessHost {
 public:
  explicit BrowserHost(BrowserHostOptions options);
  ~BrowserHost() override;
  BrowserHost(const BrowserHost&) = delete;
  BrowserHost& operator=(const BrowserHost&) = delete;

  // Binds 127.0.0.1 on a free port and starts serving. Returns false when
  // no port could be bound.
  [[nodiscard]] bool Start();
  // Stops serving; a sheet still waiting returns SHEET_HOST_CLOSED and a
  // question "no", as nobody can answer them any more.
  void Stop();
  int Port() const { return port_; }
  const std::string& Secret() const { return secret_; }
  // The address to open: http://127.0.0.1:PORT/?token=SECRET
  std::string Address() const;

  void Show_Message(const Message& message) override;
  [[nodiscard]] bool Ask_Yes_No(const Message& message) override;
  void Set_Frame_Title(const std::string& title) override;
  void Show_Help(const std::string& topic) override;
  void Show_Progress(const std::string& title, const std::string& text, int done, int total) override;
  [[nodiscard]] bool Show_Document(const std::string& component_id,
                    const std::filesystem::path& document) override;
  int Run_Sheet(Sheet& sheet) override;
  void End_Running_Sheet() override;

  // Tells the page that the program has ended (after "Ende" or a close).
  void Publish_Ended();

  // The HTTP side calls these with the host's lock held.
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    int seq = 0;                     // increases with every published view
    nlohmann::json view;             // what the page shows now
    std::string background = "null"; // the last full-window sheet (under dialogs), as sent
    // The view as every state request sends it (with the background), made
    // once when it is published; a request shares it instead of copying it.
    std::shared_ptr<const std::string> view_text;
    std::deque<ViewMeanings> recent; // the items of the last sheets shown, for late events
    Sheet* running = nullptr;        // the sheet Run_Sheet waits on
    int event = 0;                   // the event of the answered sheet
    bool answered = false;           // the browser answered the current view
    bool refused = false;            // an edit of the running sheet was refused
    int answer = 0;                  // yes/no answer of a question
    bool close_requested = false;    // the page's close button
    bool end_requested = false;      // End_Running_Sheet
    bool stopping = false;           // Stop: nobody can answer any more
    std::filesystem::path document;  // HTML of the last shown document
    int documents = 0;               // documents shown so far
    std::string help;                // address of the last help topic asked for
    int helps = 0;                   // help topics asked for so far
    std::string title;               // frame title
  };

 private:
  int Publish_And_Wait(nlohmann::json view);
  void Publish(nlohmann::json view);

  BrowserHostOptions options_;
  std::string secret_;
  int port_ = 0;
  Shared shared_;
  std::unique_ptr<BrowserServer> server_;
  std::thread thread_;
  bool announced_ = false;
};

}  // namespace kv
