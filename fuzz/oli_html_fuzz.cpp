// libFuzzer harness of the document renderer: any byte sequence, read as a
// document from disk (CP850) and as raw bytes (malformed UTF-8 included),
// must render without crashing, hanging or reading out of bounds; the same
// bytes as a picture file must parse safely.
//   cmake -S . -B build-fuzz -G Ninja -DKV_BUILD_FUZZ=ON -DCMAKE_C_COMPILER=clang \
//         -DCMAKE_CXX_COMPILER=clang++ -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
//   cmake --build build-fuzz --target oli_html_fuzz
//   build-fuzz/oli_html_fuzz -max_len=65536 -timeout=10 corpus/ tests/document/fixtures/
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/text_file.h"
#include "document/oli_html.h"
#include "document/oli_render_picture.h"

namespace {

// One picture, so that code 27 also takes the drawing path.
const kv::PictureLibrary& Library() {
  static const kv::PictureLibrary lib = [] {
    kv::PictureLibrary l;
    // Without its picture the harness would no longer reach the drawing path.
    if (!kv::Parse_Picture("PICTURE 44 44 0 44\n50 31 58 95\n18 4 0 0 44 0 44 44 0 44\n1 0 0 44 44\n2 1 1 \xC2\xABx\xC2\xBB\n0\n",
                           l.pictures["einwirkung"]))
      std::abort();
    return l;
  }();
  return lib;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const kv::HtmlOptions options{"FUZZ"};
  kv::Render_Oli_Html(kv::Decode_From_Disk(raw), options, Library());
  kv::Render_Oli_Html(raw, options, Library());
  kv::OliPicture pic;
  // Either outcome is fine here: only a crash, a hang or a bad access counts.
  static_cast<void>(kv::Parse_Picture(raw, pic));
  return 0;
}
