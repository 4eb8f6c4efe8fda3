// The set editor's sheets (see nad_editor.h).
#include "nad/nad_editor.h"

#include <algorithm>
#include <cstdio>

#include "host/text_scan.h"
#include "nad/nad_set_check.h"
#include "nad/nad_set_editing.h"
#include "nad/nad_sheets.h"

namespace kv {
namespace {

// Shared by the three sheet loops. When the rounds run out, the value sheet leaves without saving,
// the name prompt counts as cancelled, and the list returns the outcome gathered so far.
constexpr int kMaxRounds = 1000;  // a sheet reopened more often than this is left
// One wide range serves each cell of a coefficient table. It is applied twice: to typed values in
// Take_Fields and to the whole set before saving.
constexpr ValueRange kTableValue{"Tabellenwert", -10.0, 10.0, ""};
constexpr ValueRange kWindDuration{"Wind: Klasse der Lasteinwirkungsdauer (0 kurz, 1 kurz - sehr kurz)", 0, 1, ""};
constexpr ValueRange kFireSwitch{"Brandfall: Leitwert (1 psi_1, 2 psi_2)", 1, 2, ""};

// Appends one field per pair, all under the same row caption. The pairs must come in the order of
// g.columns and match its length, because the sheet derives a field's column from its index alone.
void Add_Row(NadFieldGroup& g, const std::string& row, std::initializer_list<std::pair<const ValueRange*, double*>> v) {
  for (const auto& [range, value] : v) g.fields.push_back({row, *range, value, nullptr});
}

// The fields point into `b`, so the block must outlive the group, and edits land in it directly.
// The permanent load's unfavourable factor has a range of its own (kGammaG); the other seven share
// kGamma.
NadFieldGroup Gamma_Group(Ec0Block& b) {
  NadFieldGroup g{"Teilsicherheitsbeiwerte γ_F", {"sup", "inf"}, {}};
  auto& p = b.gamma[EC0_PERSISTENT];
  auto& a = b.gamma[EC0_ACCIDENTAL];
  Add_Row(g, "γ_G ständige Lasten", {{&kGammaG, &p[EC0_PERMANENT].sup}, {&kGamma, &p[EC0_PERMANENT].inf}});
  Add_Row(g, "γ_Q veränderliche Lasten", {{&kGamma, &p[EC0_VARIABLE].sup}, {&kGamma, &p[EC0_VARIABLE].inf}});
  Add_Row(g, "γ_GA ständige, außergewöhnlich", {{&kGamma, &a[EC0_PERMANENT].sup}, {&kGamma, &a[EC0_PERMANENT].inf}});
  Add_Row(g, "γ_QA veränderliche, außergewöhnlich", {{&kGamma, &a[EC0_VARIABLE].sup}, {&kGamma, &a[EC0_VARIABLE].inf}});
  return g;
}

NadFieldGroup Psi_Group(Ec0Block& b) {
  static const char* const names[N_PSI_CATEGORIES] = {
      "Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume", "Fahrzeuge bis 30 kN",
      "Fahrzeuge bis 160 kN", "Dächer", "Schnee/Eis bis 1000 m ü.NN", "Schnee/Eis über 1000 m ü.NN", "Wind",
      "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen"};
  NadFieldGroup g{"Kombinationsbeiwerte ψ", {"ψ_0", "ψ_1", "ψ_2"}, {}};
  // Captions and values are paired by index, so `names` must keep the order of b.psi.
  for (int i = 0; i < N_PSI_CATEGORIES; ++i) {
    PsiValues& p = b.psi[static_cast<std::size_t>(i)];
    Add_Row(g, names[i], {{&kPsi, &p.psi0}, {&kPsi, &p.psi1}, {&kPsi, &p.psi2}});
  }
  return g;
}

NadFieldGroup Kmod_Group(Ec5Block& b) {
  static const char* const names[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  NadFieldGroup g{"Modifikationsbeiwerte k_mod", {"NKL 1", "NKL 2", "NKL 3"}, {}};
  // Rows are load durations and columns are service classes. The set file has it the other way
  // round, one line per service class with five durations, so k_mod[k][class] is the order to keep
  // here.
  for (int k = 0; k < 5; ++k) {
    auto& row = b.k_mod[static_cast<std::size_t>(k)];
    Add_Row(g, names[k], {{&kKmod, &row[0]}, {&kKmod, &row[1]}, {&kKmod, &row[2]}});
  }
  return g;
}

// With a single column, each field makes a row of its own. γ_M solid, glulam and accidental and
// k_cr stand more than once in the written EC5 block; Write_Ec5_Body fills the repeats from these
// same fields, so one edit changes them together.
NadFieldGroup Timber_Group(Ec5Block& b) {
  NadFieldGroup g{"Holz: γ_M, k_def, k_cr, Durchbiegung", {"Wert"}, {}};
  Add_Row(g, "γ_M Vollholz", {{&kGammaM, &b.gamma_m_solid}});
  Add_Row(g, "γ_M Brettschichtholz", {{&kGammaM, &b.gamma_m_glulam}});
  Add_Row(g, "γ_M,A außergewöhnlich", {{&kGammaM, &b.gamma_m_accidental}});
  Add_Row(g, "γ_M,fi Brandfall", {{&kGammaM, &b.gamma_m_fire}});
  for (int c = 0; c < 3; ++c) Add_Row(g, "k_def NKL " + std::to_string(c + 1), {{&kRangeKdef, &b.k_def[static_cast<std::size_t>(c)]}});
  Add_Row(g, "k_cr (Rissfaktor)", {{&kRangeCrackFactor, &b.k_cr}});
  // Each value is the divisor n in l / n, so a larger number is the stricter limit: for l = 6000
  // mm, 300 allows 20 mm and 500 allows 12 mm.
  const std::pair<const char*, double*> limits[] = {
      {"w_inst ≤ l / ...", &b.limit_inst},           {"w_inst Kragarm ≤ l / ...", &b.limit_inst_cantilever},
      {"w_fin ≤ l / ...", &b.limit_fin},             {"w_fin Kragarm ≤ l / ...", &b.limit_fin_cantilever},
      {"w_net,fin ≤ l / ...", &b.limit_net_fin},     {"w_net,fin Kragarm ≤ l / ...", &b.limit_net_fin_cantilever}};
  for (const auto& [name, value] : limits) Add_Row(g, name, {{&kRangeDeflectionDivisor, value}});
  return g;
}

// Gathers switches from two blocks: the wind duration belongs to the EC5 block, the two fire
// switches to the wind-and-snow block. They are integers, so `value` stays null and `integer` is
// set.
NadFieldGroup Wind_Snow_Group(Ec5Block& b, WindSnowBlock& w) {
  NadFieldGroup g{"Wind und Schnee", {"Wert"}, {}};
  g.fields.push_back({"Wind: 0 kurz, 1 kurz - sehr kurz", kWindDuration, nullptr, &b.wind_short_instant});
  g.fields.push_back({"Brandfall M, N, S: 1 ψ_1, 2 ψ_2", kFireSwitch, nullptr, &w.fire_switch_variable});
  g.fields.push_back({"Brandfall W: 1 ψ_1, 2 ψ_2", kFireSwitch, nullptr, &w.fire_switch_wind});
  return g;
}

// The values lie row by row, so row r, column c is at r * cols + c: with 6 columns, the second
// value of the third row is at 2 * 6 + 1 = 13. The caller must have checked that `values` holds
// rows * cols entries.
NadFieldGroup Table_Group(CoefficientTable& t) {
  NadFieldGroup g{"Tabelle: " + t.name, {}, {}};
  for (int c = 0; c < t.cols; ++c) g.columns.push_back(std::to_string(c + 1));
  for (int r = 0; r < t.rows; ++r)
    for (int c = 0; c < t.cols; ++c)
      g.fields.push_back({"Zeile " + std::to_string(r + 1), kTableValue,
                          &t.values[static_cast<std::size_t>(r * t.cols + c)], nullptr});
  return g;
}

// Relies on exactly one of the two pointers being set: without `value`, `integer` is dereferenced
// unchecked.
double Field_Value(const NadField& f) { return f.value ? *f.value : static_cast<double>(*f.integer); }

// For a switch the cast drops the decimals, so 1.7 is stored as 1.
void Set_Field(const NadField& f, double v) {
  if (f.value) *f.value = v;
  else *f.integer = static_cast<int>(v);
}

// A field's value as the sheet shows it.
std::string Field_Text(const NadField& f, bool table) {
  // Take_Fields compares this text with what the sheet returns, so the formats must stay the same
  // as field.format in Build_Nad_Value_Sheet; otherwise untouched fields would look edited and
  // lose decimals.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, f.integer ? "%.0f" : table ? "%.2f" : "%.3f", Field_Value(f));
  return buffer;
}

// More than four columns selects the narrow layout with two decimals. The fixed groups have at
// most three columns, so only coefficient tables can qualify; a table of four columns or fewer is
// shown like the fixed groups.
bool Is_Table(const NadFieldGroup& g) { return g.columns.size() > 4; }

// Takes the shown group's fields that the user changed from the sheet (an
// unchanged field keeps its value with every decimal); a value outside its
// range keeps the old one.
void Take_Fields(Sheet& sheet, const NadFieldGroup& g) {
  for (std::size_t i = 0; i < g.fields.size(); ++i) {
    // The position in the group is the only link between a sheet item and its value, so `g` must
    // be the group the sheet was built from.
    const SheetItem* it = Find_Item(sheet, NE_FIELD_FIRST + static_cast<int>(i));
    // A stored 0.3333 is shown as "0.333"; if that text comes back, the field is skipped and
    // 0.3333 survives.
    if (!it || it->value == Field_Text(g.fields[i], Is_Table(g))) continue;
    double v = 0;
    // Text that does not read as a number is dropped without a message, as is a value out of
    // range; the next sheet shows the old value again.
    if (Read_Real_Prefix(it->value, v) && In_Range(v, g.fields[i].range)) Set_Field(g.fields[i], v);
  }
}

// The first value of any group outside its range, described; "" when none.
std::string First_Outside_Range(const std::vector<NadFieldGroup>& groups) {
  // Covers all groups, not just the one shown. Typed values were already held to their ranges, so
  // a hit here is a value that was read with the set.
  for (const NadFieldGroup& g : groups)
    for (const NadField& f : g.fields)
      if (!In_Range(Field_Value(f), f.range)) return f.row + ": " + Describe_Out_Of_Range(Field_Value(f), f.range);
  return "";
}

// The result is not limited to the list's size; both callers clamp it.
int Parse_Index(Sheet& sheet, int id, int fallback) {
  const SheetItem* it = Find_Item(sheet, id);
  int v = fallback;
  if (it) static_cast<void>(Read_Int_Prefix(it->value, v));  // none: the fallback
  return v;
}

}  // namespace

// The order here is the order of the choice list, and a group's index is what the value sheet
// takes and returns. The groups hold raw pointers, so neither the tables nor their value vectors
// may be resized while the groups are in use.
std::vector<NadFieldGroup> Nad_Field_Groups(NadSetContent& set, WindSnowBlock& tables) {
  std::vector<NadFieldGroup> groups = {Gamma_Group(set.ec0), Psi_Group(set.ec0), Kmod_Group(set.ec5),
                                       Timber_Group(set.ec5), Wind_Snow_Group(set.ec5, tables)};
  // A table whose value count does not match its dimensions gets no group, which keeps the indices
  // computed in Table_Group inside `values`.
  for (CoefficientTable& t : tables.tables)
    if (t.rows > 0 && t.values.size() == static_cast<std::size_t>(t.rows * t.cols)) groups.push_back(Table_Group(t));
  return groups;
}

// `group` must be a valid index into `groups`; it is not checked here.
Sheet Build_Nad_Value_Sheet(const std::string& name, const std::vector<NadFieldGroup>& groups, int group,
                            bool editable) {
  Sheet sheet;
  sheet.title = (editable ? "Anwendungsdokument bearbeiten: " : "Anwendungsdokument (installiert, nur lesbar): ") + name;
  const NadFieldGroup& g = groups[static_cast<std::size_t>(group)];
  // At least 1, so that the remainder below is defined for a group without columns.
  const int cols = static_cast<int>(std::max<std::size_t>(g.columns.size(), 1));
  const bool table = Is_Table(g);
  const int col_w = table ? 58 : 90;
  const int fields_x = table ? 400 : 600;
  // A group of three columns needs 600 + 60 + 3 * 90 = 930; one column would need 750 and gets the
  // minimum of 760.
  sheet.w = std::max(760, fields_x + 60 + cols * col_w);
  SheetItem list;
  list.id = NE_GROUP;
  list.kind = ItemKind::ChoiceList;
  for (const NadFieldGroup& each : groups) list.choices.push_back(each.title);
  list.value = std::to_string(group);
  list.x = 20; list.y = 20; list.w = 280; list.h = 300;
  sheet.items.push_back(list);
  for (int c = 0; c < static_cast<int>(g.columns.size()); ++c) {
    SheetItem head = Nad_Text_Item(g.columns[static_cast<std::size_t>(c)], 20);
    head.x = fields_x + c * col_w; head.w = col_w - 4; head.bold = true;
    sheet.items.push_back(head);
  }
  int y = 44;
  for (std::size_t i = 0; i < g.fields.size(); ++i) {
    const NadField& f = g.fields[i];
    // Fields fill the grid row by row. With three columns, fields 0 to 2 stand at y = 44 and
    // fields 3 to 5 at y = 74; the row caption is added at the first column, and y moves on after
    // the last.
    const int c = static_cast<int>(i) % cols;
    if (c == 0) {
      SheetItem row = Nad_Text_Item(f.row, y + 4);
      row.x = 316; row.w = fields_x - 320;
      sheet.items.push_back(row);
    }
    SheetItem field;
    field.id = NE_FIELD_FIRST + static_cast<int>(i);
    field.kind = ItemKind::NumberField;

    field.format = f.integer ? "%.0f" : table ? "%.2f" : "%.3f";
    field.value = Field_Text(f, table);
    char buffer[64];
    field.unit = f.range.unit;
    field.range = NumberRange{f.range.min, f.range.max};
    std::snprintf(buffer, sizeof buffer, " (%g bis %g)", f.range.min, f.range.max);
    // No caption of its own (the row and column captions stand beside it): the
    // accessible name says row, column and range.
    field.tooltip = f.row + (g.columns.size() > 1 ? " " + g.columns[static_cast<std::size_t>(c)] : "") + buffer;
    field.active = editable;
    field.x = fields_x + c * col_w; field.y = y; field.w = col_w - 8; field.h = 24;
    sheet.items.push_back(field);
    if (c == cols - 1) y += 30;
  }
  // The minimum of 340 keeps the buttons below the group list, which ends at 20 + 300 = 320. The
  // 14 timber rows push them further: 44 + 14 * 30 + 16 = 480.
  const int buttons_y = std::max(y + 16, 340);
  if (editable) sheet.items.push_back(Nad_Button_Item(NE_SAVE, "speichern", 20, buttons_y));
  sheet.items.push_back(Nad_Button_Item(NE_CANCEL, editable ? "Abbrechen" : "Schließen", 130, buttons_y));
  sheet.items.push_back(Nad_Button_Item(NE_HELP, "Hilfe", 240, buttons_y));
  sheet.h = buttons_y + 80;
  // A read-only sheet has no save button, so its OK action falls to the closing button.
  sheet.ok_id = editable ? NE_SAVE : NE_CANCEL;
  sheet.cancel_id = NE_CANCEL;
  sheet.unattended_id = NE_CANCEL;
  return sheet;
}

namespace {

// The values of list entry `entry`, edited until saved (true) or cancelled.
bool Edit_Values(NadStore& store, int entry, Host& host) {
  // `set` and `tables` are working copies that the groups point into. Cancelling simply drops
  // them, and the edits reach the store only through Nad_Write_User_Set.
  NadSetContent set;
  std::string problem;
  if (!Nad_Read_Set_Content(store, entry, set, problem)) {
    host.Show_Message({"Anwendungsdokument", {"Das Anwendungsdokument kann nicht gelesen werden.", problem}});
    return false;
  }
  WindSnowBlock tables = Nad_Set_Tables(store, entry);
  const std::vector<NadFieldGroup> groups = Nad_Field_Groups(set, tables);
  const NadSetEntry e = store.sets[static_cast<std::size_t>(entry)];
  // A positive file number marks a user set; installed sets are shown read-only.
  const bool editable = e.file_number > 0;
  int group = 0;
  for (int round = 0; round < kMaxRounds; ++round) {
    Sheet sheet = Build_Nad_Value_Sheet(e.name, groups, group, editable);
    const int event = host.Run_Sheet(sheet);
    // Must come before `group` changes: the sheet still holds the fields of the old group, and the
    // same field ids would otherwise be written into the new one.
    if (editable) Take_Fields(sheet, groups[static_cast<std::size_t>(group)]);
    group = std::clamp(Parse_Index(sheet, NE_GROUP, group), 0, static_cast<int>(groups.size()) - 1);
    if (event == NE_HELP) host.Show_Help(NAD_EDITOR_HELP);
    // Help, a change of group and an event from a value field reopen the sheet, rebuilt from the
    // values taken so far.
    if (event == NE_HELP || event == NE_GROUP || event >= NE_FIELD_FIRST) continue;
    if (event != NE_SAVE || !editable) return false;
    // The file is written only when all groups pass. After a refusal the loop goes on with the
    // edits still in `set` and `tables`, so the user can correct them.
    std::string error = First_Outside_Range(groups);
    if (error.empty() && Nad_Write_User_Set(store, e.file_number, set, tables, error)) return true;
    host.Show_Message({"Anwendungsdokument", {"Die Werte wurden nicht gespeichert.", error}});
  }
  return false;
}

// A name typed for a copy or a new name; nullopt when cancelled.
std::optional<std::string> Ask_Name(const NadStore& store, const std::string& title, std::string name, int except,
                                    Host& host) {
  std::string problem;
  for (int round = 0; round < kMaxRounds; ++round) {
    Sheet sheet;
    sheet.title = title;
    sheet.w = 460; sheet.h = 200;
    sheet.items.push_back(Nad_Text_Item("Name:", 20));
    SheetItem field;
    field.id = NN_NAME;
    field.kind = ItemKind::TextField;
    field.text = "Name";
    field.value = name;
    field.max_length = static_cast<int>(NAD_NAME_MAX);
    field.error = problem;
    field.x = 20; field.y = 44; field.w = 400; field.h = 24;
    sheet.items.push_back(field);
    sheet.items.push_back(Nad_Button_Item(NN_OK, "OK", 200, 100));
    sheet.items.push_back(Nad_Button_Item(NN_CANCEL, "Abbrechen", 310, 100));
    sheet.ok_id = NN_OK;
    sheet.cancel_id = NN_CANCEL;
    sheet.unattended_id = NN_CANCEL;
    const int event = host.Run_Sheet(sheet);
    // Kept across rounds, so a refused name reappears in the field for correction, with the
    // problem as the field's error.
    name = Find_Item(sheet, NN_NAME)->value;
    if (event == NN_NAME) continue;
    if (event != NN_OK) return std::nullopt;
    // `except` is -1 for a copy and the set's own list index for a rename.
    problem = Nad_Name_Problem(store, name, except);
    if (problem.empty()) return name;
    host.Show_Message({title, {problem}});
  }
  return std::nullopt;
}

Sheet Build_Nad_List_Sheet(const NadStore& store, int selected) {
  Sheet sheet;
  sheet.title = "Anwendungsdokumente bearbeiten";
  sheet.w = 520; sheet.h = 420;
  sheet.items.push_back(Nad_Text_Item("Anwendungsdokumente (installierte nur lesbar):", 16));
  sheet.items.push_back(Nad_Set_List_Item(store, NL_LIST, selected, 20, 40, 340, 340));
  // A selection outside the list counts as not being a user set, which disables renaming and
  // deleting.
  const bool user = selected >= 0 && selected < static_cast<int>(store.sets.size()) &&
                    store.sets[static_cast<std::size_t>(selected)].file_number > 0;
  const std::pair<int, const char*> buttons[] = {{NL_COPY, "Kopie anlegen"}, {NL_EDIT, user ? "Werte bearbeiten" : "Werte ansehen"},
                                                 {NL_RENAME, "umbenennen"},  {NL_DELETE, "löschen"},
                                                 {NL_CLOSE, "Schließen"},    {NL_HELP, "Hilfe"}};
  int y = 40;
  for (const auto& [id, text] : buttons) {
    SheetItem b = Nad_Button_Item(id, text, 380, y);
    b.h = 40;
    b.active = user || (id != NL_RENAME && id != NL_DELETE);
    sheet.items.push_back(b);
    y += 54;
  }
  sheet.ok_id = NL_CLOSE;
  sheet.cancel_id = NL_CLOSE;
  sheet.unattended_id = NL_CLOSE;
  return sheet;
}

// Gives the first match, or -1 when there is none; the callers turn -1 into the first row.
int Entry_Named(const NadStore& store, const std::string& name) {
  for (std::size_t i = 0; i < store.sets.size(); ++i)
    if (store.sets[i].name == name) return static_cast<int>(i);
  return -1;
}

// Deletes a user set; the set in use only after the user agreed.
bool Delete_Set(NadStore& store, int entry, bool in_use, Host& host) {
  const std::string name = store.sets[static_cast<std::size_t>(entry)].name;
  std::vector<std::string> lines = {"Das Anwendungsdokument \u00BB" + name + "\u00AB löschen?"};
  // For the set in use, the plain question is replaced by one that names the set the component
  // falls back to.
  if (in_use)
    lines = {"Das Anwendungsdokument \u00BB" + name + "\u00AB wird vom Bauteil verwendet.",
             "Wird es gelöscht, rechnet das Bauteil mit \u00BB" + std::string(NAD_GERMANY_NAME) + "\u00AB.",
             "Trotzdem löschen?"};
  // A "no" and a failed deletion both return false; only the failure shows a message.
  if (!host.Ask_Yes_No({"Anwendungsdokument löschen", lines})) return false;
  std::string error;
  if (Nad_Delete_User_Set(store, entry, error)) return true;
  host.Show_Message({"Anwendungsdokument löschen", {"Das Anwendungsdokument wurde nicht gelöscht.", error}});
  return false;
}

// Sets both fields together, since an empty name means "deleted" only when active_changed is true.
void Note_Active(NadEditorOutcome& out, std::optional<std::string> name) {
  out.active_changed = true;
  out.active_name = std::move(name);
}

}  // namespace

NadEditorOutcome Run_Nad_Editor(NadStore& store, Host& host) {
  NadEditorOutcome out;
  // Starts with the store's active name, so a run without changes hands it back with
  // active_changed false.
  out.active_name = store.active_name;
  // The list must be built before the active name is looked up in it. An active name that is not
  // listed selects the first row.
  Nad_Build_List(store);
  int selected = std::max(0, Entry_Named(store, store.active_name));
  for (int round = 0; round < kMaxRounds; ++round) {
    Sheet sheet = Build_Nad_List_Sheet(store, selected);
    const int event = host.Run_Sheet(sheet);
    // Needs at least one entry in the list, for the clamp as well as for the indexing that
    // follows.
    selected = std::clamp(Parse_Index(sheet, NL_LIST, selected), 0, static_cast<int>(store.sets.size()) - 1);
    // A copy, because the branches below rebuild the list while the name is still needed.
    const std::string name = store.sets[static_cast<std::size_t>(selected)].name;
    // Compared with the outcome, not with the store, so a set renamed in this run still counts as
    // active under its new name, and after a deletion no set does.
    const bool active = out.active_name && name == *out.active_name;
    const bool user = store.sets[static_cast<std::size_t>(selected)].file_number > 0;
    if (event == NL_HELP) host.Show_Help(NAD_EDITOR_HELP);
    if (event == NL_LIST || event == NL_HELP) continue;
    if (event == NL_EDIT) {
      // A saved edit of the active set is reported although its name stays the same, because its
      // values have changed.
      if (Edit_Values(store, selected, host) && active) Note_Active(out, name);
    } else if (event == NL_COPY) {
      const auto copy_name = Ask_Name(store, "Kopie anlegen", Nad_Copy_Name(store, name), -1, host);
      std::string error;
      if (copy_name && !Nad_Copy_Set(store, selected, *copy_name, error))
        host.Show_Message({"Kopie anlegen", {"Die Kopie wurde nicht angelegt.", error}});
      Nad_Build_List(store);
      // The copy's place in the rebuilt list is not known beforehand, so it is found by name.
      if (copy_name) selected = std::max(0, Entry_Named(store, *copy_name));
    } else if (event == NL_RENAME && user) {
      const auto new_name = Ask_Name(store, "umbenennen", name, selected, host);
      std::string error;
      if (new_name && !Nad_Rename_User_Set(store, selected, *new_name, error))
        host.Show_Message({"umbenennen", {"Das Anwendungsdokument wurde nicht umbenannt.", error}});
      else if (new_name && active) Note_Active(out, *new_name);
      Nad_Build_List(store);
    } else if (event == NL_DELETE && user) {
      // Reported only after a successful deletion; the empty name tells the caller that the active
      // set is gone.
      if (Delete_Set(store, selected, active, host) && active) Note_Active(out, std::nullopt);
      Nad_Build_List(store);
      // Deleting the last row would leave the index past the end: with five entries, deleting
      // index 4 moves the selection to 3.
      selected = std::min(selected, static_cast<int>(store.sets.size()) - 1);
    } else if (event != NL_RENAME && event != NL_DELETE) {
      // Reached by closing and by events not handled above. Rename or delete on an installed set
      // is excluded by the condition, so it just shows the list again.
      return out;
    }
  }
  return out;
}

}  // namespace kv
