// The executable's run (see browser_session.h).
#include "app/browser_session.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/command_line.h"
#include "app/print_menu.h"
#include "app/program_start.h"
#include "document/oli_html.h"
#include "host/browser_host.h"
#include "host/opener_page.h"
#include "host/process.h"

namespace kv {
namespace {

// A variable that is set but empty counts as no display, so DISPLAY="" without WAYLAND_DISPLAY
// gives false.
bool Has_Desktop() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// Where the private forwarding page goes: the user's runtime directory when
// the session has one, else the temporary directory.
std::filesystem::path Opener_Base() {
  // The first variable that names an existing directory wins; one that is unset, empty or stale
  // falls through to the next.
  for (const char* var : {"XDG_RUNTIME_DIR", "TEMP"}) {
    const char* dir = std::getenv(var);
    std::error_code ec;
    if (dir && *dir && std::filesystem::is_directory(dir, ec)) return dir;
  }
  std::error_code ec;
  // With the error code, a failure yields an empty path instead of an exception.
  return std::filesystem::temp_directory_path(ec);
}

int Run_In_Browser(const std::vector<std::string>& argv, const CommandLine& cmd, const std::string& exec,
                   std::ostream& out, std::ostream& err) {
  BrowserHostOptions options;
  options.web_dir = std::filesystem::path(exec) / "KV-TOLP2" / "DATA" / "web";
  options.help_dir = std::filesystem::path(exec) / "KV-TOLP2" / "DATA" / "help";
  const std::string id = cmd.component_id;
  // id and exec are captured by value, so the callback does not depend on this function's locals.
  options.render_document = [id, exec](const std::filesystem::path& oli) -> std::optional<std::filesystem::path> {
    std::string error;
    if (!Render_Document_Html(oli, Document_Html_Options(id), Find_Picture_Dir(exec), &error)) return std::nullopt;
    return Html_Path_For(oli);
  };
  const bool open = !cmd.no_browser && Has_Desktop();
  // Declared before the host because the announce callback writes to it by reference; it must
  // outlive every announcement.
  std::optional<std::filesystem::path> opener;  // the address reaches xdg-open in a private page
  options.announce = [&out, &opener, open](const std::string& address) {
    out << "KV-TOLP2: " << address << std::endl;
    if (!open) return;
    opener = Write_Opener_Page(Opener_Base(), address);
    // Without a written page nothing is spawned; either failure leaves the printed address as the
    // way in.
    if (!opener || !Spawn_Program("/usr/bin/xdg-open", {"xdg-open", opener->string()}, false))
      out << "KV-TOLP2: open the address above in a browser" << std::endl;
  };
  BrowserHost host(std::move(options));
  host.message_out = &err;
  if (!host.Start()) {
    err << "kv-tolp2: no local port for the browser front end\n";
    return EXIT_FAILED;
  }
  const int status = Kv_Main(argv, host, out, err);
  // The order matters: the end is published while the server still runs, and Stop comes only after
  // the pause.
  host.Publish_Ended();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // lets the page learn that we ended
  host.Stop();
  // Set whenever the page was written, even if xdg-open could not be started.
  if (opener) Remove_Opener_Page(*opener);
  return status;
}

}  // namespace

int Run_Browser_Program(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  CommandLine cmd;
  // The offset skips the program name; for an empty argv it stays 0, as begin() + 1 would lie past
  // the end.
  const bool parsed = Parse_Command_Line({argv.begin() + (argv.empty() ? 0 : 1), argv.end()}, cmd);
  const char* exec = std::getenv("EXEC");
  // Bad arguments or a missing EXEC also take the headless path, with argv passed on unchanged.
  if (parsed && Is_Editor_Run(cmd) && exec && *exec) return Run_In_Browser(argv, cmd, exec, out, err);
  return Run_Headless(argv, out, err);
}

}  // namespace kv
