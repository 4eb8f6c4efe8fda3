// libFuzzer harness of the component loader: any byte sequence, decoded as
// the component file is decoded from disk (CP850), goes through every
// section reader of the file and the validation that follows a load; the
// roof that results must write back out. Nothing may crash, hang, read out
// of bounds or overflow, and the properties of component_oracle.h must hold:
// values within their ranges, save and load a fixpoint, and a calculation
// that either gives finite results or fails naming its step. A violation
// aborts the run with its description, so libFuzzer keeps the input.
//   build-fuzz/component_fuzz -max_total_time=60 fuzz/corpus/component_fuzz/
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "component_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Prepared once: reading the installed sets for every input would drown the run.
  static const kv::NadStore nad = kv_oracle::Prepared_Nad_Store(KV_SOURCE_DIR "/data");
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const std::string problem = kv_oracle::Check_Component_Properties(raw, nad);
  if (!problem.empty()) {
    std::fprintf(stderr, "component property violated: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
