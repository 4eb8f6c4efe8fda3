// The set list, activation, defaults and lazy access of the national-annex
// store (see nad_store.h). Missing files never stop the program: the
// built-in defaults stay and a set that is not in the list gives way to
// "Deutschland".
#include "nad/nad_set_check.h"
#include "nad/nad_store.h"

#include "host/kv_assert.h"

#include "host/text_file.h"
#include "nad/nad_paths.h"
#include "nad/nad_sheets.h"
#include "nad/nad_tables.h"

namespace kv {
namespace {

constexpr int kMaxUserSets = 9999;  // numbers searched for user set files

void Reset_List(NadStore& s) {
  s.sets = {{NAD_STANDARD_NAME, 19, 0}, {NAD_GERMANY_NAME, 18, 0}};
}

// Index of the entry named exactly `name`; -1 when there is none.
int Find_Entry(const NadStore& s, std::string_view name) {
  for (std::size_t i = 0; i < s.sets.size(); ++i)
    if (s.sets[i].name == name) return static_cast<int>(i);
  return -1;
}

// Reads a file of the store; an unset directory (a store that was never
// configured) reads nothing rather than a path relative to the current one.
bool Read_Store_File(const std::filesystem::path& dir, const std::filesystem::path& path,
                    std::string& text) {
  return !dir.empty() && Read_Text_File(path, text) == FileStatus::Ok;
}

// Reads the set file of list entry `i` over the restored defaults.
void Read_Set_File(NadStore& s, int i) {
  NadSetContent content;
  content.ec0 = s.ec0;
  content.ec5 = s.ec5;
  if (!Nad_Read_Set_Content(s, i, content, s.set_problem)) return;  // its values are not used
  s.ec0 = content.ec0;
  s.ec5 = content.ec5;
  s.foreign = content.foreign;
}

// Reads the table values of set `name` from a value file; 1 when found.
bool Read_Values_For(NadStore& s, const std::filesystem::path& dir,
                    const std::filesystem::path& file, const std::string& name) {
  Log_Line(s.log, " EC1: searching %s", name.c_str());
  std::string text;
  if (!Read_Store_File(dir, file, text)) return false;
  return Read_Table_Values(text, name, s.wind_snow);
}

// Activates a set: rebuilds the set list, falls back to "Deutschland" when
// the wanted set is not in it, restores the defaults and reads the set file
// and the set's table values. Returns true when the wanted set is in the list.
bool Activate(NadStore& s, std::optional<std::string_view> name) {
  Nad_Build_List(s);
  const std::string wanted = !name || *name == NAD_LOCAL_NAME ? NAD_GERMANY_NAME
                                                                : std::string(*name);
  int i = Find_Entry(s, wanted);
  const bool found = i >= 0;
  if (!found) {
    Log_Line(s.log, "Can't find %s, taking Deutschland instead", wanted.c_str());
    i = 1;
  }
  const NadSetEntry entry = s.sets[i];
  Log_Line(s.log, "\nSET: Preparing %s ...", entry.name.c_str());
  Nad_Restore_Defaults(s);
  s.set_problem.clear();
  Read_Set_File(s, i);
  if (entry.file_number == 0) Read_Values_For(s, s.data_dir, Nad_Installed_Values_Path(s), entry.name);
  else Read_Values_For(s, s.dram_dir, Nad_User_Values_Path(s), entry.name);
  s.active_name = entry.name;
  s.active_flag = entry.flag_index;
  s.activated = true;
  return found;
}

void Ensure_Ready(NadStore& s) {
  if (!s.activated) Activate(s, std::nullopt);
  else if (s.reset_pending) Nad_Restore_Defaults(s);
}

}  // namespace

bool Nad_Read_Set_Content(const NadStore& s, int i, NadSetContent& content, std::string& problem) {
  const NadSetEntry& e = s.sets[static_cast<std::size_t>(i)];
  const bool installed = e.file_number == 0;
  const auto path = installed ? Nad_Installed_Set_Path(s, i) : Nad_User_Set_Path(s, e.file_number);
  std::string text;
  const std::filesystem::path& dir = installed ? s.data_dir : s.dram_dir;
  const std::string named = "Parametersatz \u00BB" + e.name + "\u00AB (" + path.string() + "): ";
  if (!Read_Store_File(dir, path, text)) {
    if (!dir.empty()) problem = named + "Datei fehlt oder ist nicht lesbar";
    return false;
  }
  if (!Read_Nad_Set_Text(text, content, s.log)) {
    problem = named + "keine Parametersatz-Datei (Kopf nicht lesbar)";
    return false;
  }
  if (content.damaged) {
    problem = named + "besch\u00E4digt (" + (content.damage.empty() ? "ein Block bricht vorzeitig ab" : content.damage) + ")";
    return false;  // a damaged set is never used, not even its values that read
  }
  const std::string implausible = Find_Implausible_Set_Value(content);
  if (!implausible.empty()) {
    problem = named + implausible;
    return false;
  }
  return true;
}

WindSnowBlock Nad_Set_Tables(const NadStore& s, int i) {
  WindSnowBlock block;
  block.tables = s.definitions;
  std::string text;
  if (Read_Store_File(s.data_dir, Nad_Installed_Values_Path(s), text))
    static_cast<void>(Read_Table_Values(text, NAD_STANDARD_NAME, block));  // missing: the definitions' zeros
  block.fire_switch_variable = 2;
  block.fire_switch_wind = 2;
  const NadSetEntry& e = s.sets[static_cast<std::size_t>(i)];
  const bool installed = e.file_number == 0;
  const auto& dir = installed ? s.data_dir : s.dram_dir;
  if (Read_Store_File(dir, installed ? Nad_Installed_Values_Path(s) : Nad_User_Values_Path(s), text))
    static_cast<void>(Read_Table_Values(text, e.name, block));  // none: the standard set's tables
  return block;
}

void Nad_Configure(NadStore& store, const std::filesystem::path& data_dir,
                   const std::filesystem::path& dram_dir, const std::filesystem::path& exec_dir,
                   const Logger& log) {
  store.data_dir = data_dir;
  store.dram_dir = dram_dir;
  store.exec_dir = exec_dir;
  store.log = log;
}

void Nad_Build_List(NadStore& store) {
  store.conversion_error = Safeguard_Proper_Version(store);
  Reset_List(store);
  for (int n = 1; n <= kMaxUserSets && !store.dram_dir.empty(); ++n) {
    std::string text;
    const FileStatus st = Read_Text_File(Nad_User_Set_Path(store, n), text);
    if (st == FileStatus::Missing) break;
    NadSetHeader header;
    if (st != FileStatus::Ok || !Read_Nad_Set_Header(text, header)) continue;
    store.sets.push_back({header.name, header.flag_index, n});
  }
}

void Nad_Restore_Defaults(NadStore& s) {
  s.ec0 = Default_Ec0_Block();
  s.ec5 = Ec5Block{};
  s.wind_snow = WindSnowBlock{};
  s.foreign = ForeignBlocks{};
  if (!s.definitions_read) {
    std::string text;
    if (Read_Store_File(s.data_dir, Nad_Table_Definition_Path(s), text))
      Read_Table_Definitions(text, s.definitions);
    s.definitions_read = true;
  }
  s.wind_snow.tables = s.definitions;
  Read_Values_For(s, s.data_dir, Nad_Installed_Values_Path(s), NAD_STANDARD_NAME);
  s.wind_snow.fire_switch_variable = 2;
  s.wind_snow.fire_switch_wind = 2;
  s.reset_pending = false;
}

bool Nad_Set(NadStore& store, Host& host, std::optional<std::string_view> name) {
  // A copy: the name may point into the list that the activation rebuilds.
  const std::optional<std::string> wanted =
      name ? std::optional<std::string>(std::string(*name)) : std::nullopt;
  const bool found = Activate(store, wanted);
  std::error_code ec;  // only sets that exist in the old store are at stake
  if (store.conversion_error && std::filesystem::exists(Nad_Old_Store_Path(store), ec))
    host.Show_Message({"NAD-Parametersätze",
                       {"Die Parametersätze der alten Datei " + Nad_Old_Store_Path(store).string(),
                        "konnten nicht übernommen werden (Fehler " +
                            std::to_string(store.conversion_error) + ").",
                        "Die alte Datei bleibt erhalten; beim nächsten Start wird es erneut versucht."}});
  const bool requested = wanted && *wanted != NAD_LOCAL_NAME;
  if (requested && store.active_name != *wanted) Show_Nad_Warning(store, host, *wanted);
  return found;
}

const Ec0Block& Nad_Get_Ec0(NadStore& store) {
  Ensure_Ready(store);
  return store.ec0;
}

const Ec5Block& Nad_Get_Ec5(NadStore& store) {
  Ensure_Ready(store);
  return store.ec5;
}

const WindSnowBlock& Nad_Get_WindSnow(NadStore& store) {
  Ensure_Ready(store);
  return store.wind_snow;
}

const std::string& Nad_Active_Name(NadStore& store) {
  if (!store.activated) Activate(store, std::nullopt);
  return store.active_name;
}

void Nad_Make_Ready(NadStore& store) { Ensure_Ready(store); }

namespace {
const NadStore& Ready(const NadStore& store) {
  KV_ASSERT(store.activated && !store.reset_pending, "the store is made ready before it is read const");
  return store;
}
}  // namespace

const Ec0Block& Nad_Ready_Ec0(const NadStore& store) { return Ready(store).ec0; }
const Ec5Block& Nad_Ready_Ec5(const NadStore& store) { return Ready(store).ec5; }
const WindSnowBlock& Nad_Ready_WindSnow(const NadStore& store) { return Ready(store).wind_snow; }
const std::string& Nad_Ready_Name(const NadStore& store) { return Ready(store).active_name; }

bool Nad_Load_Din_Wind_Tables(NadStore& store) {
  Ensure_Ready(store);
  return Read_Values_For(store, store.data_dir, Nad_Installed_Values_Path(store),
                         NAD_DIN_TABLES_NAME);
}

}  // namespace kv
