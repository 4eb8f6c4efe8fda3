// Which parameter set supplies the wind pressure coefficient tables, and the
// view of its tables that the wind routines read: in Eurocode mode the
// tables of the active national-annex set, in DIN mode those of the set
// "DIN 1055-(4+5)". The choice is made anew at every calculation, whatever
// sheets were shown before. Sits between the national-annex store and the
// wind generator (design parameters -> loads).
#pragma once
#include "loads/wind_tables.h"
#include "nad/nad_store.h"

namespace kv {

// The table of slot `index` of the block, or none when the index is
// outside 0..9, no table is defined there, or the set supplied no values
// for it. The view points into `block`.
std::optional<WindTable> Get_Wind_Table(const WindSnowBlock& block, int index);

// Slots 0 to 5 of the block (see Get_Wind_Table).
WindTables Get_Wind_Tables(const WindSnowBlock& block);

// The wind coefficient tables of the design standard, loaded before the
// calculation and handed to it const.
struct WindTableChoice {
  WindSnowBlock block;   // the block whose tables the wind loads take
  std::string problem;   // why the tables could not be read, naming the file; "" when read
};

// Fills `out.block` with the block whose tables the wind loads of the design
// standard use: Eurocode, the active set's block of the ready store
// (Nad_Make_Ready); DIN, a copy of it whose tables hold only what the set
// "DIN 1055-(4+5)" of the installed table values file supplies (a table it
// lacks stays missing, never the active set's). Returns true with an empty
// `out.problem`; returns false when the DIN table file cannot be read or
// does not hold that set, with `out.problem` naming the file (the tables
// are then all missing). The store is not changed.
[[nodiscard]] bool Wind_Table_Block(const NadStore& store, int design_standard, WindTableChoice& out);

}  // namespace kv
