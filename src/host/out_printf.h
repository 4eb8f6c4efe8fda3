// Formatted appends to an in-memory text: every writer of files and
// documents writes into a std::string with these, and the file boundary
// (text_file.h) converts and stores the whole text at once. Formats are
// always literals of the program; texts from users and files are only ever
// arguments. The program never calls setlocale, so numbers use the C locale.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// Appends printf-formatted text: the conversions d i u c s and f (with
// width, '-', '+' for d i f and a precision for f) directly, byte for byte as the C
// library writes them, every other format through vsnprintf (a negative
// zero aside, see below). Returns true, or false when formatting failed
// (then `out` is unchanged). Formats are literals checked by the compiler,
// so writers need not look at the result.
bool Out_Printf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The same with a va_list (for other formatted writers). Returns true, or
// false (then `out` is unchanged).
bool Out_Vprintf(std::string& out, const char* format, va_list args);

// Out_Printf and Out_Vprintf never print a negative zero: a floating
// conversion whose value rounds to zero at its precision prints as the value
// 0 would ("%.2f" of -0.001 gives "0.00", "%6.2f" "  0.00", "%+.1f" "+0.0").

// True when `text` from `from` on holds a negative zero as printf writes one:
// a '-' followed by zeros and points, with at least one zero and no other
// digit after them ("-0.00", "-0", "-0.000e+00"). Cannot fail.
bool Holds_Negative_Zero(std::string_view text, std::size_t from);

// `text` followed by blanks up to `width` characters, counting characters of
// the UTF-8 text, not bytes ("%-20s" pads "Eigengewicht" and "Verkehrslast
// Schnee" by bytes, so a row with an umlaut would fall one column short).
// A longer text is returned whole. Cannot fail.
std::string Left_Aligned(std::string_view text, std::size_t width);

// Writes `value` as Out_Printf's "%.<decimals>f" writes it (the C locale's
// text, a negative zero as zero), into buf[0..size), and returns the end of
// the text (not terminated). The digits, correctly rounded: up to 9
// decimals of a value whose |value| * 10^decimals is below 2^40 and not
// near a half from that one integer, every other value by std::to_chars;
// non-finite values as the C library writes them. Cannot fail (a text
// longer than the buffer is cut).
char* Format_Fixed(char* buf, std::size_t size, double value, int decimals);

// Appends `value` as Out_Printf's "%.<decimals>f" writes it. Cannot fail.
void Out_Fixed(std::string& out, double value, int decimals);

// A utilisation as the summaries and result panels show it: two decimals
// ("%.2f"); a magnitude of 1e9 or more (no real roof's, but a connection
// program may return one) in exponent form ("1.00e+308"), so the text is
// whole and short. Cannot fail.
std::string Utilisation_Text(double value);

// Appends the text exactly as it stands (no format interpretation).
inline void Out_Text(std::string& out, std::string_view text) { out.append(text); }

}  // namespace kv
