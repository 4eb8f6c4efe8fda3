// The national-annex parameter store: the named parameter sets that the
// installation shares between programs (installed sets "EC-Standardparameter"
// and "Deutschland", user sets written by the set editor), the one set that is
// active for the component, and that set's blocks: the partial factors and
// combination coefficients of EN 1990 (EC0), the timber parameters of
// EN 1995 (EC5) and the wind-and-snow block with its coefficient tables. The
// design parameters of every check start here:
// model -> [design parameters] -> frame -> loads -> solution -> checks.
//
// The store is filled lazily: the first access activates the default set.
// It reads files (set files, table files) but does no mechanics.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/logger.h"

namespace kv {

// --- EC0: EN 1990 with national annex --------------------------------------

constexpr int N_EC0_SITUATIONS = 4;
enum Ec0Situation {
  EC0_PERSISTENT = 0,      // persistent and transient
  EC0_ACCIDENTAL = 1,
  EC0_SEISMIC = 2,
  EC0_SERVICEABILITY = 3,  // serviceability and fatigue
};

constexpr int N_EC0_ROWS = 7;
enum Ec0Row {
  EC0_PERMANENT = 0,       // "ständige Lasten"
  EC0_VARIABLE = 1,        // "veränderliche Lasten"
  EC0_FLUID = 2,           // "Flüssigkeitsdruck/Maschinenlasten"
  EC0_RESTRAINT = 3,       // "Zwang"
  EC0_PRESTRESS = 4,       // "Vorspannung"
  EC0_EXCEPTIONAL = 5,     // "außergewöhnliche Einwirkungen"
  EC0_EARTHQUAKE = 6,      // "Erdbeben"
};

constexpr int N_PSI_CATEGORIES = 12;
enum PsiCategory {
  PSI_A_RESIDENTIAL = 0,   // "Wohn-, Büroräume" (A, B)
  PSI_C_ASSEMBLY = 1,      // "Versammlungs-, Verkaufsräume" (C, D)
  PSI_E_STORAGE = 2,       // "Lagerräume" (E)
  PSI_F_VEHICLES_30 = 3,   // "Fahrzeuge bis 30 kN"
  PSI_G_VEHICLES_160 = 4,  // "Fahrzeuge bis 160 kN"
  PSI_H_ROOFS = 5,         // "Dächer" (H)
  PSI_SNOW_LOW = 6,        // "Schnee/Eis bis 1000 m ü.NN"
  PSI_SNOW_HIGH = 7,       // "Schnee/Eis über 1000 m ü.NN"
  PSI_WIND = 8,            // "Wind"
  PSI_TEMPERATURE = 9,     // "Temperatur"
  PSI_SETTLEMENT = 10,     // "Baugrundsetzungen"
  PSI_OTHER = 11,          // "sonstige Einwirkungen"
};

struct GammaPair {
  double sup = 0;  // partial factor, unfavourable [-]
  double inf = 0;  // partial factor, favourable [-]
};

struct PsiValues {
  double psi0 = 0;   // combination value [-]
  double psi1 = 0;   // frequent value [-]
  double psi2 = 0;   // quasi-permanent value [-]
  double psi2e = 0;  // quasi-permanent value of the seismic situation [-]
};

constexpr int N_BRIDGE_PAIR_GROUPS = 4;      // groups of (sup, inf) pairs
constexpr int N_BRIDGE_PAIRS = 15;           // pairs per group (7 up to block version 3)
constexpr std::array<int, 4> kBridgeTripleGroups = {14, 7, 31, 1};
constexpr int N_BRIDGE_TRIPLES = 53;         // sum of kBridgeTripleGroups

struct Ec0Block {
  int version = 5;                                                   // block version (5 written)
  std::array<std::array<GammaPair, N_EC0_ROWS>, N_EC0_SITUATIONS> gamma{};  // [situation][row]
  std::array<PsiValues, N_PSI_CATEGORIES> psi{};                     // [category]
  // Factor groups for bridges: kept, not used by the roof checks.
  std::array<std::array<GammaPair, N_BRIDGE_PAIRS>, N_BRIDGE_PAIR_GROUPS> bridge_pairs{};
  std::array<std::array<double, 3>, N_BRIDGE_TRIPLES> bridge_triples{};
};

// --- EC5: EN 1995 with national annex ---------------------------------------

constexpr int EC5_VERSION = 17;  // current block version (written)

struct Ec5Block {
  int version = EC5_VERSION;       // block version 0..17
  int first_int = 0;               // parameter of other programs; selects old-block defaults
  int second_int = 0;              // parameter of other programs
  int third_int = 0;               // parameter of other programs
  int wind_short_instant = 0;      // 0: wind is "kurz"; 1: wind is "k. - s.k."
  double gamma_m_solid = 1.3;      // gamma_M solid timber [-]
  double gamma_m_glulam = 1.3;     // gamma_M glued laminated timber [-]
  // gamma_M of other products (EN 1995-1-1, Table 2.3 order): LVL/plywood/OSB,
  // particleboards, fibreboards hard, medium, MDF, soft, connections, punched
  // metal plates; used by other programs.
  std::array<double, 8> gamma_m_other{1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25};
  double gamma_m_accidental = 1.0; // gamma_M,A accidental situation [-]
  std::array<double, 2> more_doubles{1.3, 1.3};  // parameters of other programs
  std::array<int, 5> more_ints{};                // parameters of other programs
  // k_mod [kled 0..4 "ständig".."sehr kurz"][service class 0..2]:
  std::array<std::array<double, 3>, 5> k_mod{{
      {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}}};
  std::array<double, 3> k_def{0.6, 0.8, 2.0};    // [service class 0..2]
  double limit_inst = 300;             // w_inst <= l / limit (span)
  double limit_inst_cantilever = 150;  // the same for overhangs
  double limit_fin = 200;              // w_fin (span)
  double limit_fin_cantilever = 100;
  double limit_net_fin = 300;          // w_net,fin (span)
  double limit_net_fin_cantilever = 150;
  int crack_rule = 1;              // 1: fixed k_cr; otherwise k_cr from f_v,k (2: glulam f_v,k 3.5)
  double k_cr = 0.67;              // fixed crack factor [-]
  double k_cr_companion = 1.0;     // the double stored beside k_cr; used by other programs
  int after_crack_int = 1;         // parameter of other programs
  int before_fire_int = 1;         // parameter of other programs
  double gamma_m_fire = 1.0;       // gamma_M,fi fire situation [-]
  std::array<int, 4> trailing_ints{};                     // parameters of other programs
  std::array<double, 3> trailing_doubles{0.15, 2.0, 1.0};  // parameters of other programs
  double last_double = 1.3;                                // parameter of other programs
};

// --- wind and snow block ------------------------------------------------------

constexpr int N_COEFF_TABLES = 10;
constexpr int MAX_TABLE_ROWS = 100;  // larger tables in a definition file are refused
constexpr int MAX_TABLE_COLS = 100;

struct CoefficientTable {
  std::string name;              // name line of the definition
  std::string description;       // description line of the definition
  std::string label;             // label word of the definition
  std::array<int, 8> display{};  // display ranges; [4], [5] held as differences to [0], [1]
  int rows = 0;                  // row count (0: no definition)
  int cols = 0;                  // column count
  std::vector<double> values;    // rows x cols, row by row
  bool loaded = false;           // values were read for the active set
};

struct WindSnowBlock {
  int version = 0;               // first integer after "~DATA"
  int fire_switch_variable = 2;  // 2: in fire, M, N and S lead with psi_2 instead of psi_1
  int fire_switch_wind = 2;      // 2: the same for W
  int extra_head = 0;            // integer after the count of "~TAB 99"
  int extra_count = 0;           // 0..10 further integers
  std::array<int, 10> extras{};  // further integers of "~TAB 99"
  std::array<CoefficientTable, N_COEFF_TABLES> tables{};  // slots 0..9 ("#TAB" 1..10)
};

// --- the store ----------------------------------------------------------------

constexpr std::size_t NAD_NAME_MAX = 99;     // characters of a set name
inline constexpr const char* NAD_STANDARD_NAME = "EC-Standardparameter";
inline constexpr const char* NAD_GERMANY_NAME = "Deutschland";
inline constexpr const char* NAD_LOCAL_NAME = "lokale Definitionen";
inline constexpr const char* NAD_DIN_TABLES_NAME = "DIN 1055-(4+5)";

constexpr int NAD_FLAG_COUNT = 32;  // flag pictures (rows of the flag strip), indices 0..31

struct NadSetEntry {
  std::string name;     // set name, at most 99 characters
  int flag_index = 0;   // row of the flag picture
  int file_number = 0;  // 0: installed set; n: user set file DRAM/NADS/n.NAD
};

// The blocks of other design codes in a set file, kept verbatim so that a
// set survives being written back.
constexpr int N_FOREIGN_BLOCKS = 4;
constexpr std::array<const char*, N_FOREIGN_BLOCKS> kForeignKeywords = {"#EC2", "#EC3", "#EC6",
                                                                        "#EC9"};
struct ForeignBlocks {
  std::array<std::optional<std::string>, N_FOREIGN_BLOCKS> text;  // lines after the keyword, LF-ended
};

struct NadStore {
  std::filesystem::path data_dir;  // DATA directory of the installation (holds NAD/)
  std::filesystem::path dram_dir;  // DRAM directory (user sets in NADS/)
  std::filesystem::path exec_dir;  // EXEC directory (the set editor "NAD-Pflege")
  Logger log;                      // progress lines when verbose

