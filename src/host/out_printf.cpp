// Out_Printf: the common conversions formatted directly, everything else by
// vsnprintf into a growing buffer (see out_printf.h).
#include "host/out_printf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kv {
namespace {

constexpr int kMaxFastPrecision = 40;  // larger precisions go to vsnprintf

// What one conversion asks for: "%-8.2f" is left, width 8, precision 2, 'f'.
struct Conversion {
  bool left = false;
  int width = 0;
  int precision = -1;  // -1: none given
  char kind = 0;
};

// Reads the conversion after '%' at format[i]; advances i past it. Returns
// false for what the direct formatter leaves to vsnprintf: flags other than
// '-', '*', length modifiers and conversions other than d i u f s c.
bool Read_Conversion(const char* format, std::size_t& i, Conversion& c) {
  while (format[i] == '-') c.left = true, ++i;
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
  ++i;
  return true;
}

void Append_Padded(std::string& out, const char* text, std::size_t n, const Conversion& c) {
  const std::size_t pad = static_cast<std::size_t>(c.width) > n ? static_cast<std::size_t>(c.width) - n : 0;
  if (!c.left) out.append(pad, ' ');
  out.append(text, n);
  if (c.left) out.append(pad, ' ');
}

// Formats one conversion and appends it.
void Append_Conversion(std::string& out, const Conversion& c, va_list& args) {
  char buf[400];
  std::to_chars_result r{buf, std::errc{}};
  switch (c.kind) {
    case 'd': case 'i': r = std::to_chars(buf, buf + sizeof buf, va_arg(args, int)); break;
    case 'u': r = std::to_chars(buf, buf + sizeof buf, va_arg(args, unsigned)); break;
    case 'c': buf[0] = static_cast<char>(va_arg(args, int)), r.ptr = buf + 1; break;
    case 's': {
      const char* s = va_arg(args, const char*);
      if (!s) s = "(null)";  // as the C library writes it
      Append_Padded(out, s, std::strlen(s), c);
      return;
    }
    default: r.ptr = Format_Fixed(buf, sizeof buf, va_arg(args, double), c.precision < 0 ? 6 : c.precision); break;
  }
  Append_Padded(out, buf, static_cast<std::size_t>(r.ptr - buf), c);
}

// Appends the formatted text when every conversion is one the direct
// formatter knows. Returns false otherwise (then `out` is unchanged).
bool Direct_Vprintf(std::string& out, const char* format, va_list& args) {
  const std::size_t start = out.size();
  std::size_t i = 0;
  while (format[i] != 0) {
    const char* pct = std::strchr(format + i, '%');
    const std::size_t n = pct ? static_cast<std::size_t>(pct - (format + i)) : std::strlen(format + i);
    out.append(format + i, n);
    i += n;
    if (!pct) break;
    ++i;
    if (format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    Conversion c;
    if (!Read_Conversion(format, i, c)) {
      out.resize(start);
      return false;
    }
    Append_Conversion(out, c, args);
  }
  return true;
}

constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::uint64_t kIntScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
constexpr double kMaxScaled = 1099511627776.0;  // 2^40: the scaled value is off by less than 1.3e-4
constexpr double kTieMargin = 1e-3;             // closer to a half: the exact value decides

// The value with `decimals` <= 9 from one rounding of |value| * 10^decimals,
// when that is below 2^40 and not near a half (there the product's own
// rounding could tip it; to_chars decides those on the exact binary value).
// Returns the end of the text, or nullptr when the value is not one of these.
char* Format_Scaled(char* buf, double value, int decimals) {
  if (decimals > 9) return nullptr;
  const double scaled = std::fabs(value) * kScale[decimals];
  if (!(scaled < kMaxScaled)) return nullptr;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact: both lie within one unit
  if (std::fabs(fraction - 0.5) < kTieMargin) return nullptr;
  const std::uint64_t n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  char* p = buf;
  if (std::signbit(value)) *p++ = '-';  // "-0.000" for a small negative value, as printf
  p = std::to_chars(p, p + 24, n / kIntScale[decimals]).ptr;
  if (decimals == 0) return p;
  *p++ = '.';
  std::uint64_t rest = n % kIntScale[decimals];
  for (int k = decimals - 1; k >= 0; --k, rest /= 10) p[k] = static_cast<char>('0' + rest % 10);
  return p + decimals;
}

}  // namespace

char* Format_Fixed(char* buf, std::size_t size, double value, int decimals) {
  if (size >= 40 && std::isfinite(value) && decimals >= 0) {
    if (char* end = Format_Scaled(buf, value, decimals)) return end;
  }
  if (std::isfinite(value) && decimals >= 0 && decimals <= kMaxFastPrecision) {
    const std::to_chars_result r = std::to_chars(buf, buf + size, value, std::chars_format::fixed, decimals);
    if (r.ec == std::errc{}) return r.ptr;
  }
  const int n = std::snprintf(buf, size, "%.*f", decimals, value);
  return buf + (n < 0 ? 0 : std::min(static_cast<std::size_t>(n), size - 1));
}

bool Out_Vprintf(std::string& out, const char* format, va_list args) {
  va_list direct;
  va_copy(direct, args);
  const bool done = Direct_Vprintf(out, format, direct);
  va_end(direct);
  if (done) return true;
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

bool Out_Printf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool ok = Out_Vprintf(out, format, args);
  va_end(args);
  return ok;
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
