// "ACTIV_NADNAME" entry of the component file (see nad_component.h).
#include "nad/nad_component.h"

#include "host/codec_cp850.h"
#include "host/out_printf.h"

namespace kv {

// The name is cut to the same NAD_NAME_MAX that the reader applies.
void Write_Activ_Nadname(std::string& out, const NadStore& store) {
  Out_Text(out, "\n\nACTIV_NADNAME\n");
  Out_Printf(out, "\u00AB%s\u00BB\n", Utf8_Prefix(store.active_name, NAD_NAME_MAX).c_str());
}

bool Read_Activ_Nadname(SectionFile& file, std::optional<std::string>& name) {
  constexpr std::string_view kOpen = "\u00AB", kClose = "\u00BB";
  if (!Find_Section(file, "ACTIV_NADNAME")) return false;
  std::string line;
  if (!Read_Line(file, line)) return false;
  const std::size_t open = line.find(kOpen);
  if (open == std::string::npos) return false;
  // Skips the whole quote, which takes two bytes in UTF-8. For "«DE»", open is 0, start 2 and
  // close 4, which leaves the two bytes "DE". Searching from start ignores a closing guillemet
  // that stands before the opening one.
  const std::size_t start = open + kOpen.size();
  const std::size_t close = line.find(kClose, start);
  if (close == std::string::npos || close == start) return false;  // an empty name counts as none
  name = Utf8_Prefix(std::string_view(line).substr(start, close - start), NAD_NAME_MAX);
  return true;
}

}  // namespace kv
