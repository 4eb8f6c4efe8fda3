// Token reading of sectioned text files (see section_file.h). Numbers are
// parsed by host/text_scan, which never depends on the user's locale.
#include "model/section_file.h"

#include <algorithm>

#include "host/text_scan.h"

namespace kv {
namespace {

// Takes numbers out of a text held in memory by moving one shared read position, and collects
// damage records instead of aborting. Find_Section resets the per-section state and places the
// position. Value reads go through Read_Int or Read_Real, which mark where the line's first value
// begins, advance and count. End_Line checks the line from that mark and clears it; End_Section
// looks for leftovers. Once `stopped` is set, value reads and closing checks do nothing until the
// next Find_Section, while `damage` keeps growing across sections.
bool Is_Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void Skip_Space(SectionFile& f) {
  while (f.pos < f.text.size() && Is_Space(f.text[f.pos])) ++f.pos;
}

// Skips white space up to the next value and marks where a line's values
// begin.
void Skip_To_Value(SectionFile& f) {
  Skip_Space(f);
  // Set once per line: after End_Line or Find_Section has put it back to npos, the next value
  // marks the new start.
  if (f.line_start == std::string::npos) f.line_start = f.pos;
}

// The token at the read position: the characters up to the next white space.
std::string_view Peek_Token(const SectionFile& f) {
  std::size_t end = f.pos;
  while (end < f.text.size() && !Is_Space(f.text[end])) ++end;
  return std::string_view(f.text).substr(f.pos, end - f.pos);
}

int Line_Of(const std::string& text, std::size_t pos) {
  int line = 1;
  for (std::size_t i = 0; i < pos && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// A keyword line opens a section: "#..." or the national-annex entry.
bool Opens_Keyword_Line(const SectionFile& f) {
  // Only the start of a line counts, so a "#" further along, or behind a leading blank, is an
  // ordinary token. Callers skip white space first.
  if (f.pos > 0 && f.text[f.pos - 1] != '\n') return false;
  const std::string_view rest = std::string_view(f.text).substr(f.pos);
  return rest.substr(0, 1) == "#" || rest.substr(0, 13) == "ACTIV_NADNAME";
}

// Records a value that read but was refused; `at` is the position before
// its token.
void Record_Refused(SectionFile& f, std::size_t at, std::string reason) {
  while (at < f.text.size() && Is_Space(f.text[at])) ++at;
  std::size_t end = at;
  while (end < f.text.size() && !Is_Space(f.text[end])) ++end;
  constexpr std::size_t kShown = 24;
  f.damage.push_back({f.section, f.text.substr(at, std::min(end - at, kShown)), Line_Of(f.text, at),
                      std::move(reason)});
}

// The line of the last value before `pos` (the last line of a section that
// ends at `pos`).
int Last_Value_Line(const std::string& text, std::size_t pos) {
  while (pos > 0 && Is_Space(text[pos - 1])) --pos;
  return Line_Of(text, pos);
}

// Values on the line that holds `pos`; a text between guillemets counts as
// one value.
int Values_On_Line(const std::string& text, std::size_t pos) {
  const std::size_t begin = pos == 0 ? 0 : text.rfind('\n', pos - 1) == std::string::npos ? 0 : text.rfind('\n', pos - 1) + 1;
  std::size_t end = text.find('\n', begin);
  if (end == std::string::npos) end = text.size();
  const std::string_view line = std::string_view(text).substr(begin, end - begin);
  int count = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && Is_Space(line[i])) ++i;
    if (i >= line.size()) break;
    ++count;
    // Each guillemet takes two bytes in UTF-8, hence the 2 here and in close + 2. Without a
    // closing one, the rest of the line counts as a single value.
    if (line.substr(i, 2) == "\u00AB") {
      const std::size_t close = line.find("\u00BB", i);
      i = close == std::string_view::npos ? line.size() : close + 2;
    } else {
      while (i < line.size() && !Is_Space(line[i])) ++i;
    }
  }
  return count;
}

}  // namespace

// `values_read` runs over the whole section, not the line: a section that ends after five values
// reports the sixth as missing.
void Stop_Section(SectionFile& file) {
  if (file.stopped) return;
  file.stopped = true;
  Skip_Space(file);
  if (file.pos >= file.text.size() || Opens_Keyword_Line(file)) {
    // The section ends where a value is still to come: the file was cut or
    // lost a line.
    file.damage.push_back({file.section, "", Last_Value_Line(file.text, file.pos),
                           "der Abschnitt endet vor seinem " + std::to_string(file.values_read + 1) +
                               ". Wert"});
    return;
  }
  constexpr std::size_t kShown = 24;  // enough to recognise the value in a message
  const std::string_view tok = Peek_Token(file);
  file.damage.push_back({file.section, std::string(tok.substr(0, kShown)), Line_Of(file.text, file.pos)});
}

bool Read_Marker(SectionFile& file, int& value) {
  if (file.stopped) return false;
  Skip_Space(file);
  if (file.pos >= file.text.size() || Opens_Keyword_Line(file)) {
    value = 0;
    // Stopping without a damage record lets the reader's later reads and End_Line calls fall
    // through silently, their targets untouched.
    file.stopped = true;
    return false;
  }
  return Read_Int(file, value);
}

// Positions decide the result; `count` only feeds the message. With "1 2\n3 4" and three values
// read, start is 0 and pos is 5, so the newline at 3 lies between them and the record says 2 statt
// 3. With "1 2 3" and two values read, `line_ends` is false and it says 3 statt 2.
bool End_Line(SectionFile& file, int count) {
  if (file.stopped) return false;
  if (!file.line_checks) return true;
  const std::size_t start = file.line_start == std::string::npos ? file.pos : file.line_start;
  file.line_start = std::string::npos;
  const std::string& t = file.text;
  // Is_Space would also pass the newline here, and the first value of the next line would then
  // look like a surplus one on this line.
  std::size_t rest = file.pos;
  while (rest < t.size() && (t[rest] == ' ' || t[rest] == '\t' || t[rest] == '\r')) ++rest;
  const bool line_ends = rest >= t.size() || t[rest] == '\n';
  const std::size_t newline = t.find('\n', start);
  const bool on_one_line = newline == std::string::npos || newline >= file.pos;
  if (line_ends && on_one_line) {
    // Behind the newline, a following Read_Line returns the next line instead of an empty
    // remainder.
    file.pos = rest < t.size() ? rest + 1 : rest;
    return true;
  }
  file.stopped = true;
  file.damage.push_back({file.section, "", Line_Of(t, start),
                         "die Zeile hat " + std::to_string(Values_On_Line(t, start)) + " statt " +
                             std::to_string(count) + " Werte"});
  return false;
}

void End_Section(SectionFile& file) {
  if (file.stopped) return;
  Skip_Space(file);
  if (file.pos >= file.text.size() || Opens_Keyword_Line(file)) return;
  file.stopped = true;
  constexpr std::size_t kShown = 24;
  file.damage.push_back({file.section, std::string(Peek_Token(file).substr(0, kShown)),
                         Line_Of(file.text, file.pos), "mehr Zeilen, als der Abschnitt hat"});
}

std::vector<std::string> Describe_Damage(const std::vector<SectionDamage>& damage) {
  std::vector<std::string> lines;
  for (const SectionDamage& d : damage) {
    std::string line = d.section + ": Zeile " + std::to_string(d.line);
    if (!d.value.empty()) line += ", Wert \u00BB" + d.value + "\u00AB";
    if (!d.reason.empty()) line += ": " + d.reason;
    lines.push_back(line);
  }
  return lines;
}

bool Find_Section(SectionFile& file, std::string_view keyword, int* target) {
  file.stopped = false;
  file.section = std::string(keyword);
  file.line_start = std::string::npos;
  file.values_read = 0;
  std::size_t line_start = 0;
  const std::string& t = file.text;
  while (line_start < t.size()) {
    std::size_t line_end = t.find('\n', line_start);
    if (line_end == std::string::npos) line_end = t.size();
    const std::string_view line(t.data() + line_start, line_end - line_start);
    // This is a prefix match, so "#A" would also be found in a line "#AB". The scan starts at the
    // top each time and the first match wins; a repeated section is not reached.
    if (line.substr(0, keyword.size()) == keyword && line.size() >= keyword.size()) {
      file.pos = line_end < t.size() ? line_end + 1 : line_end;
      if (target) {
        std::string_view rest = line.substr(keyword.size());
        while (!rest.empty() && Is_Space(rest.front())) rest.remove_prefix(1);
        int v = 0;
        if (Read_Int_Prefix(rest, v) > 0) *target = v;
      }
      return true;
    }
    line_start = line_end + 1;
  }
  file.pos = t.size();
  return false;
}

bool Read_Int(SectionFile& file, int& value) {
  if (file.stopped) return false;
  Skip_To_Value(file);
  const std::string_view tok = Peek_Token(file);
  int v = 0;
  const std::size_t used = Read_Int_Prefix(tok, v);
  if (used == 0) {
    // The position still stands on the token, which is how Stop_Section can quote it.
    Stop_Section(file);
    return false;
  }
  // Like "%d", a token such as "3.5" yields 3 and leaves ".5" for the next read.
  file.pos += used;
  ++file.values_read;
  value = v;
  return true;
}

bool Read_Int_In_Range(SectionFile& file, int& value, int lo, int hi) {
  int v = value;
  // Taken before Read_Int moves past the number, so that Record_Refused can quote the token. A 7
  // where 0 to 3 is allowed gives the reason "7 außerhalb 0 bis 3". `stopped` stays false, so one
  // section can collect several such records.
  const std::size_t at = file.pos;
  if (!Read_Int(file, v)) return false;
  if (v >= lo && v <= hi) {
    value = v;
    return true;
  }
  Record_Refused(file, at, std::to_string(v) + " au\u00DFerhalb " + std::to_string(lo) + " bis " +
                               std::to_string(hi));
  return true;
}

bool Read_Real_In_Range(SectionFile& file, double& value, const ValueRange& range) {
  double v = value;
  const std::size_t at = file.pos;
  if (!Read_Real(file, v)) return false;
  if (In_Range(v, range)) {
    value = v;
    return true;
  }
  Record_Refused(file, at, Describe_Out_Of_Range(v, range));
  return true;
}

bool Read_Flag(SectionFile& file, bool& flag) {
  // The old flag goes in as the starting value, so a refused or unread value turns back into the
  // same flag.
  int v = File_Flag(flag);
  const bool read = Read_Int_In_Range(file, v, 0, 1);
  flag = v != 0;
  return read;
}

bool Read_Real(SectionFile& file, double& value) {
  if (file.stopped) return false;
  Skip_To_Value(file);
  const std::string_view tok = Peek_Token(file);
  double v = 0.0;
  const std::size_t used = Read_Real_Prefix(tok, v);
  if (used == 0) {
    Stop_Section(file);
    return false;
  }
  file.pos += used;
  ++file.values_read;
  value = v;
  return true;
}

void Read_Reals_In_Range(SectionFile& file, std::initializer_list<RangedReal> values) {
  for (const RangedReal& v : values) Read_Real_In_Range(file, *v.value, *v.range);
}

// Looks neither at `stopped` nor for a keyword line, so the caller must know that a text line
// comes next. An empty line returns true with an empty string.
bool Read_Line(SectionFile& file, std::string& line) {
  if (file.pos >= file.text.size()) return false;
  std::size_t end = file.text.find('\n', file.pos);
  if (end == std::string::npos) end = file.text.size();
  line.assign(file.text, file.pos, end - file.pos);
  file.pos = end < file.text.size() ? end + 1 : end;
  return true;
}

}  // namespace kv
