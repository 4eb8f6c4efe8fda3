// Out_Printf: the common conversions formatted directly, everything else by
// vsnprintf into a growing buffer (see out_printf.h).
//
// A negative value that rounds to zero at the printed precision (-0.0001 as
// "%.2f", or an exact -0.0 from a product with a zero) prints as "-0.00" in C;
// no figure of this program is a negative zero, so such a conversion is
// printed again with the value 0. The rare text that holds one is formatted
// conversion by conversion; every other text takes the plain path.
#include "host/out_printf.h"

#include "host/codec_cp850.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kv {
namespace {

bool Append_Vprintf(std::string& out, const char* format, va_list args) {
  char small[512];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  if (n < 0) {
    va_end(copy);
    return false;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, static_cast<std::size_t>(n));
  } else {
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, copy);
    out.append(big.data(), static_cast<std::size_t>(n));
  }
  va_end(copy);
  return true;
}

// One conversion formatted alone (its directive is built from a checked format).
bool Append_One(std::string& out, const char* spec, ...) {
  va_list args;
  va_start(args, spec);
  const bool ok = Append_Vprintf(out, spec, args);
  va_end(args);
  return ok;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A conversion of a printf format: the directive from '%' to the conversion
// letter, with a '*' width or precision taken from the arguments.
struct Conversion {
  std::string spec;     // "%" flags width .precision length conversion
  std::string length;   // "", "h", "hh", "l", "ll", "L", "z", "j", "t"
  char letter = 0;
};

// Reads the conversion that starts at format[i] == '%' and moves i past it.
Conversion Read_Conversion(const char* format, std::size_t& i, va_list& args) {
  Conversion c;
  c.spec = "%";
  ++i;
  while (format[i] && std::string_view("-+ #0'").find(format[i]) != std::string_view::npos) c.spec += format[i++];
  for (int part = 0; part < 2; ++part) {
    if (part == 1) {
      if (format[i] != '.') break;
      c.spec += format[i++];
    }
    if (format[i] == '*') {
      c.spec += std::to_string(va_arg(args, int));
      ++i;
    }
    while (Is_Digit(format[i])) c.spec += format[i++];
  }
  while (format[i] && std::string_view("hlLzjt").find(format[i]) != std::string_view::npos) c.length += format[i++];
  c.spec += c.length;
  c.letter = format[i] ? format[i++] : 0;
  c.spec += c.letter;
  return c;
}

bool Append_Integer(std::string& out, const Conversion& c, va_list& args) {
  const char* s = c.spec.c_str();
  const bool is_signed = c.letter == 'd' || c.letter == 'i';
  if (c.length == "l") return is_signed ? Append_One(out, s, va_arg(args, long)) : Append_One(out, s, va_arg(args, unsigned long));
  if (c.length == "ll")
    return is_signed ? Append_One(out, s, va_arg(args, long long)) : Append_One(out, s, va_arg(args, unsigned long long));
  if (c.length == "z") return Append_One(out, s, va_arg(args, std::size_t));
  if (c.length == "j") return Append_One(out, s, va_arg(args, std::intmax_t));
  if (c.length == "t") return Append_One(out, s, va_arg(args, std::ptrdiff_t));
  return is_signed ? Append_One(out, s, va_arg(args, int)) : Append_One(out, s, va_arg(args, unsigned));
}

bool Append_Floating(std::string& out, const Conversion& c, va_list& args) {
  const double v = c.length == "L" ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
  std::string text;
  if (!Append_One(text, c.spec.c_str(), v)) return false;
  if (Holds_Negative_Zero(text, 0)) {
    text.clear();
    if (!Append_One(text, c.spec.c_str(), 0.0)) return false;
  }
  out += text;
  return true;
}

bool Append_Conversion(std::string& out, const Conversion& c, va_list& args) {
  switch (c.letter) {
    case '%': out += '%'; return true;
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': return Append_Integer(out, c, args);
    case 'c': return Append_One(out, c.spec.c_str(), va_arg(args, int));
    case 's': return Append_One(out, c.spec.c_str(), va_arg(args, const char*));
    case 'p': return Append_One(out, c.spec.c_str(), va_arg(args, void*));
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': return Append_Floating(out, c, args);
    default: return false;
  }
}

// The format again, conversion by conversion, with no negative zero.
bool Append_Without_Negative_Zeros(std::string& out, const char* format, va_list& args) {
  for (std::size_t i = 0; format[i];) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    const Conversion c = Read_Conversion(format, i, args);
    if (!Append_Conversion(out, c, args)) return false;
  }
  return true;
}

