// libFuzzer harness of the coefficient table files (VENIX-Tabs.def and
// VENIX-Tabs.val): any byte sequence, decoded from CP850, is read as a
// definition file and as a value file, the latter both against the
// installed definitions and against the definitions the input itself holds;
// every table that then counts as usable is looked up across its rows. Nothing
// may crash, hang, read out of bounds or overflow.
//   build-fuzz/nad_tables_fuzz -max_total_time=60 fuzz/corpus/nad_tables_fuzz/
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "host/text_file.h"
#include "loads/wind_table_set.h"
#include "loads/wind_tables.h"
#include "nad/nad_tables.h"

namespace {

// The definitions of the installed definition file, read once.
const std::array<kv::CoefficientTable, kv::N_COEFF_TABLES>& Installed_Definitions() {
  static const auto defs = [] {
    std::array<kv::CoefficientTable, kv::N_COEFF_TABLES> d{};
    std::ifstream in(KV_SOURCE_DIR "/data/NAD/VENIX-Tabs.def", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    kv::Read_Table_Definitions(kv::Decode_From_Disk(bytes.str()), d);
    return d;
  }();
  return defs;
}

// Every lookup the wind routines make, on each usable table.
void Look_Up_Usable_Tables(const kv::WindSnowBlock& block) {
  const kv::WindTables tables = kv::Get_Wind_Tables(block);
  volatile double sink = 0;
  for (int i = 0; i < kv::N_WIND_TABLES; ++i) {
    if (!kv::Wind_Table_Usable(tables, i)) continue;
    const kv::WindTable& t = *tables[static_cast<std::size_t>(i)];
    const int col = kv::kWindTableCols[static_cast<std::size_t>(i)] - 1;
    for (const double x : {-90.0, -5.0, 0.0, 2.5, 5.0, 12.0, 75.0, 90.0}) {
      if (i == kv::WIND_TAB_WALLS) sink = sink + kv::Wall_Coefficient(t, x, col);
      if (i == kv::WIND_TAB_MONO_EAVES || i == kv::WIND_TAB_MONO_GABLE)
        sink = sink + kv::Monopitch_Coefficient(t, -1.0, x, col);
      if (i == kv::WIND_TAB_DUO_EAVES || i == kv::WIND_TAB_DUO_GABLE)
        sink = sink + kv::Duopitch_Coefficient(t, x, col);
    }
  }
}

void Read_Values(const std::string& text,
                 const std::array<kv::CoefficientTable, kv::N_COEFF_TABLES>& defs) {
  for (const char* name : {kv::NAD_STANDARD_NAME, kv::NAD_GERMANY_NAME, kv::NAD_DIN_TABLES_NAME}) {
    kv::WindSnowBlock block;
    block.tables = defs;
    if (kv::Read_Table_Values(text, name, block)) Look_Up_Usable_Tables(block);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = kv::Decode_From_Disk(
      std::string_view(reinterpret_cast<const char*>(data), size));
  std::array<kv::CoefficientTable, kv::N_COEFF_TABLES> own{};
  kv::Read_Table_Definitions(text, own);
  Read_Values(text, own);
  Read_Values(text, Installed_Definitions());
  kv::Table_Set_Name_Matches(text.substr(0, text.find('\n')), kv::NAD_GERMANY_NAME);
  return 0;
}
