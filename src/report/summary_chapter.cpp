// The closing summary chapter (see summary_chapter.h).
#include "report/summary_chapter.h"

#include "document/oli_blocks.h"
#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "report/verification_summary.h"

namespace kv {
namespace {

// Character columns of the table: member, utilisation, check (second line:
// location, combination), verdict.
constexpr std::size_t kUtilColumn = 28, kCheckColumn = 35, kCombinationColumn = 63, kVerdictColumn = 89;

// Pads `line` with blanks to `column` printed characters (a character, not a
// byte, per column; at least one blank separates the fields).
void Pad_To(std::string& line, std::size_t column) {
  // Counting characters matters for umlauts, which take two bytes in UTF-8 but one column.
  // "Sparren" has 7 characters and gets 21 blanks to reach column 28. A text that is already too
  // long gets one blank, and the next call finds its own column again because columns count from
  // the start of the line.
  std::size_t n = Utf8_Length(line);
  if (n >= column) {
    line += ' ';
    return;
  }
  line.append(column - n, ' ');
}

// A row without a check shows "-" and its note where the utilisation and the check would stand.
std::string Row_First_Line(const SummaryRow& row) {
  std::string line = row.member;
  Pad_To(line, kUtilColumn);
  line += row.checked ? Utilisation_Text(row.utilisation) : std::string("-");
  Pad_To(line, kCheckColumn);
  line += row.checked ? Summary_Check_Text(row) : row.note;
  Pad_To(line, kVerdictColumn);
  // Comparing rfind from position 0 with 0 tests whether the note begins with these words, so the
  // wording of the note decides the verdict shown.
  line += !row.checked ? (row.note.rfind("kein Ergebnis", 0) == 0 ? "kein Ergebnis" : "nicht geführt")
                       : row.met ? "erfüllt" : "nicht erfüllt";
  return line;
}

// Starting from an empty line, the first padding writes 35 blanks, which puts the location right
// below the check's name.
std::string Row_Second_Line(const SummaryRow& row) {
  std::string line;
  Pad_To(line, kCheckColumn);
  line += Summary_Location_Text(row);
  Pad_To(line, kCombinationColumn);
  line += row.combination;
  return line;
}

// The two conditions are independent, so a row that is neither met nor checked is named in both
// lists.
void Write_Overall_Verdict(OliDocument& doc, const std::vector<SummaryRow>& rows) {
  std::string failed, open;
  for (const SummaryRow& row : rows) {
    if (!row.met) failed += (failed.empty() ? "" : ", ") + row.member;
    if (!row.checked) open += (open.empty() ? "" : ", ") + row.member;
  }
  Oli_Line(doc, "#SHOWTABLE");
  Oli_Write_Caption(doc, OliCaption{{""}, {}, {}});
  Oli_Line(doc, " 0 0 -1 -1 0");
  Oli_Text_Line(doc, failed.empty() ? "Alle geführten Nachweise sind erfüllt."
                                    : "Nicht erfüllt: " + failed + ".");
  if (!open.empty()) Oli_Text_Line(doc, "Nicht geführt oder ohne Ergebnis: " + open + ".");
  Oli_End_Table(doc);
}

}  // namespace

void Write_Summary_Chapter(OliDocument& doc, const Calculation& calc) {
  const std::vector<SummaryRow> rows = Verification_Summary(calc);
  // Leaving before the heading keeps an empty chapter out of the document.
  if (rows.empty()) return;
  Write_Chapter_Heading(doc, "Zusammenstellung der Nachweise", 1);
  // Both heading lines are padded with the same column constants as the rows, so moving a column
  // moves its heading as well.
  std::string heading = "Bauteil", second;
  Pad_To(heading, kUtilColumn);
  heading += "max U";
  Pad_To(heading, kCheckColumn);
  heading += "maßgebender Nachweis";
  Pad_To(heading, kVerdictColumn);
  heading += "Ergebnis";
  Pad_To(second, kCheckColumn);
  second += "Ort";
  Pad_To(second, kCombinationColumn);
  second += "maßgebende Kombination";
  // The vertical lines stand half a character before their columns, at 27.5, 34.5 and 88.5. The
  // combination column has none, as it exists only in the second line of a row.
  Oli_Begin_Table(doc,
                  OliCaption{{"Ausnutzung je Bauteil"},
                             {"größte Ausnutzung U je Bauteil (U ¾ 1.00: erfüllt)"},
                             {"x: Sparren und Kehlbalken waagerecht vom linken Systemende, Pfetten vom Pfettenanfang"}},
                  OliTableLayout{{heading, second}, {}, {double(kUtilColumn) - 0.5, double(kCheckColumn) - 0.5,
                                                         double(kVerdictColumn) - 0.5}});
  for (const SummaryRow& row : rows) {
    Oli_Text_Line(doc, Row_First_Line(row));
    if (row.checked) Oli_Text_Line(doc, Row_Second_Line(row));
  }
  Oli_End_Table(doc);
  Write_Overall_Verdict(doc, rows);
}

}  // namespace kv
