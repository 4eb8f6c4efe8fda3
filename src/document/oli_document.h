// The OLI document writer: the calculation document ("Druckliste") as lines
// of text in the OLI report format. Chapters write whole lines into the open
// document; this file holds the state that spans lines: the numbered chapter
// headings with their counters and outline entries, the chapter numbers for
// cross references, and the paragraph writer of free text. It also holds the
// report helpers that write outline entries, flags, page headers and spacing
// into the stream (their command lines are described in docs/OLI_COMMANDS.md).
//
// The document is built in memory (UTF-8, LF); Write_Text_File stores it as
// CP850 with CR LF. Quoted bytes of the format are written as their CP850
// glyphs, so "╬" becomes 0xCE on disk and "║" 0xBA.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Optional writer callback of a paragraph format: writes its lines into
// `out`; returns non-zero on success.
using ParaCallback = int (*)(std::string& out, void* user);

struct ParagraphFormat {
  std::uint32_t flags = 0;         // flag word; derived bits are set when written
  ParaCallback first = nullptr;    // flag 0x1
  ParaCallback second = nullptr;   // flag 0x2
  int style = 4;                   // style number of the mask library
  double value1 = 0;               // flag 0x10 when not zero
  double value2 = 0;               // flag 0x800 when not zero
  int unit1 = 2, unit2 = 2;        // unit codes of value1, value2
  double left = 0, right = 0;      // flag 0x20 when either is not zero
  int left_unit = 2, right_unit = 2;
  double line_spacing = 1.0;       // flag 0x400 when not 1.0
  int int1 = 0, int2 = 0;          // flag 0x200 when either is not zero
  ParaCallback third = nullptr;    // flag 0x40
  void* user = nullptr;            // argument of the callbacks

  bool operator==(const ParagraphFormat&) const = default;
};

struct CharacterFormat {
  std::uint32_t flags = 0;  // 0x4 another run follows; 0x1000 value present
  double value = 0;
  int unit = 2;
};

struct HeadingCounters {
  std::array<std::int32_t, 6> counter{};  // levels 1..5 (index 0 unused)
  int depth = 0;                          // 0: no heading written yet
};

struct ParagraphWriter {
  int state = 0;  // 0 not initialised, 1 no paragraph, 2 open at line start, 3 open inside a line
  ParagraphFormat current;
  ParagraphFormat last_written;
  int serial = 0;
  int serial_written = -1;
  double pending_space = 0;  // vertical space before the next run [cm]
  int wrap_width = 600;      // report-font pixels (text_width.h)
  bool run_ended = false;
};

struct OliDocument {
  std::string out;  // the document text, UTF-8 with LF
  HeadingCounters headings;
  ParagraphWriter para;
};

// --- document frame and plain lines -----------------------------------------

// The mask and macro library lines, flags 0x200, the numbering reset and the
// outline start. Cannot fail.
void Write_Document_Frame(OliDocument& doc);

// Appends printf-formatted text; the format is always a literal.
void Oli_Printf(OliDocument& doc, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends a text exactly as it stands, followed by a line feed.
void Oli_Line(OliDocument& doc, std::string_view line);
// Appends a text line of a block: " " + the text + line feed.
void Oli_Text_Line(OliDocument& doc, std::string_view text);

// A text that a user typed or a file supplied, made safe for a document or a
// peer's file: line breaks and control bytes removed (a tab becomes a blank),
// the guillemets « » (delimiters of graphic texts) replaced by '"', and the
// mark-up character ╬ dropped. Cannot fail.
std::string Sanitize_User_Text(std::string_view text);

// --- report helpers: outline, flags, page header, spacing --------------------

void OLI_setBookmark(OliDocument& doc, int code, const char* text);
void OLI_setBookmarkInt(OliDocument& doc, int code, int value);
void OLI_setFlags(OliDocument& doc, std::uint32_t flags);
void OLI_setPageHeaderString(OliDocument& doc, std::string_view title);
void OLI_setYPositionCM(OliDocument& doc, int mode, float cm);
void OLI_reserveSpaceCM(OliDocument& doc, float cm);

// --- headings and free text ---------------------------------------------------

// Level 1..4: a numbered heading with its outline entry. Level 0: resets the
// counters and writes nothing. Other levels write nothing. A `toc_title`
// other than empty replaces the title in the outline entry ("nicht
// ausgewiesen" keeps the heading out of the table of contents).
void Write_Chapter_Heading(OliDocument& doc, std::string_view title, int level,
                           std::string_view toc_title = {});

// "╬@" followed by "%d." for each level 1..level with the current counters,
// e.g. "╬@3.2.1." for level 3.
std::string Get_Chapter_Number(const OliDocument& doc, int level);

// A user's free text as one paragraph block, wrapped at 675 report pixels.
// A null, empty, " " or "\n" text writes nothing.
void Write_Free_Text(OliDocument& doc, std::string_view text);

// Paragraph writer: formats and writes text into the open paragraph,
// opening it or a new run as needed. Returns true, or false (nothing
// written) when formatting failed; the formats are literals checked by the
// compiler, so writers need not look at the result.
bool Para_Printf(OliDocument& doc, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Ends the open paragraph and returns to "no paragraph". Cannot fail.
void Para_Close(OliDocument& doc);

}  // namespace kv
