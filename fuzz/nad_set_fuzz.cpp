// libFuzzer harness of the national-annex set files: any byte sequence,
// decoded as a set file is decoded from disk (CP850), is read as a whole set
// (header, EC0 and EC5 blocks of every version, foreign blocks kept
// verbatim) and written back out. Nothing may crash, hang, read out of
// bounds or overflow.
//   build-fuzz/nad_set_fuzz -max_total_time=60 fuzz/corpus/nad_set_fuzz/
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/text_file.h"
#include "nad/nad_set_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = kv::Decode_From_Disk(
      std::string_view(reinterpret_cast<const char*>(data), size));
  kv::NadSetHeader header;
  // Either outcome is fine here: only a crash, a hang or a bad access counts.
  static_cast<void>(kv::Read_Nad_Set_Header(text, header));
  kv::NadSetContent set;
  if (kv::Read_Nad_Set_Text(text, set, kv::Logger{})) {
    std::string out;
    kv::Write_Nad_Set_Text(out, set);
  }
  return 0;
}
