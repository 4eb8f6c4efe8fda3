// Copy, write, rename and delete of user sets (see nad_set_editing.h).
#include "nad/nad_set_editing.h"

#include <system_error>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "host/text_file.h"
#include "host/text_scan.h"
#include "nad/nad_paths.h"
#include "nad/nad_set_check.h"
#include "nad/nad_tables.h"

namespace kv {
namespace {

// Changes user sets on disk, each of which lives in two places: a numbered set file and an entry
// in the one values file shared by the user sets, keyed by the set's name. Copy and rename check
// the name, read the content, then go through Nad_Write_User_Set, which checks plausibility and
// writes the values before the set file. Rename and delete drop an entry by replacing it with an
// empty text. The store itself is only read here, so its list is stale after a successful change
// until the caller rebuilds it.
constexpr int kMaxCopyNumber = 999;

bool Is_Marker(std::string_view line) { return Trim(line).substr(0, 4) == "#NAD"; }

// The name line of an entry names exactly `name` (with or without guillemets).
bool Names_Exactly(std::string_view line, const std::string& name) {
  // The whole line has to match, not just its start, so replacing the entry of "DIN" leaves that
  // of "DIN neu" alone.
  const std::string_view t = Trim(line);
  return t == name || t == "\u00AB" + name + "\u00BB";
}

std::string Read_User_Values(const NadStore& s) {
  std::string text;
  if (Read_Text_File(Nad_User_Values_Path(s), text) != FileStatus::Ok) return "";  // none yet
  return text;
}

bool Write_Checked(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::string why;
  if (Write_Text_File(path, text, &why)) return true;
  error = "Die Datei " + path.string() + " kann nicht geschrieben werden: " + why;
  return false;
}

bool Is_User_Entry(const NadStore& s, int entry, std::string& error) {
  // A file number above 0 marks a user set; an index outside the list is refused with the same
  // message as an installed set.
  if (entry >= 0 && entry < static_cast<int>(s.sets.size()) && s.sets[static_cast<std::size_t>(entry)].file_number > 0)
    return true;
  error = "Installierte Anwendungsdokumente können nicht geändert werden.";
  return false;
}

}  // namespace

std::string Nad_Name_Problem(const NadStore& store, const std::string& name, int except) {
  if (Trim(name).empty()) return "Der Name ist leer.";
  if (std::string(Trim(name)) != name) return "Der Name beginnt oder endet mit einem Leerzeichen.";
  if (Utf8_Prefix(name, NAD_NAME_MAX) != name) return "Der Name ist länger als 99 Zeichen.";
  // A line break in the name would split the header line of the set file and the name line of the
  // values entry. The bytes are compared as unsigned, so those of UTF-8 umlauts (0x80 and up) do
  // not count as control characters.
  for (unsigned char c : name)
    if (c < 0x20) return "Der Name enthält ein Steuerzeichen.";
  // The header reader takes the name up to the first closing guillemet, so a name A»B would come
  // back as A.
  if (name.find("\u00AB") != std::string::npos || name.find("\u00BB") != std::string::npos)
    return "Der Name enthält ein Anführungszeichen \u00AB oder \u00BB.";
  if (name == NAD_LOCAL_NAME || name == NAD_DIN_TABLES_NAME) return "Der Name ist für das Programm reserviert.";
  for (std::size_t i = 0; i < store.sets.size(); ++i) {
    // A renamed set must not collide with its own present name.
    if (static_cast<int>(i) == except) continue;
    const std::string& other = store.sets[i].name;
    if (other == name) return "Ein Anwendungsdokument dieses Namens gibt es schon.";
    // The user sets' table values share one file, found by the start of the name.
    const bool shares_values_file = store.sets[i].file_number > 0;
    // Tested in both directions, because either the new or the existing name can be the shorter
    // one. Installed sets are exempt from this rule, but not from the test for equal names above.
    if (shares_values_file && (Table_Set_Name_Matches(other, name) || Table_Set_Name_Matches(name, other)))
      return "Der Name beginnt wie \u00BB" + other + "\u00AB (mit Leerzeichen danach); bitte anders benennen.";
  }
  return "";
}

std::string Nad_Copy_Name(const NadStore& store, const std::string& source) {
  // The four characters held back take the longest suffix, "-999". If the cut leaves a blank at
  // the end, the plain base is refused, but "-2" after it makes the name valid.
  const std::string base = Utf8_Prefix("Kopie von " + source, NAD_NAME_MAX - 4);
  if (Nad_Name_Problem(store, base, -1).empty()) return base;
  for (int n = 2; n <= kMaxCopyNumber; ++n) {
    const std::string numbered = base + "-" + std::to_string(n);
    if (Nad_Name_Problem(store, numbered, -1).empty()) return numbered;
  }
  return base;  // the name check refuses it when it is used
}

std::string Table_Values_Entry(const std::string& name, const WindSnowBlock& b) {
  std::string out;
  Out_Printf(out, "#NAD\n%s\n 0\n~DATA\n %d %d %d\n", name.c_str(), b.version, b.fire_switch_variable,
             b.fire_switch_wind);
  for (int k = 0; k < N_COEFF_TABLES; ++k) {
    const CoefficientTable& t = b.tables[static_cast<std::size_t>(k)];
    // A table whose value count does not fit rows times columns is left out, since the loops below
    // index by position: with 3 columns, row 2 and column 1 (from 0) read value 7.
    if (t.rows <= 0 || t.values.size() != static_cast<std::size_t>(t.rows * t.cols)) continue;
    // The number written counts from 1, so a skipped table leaves a gap in the numbers and the
    // others keep theirs.
    Out_Printf(out, "~TAB %d\n%s\n", k + 1, t.name.c_str());
    for (int r = 0; r < t.rows; ++r) {
      for (int c = 0; c < t.cols; ++c) Out_Printf(out, " %.6g", t.values[static_cast<std::size_t>(r * t.cols + c)]);
      Out_Text(out, "\n");
    }
  }
  if (b.extra_count > 0 || b.extra_head != 0) {
    Out_Printf(out, "~TAB 99\n %d %d", b.extra_count, b.extra_head);
    for (int i = 0; i < b.extra_count; ++i) Out_Printf(out, " %d", b.extras[static_cast<std::size_t>(i)]);
    Out_Text(out, "\n");
  }
  return out;
}

std::string Replace_Table_Values_Entry(const std::string& text, const std::string& name, const std::string& entry) {
  std::string out;
  std::size_t pos = 0;
  bool skipping = false;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // The line keeps its line break, so entries that stay are copied byte for byte; a last line
    // without one ends with the text.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + pos, end - pos);
    if (Is_Marker(line)) {
      // The name stands on the line after the marker, so it is read ahead without moving pos; the
      // marker line itself can then still be dropped.
      const std::size_t next_end = text.find('\n', end);
      const std::string_view name_line(text.data() + std::min(end, text.size()),
                                       (next_end == std::string::npos ? text.size() : next_end) - std::min(end, text.size()));
      // Decided anew at each marker: a second entry of the same name is dropped too, and text
      // before the first marker stays.
      skipping = Names_Exactly(name_line, name);
    }
    if (!skipping) out += line;
    pos = end;
  }
  // Otherwise the new "#NAD" would be joined to an unfinished last line and not be recognised as a
  // marker.
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out + entry;
}

