// A collar-beam roof with both joints switched on, in a directory of its
// own, and an installation tree (EXEC) that holds a connection program
// where the hand-off looks for it: the stand-in or our own program.
#pragma once
#include <filesystem>
#include <string>

#include "../installed_data.h"
#include "../test_support.h"
#include "app/program_state.h"
#include "connections/connection_program.h"
#include "host/headless_host.h"
#include "model/input_clamps.h"

namespace kv_test {

struct ConnectionDesk {
  TempDir exec, work;
  InDirectory cwd{work.path};
  kv::HeadlessHost host;
  kv::ProgramState s;
  // `program`: the executable installed as the connection program; nullptr: none.
  explicit ConnectionDesk(const char* program) {
    host.use_process_env = false;
    kv::Set_System_Defaults(s.roof);
    s.roof.roof_type = kv::ROOF_COLLAR;
    kv::Validate_System(s.roof);
    Use_Installed_Data(s);
    s.component_id = "DACH";
    s.dirs.exec = exec.path;
    s.dirs.component = work.path;
    s.checks.connection_left = s.checks.connection_right = 1;
    if (!program) return;
    std::filesystem::create_directories(exec.path / "KV-QRM74");
    std::filesystem::copy_file(program, kv::Connection_Program_Path(exec.path));
  }
  std::filesystem::path File(const std::string& suffix) { return work.path / ("DACH" + suffix); }
};

}  // namespace kv_test
