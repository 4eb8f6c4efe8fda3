// The headless host (see headless_host.h).
#include "host/headless_host.h"

#include <cstdlib>

#include "host/process.h"
#include "host/sheet_edit.h"

namespace kv {

// Stands in for a display by recording what the program asks of its surroundings and answering
// from public fields filled beforehand. Run_Sheet plays sheet_script from the front, and a
// callback it invokes can reach back through End_Running_Sheet, which does no more than set
// end_requested. Questions go through Show_Message, so they land in the same record as plain
// messages. Register_Callbacks has to come before Run_Sheet if resize and close events are to have
// an effect.
std::optional<std::string> HeadlessHost::Get_Env(const std::string& name) {
  if (auto it = env.find(name); it != env.end()) return it->second;
  if (!use_process_env) return std::nullopt;
  if (const char* v = std::getenv(name.c_str())) return std::string(v);
  return std::nullopt;
}

void HeadlessHost::Show_Message(const Message& message) {
  messages.push_back(message);
  if (!message_out) return;
  if (!message.title.empty()) *message_out << message.title << '\n';
  for (const std::string& line : message.lines) *message_out << line << '\n';
}

bool HeadlessHost::Ask_Yes_No(const Message& message) {
  Show_Message(message);
  if (yes_no_script.empty()) {
    if (message_out) *message_out << "(ohne Rückfrage beantwortet: nein)\n";
    return false;
  }
  // Any nonzero entry means yes: a script of {1, 0} answers yes, then no, then no to each later
  // question.
  const int answer = yes_no_script.front();
  yes_no_script.pop_front();
  return answer != 0;
}

bool HeadlessHost::Start_Process(const std::filesystem::path& program,
                                 const std::vector<std::string>& args, bool wait) {
  // Recorded before the permission check, so `started` also holds calls that were refused.
  started.push_back(args);
  if (!allow_process_start) return false;
  return Spawn_Program(program, args, wait);
}

bool HeadlessHost::Run_Process_Capturing(const std::filesystem::path& program,
                                         const std::vector<std::string>& args, std::string& output) {
  started.push_back(args);
  if (!allow_process_start) return false;
  return Run_Program_Capturing(program, args, output);
}

int HeadlessHost::Find_Window(const std::string& title) {
  auto it = windows.find(title);
  return it == windows.end() ? 0 : it->second;
}

void HeadlessHost::Raise_Window(int) {}

void HeadlessHost::Set_Frame_Title(const std::string& title) { frame_title = title; }

void HeadlessHost::Show_Help(const std::string& topic) { help_topics.push_back(topic); }

bool HeadlessHost::Show_Document(const std::string&, const std::filesystem::path& document) {
  shown_documents.push_back(document);
  return true;
}

bool HeadlessHost::Print_Document(const std::filesystem::path& document) {
  printed_documents.push_back(document);
  return true;
}

std::vector<DirEntry> HeadlessHost::List_Directory(const std::filesystem::path& dir,
                                                   bool directories) {
  std::vector<DirEntry> out;
  std::error_code ec;
  // The error_code forms throughout: a directory that cannot be read or
  // vanishes while it is listed ends the list; it never throws.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    const bool is_dir = it->is_directory(type_ec);
    // With `directories` false this keeps whatever is not a directory, including an entry whose
    // type cannot be read, since is_directory then gives false.
    if (is_dir == directories) out.push_back({it->path().filename().string(), is_dir});
  }
  return out;
}

int HeadlessHost::Run_Sheet(Sheet& sheet) {
  sheets_run.push_back(sheet.title);
  // Cleared on entry, so a request left from before this sheet cannot end it.
  end_requested = false;
  while (!sheet_script.empty()) {
    // A copy, because pop_front destroys the queued event while its fields are still needed.
    const SheetEvent ev = sheet_script.front();
    sheet_script.pop_front();
    if (ev.kind == SheetEvent::Kind::Resize) {
      if (callbacks.on_resize) callbacks.on_resize(ev.width, ev.height);
      if (end_requested) return 0;
      continue;
    }
    if (ev.kind == SheetEvent::Kind::Close) {
      // Without a callback, or with any result but 0x8000, the event is used up and the sheet goes
      // on.
      if (callbacks.on_close && callbacks.on_close() == 0x8000) return SHEET_HOST_CLOSED;
      continue;
    }
    // The edits pass the same checks as the browser's: a refused or
    // malformed step leaves the sheet running, as the page would.
    std::string why;
    const EditVerdict verdict = Apply_Edits(sheet, ev.edits, why);
    // A refused event with id 5 followed by a good one with id 7 returns 7 and adds one entry to
    // refused_edits.
    if (verdict == EditVerdict::Applied) return ev.id;
    refused_edits.push_back(why);
  }
  return sheet.unattended_id;
}

void HeadlessHost::Register_Callbacks(HostCallbacks cb) { callbacks = std::move(cb); }

void HeadlessHost::End_Running_Sheet() { end_requested = true; }

}  // namespace kv
