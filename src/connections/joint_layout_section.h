// The stored fastener layouts of the collar-beam joints: the section
// "#KBANSCHLUSS" of the component file, written after the sections the
// format defines (readers that do not know it carry it over unchanged).
// One line per stored joint:
//   " %d %d %.1f %d %d %d %d %.1f": joint (1 left, 2 right), fastener kind,
//   d [mm], rows, columns, double collar 0/1, predrilled 0/1, length [mm]
// The connection program reads it from the component file; a joint without
// a line is designed with the program's proposal.
#pragma once
#include <optional>
#include <string>

#include "connections/joint_design.h"

namespace kv {

// The layout of `joint` in a component file's text (UTF-8, LF). Returns
// the layout when the section has a line for the joint whose values all
// read and lie in their ranges; empty when there is none. A line that does
// not read sets `damaged` and gives empty.
std::optional<JointLayout> Read_Joint_Layout(const std::string& component_text, int joint, bool& damaged);

// The section with the given layouts (either may be empty). Cannot fail.
std::string Joint_Layout_Section(const std::optional<JointLayout>& left, const std::optional<JointLayout>& right);

}  // namespace kv
