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
// the defaults and marks the component as not to be overwritten. A file
// whose sections stop early is read as far as it goes, reported in one
// message naming each damaged section and its first unreadable value, and
// marked as damaged (see Save_Component_On_Exit). Then Validate_System.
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

// Appends every section of the component file in the file's order.
void Write_Component_Sections(std::string& out, const ProgramState& state);

// Reads every section of the component file from `file` and keeps the
// sections it does not read for the save (RoofSystem::carried_sections).
void Read_Component_Sections(SectionFile& file, ProgramState& state);

// Brings the derived values that the component file stores up to date with
// the functions the calculation runs on its copies: the clamps and geometry
// of the system (Validate_System), then Refresh_Derived_Inputs (factors,
// buckling factors, reference lengths, deflection limits, number of
// serviceability situations, velocity pressure), and the load-case count of
// every action from the load cases the inputs generate now. The saved file
// then holds what the calculation uses, and saving an unchanged component
// twice writes the same bytes. In the Eurocode mode with an unusable
// parameter set (NadStore::set_problem) only the system is validated: the
// derived values keep what the file had, not the fallback's. Cannot fail.
void Update_Derived_Inputs(ProgramState& state);

// Writes ID.INP atomically after Update_Derived_Inputs. With `confirm` the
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
std::filesystem::path Options_Defaults_Path(const ProgramState& state);

}  // namespace kv
