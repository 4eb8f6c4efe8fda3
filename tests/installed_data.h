// Tests that run the whole calculation use the installed data files (the
// national-annex sets and wind tables of data/), as a real run does.
#pragma once
#include <string>

#include "app/program_state.h"
#include "host/headless_host.h"
#include "nad/nad_store.h"

namespace kv_test {

// Points the store at data/ and at a per-user directory that does not exist,
// so no user's own sets take part.
inline void Use_Installed_Data(kv::ProgramState& s) {
  kv::Nad_Configure(s.nad, std::string(KV_SOURCE_DIR) + "/data", "/nonexistent-kv-tolp2-dram", {},
                    kv::Logger{});
}

// EXEC of the build's staged installation tree.
inline std::string Installed_Exec() { return KV_BINARY_DIR "/exec"; }

// A headless host whose EXEC is the staged installation and whose DRAM is
// `base`/dram; the process environment is not read.
inline kv::HeadlessHost Installed_Host(const std::filesystem::path& base) {
  kv::HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = Installed_Exec();
  host.env["DRAM"] = (base / "dram").string();
  return host;
}

}  // namespace kv_test
