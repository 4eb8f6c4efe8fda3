// The host layer: everything the program needs from its surroundings, keyed
// on what the calculation and the pages need (environment, messages, process
// start, windows, help, document viewer and print tool, directory listing,
// property sheets). HeadlessHost (headless_host.h) serves tests and batch
// runs; the interactive browser front end implements the same interface.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/sheet.h"

namespace kv {

struct Message {
  std::string title;
  std::vector<std::string> lines;
};

struct DirEntry {
  std::string name;
  bool is_directory = false;
};

// The program's callbacks that the host calls from inside a running sheet.
struct HostCallbacks {
  std::function<int()> on_close;           // 0x8000 lets the window close, 0 keeps it
  std::function<int(int, int)> on_resize;  // new width and height in pixels
};

// Run_Sheet's result when the host's window was closed (on_close agreed).
constexpr int SHEET_HOST_CLOSED = -1;

class Host {
 public:
  virtual ~Host() = default;

  // Value of an environment variable; empty optional when it is not set.
  virtual std::optional<std::string> Get_Env(const std::string& name) = 0;

  // Shows a message and waits for it to be acknowledged.
  virtual void Show_Message(const Message& message) = 0;
  // Asks a yes/no question. Returns true for yes, false for no.
  [[nodiscard]] virtual bool Ask_Yes_No(const Message& message) = 0;

  // Starts a program from its path with an argument vector (argv[0]
  // included), never through a shell. With `wait` it waits for the end and
  // returns true when the program ran and ended with status 0; without, it
  // returns true once the program is started. Returns false when it cannot
  // start.
  [[nodiscard]] virtual bool Start_Process(const std::filesystem::path& program,
                                           const std::vector<std::string>& args, bool wait) = 0;

  // Runs a program like Start_Process with `wait`, its standard output and
  // error going into `output` instead of the terminal. Returns true when it
  // ran and ended with status 0.
  [[nodiscard]] virtual bool Run_Process_Capturing(const std::filesystem::path& program,
                                                   const std::vector<std::string>& args, std::string& output) = 0;

  // A window of a running program with that title: its handle, or 0.
  virtual int Find_Window(const std::string& title) = 0;
  // Brings that window to the front.
  virtual void Raise_Window(int handle) = 0;

  virtual void Set_Frame_Title(const std::string& title) = 0;
  virtual void Show_Help(const std::string& topic) = 0;

  // Shows the document of a component in the viewer. Returns true when shown.
  [[nodiscard]] virtual bool Show_Document(const std::string& component_id,
                                           const std::filesystem::path& document) = 0;
  // Hands the document to the print tool. Returns true when handed over.
  [[nodiscard]] virtual bool Print_Document(const std::filesystem::path& document) = 0;

  // Entries of a directory (files, or directories when `directories`).
  virtual std::vector<DirEntry> List_Directory(const std::filesystem::path& dir,
                                               bool directories) = 0;

  // Runs a sheet until an event ends it; returns the event's id, 0 when
  // End_Running_Sheet ended it, SHEET_HOST_CLOSED when the window was closed.
  // Edits to item values are written back into `sheet`.
  virtual int Run_Sheet(Sheet& sheet) = 0;

  // Registers the close and resize callbacks.
  virtual void Register_Callbacks(HostCallbacks callbacks) = 0;
  // Shows how far a piece of work that takes a while has come (the section
  // search: `done` of `total`); the next sheet or message replaces it. A host
  // without a display ignores it.
  virtual void Show_Progress(const std::string& /*title*/, const std::string& /*text*/, int /*done*/, int /*total*/) {}

  // Makes the running sheet return with event 0 (called from a callback).
  virtual void End_Running_Sheet() = 0;
};

}  // namespace kv
