// The section search's note in the component file (see sizing_note.h).
#include "model/sizing_note.h"

#include <cmath>

#include "host/out_printf.h"
#include "model/roof_system.h"
#include "model/section_file.h"

namespace kv {
namespace {
// Stores the note as one line of eight numbers and one line of text between guillemets, and
// compares it with the current roof. Reading fills a local note and copies it out only at the end,
// so a damaged section leaves the caller's note as it was.
constexpr std::string_view kOpen = "\u00AB", kClose = "\u00BB";
}

bool Sizing_Note_Applies(const SizingNote& note, const RoofSystem& roof) {
  if (!note.present) return false;
  // Member i owns entries 2i and 2i + 1, so the collar beam uses 4 and 5. Members the roof lacks
  // are not compared.
  for (std::size_t i = 0; i < N_MEMBERS; ++i) {
    const bool present = i == 0 || (i == 1 && !Is_Mono_Pitch(roof)) || (i == 2 && Has_Collar_Beam(roof));
    if (present && (std::fabs(roof.members[i].b - note.sections[2 * i]) > 1e-6 ||
                    std::fabs(roof.members[i].h - note.sections[2 * i + 1]) > 1e-6))
      return false;
  }
  return roof.grade == note.grade && std::fabs(roof.rafter_spacing - note.spacing) < 1e-6;
}

void Write_Sizing_Note(std::string& out, const SizingNote& note) {
  if (!note.present) return;
  Out_Text(out, "\n\n#BEMESSUNG\n");
  for (double v : note.sections) Out_Printf(out, "%.2f ", v);
  Out_Printf(out, "%d %.3f\n", note.grade, note.spacing);
  Out_Printf(out, "\u00AB%s\u00BB\n", note.text.c_str());
}

void Read_Sizing_Note(SectionFile& file, SizingNote& note) {
  if (!Find_Section(file, "#BEMESSUNG")) return;
  SizingNote n;
  for (double& v : n.sections) Read_Real(file, v);
  Read_Int(file, n.grade);
  Read_Real(file, n.spacing);
  // Six sizes, grade and spacing make 8. A failure in any read above also ends here, because the
  // stop is sticky.
  if (!End_Line(file, 8)) return;
  std::string line;
  const bool read = Read_Line(file, line);
  const std::size_t open = line.find(kOpen), close = line.rfind(kClose);
  if (!read || open != 0 || close == std::string::npos || close < kOpen.size()) {
    Stop_Section(file);
    return;
  }
  n.text = line.substr(kOpen.size(), close - kOpen.size());
  n.present = true;
  note = n;
}

}  // namespace kv
