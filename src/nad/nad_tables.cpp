// Readers of the table definition file and the table value files (see
// nad_tables.h). Both files are edited by people and other programs: every
// index and size is checked before it addresses a slot, and a table is only
// marked loaded when all its values read.
#include "nad/nad_tables.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "host/codec_cp850.h"
#include "host/text_scan.h"
#include "model/section_file.h"

namespace kv {
namespace {

bool Starts_With(std::string_view line, std::string_view key) {
  return Trim(line).substr(0, key.size()) == key;
}

// The integer after `key` on a marker line such as "#TAB 3"; -1 when none.
int Marker_Number(std::string_view line, std::string_view key) {
  std::string_view rest = Trim(Trim(line).substr(key.size()));
  int k = -1;
  static_cast<void>(Read_Int_Prefix(rest, k));  // none: k stays -1
  return k;
}

// a - b held within the range of int: a damaged file may hold any two
// integers, and their difference must not overflow.
int Saturating_Difference(int a, int b) {
  const long long d = static_cast<long long>(a) - b;
  return static_cast<int>(std::clamp<long long>(d, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Reads one table definition after its "#TAB" line into `t`. Returns true
// when every line read and the size is acceptable.
bool Read_One_Definition(SectionFile& f, CoefficientTable& t) {
  CoefficientTable d;
  std::string line;
  if (!Read_Line(f, d.name) || !Read_Line(f, d.description)) return false;
  for (int& v : d.display)
    if (!Read_Int(f, v)) return false;
  d.display[4] = Saturating_Difference(d.display[4], d.display[0]);
  d.display[5] = Saturating_Difference(d.display[5], d.display[1]);
  if (!Read_Int(f, d.rows) || !Read_Int(f, d.cols) || !Read_Line(f, line)) return false;
  if (d.rows < 1 || d.rows > MAX_TABLE_ROWS || d.cols < 1 || d.cols > MAX_TABLE_COLS) return false;
  const std::string_view label = Trim(line);
  d.label = std::string(label.substr(0, label.find_first_of(" \t")));
  d.name = std::string(Trim(d.name));
  d.description = std::string(Trim(d.description));
  d.values.assign(static_cast<std::size_t>(d.rows * d.cols), 0.0);
  t = d;
  return true;
}

// Reads rows x cols values after the name line of a "~TAB k" entry.
// Returns true and fills `t` (marked loaded), or false with `t` unchanged.
bool Read_Table_Entry(SectionFile& f, CoefficientTable& t) {
  std::string name_line;
  if (!Read_Line(f, name_line)) return false;
  std::vector<double> values(t.values.size());
  for (double& v : values)
    if (!Read_Real(f, v)) return false;
  t.values = std::move(values);
  t.loaded = true;
  return true;
}

// "~TAB 99": a count (0..10), one integer, and count integers.
bool Read_Extras(SectionFile& f, WindSnowBlock& b) {
  int count = 0, head = 0;
  if (!Read_Int(f, count) || !Read_Int(f, head) || count < 0 || count > 10) return false;
  std::array<int, 10> extras{};
  for (int i = 0; i < count; ++i)
    if (!Read_Int(f, extras[i])) return false;
  b.extra_count = count;
  b.extra_head = head;
  b.extras = extras;
  return true;
}

// One marker line of a set's entry in a value file.
void Read_Value_Marker(SectionFile& f, std::string_view line, WindSnowBlock& b) {
  if (Starts_With(line, "~DATA")) {
    int version = b.version, sw1 = b.fire_switch_variable, sw2 = b.fire_switch_wind;
    if (Read_Int(f, version) && Read_Int(f, sw1) && Read_Int(f, sw2)) {
      b.version = version;
      b.fire_switch_variable = sw1;
      b.fire_switch_wind = sw2;
    }
    return;
  }
  if (!Starts_With(line, "~TAB")) return;
  const int k = Marker_Number(line, "~TAB");
  if (k == 99) {
    Read_Extras(f, b);
    return;
  }
  if (k < 1 || k > N_COEFF_TABLES || b.tables[k - 1].rows <= 0) return;  // no definition: skipped
  Read_Table_Entry(f, b.tables[k - 1]);
}

}  // namespace

int Read_Table_Definitions(const std::string& text,
                           std::array<CoefficientTable, N_COEFF_TABLES>& defs) {
  SectionFile f{text};
  std::string line;
  int defined = 0;
  while (Read_Line(f, line)) {
    if (!Starts_With(line, "#TAB")) continue;
    const int k = Marker_Number(line, "#TAB");
    if (k < 1 || k > N_COEFF_TABLES) continue;
    f.stopped = false;
    if (Read_One_Definition(f, defs[k - 1])) ++defined;
  }
  return defined;
}

bool Table_Set_Name_Matches(std::string_view line, std::string_view name) {
  std::string_view s = Trim(line);
  constexpr std::string_view kOpen = "\u00AB";
  if (s.substr(0, kOpen.size()) == kOpen) s.remove_prefix(kOpen.size());
  if (name.empty() || s.substr(0, name.size()) != name) return false;
  const std::string_view after = s.substr(name.size());
  return after.empty() || after.front() == ' ' || after.front() == '\t' ||
         after.substr(0, 2) == "\u00BB";
}

bool Read_Table_Values(const std::string& text, std::string_view name, WindSnowBlock& block) {
  SectionFile f{text};
  std::string line;
  while (Read_Line(f, line)) {
    if (!Starts_With(line, "#NAD")) continue;
    if (!Read_Line(f, line) || !Table_Set_Name_Matches(line, name)) continue;
    int set_integer = 0;
    Read_Int(f, set_integer);  // meaning not used here
    static_cast<void>(Read_Line(f, line));  // rest of that line
    while (Read_Line(f, line) && !Starts_With(line, "#NAD")) {
      f.stopped = false;
      Read_Value_Marker(f, line, block);
    }
    return true;
  }
  return false;
}

}  // namespace kv
