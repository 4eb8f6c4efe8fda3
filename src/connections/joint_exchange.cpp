// The exchange record of one joint (see joint_exchange.h).
#include "connections/joint_exchange.h"

#include <optional>
#include <span>
#include <string_view>

#include "host/out_printf.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// The views point into `text`, which must outlive the result and stay unchanged. Blank lines are
// kept so that an index matches the line in the file, and a final line break adds no extra line:
// "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Split_Lines(const std::string& text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

// Compares the whole trimmed line, so blanks around a keyword do not matter but a longer word does
// not match. The first occurrence counts.
std::optional<std::size_t> Find_Line(const std::vector<std::string_view>& lines, std::string_view keyword) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (Trim(lines[i]) == keyword) return i;
  return std::nullopt;
}

// Reads exactly `count` numbers from a line.
bool Numbers(std::string_view line, std::span<double> out) {
  // Take_Real moves `line` past each number it reads; the view is a copy, so the caller's line
  // stays whole for another attempt.
  for (double& v : out)
    if (!Take_Real(line, v)) return false;
  // Anything left over is an error: a line of five numbers does not pass for one of four.
  return Trim(line).empty();
}

bool Is_End_Line(std::string_view line) { return Trim(line) == "-1"; }

// Takes a zero-based index and prints a line number counted from 1: index 11 becomes "Zeile 12".
std::string Where(const char* section, std::size_t line) {
  std::string s;
  Out_Printf(s, "Abschnitt %s, Zeile %zu", section, line + 1);
  return s;
}

// Expects three lines after the keyword: family, grade, h and b of the rafter, the same four for
// the collar, then service class and pitch. The array sizes set how many numbers each line must
// have.
bool Read_System(const std::vector<std::string_view>& lines, std::size_t at, JointInput& out,
                 std::string& error) {
  double r[4], c[4], sc[2];
  if (at + 3 >= lines.size() || !Numbers(lines[at + 1], r) || !Numbers(lines[at + 2], c) ||
      !Numbers(lines[at + 3], sc)) {
    error = "unlesbare Querschnittsangaben (" + Where("#SYSTEM", at + 1) + ")";
    return false;
  }
  const int family = static_cast<int>(r[0]);
  // JointInput has one family and one grade for both members, so the two lines must agree in them.
  // Depths and widths must be above zero.
  if (family < 0 || family >= N_MATERIAL_FAMILIES || r[0] != c[0] || r[1] != c[1] || r[2] <= 0 ||
      r[3] <= 0 || c[2] <= 0 || c[3] <= 0) {
    error = "ungültiges Material oder Querschnitt (" + Where("#SYSTEM", at + 1) + ")";
    return false;
  }
  out.family = static_cast<MaterialFamily>(family);
  out.grade = static_cast<int>(r[1]);
  out.rafter = {r[2], r[3]};
  out.collar = {c[2], c[3]};
  out.service_class = static_cast<int>(sc[0]);
  out.pitch = sc[1];
  return true;
}

bool Read_Loads(const std::vector<std::string_view>& lines, std::size_t at, JointInput& out,
                std::string& error) {
  for (std::size_t i = at + 1; i < lines.size(); ++i) {
    // The end mark is tested first because "-1" would fail as a line of four numbers. A list that
    // ends at once is accepted and leaves no loads.
    if (Is_End_Line(lines[i])) return true;
    double v[4];
    if (!Numbers(lines[i], v) || v[0] < 0 || v[0] > 5 || (v[1] != 0 && v[1] != 1)) {
      error = "unlesbare Schnittgrößen (" + Where("#LOADS", i) + ")";
      return false;
    }
    out.loads.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), v[2], v[3]});
  }
  // Reaching the end of the text without the end mark is an error, so a truncated file is not
  // taken for a short list.
  error = "Abschnitt #LOADS ohne Abschluss";
  return false;
}

// Reads two blocks in a row, below and then above the joint. Each has a line with kc and notch,
// then force lines up to its own "-1"; `i` runs on through both.
bool Read_Rafter(const std::vector<std::string_view>& lines, std::size_t at, JointInput& out,
                 std::string& error) {
  std::size_t i = at + 1;
  for (RafterPosition& side : out.rafter_sides) {
    double head[2];
    if (i >= lines.size() || !Numbers(lines[i], head)) {
      error = "unlesbare Sparrenwerte (" + Where("#SPARREN", i) + ")";
      return false;
    }
    side.kc = head[0];
    side.notch = head[1];
    for (++i; i < lines.size() && !Is_End_Line(lines[i]); ++i) {
      double v[5];
      if (!Numbers(lines[i], v) || v[0] < 0 || v[0] > 5) {
        error = "unlesbare Sparrenschnittgrößen (" + Where("#SPARREN", i) + ")";
        return false;
      }
      side.forces.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), v[2], v[3], v[4]});
    }
    // The loop above stops either at the end mark or at the end of the text; only the first is a
    // complete block.
    if (i >= lines.size()) {
      error = "Abschnitt #SPARREN ohne Abschluss";
      return false;
    }
    // Steps over the end mark to the head line of the next block.
    ++i;
  }
  return true;
}

