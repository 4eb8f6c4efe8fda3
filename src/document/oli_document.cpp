// OLI document writer: frame, helpers, numbered headings, free text and the
// paragraph writer (see oli_document.h).
#include "document/oli_document.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "document/text_width.h"

namespace kv {
namespace {

// Builds the OLI text in doc.out strictly in call order, from single lines up to numbered headings
// and wrapped free text. Heading numbers come from doc.headings, which Write_Document_Frame resets
// before the first chapter. Paragraph text runs through doc.para, whose state is 0 before first
// use, 1 ready with nothing written, 2 at the start of a line and 3 within a line. Para_Printf
// opens the block on first output and starts a new run when format or serial changes; Para_Close
// ends it. Write_Free_Text cleans and wraps its text, then feeds it through the same writer.
constexpr int kFreeTextWrap = 675;

// The flag word of a paragraph format with its derived bits.
std::uint32_t Derived_Flags(const ParagraphFormat& f) {
  // 0xE73 is exactly the sum of the bits set below. Clearing them first keeps a caller's stale bit
  // from announcing a format line that is not written; other bits such as 0x80 pass through. Flags
  // 0x80 with a left indent and line spacing 1.2 give 0x4A0.
  std::uint32_t flags = f.flags & ~0xE73u;
  if (f.first) flags |= 0x1;
  if (f.second) flags |= 0x2;
  if (f.value1 != 0) flags |= 0x10;
  if (f.left != 0 || f.right != 0) flags |= 0x20;
  if (f.third) flags |= 0x40;
  if (f.int1 != 0 || f.int2 != 0) flags |= 0x200;
  if (f.line_spacing != 1.0) flags |= 0x400;
  if (f.value2 != 0) flags |= 0x800;
  return flags;
}

// The format lines of a paragraph run: flag word, then the lines its flags
// announce (the caller closes them with "-1").
void Write_Paragraph_Format(std::string& out, const ParagraphFormat& f) {
  // The flag word tells which optional lines follow, so each line is tested against its bit, not
  // its field. The callbacks need no null check because their bits are set only for non-null
  // pointers.
  const std::uint32_t flags = Derived_Flags(f);
  Out_Printf(out, "0x%x\n", flags);
  if (flags & 0x1) f.first(out, f.user);
  if (flags & 0x2) f.second(out, f.user);
  Out_Printf(out, "%d\n", f.style);
  if (flags & 0x10) Out_Printf(out, "%d %.6g\n", f.unit1, f.value1);
  if (flags & 0x20) Out_Printf(out, "%d %.6g %d %.6g\n", f.left_unit, f.left, f.right_unit, f.right);
  if (flags & 0x40) f.third(out, f.user);
  if (flags & 0x400) Out_Printf(out, "%.6g\n", f.line_spacing);
  if (flags & 0x800) Out_Printf(out, "%d %.6g\n", f.unit2, f.value2);
  // Written last although its bit is lower than 0x400 and 0x800; the line order does not follow
  // the bit order.
  if (flags & 0x200) Out_Printf(out, "%d %d\n", f.int1, f.int2);
}

// Describes the run that is ending. It compares current with last_written, so it must run before
// last_written is overwritten.
void Write_Character_Format(OliDocument& doc, bool more_runs) {
  const ParagraphWriter& p = doc.para;
  CharacterFormat cf;
  if (more_runs) cf.flags |= 0x4;
  if ((p.current.flags & 0x80) && (p.last_written.flags & 0x80)) cf.flags |= 0x100;
  if (p.pending_space != 0) {
    cf.flags |= 0x1000;
    cf.value = p.pending_space;
  }
  if (p.run_ended) cf.flags |= 0x2000;
  Out_Printf(doc.out, "0x%x\n", cf.flags);
  if (cf.flags & 0x1000) Out_Printf(doc.out, "%d %.6g\n", cf.unit, cf.value);
}

// Writes nothing. The new serial makes the next paragraph differ from the last one even when both
// formats are equal; wrap_width and last_written are kept.
void Start_Paragraph_State(ParagraphWriter& p) {
  p.state = 1;
  p.current = ParagraphFormat{};
  p.run_ended = false;
  p.pending_space = 0;
  ++p.serial;
}

// Wrapping of free text: the next output line of a source line (no line
// feed inside). Returns its byte length; the caller continues behind it.
std::size_t Next_Wrapped_Line(std::string_view rest, int wrap_width) {
  // Offsets of whole characters keep a break from splitting a UTF-8 sequence. The end offset is
  // added, so starts[n] is the byte length of the first n characters.
  std::vector<std::size_t> starts;  // byte offset of every character
  for (std::size_t i = 0; i < rest.size(); Decode_Utf8_Char(rest, i)) starts.push_back(i);
  starts.push_back(rest.size());
  // The first i whose width of the first i characters exceeds the wrap width.
  std::size_t i = 0;
  for (std::size_t n = 1; n < starts.size(); ++n) {
    // A prefix exactly as wide as the limit still fits.
    if (Report_Text_Width(rest.substr(0, starts[n])) > wrap_width) {
      i = n;
      break;
    }
  }
  if (i == 0) return rest.size();
  for (std::size_t j = i; j > 0; --j) {
    // The search begins at the character behind the too-wide prefix: if the first 5 characters of
    // "abcde fgh" exceed the limit, the blank after them is found and 6 is returned. The size test
    // prevents reading past the end, and a blank at index 0 is no break.
    if (j < starts.size() - 1 && rest[starts[j]] == ' ') return starts[j] + 1;  // the blank stays at the end
  }
  // i is at least 1 here, so the caller's loop advances even when a single character exceeds the
  // limit.
  return starts[i];  // no blank: the first i characters
}

}  // namespace

void Oli_Printf(OliDocument& doc, const char* format, ...) {
  va_list args;
  va_start(args, format);
  static_cast<void>(Out_Vprintf(doc.out, format, args));  // a failed format leaves the text unchanged
  va_end(args);
}

void Oli_Line(OliDocument& doc, std::string_view line) {
  doc.out.append(line);
  doc.out += '\n';
}

void Oli_Text_Line(OliDocument& doc, std::string_view text) {
  // The leading blank keeps a text beginning with '#' from starting its line like a block keyword.
  doc.out += ' ';
  doc.out.append(text);
  doc.out += '\n';
}

std::string Sanitize_User_Text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Decoding advances i. Control characters, line feeds included, are dropped, so multi-line
    // text must be split beforehand. U+256C is dropped because it introduces the writer's own
    // inline codes, as in headings.
    const char32_t c = Decode_Utf8_Char(text, i);
    if (c == U'\t') out += ' ';
    else if (c < 0x20 || c == 0x7F || c == 0xFFFD || c == U'\u256C') continue;
    else if (c == U'\u00AB' || c == U'\u00BB') out += '"';
    else Append_Utf8_Char(out, c);
  }
  return out;
}

