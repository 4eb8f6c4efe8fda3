// The table files of the wind-and-snow block: the definition file
// (VENIX-Tabs.def: name, description, display ranges, size and label of
// each coefficient table "#TAB 1".."#TAB 10") and the value files (for each
// set after "#NAD": the two fire switches after "~DATA", the values of the
// tables after "~TAB k", further integers after "~TAB 99"). Readers only.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "nad/nad_store.h"

namespace kv {

// Reads the definitions into slots 0..9 ("#TAB" k goes to slot k-1). A
// "#TAB" outside 1..10, or whose lines do not read, or whose size is not
// within 1..MAX_TABLE_ROWS x 1..MAX_TABLE_COLS, is ignored. The values of a
// defined table start as zeros, not loaded. Returns the number of tables
// defined. Slots without a definition are left unchanged.
int Read_Table_Definitions(const std::string& text,
                           std::array<CoefficientTable, N_COEFF_TABLES>& defs);

// Whether a name line of a value file names the set: the line (after leading
// blanks, and inside guillemets when it has them) begins with the name and
// the name is followed by the end of the line or a blank.
bool Table_Set_Name_Matches(std::string_view line, std::string_view name);

// Reads the values of the set `name` into `block`: the switches of "~DATA",
// every "~TAB k" with a defined table k (which is then loaded; a table whose
// values do not all read keeps its old values) and "~TAB 99". Entries for
// undefined tables are skipped. Returns true when the set was found, false when not
// (block unchanged).
[[nodiscard]] bool Read_Table_Values(const std::string& text, std::string_view name, WindSnowBlock& block);

}  // namespace kv
