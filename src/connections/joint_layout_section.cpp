// The "#KBANSCHLUSS" section (see joint_layout_section.h).
#include "connections/joint_layout_section.h"

#include <string_view>

#include "host/out_printf.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// Takes eight values in the order in which Joint_Layout_Section prints them, so both formats have
// to change together. `out` is set only when every value passes, but `joint` may already be
// changed on failure.
bool Read_Layout_Line(std::string_view line, int& joint, JointLayout& out) {
  int kind = 0, rows = 0, columns = 0, twin = 0, drilled = 0;
  double d = 0, length = 0;
  if (!Take_Int(line, joint) || !Take_Int(line, kind) || !Take_Real(line, d) || !Take_Int(line, rows) ||
      !Take_Int(line, columns) || !Take_Int(line, twin) || !Take_Int(line, drilled) ||
      !Take_Real(line, length) || !Trim(line).empty())
    return false;
  // The kind must be in range before it is cast to the enumeration below.
  if (kind < 0 || kind >= N_FASTENER_KINDS || d < 1 || d > 40 || rows < 1 || rows > 10 || columns < 1 ||
      columns > 10 || (twin != 0 && twin != 1) || (drilled != 0 && drilled != 1) || length < 0 || length > 1000)
    return false;
  out = {static_cast<FastenerKind>(kind), d, rows, columns, twin == 1, drilled == 1, length};
  return true;
}

}  // namespace

std::optional<JointLayout> Read_Joint_Layout(const std::string& component_text, int joint, bool& damaged) {
  std::size_t pos = 0;
  bool inside = false;
  while (pos < component_text.size()) {
    std::size_t end = component_text.find('\n', pos);
    if (end == std::string::npos) end = component_text.size();
    std::string_view line(component_text.data() + pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("#")) {
      // The next line starting with "#" ends the section, so a second "#KBANSCHLUSS" is not looked
      // at.
      if (inside) break;
      inside = line.starts_with("#KBANSCHLUSS");
      continue;
    }
    if (!inside || Trim(line).empty()) continue;
    int which = 0;
    JointLayout layout;
    // A bad line ends the search even when it was meant for the other joint: with joint 1
    // unreadable, asking for joint 2 also gives damaged. `damaged` is only ever set here, so the
    // caller must start it as false.
    if (!Read_Layout_Line(line, which, layout)) {
      damaged = true;
      return std::nullopt;
    }
    if (which == joint) return layout;
  }
  return std::nullopt;
}

std::string Joint_Layout_Section(const std::optional<JointLayout>& left, const std::optional<JointLayout>& right) {
  std::string out = "#KBANSCHLUSS\n";
  int joint = 1;
  for (const auto* layout : {&left, &right}) {
    if (*layout) {
      const JointLayout& l = **layout;
      Out_Printf(out, " %d %d %.1f %d %d %d %d %.1f\n", joint, static_cast<int>(l.kind), l.d, l.rows, l.columns,
                 l.double_collar ? 1 : 0, l.predrilled ? 1 : 0, l.length);
    }
    // Counts on for an empty layout too, so a right layout alone is still written as joint 2.
    ++joint;
  }
  return out;
}

}  // namespace kv
