// Tolerant reader of OLI documents (see oli_parse.h). The document is read
// line by line through a cursor that never moves past the last line; each
// block reader consumes exactly the lines of its block and stops at the first
// command line it does not expect, leaving it for the main loop.
#include "document/oli_parse.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "host/out_printf.h"
#include "host/text_scan.h"

namespace kv {
namespace {

constexpr double kMaxMagnitude = 1.0e6;   // larger numbers are clamped
constexpr std::size_t kMaxNumbers = 4096; // numbers read from one line
constexpr std::size_t kMaxProblems = 200; // problems listed in full
constexpr std::size_t kMaxCommandText = 40;  // characters of a command quoted in a problem

// The line of `text` at `start` without its line end (LF, with any CRs
// before it); `start` moves to the next line. Requires start < text.size().
std::string_view Next_Line(std::string_view text, std::size_t& start) {
  std::size_t end = text.find('\n', start);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(start, end - start);
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  start = end + 1;
  return line;
}

// The lines of a text, taken one at a time as the reader goes (a document
// has tens of thousands: no list of them is made).
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { Load(); }
  bool At_End() const { return !has_line_; }
  std::string_view Peek() const { return has_line_ ? line_ : std::string_view{}; }
  std::string_view Take() {
    if (!has_line_) return {};
    const std::string_view l = line_;
    ++pos_;
    Load();
    return l;
  }
  int Line_Number() const { return static_cast<int>(pos_) + 1; }
  // How many lines are left, counted up to `max`.
  std::size_t Left_Up_To(std::size_t max) const {
    std::size_t n = has_line_ ? 1 : 0;
    for (std::size_t start = next_; n < max && start < text_.size(); ++n) Next_Line(text_, start);
    return std::min(n, max);
  }

 private:
  std::string_view text_;
  std::size_t next_ = 0;     // where the line after the current one starts
  std::string_view line_;    // the current line
  bool has_line_ = false;
  std::size_t pos_ = 0;      // index of the current line

  void Load() {
    has_line_ = next_ < text_.size();
    if (has_line_) line_ = Next_Line(text_, next_);
  }
};

bool Is_Blank_Line(std::string_view line) { return Trim(line).empty(); }
bool Is_Command(std::string_view line) { return !line.empty() && line[0] == '#'; }

// The command word of a command line: up to the first blank.
std::string_view Command_Word(std::string_view line) {
  const std::string_view t = Trim(line);
  std::size_t n = 0;
  while (n < t.size() && !Is_Blank(t[n])) ++n;
  return t.substr(0, n);
}

// The text of a text line: what follows the marking blank. A line without
// the blank is taken whole.
std::string Text_Of(std::string_view line) {
  if (!line.empty() && line[0] == ' ') line.remove_prefix(1);
  return std::string(line);
}

// Reads one number token: decimal (optionally signed, with fraction and
// exponent) or hexadecimal "0x...". Returns true and sets `value` (finite,
// clamped to +-kMaxMagnitude); returns false otherwise.
bool Parse_Number(std::string_view tok, double& value) {
  if (tok.empty()) return false;
  const bool neg = tok[0] == '-';
  std::string_view body = tok;
  if (tok[0] == '+' || tok[0] == '-') body.remove_prefix(1);
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    std::uint64_t u = 0;
    const auto r = std::from_chars(body.data() + 2, body.data() + body.size(), u, 16);
    if (r.ec != std::errc{} || r.ptr != body.data() + body.size()) return false;
    value = static_cast<double>(u);
  } else {
    if (body.empty() || !((body[0] >= '0' && body[0] <= '9') || body[0] == '.')) return false;
    double v = 0;
    if (Read_Real_Prefix(body, v) != body.size()) return false;
    value = v;
  }
  if (neg) value = -value;
  value = std::clamp(value, -kMaxMagnitude, kMaxMagnitude);
  return true;
}

