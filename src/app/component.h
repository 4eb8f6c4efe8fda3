// Loading and saving the component file and the desk-wide options defaults
// file. The sections are read and written in the file's fixed order by the
// subsystems that own them.
#pragma once
#include "app/program_state.h"
#include "app/stored_inputs.h"
#include "host/host.h"
#include "model/section_file.h"

namespace kv {

// Reads ID.INP, or ID.GRB when ID.INP does not exist; with neither, the
// defaults stay. A file that exists but cannot be read is reported, keeps
// the defaults and marks the component as not to be overwritten. A file
// whose sections stop early is read as far as it goes, reported in one
// message naming each damaged section and its first unreadable value, and
// marked as damaged (see Save_Component_On_Exit). The inputs hold what the
// file holds; nothing is clamped here (the derived record does that).
// Returns true when a file was read, false otherwise.
[[nodiscard]] bool Load_Component(ProgramState& state, Host& host);

// Why a text that exists is not a component file at all ("" when it may be
// one): binary (a NUL byte, as in UTF-16 or garbage), or without any
// section of a component file. Such a file is not read and never replaced.
std::string Foreign_File_Reason(const std::string& text);

// Whether `text`, written from `roof`, holds a number that is not finite
// outside the carried sections (which are written back as they came). A
// save refuses such a text.
bool Writes_Non_Finite_Number(const std::string& text, const RoofSystem& roof);

// Appends every section of the component file in the file's order: the
// records of `stored` (Stored_Inputs), the print options and the parameter
// set name of `state`.
void Write_Component_Sections(std::string& out, const InputsAsShown& stored, const ProgramState& state);

// Reads every section of the component file from `file` and keeps the
// sections it does not read for the save (RoofSystem::carried_sections).
// Damage goes to file.damage: of each section, and of the file as a whole
// (values before the first section, a last line cut short); what a reader
// assumed for an older file goes to file.notes.
void Read_Component_Sections(SectionFile& file, ProgramState& state);

// The design data the calculation is handed const: the national-annex store
// made ready and the wind coefficient tables of the standard loaded
// (state.wind; a table file that cannot be read is named there and fails a
// calculation that needs it). Cannot fail.
void Prepare_Design_Data(ProgramState& state);

// The derived record of the current inputs for the input pages
// (state.derived), after Prepare_Design_Data. Cannot fail.
void Derive_Shown_Inputs(ProgramState& state);

// The records a save of the current inputs writes: the typed values, and
// the derived values from the derived record (see app/stored_inputs.h). In
// the Eurocode mode with an unusable parameter set (NadStore::set_problem)
// the action table and check settings keep what the file had, not the
// fallback's. Cannot fail.
InputsAsShown Inputs_To_Store(ProgramState& state);

// Writes ID.INP atomically from Inputs_To_Store. With `confirm` the
// message "Der aktuelle Datenzustand wurde gesichert." follows a successful
// save. Returns true when saved; returns false and shows why when not (the
// old file stays intact).
[[nodiscard]] bool Save_Component(ProgramState& state, Host& host, int confirm);

// The save of "Ende" and --batch: as Save_Component without confirmation,
// except that a component file found damaged at start is not overwritten
// (reported; returns false). Only the user's explicit "speichern" replaces it.
[[nodiscard]] bool Save_Component_On_Exit(ProgramState& state, Host& host);

// The options defaults file DRAM/KV-TOLP2.DEF: the "#PRINTPROPS" section
// alone. Load: a missing or unreadable file, or one without the section,
// leaves the options as they are; returns true when the section was read.
[[nodiscard]] bool Load_Options_Defaults(ProgramState& state);
// Writes the print options there atomically and, only after a successful
// write, shows the five-line confirmation. Returns true when saved; returns
// false and shows nothing when the file cannot be written (the old one
// stays).
[[nodiscard]] bool Save_Options_Defaults(const ProgramState& state, Host& host);
// The office's name and address, desk-wide: the file
// DRAM/KV-TOLP2-BUERO.DEF with the section "#BUERO" alone (a file of its own,
// so the options defaults file keeps its one section). Load as above;
// returns true when the section was read. Save atomically, then confirm.
[[nodiscard]] bool Load_Office_Defaults(ProgramState& state);
[[nodiscard]] bool Save_Office_Defaults(const ProgramState& state, Host& host);
std::filesystem::path Options_Defaults_Path(const ProgramState& state);
std::filesystem::path Office_Defaults_Path(const ProgramState& state);

}  // namespace kv
