// libFuzzer harness of the component loader: any byte sequence, decoded as
// the component file is decoded from disk (CP850), goes through every
// section reader of the file and the validation that follows a load; the
// roof that results must write back out. Nothing may crash, hang, read out
// of bounds or overflow.
//   build-fuzz/component_fuzz -max_total_time=60 fuzz/corpus/component_fuzz/
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/component.h"
#include "host/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  kv::ProgramState state;
  kv::Set_System_Defaults(state.roof);
  kv::SectionFile file;
  file.text = kv::Decode_From_Disk(raw);
  kv::Read_Component_Sections(file, state);
  kv::Validate_System(state.roof);
  std::string out;
  kv::Write_Component_Sections(out, state);
  return 0;
}
