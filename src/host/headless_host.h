// The headless host: messages go to stderr and into a record that tests
// read; yes/no answers and sheet events come from a script given by the test
// or the batch run. With the script exhausted, a yes/no question is answered
// "no" and a sheet ends with its `unattended_id`, so that no run ever waits
// for input that cannot come.
#pragma once
#include <deque>
#include <map>
#include <ostream>

#include "host/host.h"

namespace kv {

class HeadlessHost : public Host {
 public:
  // Environment: by default the process environment; tests set `env`
  // entries instead (an entry overrides the process environment; a
  // `std::nullopt` entry hides a variable).
  std::map<std::string, std::optional<std::string>> env;
  bool use_process_env = true;

  std::ostream* message_out = nullptr;          // stderr in batch runs; none in tests
  std::vector<Message> messages;                // every message shown or asked
  std::deque<int> yes_no_script;                // answers to Ask_Yes_No
  std::deque<SheetEvent> sheet_script;          // events of Run_Sheet
  std::vector<std::string> sheets_run;          // titles of the sheets run
  std::vector<std::string> refused_edits;       // why scripted edits were refused (Apply_Edits)
  std::map<std::string, int> windows;           // open windows by title
  std::vector<std::string> help_topics;
  std::vector<std::filesystem::path> shown_documents;
  std::vector<std::filesystem::path> printed_documents;
  std::string frame_title;
  bool allow_process_start = true;              // tests may forbid starting programs
  std::vector<std::vector<std::string>> started;  // argument vectors of started programs

  std::optional<std::string> Get_Env(const std::string& name) override;
  void Show_Message(const Message& message) override;
  bool Ask_Yes_No(const Message& message) override;
  bool Start_Process(const std::filesystem::path& program, const std::vector<std::string>& args,
                     bool wait) override;
  bool Run_Process_Capturing(const std::filesystem::path& program, const std::vector<std::string>& args,
                             std::string& output) override;
  int Find_Window(const std::string& title) override;
  void Raise_Window(int handle) override;
  void Set_Frame_Title(const std::string& title) override;
  void Show_Help(const std::string& topic) override;
  bool Show_Document(const std::string& component_id,
                     const std::filesystem::path& document) override;
  bool Print_Document(const std::filesystem::path& document) override;
  std::vector<DirEntry> List_Directory(const std::filesystem::path& dir, bool directories) override;
  int Run_Sheet(Sheet& sheet) override;
  void Register_Callbacks(HostCallbacks callbacks) override;
  void End_Running_Sheet() override;

  HostCallbacks callbacks;
  bool end_requested = false;  // End_Running_Sheet was called during the running sheet
};

}  // namespace kv
