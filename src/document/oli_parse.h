// Reader of OLI calculation documents for display: turns the lines of a
// document (ours or a sibling program's) into a list of blocks and layout
// commands that the HTML renderer (oli_html.h) lays out. It sits after the
// document writer at the very end of the chain (model -> frame -> loads ->
// solution -> envelopes -> checks -> document -> display).
//
// The reader is tolerant: a document is a file anyone can edit. Any byte
// sequence is accepted; an unknown command is skipped up to the next command
// line, a malformed block is dropped or cut short, and each such event is
// listed in `problems` with its line number. Nothing is ever read past the
// end of the text, and every count and number is bounded before use.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv {

// Caption of a table or graphic block: three groups of text lines.
struct OliCaption {
  std::vector<std::string> titles;     // title lines (shown bold)
  std::vector<std::string> subtitles;  // subtitle lines
  std::vector<std::string> notes;      // note lines
};

// One text run of a paragraph block: its format and text lines.
struct OliParagraphRun {
  std::uint32_t flags = 0;       // paragraph flag word
  int style = 4;                 // style number: 5 large heading style, 4 body text
  std::vector<std::string> lines;  // text lines without the marking blank, with mark-up
  std::uint32_t char_flags = 0;  // character flag word (0x4 another run follows)
};

struct OliParagraph {
  std::vector<OliParagraphRun> runs;  // at least one
};

struct OliTable {
  OliCaption caption;
  bool caption_only = false;      // caption with no columns, rows or end line
  std::vector<double> rules;      // vertical rule positions [character columns]
  std::vector<std::string> headings;  // column heading lines (mark-up kept)
  std::vector<std::string> units;     // unit lines
  std::vector<std::string> rows;      // table rows
};

// One command line of a graphic: the code, its numbers and its text.
struct OliGraphicCommand {
  int code = 0;                 // 1 line, 2 text, 4 line style, 6 width, ... 50 colour
  std::vector<double> values;   // numeric arguments after the code (finite, bounded)
  std::string text;             // «text» of codes 2 and 9; file of 27; macro name of 34/35
};

// Frame modes of a graphic block.
constexpr int OLI_FRAME_CM = -1;       // coordinates in cm from the upper left corner
constexpr int OLI_FRAME_PICTURE = -2;  // coordinates in picture units

struct OliGraphic {
  OliCaption caption;
  int mode = OLI_FRAME_CM;     // OLI_FRAME_CM or OLI_FRAME_PICTURE
  double width = 0;            // frame width [cm or picture units], > 0
  double height = 0;           // frame height [cm or picture units], > 0
  std::vector<OliGraphicCommand> commands;
  // Read for display (OliGraphicReading::Text_For_Display): the command
  // lines as they stand in the document (a view into its text, which must
  // outlive this), read again where the drawing is drawn
  // (Read_Graphic_Command_Text); `commands` then holds only the pictures
  // (code 27). A document's drawings hold tens of thousands of commands,
  // which so never all exist at once.
  std::string_view command_text;
};

// One horizontal stripe of a stripe graphic.
struct OliStripe {
  double height = 0;           // stripe height [picture units], > 0
  std::vector<OliGraphicCommand> commands;
};

struct OliStripeGraphic {
  OliCaption caption;
  double width = 0;            // width of every stripe [picture units], > 0
  std::vector<OliStripe> stripes;  // at least one
};

// Text lines of "#PROJECT": Bauvorhaben, Position, Bauherr, Aufsteller,
// Bemerkung, the office's name and its address (an empty line: not given).
constexpr std::size_t OLI_PROJECT_LINES = 7;

// A command without a block: layout, outline, page header and the like.
struct OliCommand {
  std::string name;            // the command word with its '#', e.g. "#SETYPOS"
  std::vector<double> values;  // numeric argument line (empty when none)
  std::string text;            // text argument (outline text, program name, library)
  std::vector<std::string> lines;  // further argument lines ("#ACTIONSTRING", "#PROJECT")
};

using OliBlock = std::variant<OliParagraph, OliTable, OliGraphic, OliStripeGraphic, OliCommand>;

struct OliItem {
  int line = 0;                // line number of the command in the document (1-based)
  OliBlock block;
};

struct OliParsed {
  std::vector<OliItem> items;          // in document order
  std::vector<std::string> problems;   // skipped or malformed parts, with line numbers
};

enum class OliGraphicReading {
  Commands,          // every graphic's commands read into OliGraphic::commands
  Text_For_Display,  // kept as text (OliGraphic::command_text), for the page
};

// Parses a document given as UTF-8 text (LF or CR LF line ends). Cannot fail:
// whatever cannot be read is listed in `problems`.
OliParsed Parse_Oli_Document(std::string_view text, OliGraphicReading graphics = OliGraphicReading::Commands);

// The commands of a graphic's command text as Parse_Oli_Document reads them
// (up to the end line, unreadable lines skipped), into `out` from its start:
// its commands are reused, so that drawing after drawing needs no new
// memory. Returns how many were read; `numbers` is scratch.
std::size_t Read_Graphic_Command_Text(std::string_view command_text, std::vector<OliGraphicCommand>& out,
                                      std::vector<double>& numbers);

// Parses one graphic command line (leading blanks allowed). Returns true and
// fills `cmd`; returns false and leaves `cmd` unchanged when the line does not
// start with a number.
[[nodiscard]] bool Parse_Graphic_Command(std::string_view line, OliGraphicCommand& cmd);

}  // namespace kv