constexpr int kMaxFastPrecision = 40;  // larger precisions go to vsnprintf

// What one conversion asks for: "%-8.2f" is left, width 8, precision 2, 'f';
// "%+.1f" has a plus sign in front of a value that is not negative.
struct Direct {
  bool left = false;
  bool plus = false;
  int width = 0;
  int precision = -1;  // -1: none given
  char kind = 0;
};

// Reads the conversion after '%' at format[i]; advances i past it. Returns
// false for what the direct formatter leaves to vsnprintf: flags other than
// '-' and '+' ('+' only with d i f), '*', length modifiers and conversions
// other than d i u f s c.
bool Read_Direct(const char* format, std::size_t& i, Direct& c) {
  for (;; ++i) {
    if (format[i] == '-') c.left = true;
    else if (format[i] == '+') c.plus = true;
    else break;
  }
  while (format[i] >= '0' && format[i] <= '9') {
    if (c.width == 0 && format[i] == '0') return false;  // the '0' flag
    c.width = c.width * 10 + (format[i++] - '0');
    if (c.width > 1000) return false;
  }
  if (format[i] == '.') {
    ++i;
    c.precision = 0;
    while (format[i] >= '0' && format[i] <= '9') {
      c.precision = c.precision * 10 + (format[i++] - '0');
      if (c.precision > kMaxFastPrecision) return false;
    }
  }
  c.kind = format[i];
  if (c.kind == 0 || std::strchr("diufsc", c.kind) == nullptr) return false;
  if (c.precision >= 0 && c.kind != 'f') return false;
  if (c.plus && c.kind != 'd' && c.kind != 'i' && c.kind != 'f') return false;
  ++i;
  return true;
}

// The text of one format, put together on the stack and appended to the
// string in few pieces: documents are written in hundreds of thousands of
// short formats, and every append to a string pays its own checks.
struct Staged {
  explicit Staged(std::string& to) : out(to) {}
  std::string& out;
  std::size_t used = 0;
  char text[1024];  // not initialised: only text[0, used) is read
};

void Flush(Staged& s) {
  s.out.append(s.text, s.used);
  s.used = 0;
}

void Stage(Staged& s, const char* text, std::size_t n) {
  if (n > sizeof s.text - s.used) {
    Flush(s);
    if (n > sizeof s.text) return static_cast<void>(s.out.append(text, n));
  }
  if (n <= 16) {  // a number: a byte loop is cheaper than the call of memcpy
    for (std::size_t k = 0; k < n; ++k) s.text[s.used + k] = text[k];
  } else {
    std::memcpy(s.text + s.used, text, n);
  }
  s.used += n;
}

void Stage_Blanks(Staged& s, std::size_t n) {
  if (n > sizeof s.text - s.used) {
    Flush(s);
    if (n > sizeof s.text) return static_cast<void>(s.out.append(n, ' '));
  }
  std::memset(s.text + s.used, ' ', n);
  s.used += n;
}

void Stage_Padded(Staged& s, const char* text, std::size_t n, const Direct& c) {
  const std::size_t pad = static_cast<std::size_t>(c.width) > n ? static_cast<std::size_t>(c.width) - n : 0;
  if (pad > 0 && !c.left) Stage_Blanks(s, pad);
  Stage(s, text, n);
  if (pad > 0 && c.left) Stage_Blanks(s, pad);
}

// Formats one conversion and stages it. The text is written one place in,
// so that a plus sign can go in front of it.
void Stage_Direct(Staged& s, const Direct& c, va_list& args) {
  char buf[400];
  char* text = buf + 1;
  const std::size_t room = sizeof buf - 1;
  char* end = text;
  switch (c.kind) {
    case 'd': case 'i': end = std::to_chars(text, text + room, va_arg(args, int)).ptr; break;
    case 'u': end = std::to_chars(text, text + room, va_arg(args, unsigned)).ptr; break;
    case 'c': *end++ = static_cast<char>(va_arg(args, int)); break;
    case 's': {
      const char* str = va_arg(args, const char*);
      if (!str) str = "(null)";  // as the C library writes it
      Stage_Padded(s, str, std::strlen(str), c);
      return;
    }
    default: end = Format_Fixed(text, room, va_arg(args, double), c.precision < 0 ? 6 : c.precision); break;
  }
  if (c.plus && *text != '-') *--text = '+';  // "+nan" and "+inf" as well, as printf
  Stage_Padded(s, text, static_cast<std::size_t>(end - text), c);
}