// Reads the number token at or after line[i] (after blanks) and moves i
// past it. Returns false, i after the blanks, at a token that is no number.
// Graphic lines are almost all plain decimals, so each token is read where
// it stands (Read_Plain_Decimal, else Read_Real_Prefix: one pass) and taken
// when it ends at a blank;
// only the others (hexadecimal, junk) are cut out and read by Parse_Number,
// which gives the same value for every token the first way takes.
bool Next_Number(std::string_view line, std::size_t& i, double& v) {
  while (i < line.size() && Is_Blank(line[i])) ++i;
  if (i == line.size()) return false;
  const char* end = line.data() + line.size();
  const char* plain = Read_Plain_Decimal(line.data() + i, end, v);
  std::size_t j = plain ? static_cast<std::size_t>(plain - line.data()) : i + Read_Real_Prefix(line.substr(i), v);
  if (j > i && (j == line.size() || Is_Blank(line[j]))) {
    v = std::clamp(v, -kMaxMagnitude, kMaxMagnitude);
  } else {
    j = i;
    while (j < line.size() && !Is_Blank(line[j])) ++j;
    if (!Parse_Number(line.substr(i, j - i), v)) return false;
  }
  i = j;
  return true;
}

// The code of a graphic command line as Read_Graphic_Command reads it;
// none when the line does not start with a number. A code of one to four
// digits before a blank (nearly every line) is read as it stands.
std::optional<int> Command_Code(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && Is_Blank(line[i])) ++i;
  if (i < line.size() && line[i] >= '1' && line[i] <= '9') {
    int code = 0;
    std::size_t j = i;
    for (; j < line.size() && j < i + 4 && line[j] >= '0' && line[j] <= '9'; ++j) code = code * 10 + (line[j] - '0');
    if (j == line.size() || Is_Blank(line[j])) return code;
  }
  double v = 0;
  if (!Next_Number(line, i, v)) return std::nullopt;
  return static_cast<int>(v);
}

// Reads the leading numbers of a line, up to the first token that is not a
// number. Returns how many were read; `rest` is what follows them.
std::size_t Leading_Numbers(std::string_view line, std::vector<double>& out, std::string_view* rest = nullptr) {
  std::size_t i = 0;
  double v = 0;
  while (out.size() < kMaxNumbers && Next_Number(line, i, v)) out.push_back(v);
  if (rest) *rest = line.substr(std::min(i, line.size()));
  return out.size();
}

// A line that holds numbers only (at least `min_count`).
bool Numeric_Line(std::string_view line, std::vector<double>& out, std::size_t min_count) {
  out.clear();
  std::string_view rest;
  Leading_Numbers(line, out, &rest);
  return out.size() >= min_count && Trim(rest).empty();
}

// Parse_Graphic_Command with the caller's vector for the line's numbers, so
// that a list of commands reads without a scratch allocation per line: the
// command's own values are allocated once, at their size.
bool Read_Graphic_Command(std::string_view line, OliGraphicCommand& cmd, std::vector<double>& numbers) {
  numbers.clear();
  std::string_view rest;
  Leading_Numbers(line, numbers, &rest);
  if (numbers.empty()) return false;
  cmd.code = static_cast<int>(numbers[0]);
  cmd.values.assign(numbers.begin() + 1, numbers.end());
  rest = Trim(rest);
  // «text»: the guillemets are U+00AB and U+00BB (CP850 bytes 0xAE, 0xAF).
  const std::size_t open = rest.find("\u00AB");
  if (open != std::string_view::npos) {
    std::string_view t = rest.substr(open + 2);
    const std::size_t close = t.rfind("\u00BB");
    if (close != std::string_view::npos) t = t.substr(0, close);
    cmd.text.assign(t);
  } else {
    cmd.text.assign(rest);
  }
  return true;
}

class Reader {
 public:
  Reader(std::string_view text, OliGraphicReading graphics) : cur_(text), graphics_(graphics) {}
  OliParsed Run();

 private:
  Cursor cur_;
  OliGraphicReading graphics_;
  OliParsed out_;
  std::size_t problem_count_ = 0;
  std::vector<double> numbers_;  // scratch: the numbers of one graphic command line