  std::vector<NadSetEntry> sets;   // entries 0 and 1 installed, then user sets
  std::string active_name = NAD_GERMANY_NAME;  // name of the active set
  int active_flag = 18;            // flag index of the active set
  bool activated = false;          // a set has been activated in this run
  bool reset_pending = false;      // the next access restores the built-in defaults first
  std::optional<std::string> component_name;  // name stored in the component file, if any
  std::string set_problem;         // why the active set's file is not used as it stands
                                   // (missing, damaged, a value out of range); "" when read
  int conversion_error = 0;        // the old store could not be converted (tried again later)

  Ec0Block ec0;
  Ec5Block ec5;
  WindSnowBlock wind_snow;
  ForeignBlocks foreign;

  bool definitions_read = false;   // the table definition file was read in this run
  std::array<CoefficientTable, N_COEFF_TABLES> definitions{};  // as read, without values
};

// Built-in defaults (the EN recommended values of the standard set).
Ec0Block Default_Ec0_Block();

// Sets the directories and the log of the store. Cannot fail.
void Nad_Configure(NadStore& store, const std::filesystem::path& data_dir,
                   const std::filesystem::path& dram_dir, const std::filesystem::path& exec_dir,
                   const Logger& log);

// Rebuilds the list of sets: entries 0 and 1, then user sets 1, 2, ... up to
// the first missing file (a user file whose header does not read is left out
// and the search goes on). Runs the conversion of the old store first.
void Nad_Build_List(NadStore& store);

// Restores every block to the built-in defaults (table definitions from the
// definition file on the first restore, then the table values of
// "EC-Standardparameter"). Cannot fail: missing files leave the defaults.
void Nad_Restore_Defaults(NadStore& store);

// Activates a set by name. An absent name or "lokale Definitionen" activates
// "Deutschland"; a name that is not in the list activates "Deutschland" and,
// when a name was requested, shows the warning sheet. Missing or damaged set
// files leave the built-in defaults. Returns true when the requested set (or the
// default for an absent name) became active, false when it fell back.
[[nodiscard]] bool Nad_Set(NadStore& store, Host& host, std::optional<std::string_view> name);

// The active set's blocks and name; the first access activates the default
// set, a pending reset restores the defaults first.
const Ec0Block& Nad_Get_Ec0(NadStore& store);
const Ec5Block& Nad_Get_Ec5(NadStore& store);
const WindSnowBlock& Nad_Get_WindSnow(NadStore& store);
const std::string& Nad_Active_Name(NadStore& store);

// Brings the store into the state its first access gives (the default set
// activated, a pending reset applied), so that it can be handed on const:
// the calculation reads a ready store and never loads a file. Cannot fail.
void Nad_Make_Ready(NadStore& store);

// The blocks and name of a ready store (Nad_Make_Ready), read without
// touching it. Asking an unready store is a programming fault (asserted).
const Ec0Block& Nad_Ready_Ec0(const NadStore& store);
const Ec5Block& Nad_Ready_Ec5(const NadStore& store);
const WindSnowBlock& Nad_Ready_WindSnow(const NadStore& store);
const std::string& Nad_Ready_Name(const NadStore& store);

// Loads the table values of "DIN 1055-(4+5)" from the installed table values
// file into the wind-and-snow block (DIN mode). Returns true when the set was
// found there, false otherwise (tables unchanged).
[[nodiscard]] bool Nad_Load_Din_Wind_Tables(NadStore& store);

// Reads the set file of list entry `i` over what `content` holds (the
// defaults, as an activation does). Returns true when it read, undamaged and
// plausible; false with the reason in `problem` otherwise (left empty for a
// store without directories).
struct NadSetContent;
[[nodiscard]] bool Nad_Read_Set_Content(const NadStore& store, int i, NadSetContent& content,
                                        std::string& problem);

// The wind-and-snow block of list entry `i` as its activation gives it: the
// table definitions with the standard set's values, then the set's own. The
// definitions must have been read (any activation does). Cannot fail.
WindSnowBlock Nad_Set_Tables(const NadStore& store, int i);

// The selection sheet "Nationale Anwendungsdokumente". Returns true when the
// user confirmed a set (it is then active), false when cancelled (nothing changes).
[[nodiscard]] bool Nad_Select(NadStore& store, Host& host);

}  // namespace kv
