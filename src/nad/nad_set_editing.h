// Changes to the user's national-annex sets, as the set editor makes them:
// a copy of any set as a new user set, a user set written with new values,
// renamed or deleted. Every file is written atomically in the store's
// format (the set file DRAM/NADS/n.NAD, the set's table values in
// DRAM/VENIX-NADs.def); the installed sets are never written. A change is
// checked before anything is written; the caller rebuilds the list after it.
#pragma once
#include <optional>
#include <string>

#include "nad/nad_set_file.h"
#include "nad/nad_store.h"

namespace kv {

// Why `name` cannot name a set other than list entry `except` (-1: none):
// empty, longer than 99 characters, with a guillemet or a control character,
// the name of another set, or the start of another user set's name followed
// by a blank (their table values are found by such a start). "" when it can.
std::string Nad_Name_Problem(const NadStore& store, const std::string& name, int except);

// A name for a copy of `source` that no set has yet ("Kopie von NAME", then
// numbered). Cannot fail.
std::string Nad_Copy_Name(const NadStore& store, const std::string& source);

// Writes user set file `file_number` with `content` and its table values
// under the content's name. Returns true when both were written; false with
// the reason in `error` (the set file that was there stays when its write
// fails).
[[nodiscard]] bool Nad_Write_User_Set(const NadStore& store, int file_number, const NadSetContent& content,
                                      const WindSnowBlock& tables, std::string& error);

// Copies list entry `source` as a new user set named `name` (checked with
// Nad_Name_Problem). Returns the new set's file number, or nullopt with the
// reason in `error`.
[[nodiscard]] std::optional<int> Nad_Copy_Set(const NadStore& store, int source, const std::string& name,
                                              std::string& error);

// Renames user entry `entry` (its set file and table values). Returns true
// when renamed, false with the reason in `error`.
[[nodiscard]] bool Nad_Rename_User_Set(const NadStore& store, int entry, const std::string& name, std::string& error);

// Deletes user entry `entry`: its table values, its set file, and the files
// of the sets after it move up one number (the list stops at the first
// missing number). Returns true when deleted, false with the reason in `error`.
[[nodiscard]] bool Nad_Delete_User_Set(const NadStore& store, int entry, std::string& error);

// The table values file's text with the entry of `name` replaced by `entry`
// ("" removes it; a new entry is appended). Exposed for the tests.
std::string Replace_Table_Values_Entry(const std::string& text, const std::string& name, const std::string& entry);

// One set's entry of a table values file: "#NAD", the name, the switches
// after "~DATA", every defined table after "~TAB k" and the further integers
// after "~TAB 99". Cannot fail.
std::string Table_Values_Entry(const std::string& name, const WindSnowBlock& block);

}  // namespace kv