  void Problem(int line, const char* what, std::string_view detail = {});
  void Skip_Blank() {
    while (!cur_.At_End() && Is_Blank_Line(cur_.Peek())) cur_.Take();
  }
  void Skip_To_Next_Command() {
    while (!cur_.At_End() && !Is_Command(cur_.Peek())) cur_.Take();
  }
  bool Next_Numeric(std::vector<double>& v, std::size_t min_count);
  bool Read_Caption(OliCaption& caption, int start_line);
  bool Read_Text_Lines(std::size_t count, std::vector<std::string>& out);
  bool Read_Until_End(std::vector<std::string>& out, bool skip_empty);
  bool Read_Para_Format(OliParagraphRun& run);
  bool Read_Commands(std::vector<OliGraphicCommand>& out, int start_line);
  bool Keep_Commands_As_Text(OliGraphic& g, int start_line);
  void Read_Command(int line, std::string_view word);
  void Read_Paragraph(int line);
  void Read_Table(int line);
  void Read_Graphic(int line);
  void Read_Stripes(int line);
  void Read_Simple(int line, std::string_view word, int numeric_min, bool text_arg);
  void Read_Project(int line);
  void Add(int line, OliBlock block) { out_.items.push_back(OliItem{line, std::move(block)}); }
};

void Reader::Problem(int line, const char* what, std::string_view detail) {
  ++problem_count_;
  if (problem_count_ > kMaxProblems) return;
  std::string p;
  Out_Printf(p, "line %d: %s", line, what);
  if (!detail.empty()) {
    p += " ";
    p.append(detail.substr(0, kMaxCommandText));
  }
  out_.problems.push_back(std::move(p));
}

// The next non-blank line as numbers; it is consumed only when it reads.
bool Reader::Next_Numeric(std::vector<double>& v, std::size_t min_count) {
  Skip_Blank();
  if (cur_.At_End() || Is_Command(cur_.Peek())) return false;
  if (!Numeric_Line(cur_.Peek(), v, min_count)) return false;
  cur_.Take();
  return true;
}

// `count` text lines; stops (returns false) at a command line or the end.
bool Reader::Read_Text_Lines(std::size_t count, std::vector<std::string>& out) {
  for (std::size_t i = 0; i < count; ++i) {
    if (cur_.At_End() || Is_Command(cur_.Peek())) return false;
    out.push_back(Text_Of(cur_.Take()));
  }
  return true;
}

// Text lines up to "#END_OF_TEXT", which is consumed. Returns false when
// another command line or the end of the document comes first.
bool Reader::Read_Until_End(std::vector<std::string>& out, bool skip_empty) {
  while (!cur_.At_End()) {
    const std::string_view l = cur_.Peek();
    if (Command_Word(l) == "#END_OF_TEXT") {
      cur_.Take();
      return true;
    }
    if (Is_Command(l)) return false;
    cur_.Take();
    if (!skip_empty || !l.empty()) out.push_back(Text_Of(l));
  }
  return false;
}

// Caption count line "t s n" and its t + s + n lines.
bool Reader::Read_Caption(OliCaption& caption, int start_line) {
  std::vector<double> v;
  if (!Next_Numeric(v, 3) || v.size() != 3 || v[0] < 0 || v[1] < 0 || v[2] < 0) {
    Problem(start_line, "block without a valid caption count line skipped");
    return false;
  }
  // Each count bounded by the lines left after the count line.
  const auto n = [&](double d) { return cur_.Left_Up_To(static_cast<std::size_t>(d)); };
  const std::size_t titles = n(v[0]), subtitles = n(v[1]), notes = n(v[2]);
  if (!Read_Text_Lines(titles, caption.titles) || !Read_Text_Lines(subtitles, caption.subtitles) ||
      !Read_Text_Lines(notes, caption.notes)) {
    Problem(start_line, "caption cut short by a command line");
    return false;
  }
  return true;
}

