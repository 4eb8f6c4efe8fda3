// The sheet of a formal verification: a centimetre graphic block of text
// lines written top to bottom, with one table layout (the column positions
// of the action table) that every design situation and the serviceability
// checks share. The sheet is built first and written as one block once its
// height is known.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "document/oli_document.h"

namespace kv {

constexpr double FORMAL_SHEET_WIDTH = 17.5;   // cm
constexpr double FORMAL_LINE_STEP = 0.45;     // cm between lines
constexpr double FORMAL_VALUE_X = 4.6;        // cm: column of values beside a label
constexpr int N_FORMAL_COLUMNS = 10;
// Action table: name, gamma, psi, factor, three characteristic and three
// design values (the serviceability table uses the first columns likewise).
constexpr std::array<double, N_FORMAL_COLUMNS> FORMAL_COLUMNS = {0.1, 3.7, 4.7, 5.7, 7.0, 8.6,
                                                                 10.2, 11.9, 13.5, 15.1};

struct FormalSheet {
  OliDocument body;  // the command lines of the block
  double y = 0.5;    // baseline of the current line [cm]
};

// printf into a new string (the format is a literal).
std::string Format_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text at x on the current line.
void Sheet_Text(FormalSheet& sheet, double x, std::string_view text);
// Moves to the next line (`lines` steps down).
void Sheet_Next(FormalSheet& sheet, double lines = 1.0);
// A thin rule across the table columns just below the current line.
void Sheet_Rule(FormalSheet& sheet);
// One table line: cell i at FORMAL_COLUMNS[i]; empty cells are skipped.
void Sheet_Row(FormalSheet& sheet, const std::vector<std::string>& cells);
// Writes the sheet as one graphic block (no caption) and empties it.
void Write_Sheet(OliDocument& doc, FormalSheet& sheet);

}  // namespace kv
