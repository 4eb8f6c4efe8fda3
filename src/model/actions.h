// The component-file section "#EINWIRKUNGEN": the action table as five fixed
// lines of numbers (counts, KLED, superposition, the persistent/transient
// and accidental factors, k_mod and the serviceability psi values), then an
// extension marker and the five lines of the fire situation. Sits with the
// other readers and writers of the component file; does no mechanics.
#pragma once
#include <string>

#include "model/action_table.h"
#include "model/section_file.h"

namespace kv {

// Appends the section: a blank line, "#EINWIRKUNGEN", five action lines,
// " 1", five fire lines, " 0". Cannot fail.
void Write_Einwirkungen(std::string& out, const ActionTable& table);

// Reads the section. Returns false when the keyword is missing; the table then
// keeps all its values. Returns true otherwise: values are read in order until
// one does not read (those after it keep their values); a KLED outside 0..5
// is skipped (the old class stays, it indexes the k_mod table). A marker 0
// after the five lines (a file from before the fire block) keeps the fire
// values.
bool Read_Einwirkungen(SectionFile& file, ActionTable& table);

}  // namespace kv