// The format of a paragraph run: flag word, format lines, "-1".
bool Reader::Read_Para_Format(OliParagraphRun& run) {
  std::vector<double> v;
  if (!Next_Numeric(v, 1) || v.size() != 1) return false;
  run.flags = static_cast<std::uint32_t>(std::clamp(v[0], 0.0, 4294967295.0));
  std::vector<std::string_view> fields;
  for (;;) {
    if (cur_.At_End() || fields.size() > 16) return false;
    const std::string_view line = cur_.Peek();
    if (Is_Command(line) || (!line.empty() && line[0] == ' ' && !Numeric_Line(line, v, 1))) return false;
    cur_.Take();
    if (Trim(line) == "-1") break;
    fields.push_back(line);
  }
  // Without callback lines the first field is the style number.
  const bool callbacks = (run.flags & 0x43u) != 0;
  if (!callbacks && !fields.empty() && Numeric_Line(fields[0], v, 1)) {
    run.style = static_cast<int>(std::clamp(v[0], -1000.0, 1000.0));
  }
  return true;
}

void Reader::Read_Paragraph(int line) {
  OliParagraph para;
  for (;;) {
    OliParagraphRun run;
    if (!Read_Para_Format(run)) {
      Problem(line, "paragraph with an unreadable format skipped");
      break;
    }
    const bool ended = Read_Until_End(run.lines, false);
    std::vector<double> v;
    if (ended && Next_Numeric(v, 1) && v.size() == 1) {
      run.char_flags = static_cast<std::uint32_t>(std::clamp(v[0], 0.0, 4294967295.0));
      if (run.char_flags & 0x1000u) Next_Numeric(v, 1);  // unit code and value of the spacing
    }
    para.runs.push_back(std::move(run));
    if (!ended) {
      Problem(line, "paragraph cut short by a command line");
      break;
    }
    Skip_Blank();
    if (Trim(cur_.Peek()) == "-1") {
      cur_.Take();
      break;
    }
    const std::string_view next = Trim(cur_.Peek());
    if (next.rfind("0x", 0) != 0) {
      Problem(line, "paragraph without its end line");
      break;
    }
  }
  if (!para.runs.empty()) Add(line, std::move(para));
}

void Reader::Read_Table(int line) {
  OliTable t;
  if (!Read_Caption(t.caption, line)) return Skip_To_Next_Command();
  std::vector<double> v;
  if (!Next_Numeric(v, 5)) {
    Problem(line, "table without a valid column line skipped");
    return Skip_To_Next_Command();
  }
  // Each count bounded by the lines left after the column line.
  const auto count = [&](double d) { return cur_.Left_Up_To(static_cast<std::size_t>(std::max(d, 0.0))); };
  const std::size_t h = count(v[0]), u = count(v[1]), n = count(v[4]);
  if (n > 0) {
    std::vector<double> r;
    if (!Next_Numeric(r, 1)) {
      Problem(line, "table rule line unreadable");
    } else {
      r.resize(std::min(r.size(), n));
      for (double x : r) t.rules.push_back(std::clamp(x, 0.0, 1000.0));
    }
  }
  if (!Read_Text_Lines(h, t.headings) || !Read_Text_Lines(u, t.units)) {
    Problem(line, "table headings cut short by a command line");
    Add(line, std::move(t));
    return;
  }
  if (h == 0 && u == 0 && n == 0) {
    Skip_Blank();
    const std::string_view next = cur_.Peek();
    if (cur_.At_End() || (Is_Command(next) && Command_Word(next) != "#END_OF_TEXT")) {
      t.caption_only = true;
      Add(line, std::move(t));
      return;
    }
  }
  if (!Read_Until_End(t.rows, true)) Problem(line, "table without its end line");
  Add(line, std::move(t));
}

// Graphic command lines up to the end line "0". Returns false when the list
// is cut short by a command line or the end of the document.
bool Reader::Read_Commands(std::vector<OliGraphicCommand>& out, int start_line) {
  // The list takes its size at once: a drawing has thousands of commands,
  // and a vector grown by doubling would move them all several times.
  Cursor ahead = cur_;
  while (!ahead.At_End() && !Is_Command(ahead.Peek()) && Trim(ahead.Peek()) != "0") ahead.Take();
  out.reserve(out.size() + static_cast<std::size_t>(ahead.Line_Number() - cur_.Line_Number()));
  while (!cur_.At_End()) {
    const std::string_view l = cur_.Peek();
    if (Is_Command(l)) break;
    const int n = cur_.Line_Number();
    cur_.Take();
    if (Is_Blank_Line(l)) continue;
    OliGraphicCommand cmd;
    if (!Read_Graphic_Command(l, cmd, numbers_)) {
      Problem(n, "unreadable graphic command skipped:", Trim(l));
      continue;
    }
    if (cmd.code == 0) return true;
    out.push_back(std::move(cmd));
  }
  Problem(start_line, "graphic without its end line");
  return false;
}