// Appends the formatted text when every conversion is one the direct
// formatter knows. Returns false otherwise (then `out` is unchanged).
bool Direct_Vprintf(std::string& out, const char* format, va_list& args) {
  const std::size_t start = out.size();
  Staged staged(out);
  std::size_t i = 0;
  for (;;) {
    // The literal text up to the next conversion, byte by byte: the pieces
    // between conversions are mostly a blank or a line end.
    for (char ch = format[i]; ch != 0 && ch != '%'; ch = format[++i]) {
      if (staged.used == sizeof staged.text) Flush(staged);
      staged.text[staged.used++] = ch;
    }
    if (format[i] == 0) break;
    ++i;
    if (format[i] == '%') {
      Stage(staged, "%", 1);
      ++i;
      continue;
    }
    Direct c;
    if (!Read_Direct(format, i, c)) {
      out.resize(start);
      return false;
    }
    Stage_Direct(staged, c, args);
  }
  Flush(staged);
  return true;
}

constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr double kMaxScaled = 1099511627776.0;  // 2^40: the scaled value is off by less than 1.3e-4
constexpr double kTieMargin = 1e-3;             // closer to a half: the exact value decides

// "00" "01" .. "99": the digits are written two at a time, which halves the
// divisions of the number's conversion.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Puts the two last digits of n in front of p; returns the new front.
template <class Unsigned>
char* Two_Digits_Before(char* p, Unsigned n) {
  std::memcpy(p - 2, &kDigitPairs[static_cast<std::size_t>(2 * (n % 100))], 2);
  return p - 2;
}

constexpr std::uint64_t kPowers[] = {1,           10,           100,           1000,           10000,
                                     100000,      1000000,      10000000,      100000000,      1000000000,
                                     10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};

// The number of decimal digits of 0 < n < 10^14: the bit length gives it to
// within one (1233 / 4096 is just above log10 2), one comparison decides.
int Decimal_Digits(std::uint64_t n) {
  const int estimate = static_cast<int>(std::bit_width(n)) * 1233 >> 12;
  return estimate + (n >= kPowers[estimate] ? 1 : 0);
}

// Writes the integer part 100 <= n < 10^14 at p; returns the end.
char* Long_Integer_Digits(char* p, std::uint64_t n) {
  char* const end = p + Decimal_Digits(n);
  char* d = end;
  for (; n >= 100; n /= 100) d = Two_Digits_Before(d, n);
  if (n >= 10) Two_Digits_Before(d, n);
  else d[-1] = static_cast<char>('0' + n);
  return end;
}

// Writes the D digits of r < 10^D at p, two at a time from the right: the
// recursion unfolds at compile time into divisions by the constant 100.
template <int D>
void Fraction_Digits(char* p, std::uint32_t r) {
  if constexpr (D >= 2) {
    Fraction_Digits<D - 2>(p, r / 100);
    Two_Digits_Before(p + D, r);
  } else if constexpr (D == 1) {
    *p = static_cast<char>('0' + r);
  }
}

// Writes n = round(|value| * 10^D) as the integer part, the point and D
// decimals at p; returns the end. One function per precision, so that the
// divisions by 10^D and by 100 are by constants and the decimals (below
// 10^9) take 32-bit arithmetic. A drawing's coordinates and most figures
// have an integer part below 100: one or two digits without a loop.
template <int D>
char* Scaled_Digits(char* p, std::uint64_t n) {
  const std::uint64_t integer = n / kPowers[D];
  if (integer < 10) *p++ = static_cast<char>('0' + integer);
  else if (integer < 100) p = Two_Digits_Before(p + 2, integer) + 2;
  else p = Long_Integer_Digits(p, integer);
  if constexpr (D > 0) {
    *p = '.';
    Fraction_Digits<D>(p + 1, static_cast<std::uint32_t>(n % kPowers[D]));
    return p + 1 + D;
  }
  return p;
}

// The text of n = round(|value| * 10^decimals) for decimals <= 9.
char* Scaled_Text(char* p, std::uint64_t n, int decimals) {
  switch (decimals) {
    case 0: return Scaled_Digits<0>(p, n);
    case 1: return Scaled_Digits<1>(p, n);
    case 2: return Scaled_Digits<2>(p, n);
    case 3: return Scaled_Digits<3>(p, n);
    case 4: return Scaled_Digits<4>(p, n);
    case 5: return Scaled_Digits<5>(p, n);
    case 6: return Scaled_Digits<6>(p, n);
    case 7: return Scaled_Digits<7>(p, n);
    case 8: return Scaled_Digits<8>(p, n);
    default: return Scaled_Digits<9>(p, n);
  }
}

