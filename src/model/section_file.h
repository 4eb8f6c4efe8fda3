// The section framework of the component file and of every file built like
// it (options defaults, national-annex sets): a text of sections, each opened
// by a keyword line, whose values are read as a token stream.
//
// A reader holds the whole file in memory (UTF-8, LF). Find_Section places
// the read position behind the keyword line; the Read_* functions then take
// one white-space separated token each. The first value that does not read
// stops the section: that read and every later read of the same section
// return false and leave their targets unchanged, so the remaining values keep
// what they held before. Find_Section starts a fresh section. Because the
// stop is sticky, a reader may read a run of values without looking at each
// result and judge the section by `stopped` afterwards: the value reads are
// the one place where a status may be left unread.
//
// A stop at a value that is there but does not read is recorded once per
// section as a SectionDamage (section keyword, the text, its line), so the
// caller can report a damaged file in one message. A section that ends (end
// of the text or the next keyword line) where a value is still to come is
// damage too, recorded with the number of the first missing value; only an
// optional marker (Read_Marker) may be missing, as in older files whose
// section ends before a later addition.
//
// Every line of these formats holds a known number of values. A reader
// closes each line with End_Line and each section with End_Section, so a
// deleted, duplicated or shortened line shows as damage at its line instead
// of shifting every later value.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/enum_range.h"
#include "model/input_ranges.h"

namespace kv {

struct SectionDamage {
  std::string section;  // keyword of the section, e.g. "#SYSTEM"
  std::string value;    // the text that did not read
  int line = 0;         // 1-based line of that text
  std::string reason{};  // why a value that read was refused (outside its range); "" when it did not read
};

struct SectionFile {
  std::string text;      // whole file, UTF-8 with LF line ends
  std::size_t pos = 0;   // read position (byte offset into text)
  bool stopped = false;  // a value of the current section did not read
  std::string section{};  // keyword of the section being read
  std::vector<SectionDamage> damage{};  // one record per damaged section, in reading order
  std::size_t line_start = std::string::npos;  // first value of the line being read; npos before it
  int values_read = 0;                          // values read in the current section
  std::vector<std::string> notes{};  // what a reader assumed for an older layout, for the user
  bool line_checks = true;  // End_Line checks the line; off for a layout whose line breaks are unknown
};

// Stops the current section at the read position and records the damage
// (once per section) unless the section ends there. Readers call this for a
// value they reject outright.
void Stop_Section(SectionFile& file);

// Reads an optional marker or flag: as Read_Int, but when the section ends
// here (end of the text, or the next token opens a keyword line) `value`
// becomes 0.
bool Read_Marker(SectionFile& file, int& value);

// Closes a line of `count` values: the values read since the last line end
// must all stand on one line of the text, and nothing but white space may
// follow them on it. Returns true and moves to the next line; otherwise
// records the line as damage ("k statt n Werte"), stops the section and
// returns false. Returns false without a record when the section has
// stopped already. With `line_checks` off it only returns whether the
// section goes on.
bool End_Line(SectionFile& file, int count);

// Closes a section after its reader: what follows up to the next keyword
// line (or the end of the text) must be blank. Another value there (a
// duplicated line, a line the layout does not have) is recorded as damage.
// Does nothing for a section that has stopped or was not found.
void End_Section(SectionFile& file);

// One message line per damage record: "#SYSTEM: Zeile 7, Wert »x«", with
// ": " and the reason appended for a value refused by its range.
std::vector<std::string> Describe_Damage(const std::vector<SectionDamage>& damage);

// Rewinds and scans the file line by line until a line begins with
// `keyword` (byte comparison over the keyword's length). Returns true and places
// the read position at the start of the next line; when `target` is given
// and the rest of the keyword line reads as an integer it is stored there.
// Returns false when no line begins with the keyword (position at the end).
[[nodiscard]] bool Find_Section(SectionFile& file, std::string_view keyword, int* target = nullptr);

// Reads one integer token ("%d"). Returns true and sets `value`; returns false and
// leaves `value` unchanged when the token is not an integer or the section
// has stopped.
bool Read_Int(SectionFile& file, int& value);

// Reads an integer and keeps it only when lo <= v <= hi. An out-of-range
// value is consumed (the section goes on) and recorded as a SectionDamage
// with its reason, and `value` keeps its old content; returns true in that
// case too. Returns false as Read_Int does.
bool Read_Int_In_Range(SectionFile& file, int& value, int lo, int hi);

// Reads an integer into a typed field: the enumerator of the value when the
// range holds it; another integer is consumed, recorded and skipped, as
// Read_Int_In_Range does, and `value` keeps its enumerator. Returns what
// Read_Int_In_Range returns.
template <typename E>
bool Read_Enum(SectionFile& file, E& value, EnumRange<E> range) {
  int v = Enum_Int(value);
  const bool read = Read_Int_In_Range(file, v, Enum_Int(range.first), Enum_Int(range.last));
  if (const std::optional<E> e = Enum_From_Int(v, range)) value = *e;
  return read;
}

// Reads a switch stored as 0 or 1 into a flag; another integer is consumed,
// recorded and skipped, as Read_Int_In_Range does. Returns what
// Read_Int_In_Range returns.
bool Read_Flag(SectionFile& file, bool& flag);

// The integer a flag is stored as in the files: 1 on, 0 off.
constexpr int File_Flag(bool flag) { return flag ? 1 : 0; }

// Reads one real token ("%lf"). A token that is not a finite number counts
// as unreadable. Returns true and sets `value`, or false and leaves it unchanged.
bool Read_Real(SectionFile& file, double& value);

// Reads a real and keeps it only within its plausible range. Like
// Read_Int_In_Range, a value outside is consumed, recorded with its reason
// and leaves `value` as it was; returns true then too. Returns false as
// Read_Real.
bool Read_Real_In_Range(SectionFile& file, double& value, const ValueRange& range);

// Reads reals in order, each against its own range (Read_Real_In_Range).
struct RangedReal {
  double* value;
  const ValueRange* range;
};
void Read_Reals_In_Range(SectionFile& file, std::initializer_list<RangedReal> values);

// Reads the rest of the current line (without its line end) and moves to the
// next line. Returns false at the end of the text.
[[nodiscard]] bool Read_Line(SectionFile& file, std::string& line);

}  // namespace kv
