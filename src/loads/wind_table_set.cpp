// Choice and view of the wind coefficient tables (see wind_table_set.h).
#include "loads/wind_table_set.h"

#include <algorithm>

#include "host/text_file.h"
#include "model/roof_system.h"
#include "nad/nad_paths.h"
#include "nad/nad_tables.h"

namespace kv {

// The flag is tested apart from the size because Wind_Table_Block clears `loaded` but leaves
// `rows` and `cols` standing. The returned span owns nothing, so `block` must outlive it.
std::optional<WindTable> Get_Wind_Table(const WindSnowBlock& block, int index) {
  if (index < 0 || index >= N_COEFF_TABLES) return std::nullopt;
  const CoefficientTable& t = block.tables[static_cast<std::size_t>(index)];
  if (t.rows <= 0 || t.cols <= 0 || !t.loaded) return std::nullopt;
  return WindTable{t.rows, t.cols, t.values};
}

// Slots 6 to 9 pass the index check of Get_Wind_Table but are not visited here; an unavailable
// table becomes an empty entry, which Wind_Table_Usable later rejects.
WindTables Get_Wind_Tables(const WindSnowBlock& block) {
  WindTables tables;
  for (int i = 0; i < N_WIND_TABLES; ++i) tables[static_cast<std::size_t>(i)] = Get_Wind_Table(block, i);
  return tables;
}

bool Wind_Table_Block(const NadStore& store, int design_standard, WindTableChoice& out) {
  out.block = Nad_Ready_WindSnow(store);
  out.problem.clear();
  if (design_standard != STANDARD_DIN) return true;
  // Emptied before the file is opened, so both error returns below leave no coefficient of the
  // active set in the copy that Get_Wind_Table would hand out.
  for (CoefficientTable& t : out.block.tables) {
    t.loaded = false;
    std::fill(t.values.begin(), t.values.end(), 0.0);
  }
  const auto path = Nad_Installed_Values_Path(store);
  std::string text;
  if (Read_Text_File(path, text) != FileStatus::Ok) {
    out.problem = "Die Windtabellen nach DIN 1055-4 sind nicht lesbar: " + path.string();
    return false;
  }
  // A set that is not in the file leaves the tables zero and not loaded.
  if (!Read_Table_Values(text, NAD_DIN_TABLES_NAME, out.block)) {
    out.problem = std::string("Die Windtabellen \"") + NAD_DIN_TABLES_NAME + "\" fehlen in " + path.string();
    return false;
  }
  return true;
}

}  // namespace kv