// Read_Commands for display: the lines are checked as Read_Commands reads
// them (the same problems, the same end) but kept as text, apart from the
// pictures, which the page must know before it draws.
bool Reader::Keep_Commands_As_Text(OliGraphic& g, int start_line) {
  const char* first = cur_.At_End() ? nullptr : cur_.Peek().data();
  const char* last = first;
  const auto keep = [&] {
    if (first) g.command_text = std::string_view(first, static_cast<std::size_t>(last - first));
  };
  while (!cur_.At_End()) {
    const std::string_view l = cur_.Peek();
    if (Is_Command(l)) break;
    const int n = cur_.Line_Number();
    cur_.Take();
    last = l.data() + l.size();
    if (Is_Blank_Line(l)) continue;
    const std::optional<int> code = Command_Code(l);
    if (!code) {
      Problem(n, "unreadable graphic command skipped:", Trim(l));
      continue;
    }
    if (*code == 0) {
      keep();
      return true;
    }
    OliGraphicCommand cmd;
    if (*code == 27 && Read_Graphic_Command(l, cmd, numbers_)) g.commands.push_back(std::move(cmd));
  }
  keep();
  Problem(start_line, "graphic without its end line");
  return false;
}

void Reader::Read_Graphic(int line) {
  OliGraphic g;
  if (!Read_Caption(g.caption, line)) return Skip_To_Next_Command();
  std::vector<double> v;
  std::vector<double> frame;
  if (!Next_Numeric(v, 3) || !Next_Numeric(v, 1) || (v[0] != OLI_FRAME_CM && v[0] != OLI_FRAME_PICTURE) ||
      !Next_Numeric(frame, 4)) {
    Problem(line, "graphic without a valid frame skipped");
    return Skip_To_Next_Command();
  }
  g.mode = static_cast<int>(v[0]);
  g.width = g.mode == OLI_FRAME_CM ? frame[2] : frame[1];
  g.height = g.mode == OLI_FRAME_CM ? frame[3] : frame[2];
  if (graphics_ == OliGraphicReading::Text_For_Display) Keep_Commands_As_Text(g, line);
  else Read_Commands(g.commands, line);
  Add(line, std::move(g));
}

void Reader::Read_Stripes(int line) {
  OliStripeGraphic s;
  if (!Read_Caption(s.caption, line)) return Skip_To_Next_Command();
  std::vector<double> v;
  std::vector<double> frame;
  if (!Next_Numeric(v, 3) || !Next_Numeric(v, 1) || !Next_Numeric(frame, 4)) {
    Problem(line, "stripe graphic without a valid frame skipped");
    return Skip_To_Next_Command();
  }
  s.width = frame[1];
  OliStripe first;
  first.height = frame[3] - frame[2];
  bool complete = Read_Commands(first.commands, line);
  s.stripes.push_back(std::move(first));
  // Each further stripe: a head line of two numbers, its commands, "0".
  while (complete) {
    Skip_Blank();
    if (cur_.At_End() || Is_Command(cur_.Peek())) break;
    if (!Numeric_Line(cur_.Peek(), v, 2) || v.size() != 2) {
      Problem(cur_.Line_Number(), "stripe head line expected");
      break;
    }
    cur_.Take();
    OliStripe stripe;
    stripe.height = v[0];
    complete = Read_Commands(stripe.commands, line);
    s.stripes.push_back(std::move(stripe));
  }
  Add(line, std::move(s));
}

// Commands with one numeric argument line and/or one text line.
void Reader::Read_Simple(int line, std::string_view word, int numeric_min, bool text_arg) {
  OliCommand c;
  c.name = std::string(word);
  if (numeric_min > 0) {
    std::vector<double> v;
    if (!Next_Numeric(v, static_cast<std::size_t>(numeric_min))) {
      Problem(line, "command without its argument line skipped:", word);
      return;
    }
    c.values = std::move(v);
  }
  if (text_arg) {
    if (cur_.At_End() || Is_Command(cur_.Peek())) {
      Problem(line, "command without its text line skipped:", word);
      return;
    }
    c.text = Text_Of(cur_.Take());
  }
  Add(line, std::move(c));
}