bool Nad_Write_User_Set(const NadStore& store, int file_number, const NadSetContent& content,
                        const WindSnowBlock& tables, std::string& error) {
  const std::string implausible = Find_Implausible_Set_Value(content);
  if (!implausible.empty()) {
    error = "Nicht gespeichert: " + implausible;
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(Nad_User_Dir(store), ec);
  std::string set_text;
  Write_Nad_Set_Text(set_text, content);
  const std::string values = Replace_Table_Values_Entry(Read_User_Values(store), content.header.name,
                                                        Table_Values_Entry(content.header.name, tables));
  // The set file is written only after the values succeeded; a failure of the first write leaves
  // it untouched.
  return Write_Checked(Nad_User_Values_Path(store), values, error) &&
         Write_Checked(Nad_User_Set_Path(store, file_number), set_text, error);
}

std::optional<int> Nad_Copy_Set(const NadStore& store, int source, const std::string& name, std::string& error) {
  error = Nad_Name_Problem(store, name, -1);
  if (!error.empty()) return std::nullopt;
  NadSetContent content;
  if (!Nad_Read_Set_Content(store, source, content, error)) {
    // The caller shows this text, so a failed read that gave no reason gets a general one.
    if (error.empty()) error = "Das Anwendungsdokument kann nicht gelesen werden.";
    return std::nullopt;
  }
  content.header.name = name;
  int n = 1;  // the first free number (a file whose header does not read keeps its own)
  std::error_code ec;
  while (std::filesystem::exists(Nad_User_Set_Path(store, n), ec)) ++n;
  // The tables come from the source entry and are stored under the new name, so the copy has
  // values of its own.
  if (!Nad_Write_User_Set(store, n, content, Nad_Set_Tables(store, source), error)) return std::nullopt;
  return n;
}

bool Nad_Rename_User_Set(const NadStore& store, int entry, const std::string& name, std::string& error) {
  if (!Is_User_Entry(store, entry, error)) return false;
  error = Nad_Name_Problem(store, name, entry);
  if (!error.empty()) return false;
  NadSetContent content;
  if (!Nad_Read_Set_Content(store, entry, content, error)) return false;
  // Kept before the name is overwritten, because the old values entry can be found only by it.
  const std::string old_name = content.header.name;
  const WindSnowBlock tables = Nad_Set_Tables(store, entry);
  content.header.name = name;
  if (!Nad_Write_User_Set(store, store.sets[static_cast<std::size_t>(entry)].file_number, content, tables, error))
    return false;
  return Write_Checked(Nad_User_Values_Path(store), Replace_Table_Values_Entry(Read_User_Values(store), old_name, ""),
                       error);
}

bool Nad_Delete_User_Set(const NadStore& store, int entry, std::string& error) {
  if (!Is_User_Entry(store, entry, error)) return false;
  const NadSetEntry& e = store.sets[static_cast<std::size_t>(entry)];
  // The values go first: if this write fails, the set file and the numbering are still as they
  // were.
  if (!Write_Checked(Nad_User_Values_Path(store), Replace_Table_Values_Entry(Read_User_Values(store), e.name, ""),
                     error))
    return false;
  std::error_code ec;
  int n = e.file_number;
  // A file that is already gone is no error for remove, so the renumbering below still runs.
  std::filesystem::remove(Nad_User_Set_Path(store, n), ec);
  if (ec) {
    error = "Die Datei " + Nad_User_Set_Path(store, n).string() + " kann nicht gelöscht werden.";
    return false;
  }
  // The sets after it move up, so the numbers stay without a gap.
  for (; std::filesystem::exists(Nad_User_Set_Path(store, n + 1), ec); ++n) {
    // n is the free number. Deleting 2 of 1 to 4 moves 3 to 2 and 4 to 3, then stops because there
    // is no 5. The values entries need no change, as they go by name.
    std::filesystem::rename(Nad_User_Set_Path(store, n + 1), Nad_User_Set_Path(store, n), ec);
    // Going on would move the next file onto the one that could not be renamed.
    if (ec) {
      error = "Die Datei " + Nad_User_Set_Path(store, n + 1).string() + " kann nicht umbenannt werden.";
      return false;
    }
  }
  return true;
}

}  // namespace kv
