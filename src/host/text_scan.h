// Reading values out of plain text: the blanks around a value and the
// numbers the user types and the files hold. Every reader of the program
// (component file sections, national-annex sets and tables, the roof-load
// library, the sheets' typed values, the documents, the sibling programs'
// files) takes its numbers through these functions, so one grammar holds
// everywhere: the C locale's digits with an optional sign, '.' as decimal
// mark, an optional exponent; finite values only.
#pragma once
#include <cstddef>
#include <string_view>

namespace kv {

// A blank: space, tab, carriage return, vertical tab or form feed (a line
// feed ends a line and is no blank).
inline bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The text without the blanks at its start and end / at its start only.
std::string_view Trim(std::string_view text);
std::string_view Trim_Start(std::string_view text);

// An integer at the very start of `text`: an optional '+' or '-', then
// decimal digits, as "%d" reads it ("3.5" gives 3 and uses one character).
// Returns the characters used and sets `value`; returns 0 and leaves `value`
// unchanged when no integer stands there or it does not fit an int.
[[nodiscard]] std::size_t Read_Int_Prefix(std::string_view text, int& value);

// A real number at the very start of `text`: an optional '+' or '-', digits
// with an optional '.' fraction and an optional exponent ("1e2"). Returns
// the characters used and sets `value`; returns 0 and leaves `value`
// unchanged when no number stands there or it is not finite ("inf", "nan",
// "1e999").
[[nodiscard]] std::size_t Read_Real_Prefix(std::string_view text, double& value);

// The common case of Read_Real_Prefix for readers of long lists of numbers:
// a plain decimal "-12.345" (optional '-', at most 15 digits, no exponent)
// at p, read to the same value. Returns the end of the number, or nullptr
// for any other text (which Read_Real_Prefix then decides).
const char* Read_Plain_Decimal(const char* p, const char* end, double& value);

// A number after the blanks at the start of `text`; `text` then starts
// after it. Returns true and sets `value`; returns false and leaves `text`
// and `value` unchanged when no number stands there.
[[nodiscard]] bool Take_Int(std::string_view& text, int& value);
[[nodiscard]] bool Take_Real(std::string_view& text, double& value);

// The whole text is one number, blanks around it allowed. Returns true and
// sets `value`; returns false and leaves it unchanged otherwise ("", "4.9m").
[[nodiscard]] bool Parse_Int(std::string_view text, int& value);
[[nodiscard]] bool Parse_Real(std::string_view text, double& value);

// A number as the user types it: blanks anywhere are ignored and ',' is a
// decimal mark like '.' ("4.9", " 4,90 ", "1 000"); at most 64 characters
// besides the blanks. Returns true and sets `value` for a finite number;
// returns false and leaves it unchanged otherwise.
[[nodiscard]] bool Parse_User_Number(std::string_view text, double& value);

}  // namespace kv