// The project block: exactly OLI_PROJECT_LINES text lines; a block cut short
// by a command line or the end of the document is skipped.
void Reader::Read_Project(int line) {
  OliCommand c;
  c.name = "#PROJECT";
  while (c.lines.size() < OLI_PROJECT_LINES && !cur_.At_End() && !Is_Command(cur_.Peek()))
    c.lines.push_back(Text_Of(cur_.Take()));
  if (c.lines.size() < OLI_PROJECT_LINES) return Problem(line, "command without its text lines skipped:", c.name);
  Add(line, std::move(c));
}

void Reader::Read_Command(int line, std::string_view word) {
  if (word == "#SHOWPARA") return Read_Paragraph(line);
  if (word == "#SHOWTABLE") return Read_Table(line);
  if (word == "#SHOWGRAFIC") return Read_Graphic(line);
  if (word == "#STRIPEGRAFIC") return Read_Stripes(line);
  if (word == "#SETYPOS" || word == "#RESERVESPACE" || word == "#SETFLAGS" || word == "#SETLAYOUT" ||
      word == "#BOOKMARKINT") {
    return Read_Simple(line, word, 1, false);
  }
  if (word == "#SETMARGINS") return Read_Simple(line, word, 2, false);
  if (word == "#BOOKMARK") return Read_Simple(line, word, 1, true);
  if (word == "#PAGEHEADER") return Read_Simple(line, word, 0, true);
  if (word == "#SETPROGNAME" || word == "#LIBMASK" || word == "#LIBMACRO") {
    // The argument is the whole line, without a marking blank.
    Skip_Blank();
    OliCommand c;
    c.name = std::string(word);
    if (!cur_.At_End() && !Is_Command(cur_.Peek())) c.text = std::string(Trim(cur_.Take()));
    return Add(line, std::move(c));
  }
  if (word == "#PROJECT") return Read_Project(line);
  if (word == "#ACTIONSTRING") {
    OliCommand c;
    c.name = std::string(word);
    while (!cur_.At_End() && !Is_Command(cur_.Peek())) c.lines.push_back(std::string(cur_.Take()));
    return Add(line, std::move(c));
  }
  Problem(line, "unknown command skipped:", word);
  Skip_To_Next_Command();
}

OliParsed Reader::Run() {
  while (!cur_.At_End()) {
    const std::string_view l = cur_.Peek();
    const int line = cur_.Line_Number();
    if (Is_Blank_Line(l)) {
      cur_.Take();
      continue;
    }
    if (!Is_Command(l)) {
      Problem(line, "text outside a block skipped");
      Skip_To_Next_Command();
      continue;
    }
    cur_.Take();
    Read_Command(line, Command_Word(l));
  }
  if (problem_count_ > kMaxProblems) {
    std::string p;
    Out_Printf(p, "%zu further problems not listed", problem_count_ - kMaxProblems);
    out_.problems.push_back(std::move(p));
  }
  return std::move(out_);
}

}  // namespace

std::size_t Read_Graphic_Command_Text(std::string_view command_text, std::vector<OliGraphicCommand>& out,
                                      std::vector<double>& numbers) {
  std::size_t n = 0;
  for (std::size_t start = 0; start < command_text.size();) {
    const std::string_view l = Next_Line(command_text, start);
    if (Is_Blank_Line(l)) continue;
    if (n == out.size()) out.emplace_back();
    if (!Read_Graphic_Command(l, out[n], numbers)) continue;
    if (out[n].code == 0) break;
    ++n;
  }
  return n;
}

bool Parse_Graphic_Command(std::string_view line, OliGraphicCommand& cmd) {
  std::vector<double> numbers;
  return Read_Graphic_Command(line, cmd, numbers);
}

OliParsed Parse_Oli_Document(std::string_view text, OliGraphicReading graphics) { return Reader(text, graphics).Run(); }

}  // namespace kv