void Write_Document_Frame(OliDocument& doc) {
  Oli_Line(doc, "\n#LIBMASK");
  Oli_Line(doc, "%%FONT%%\\MASKEN.OLI\n");
  Oli_Line(doc, "\n#LIBMACRO");
  Oli_Line(doc, "%%EXEC%%\\KV-TOLP2\\OLI-MCRO.LB\n");
  OLI_setFlags(doc, 0x200);
  // Level 0 writes no heading; it only clears the counters.
  Write_Chapter_Heading(doc, "", 0);
  OLI_setBookmarkInt(doc, 18, 1);
  OLI_setBookmark(doc, 14, nullptr);
}

void OLI_setBookmark(OliDocument& doc, int code, const char* text) {
  Oli_Printf(doc, "#BOOKMARK\n%d\n", code);
  Oli_Text_Line(doc, text ? text : "");
}

void OLI_setBookmarkInt(OliDocument& doc, int code, int value) {
  Oli_Printf(doc, "#BOOKMARKINT\n%d %d\n", code, value);
}

void OLI_setFlags(OliDocument& doc, std::uint32_t flags) {
  // Written in decimal, unlike the paragraph flag words: 0x200 appears as 512.
  Oli_Printf(doc, "#SETFLAGS\n%u\n", static_cast<unsigned>(flags));
}

void OLI_setPageHeaderString(OliDocument& doc, std::string_view title) {
  Oli_Line(doc, "#PAGEHEADER");
  Oli_Text_Line(doc, title);
}

void OLI_setYPositionCM(OliDocument& doc, int mode, float cm) {
  Oli_Printf(doc, "#SETYPOS\n%d %.2f\n", mode, static_cast<double>(cm));
}

void OLI_reserveSpaceCM(OliDocument& doc, float cm) {
  Oli_Printf(doc, "#RESERVESPACE\n%.2f\n", static_cast<double>(cm));
}

