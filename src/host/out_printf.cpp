// Out_Printf: vsnprintf into a growing buffer (see out_printf.h).
//
// A negative value that rounds to zero at the printed precision (-0.0001 as
// "%.2f", or an exact -0.0 from a product with a zero) prints as "-0.00" in C;
// no figure of this program is a negative zero, so such a conversion is
// printed again with the value 0. The rare text that holds one is formatted
// conversion by conversion; every other text takes the plain path.
#include "host/out_printf.h"

#include "host/codec_cp850.h"

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// One conversion formatted alone (the spec is built from a checked format).
bool Append_One(std::string& out, const char* spec, ...) {
  va_list args;
  va_start(args, spec);
  const bool ok = Append_Vprintf(out, spec, args);
  va_end(args);
  return ok;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A conversion of a printf format: the spec from '%' to the conversion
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

bool Out_Vprintf(std::string& out, const char* format, va_list args) {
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

std::string Utilisation_Text(double value) {
  std::string text;
  static_cast<void>(std::abs(value) < 1e9 ? Out_Printf(text, "%.2f", value) : Out_Printf(text, "%.2e", value));
  return text;
}

}  // namespace kv