// The digits as the C library writes "%.<decimals>f" (a negative zero
// included): to_chars, correctly rounded, or the C library itself.
char* Fixed_Digits(char* buf, std::size_t size, double value, int decimals) {
  if (std::isfinite(value) && decimals >= 0 && decimals <= kMaxFastPrecision) {
    const std::to_chars_result r = std::to_chars(buf, buf + size, value, std::chars_format::fixed, decimals);
    if (r.ec == std::errc{}) return r.ptr;
  }
  const int n = std::snprintf(buf, size, "%.*f", decimals, value);
  return buf + (n < 0 ? 0 : std::min(static_cast<std::size_t>(n), size - 1));
}

}  // namespace

bool Holds_Negative_Zero(std::string_view text, std::size_t from) {
  for (std::size_t m = text.find('-', from); m != std::string_view::npos; m = text.find('-', m + 1)) {
    std::size_t k = m + 1;
    bool zero = false;
    while (k < text.size() && (text[k] == '0' || text[k] == '.')) zero |= text[k++] == '0';
    if (zero && (k == text.size() || !Is_Digit(text[k]))) return true;
  }
  return false;
}

namespace {

// Format_Fixed of the values the integer path leaves: to_chars or the C
// library, a negative zero written as zero. Out of line, so that the
// common path saves no registers for it.
[[gnu::noinline]] char* Format_Fixed_Exactly(char* buf, std::size_t size, double value, int decimals) {
  char* end = Fixed_Digits(buf, size, value, decimals);
  if (!Holds_Negative_Zero(std::string_view(buf, static_cast<std::size_t>(end - buf)), 0)) return end;
  return Fixed_Digits(buf, size, 0.0, decimals);
}

}  // namespace

// Up to 9 decimals of a value whose |value| * 10^decimals is below 2^40 come
// from one rounding of that product, unless it lies near a half (there the
// product's own rounding could tip it; to_chars decides those on the exact
// binary value). The integer n = round(|value| * 10^decimals) holds both the
// integer part and the fraction; a negative value that rounds to zero
// (n = 0) prints as zero.
char* Format_Fixed(char* buf, std::size_t size, double value, int decimals) {
  if (size < 40 || decimals < 0 || decimals > 9) return Format_Fixed_Exactly(buf, size, value, decimals);
  const double scaled = std::fabs(value) * kScale[decimals];
  if (!(scaled < kMaxScaled)) return Format_Fixed_Exactly(buf, size, value, decimals);
  const auto whole = static_cast<std::int64_t>(scaled);  // the floor: scaled is not negative
  const double fraction = scaled - static_cast<double>(whole);  // exact: both lie within one unit
  if (std::fabs(fraction - 0.5) < kTieMargin) return Format_Fixed_Exactly(buf, size, value, decimals);
  const std::uint64_t n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  char* p = buf;
  if (std::signbit(value) && n != 0) *p++ = '-';
  return Scaled_Text(p, n, decimals);
}

bool Out_Vprintf(std::string& out, const char* format, va_list args) {
  va_list direct;
  va_copy(direct, args);
  const bool done = Direct_Vprintf(out, format, direct);
  va_end(direct);
  if (done) return true;
  const std::size_t start = out.size();
  va_list again;
  va_copy(again, args);
  bool ok = Append_Vprintf(out, format, args);
  if (ok && Holds_Negative_Zero(out, start)) {
    out.resize(start);
    ok = Append_Without_Negative_Zeros(out, format, again);
    if (!ok) out.resize(start);
  }
  va_end(again);
  return ok;
}

bool Out_Printf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool ok = Out_Vprintf(out, format, args);
  va_end(args);
  return ok;
}

std::string Left_Aligned(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t length = Utf8_Length(text);
  if (length < width) out.append(width - length, ' ');
  return out;
}

void Out_Fixed(std::string& out, double value, int decimals) {
  char buf[400];
  out.append(buf, static_cast<std::size_t>(Format_Fixed(buf, sizeof buf, value, decimals) - buf));
}

std::string Utilisation_Text(double value) {
  std::string text;
  static_cast<void>(std::abs(value) < 1e9 ? Out_Printf(text, "%.2f", value) : Out_Printf(text, "%.2e", value));
  return text;
}

}  // namespace kv