// Levels 1, 2, 2, 1 in a row number as 1., 1.1., 1.2. and 2.; the third heading first closes one
// outline level, the fourth closes two.
void Write_Chapter_Heading(OliDocument& doc, std::string_view title, int level,
                           std::string_view toc_title) {
  HeadingCounters& h = doc.headings;
  if (level == 0) {
    h = HeadingCounters{};
    return;
  }
  if (level < 1 || level > 4) return;
  // Close the outline levels from this level up to the current depth.
  for (int l = level; l <= h.depth; ++l) OLI_setBookmark(doc, 17, nullptr);
  // Count: this level up, the deeper levels back to 0.
  h.depth = level;
  h.counter[level] += 1;
  // Deeper counters restart, so the next subheading begins at 1.
  for (int l = level + 1; l <= 5; ++l) h.counter[l] = 0;
  // The heading text, e.g. "╬@3.2. Schneelasten".
  std::string text = Get_Chapter_Number(doc, level);
  text += ' ';
  text.append(title);
  // Space, outline entry, page header.
  OLI_reserveSpaceCM(doc, 6.0f);
  OLI_setYPositionCM(doc, 1, 0.3f);
  // A separate contents title changes only the outline entry; heading and page header keep the
  // title.
  if (toc_title.empty()) {
    OLI_setBookmark(doc, 16, text.c_str());
  } else {
    const std::string entry = Get_Chapter_Number(doc, level) + " " + std::string(toc_title);
    OLI_setBookmark(doc, 16, entry.c_str());
  }
  if (level == 1) OLI_setPageHeaderString(doc, title);
  // The heading's paragraph block.
  Oli_Line(doc, "#SHOWPARA");
  Oli_Line(doc, "0x0");
  Oli_Line(doc, level <= 2 ? "5" : "4");
  Oli_Line(doc, "-1");
  if (level <= 2) Oli_Text_Line(doc, text);
  else Oli_Text_Line(doc, "\u256CH" + text + "\u256Cr");
  Oli_Line(doc, "#END_OF_TEXT");
  Oli_Line(doc, "0x0");
  Oli_Line(doc, "-1");
}

std::string Get_Chapter_Number(const OliDocument& doc, int level) {
  std::string out = "\u256C@";
  for (int l = 1; l <= level && l <= 5; ++l) Out_Printf(out, "%d.", doc.headings.counter[l]);
  return out;
}

bool Para_Printf(OliDocument& doc, const char* format, ...) {
  std::string text;
  va_list args;
  va_start(args, format);
  const bool formatted = Out_Vprintf(text, format, args);
  va_end(args);
  // Returning before the state is touched means a failed format opens no block.
  if (!formatted) return false;
  ParagraphWriter& p = doc.para;
  if (p.state == 0) Start_Paragraph_State(p);
  if (p.state == 1) {
    doc.out += "\n#SHOWPARA\n";
    Write_Paragraph_Format(doc.out, p.current);
    doc.out += "-1\n";
    p.last_written = p.current;
    p.serial_written = p.serial;
    p.state = 2;
  } else if (!(p.current == p.last_written) || p.serial != p.serial_written) {
    // An unfinished line is ended first so that the keyword stands on its own line.
    if (p.state == 3) doc.out += '\n';
    doc.out += "#END_OF_TEXT\n";
    Write_Character_Format(doc, true);
    Write_Paragraph_Format(doc.out, p.current);
    doc.out += "-1\n";
    p.last_written = p.current;
    p.serial_written = p.serial;
    p.state = 2;
  }
  for (char c : text) {
    // The blank is added at the first character of a line, so a call ending within a line can be
    // continued by the next one. "a\nb" becomes " a" and " b".
    if (p.state == 2) {
      doc.out += ' ';
      p.state = 3;
    }
    doc.out += c;
    if (c == '\n') p.state = 2;
  }
  return true;
}

void Para_Close(OliDocument& doc) {
  ParagraphWriter& p = doc.para;
  if (p.state == 0) Start_Paragraph_State(p);
  // Nothing was written, so there is no block to end, and a format already set stays in force.
  if (p.state == 1) return;
  if (p.state == 3) doc.out += '\n';
  doc.out += "#END_OF_TEXT\n";
  Write_Character_Format(doc, false);
  doc.out += "-1\n";
  Start_Paragraph_State(p);
}

void Write_Free_Text(OliDocument& doc, std::string_view text) {
  if (text.empty() || text == " " || text == "\n") return;
  OLI_setFlags(doc, 0x1000000);
  OLI_setFlags(doc, 0x8000000);
  OLI_setFlags(doc, 0x200);
  ParagraphWriter& p = doc.para;
  if (p.state == 0) Start_Paragraph_State(p);
  // A new paragraph serial with the default format: an open paragraph ends
  // its run before the free text starts.
  p.current = ParagraphFormat{};
  ++p.serial;
  p.wrap_width = kFreeTextWrap;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // Cleaning follows the split because it removes line feeds, and precedes the wrapping so that
    // only characters really written are measured.
    const std::string source = Sanitize_User_Text(text.substr(pos, end - pos));
    pos = end + 1;
    if (source.empty()) {
      Para_Printf(doc, "%s\n", " ");  // an empty source line: a text line of two blanks
      continue;
    }
    std::string_view rest = source;
    while (!rest.empty()) {
      const std::size_t n = Next_Wrapped_Line(rest, p.wrap_width);
      // Passing the piece as an argument keeps percent signs in it literal. The copy supplies the
      // terminator that a string_view lacks.
      Para_Printf(doc, "%s\n", std::string(rest.substr(0, n)).c_str());
      rest.remove_prefix(n);
    }
  }
  // Must precede Para_Close, which reports it as flag 0x2000 and then resets it.
  p.run_ended = true;
  Para_Close(doc);
  OLI_setFlags(doc, 0x2000000);
}

}  // namespace kv
