// The component-file entry "ACTIV_NADNAME": the name of the national-annex
// set chosen for the component, written after the other sections as two
// blank lines, the keyword and the name between guillemets. Reader and
// writer only; the set is made active at start-up (Nad_Set).
#pragma once
#include <optional>
#include <string>

#include "model/section_file.h"
#include "nad/nad_store.h"

namespace kv {

// Appends "\n\nACTIV_NADNAME\n«name»\n" with the active name. Cannot fail.
void Write_Activ_Nadname(std::string& out, const NadStore& store);

// Reads the entry. Returns true and sets `name` (cut to 99 characters) when
// the keyword and a name between guillemets follow each other; returns false and
// leaves `name` unchanged when either is missing.
bool Read_Activ_Nadname(SectionFile& file, std::optional<std::string>& name);

}  // namespace kv
