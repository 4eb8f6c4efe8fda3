// Loading and saving the component file and the desk-wide options defaults
// file. The sections are read and written in the file's fixed order by the
// subsystems that own them.
#pragma once
#include "app/program_state.h"
#include "host/host.h"
#include "model/section_file.h"

namespace kv {

// Reads ID.INP, or ID.GRB when ID.INP does not exist; with neither, the
// defaults stay. A file that exists but cannot be read is reported, keeps
// the defaults and marks the component as not to be overwritten. Then
// Validate_System. Returns true when a file was read, false otherwise.
bool Load_Component(ProgramState& state, Host& host);

// Appends every section of the component file in the file's order.
void Write_Component_Sections(std::string& out, const ProgramState& state);

// Reads every section of the component file from `file`.
void Read_Component_Sections(SectionFile& file, ProgramState& state);

// Writes ID.INP atomically. With `confirm` the message "Der aktuelle
// Datenzustand wurde gesichert." follows a successful save. Returns true when
// saved; returns false and shows why when not (the old file stays intact).
[[nodiscard]] bool Save_Component(ProgramState& state, Host& host, int confirm);

// The options defaults file DRAM/KV-TOLP2.DEF ("#PRINTPROPS" section).
// A missing file is silently ignored. Returns true when read.
bool Load_Options_Defaults(ProgramState& state);
// Writes it and confirms with the five-line message. Returns true when saved;
// returns false and shows why when not.
[[nodiscard]] bool Save_Options_Defaults(ProgramState& state, Host& host);

}  // namespace kv