// Keys and Figure_Slots belong together entry by entry, and this order is also the order of lines
// in the file. The writer and the strict reader both use it, so a new figure needs an entry at the
// same place in both.
constexpr const char* kFigureKeys[] = {"d", "n", "t1", "t2", "rho_k", "f_h1k", "f_h2k", "M_yRk",
                                       "F_vRk", "n_ef", "F_vRd", "F_d", "alpha", "utilisation"};

// The pointers lead into `f`, so it must outlive the array. They are not const because the reader
// stores through them.
std::array<double*, 14> Figure_Slots(JointFigures& f) {
  // n is an integer: its slot is empty and it is read and written apart.
  return {&f.d,     nullptr,  &f.t1,  &f.t2,  &f.rho_k, &f.f_h1k, &f.f_h2k,
          &f.M_yRk, &f.F_vRk, &f.n_ef, &f.F_vRd, &f.F_d,  &f.alpha, &f.utilisation};
}

}  // namespace

// Finds sections by keyword, so their order in the file is free. Four are required before any
// value is read; "#EUROCODE" is optional and its presence alone selects the standard.
bool Read_Joint_Exchange(const std::string& text, JointInput& out, std::string& error) {
  const auto lines = Split_Lines(text);
  const auto call = Find_Line(lines, "#CALL");
  const auto system = Find_Line(lines, "#SYSTEM");
  const auto loads = Find_Line(lines, "#LOADS");
  const auto rafter = Find_Line(lines, "#SPARREN");
  if (!call || !system || !loads || !rafter) {
    error = "Die Austauschdatei ist unvollständig (#CALL, #SYSTEM, #LOADS oder #SPARREN fehlt).";
    return false;
  }
  if (*call + 2 >= lines.size() || !Parse_Int(lines[*call + 2], out.interactive)) {
    error = "unlesbarer Aufruf (" + Where("#CALL", *call + 2) + ")";
    return false;
  }
  if (const auto ec = Find_Line(lines, "#EUROCODE")) {
    out.eurocode = true;
    if (*ec + 1 < lines.size()) {
      std::string name(Trim(lines[*ec + 1]));
      // The quotation marks take more than one byte in UTF-8, hence the length of the literal
      // instead of 1: «Name» becomes Name.
      if (name.starts_with("«")) name.erase(0, std::string_view("«").size());
      if (name.ends_with("»")) name.erase(name.size() - std::string_view("»").size());
      out.nad_name = name;
    }
  }
  // Stops at the first section that fails, so `error` keeps that section's reason.
  return Read_System(lines, *system, out, error) && Read_Loads(lines, *loads, out, error) &&
         Read_Rafter(lines, *rafter, out, error);
}

void Write_Joint_Answer(std::string& out, double utilisation, const std::string& message,
                        const JointFigures* figures) {
  Out_Printf(out, "#AUSNUTZUNG\n%.4f\n", utilisation);
  if (utilisation < 0) {
    Out_Text(out, message);
    Out_Text(out, "\n");
  }
  if (!figures) return;
  // A copy, because Figure_Slots needs an object it may hand out writable pointers to.
  JointFigures f = *figures;
  Out_Text(out, "#NACHWEISWERTE\nfastener ");
  Out_Text(out, f.fastener);
  Out_Text(out, "\n");
  const auto slots = Figure_Slots(f);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) {
      Out_Printf(out, "%s %d\n", kFigureKeys[i], f.n);
      continue;
    }
    // Six significant digits are kept, so 123456.7 is written as 123457 and reads back rounded.
    Out_Printf(out, "%s %.6g\n", kFigureKeys[i], *slots[i]);
  }
}

bool Read_Joint_Figures(const std::string& text, JointFigures& out) {
  const auto lines = Split_Lines(text);
  const auto at = Find_Line(lines, "#NACHWEISWERTE");
  // The keyword is followed by the fastener line and 14 key lines. With the keyword at index 20
  // the last key is at index 35, so at least 36 lines are needed.
  if (!at || *at + 1 + std::size(kFigureKeys) >= lines.size()) return false;
  JointFigures f;
  std::string_view first = lines[*at + 1];
  if (!first.starts_with("fastener ")) return false;
  f.fastener = std::string(Trim(first.substr(9)));
  const auto slots = Figure_Slots(f);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    std::string_view line = lines[*at + 2 + i];
    const std::string_view key = kFigureKeys[i];
    // The blank after the key is part of the test, because "n" is also the beginning of "n_ef".
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') return false;
    line.remove_prefix(key.size());
    if (!slots[i] ? !Parse_Int(line, f.n) : !Parse_Real(line, *slots[i])) return false;
  }
  out = f;
  return true;
}

}  // namespace kv
