// Blanks and numbers in plain text (see text_scan.h).
#include "host/text_scan.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace kv {
namespace {

// The digits after an optional '+': from_chars takes a '-' itself but no '+'.
// A '+' must be followed by a digit or '.', so "+-5" is no number.
std::size_t Sign_Length(std::string_view text) {
  if (text.size() < 2 || text[0] != '+') return 0;
  return text[1] == '.' || (text[1] >= '0' && text[1] <= '9') ? 1 : 0;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kMaxPlainDigits = 15;  // the digits' integer stays below 2^53

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A plain decimal "-12.345" (no exponent, at most 15 digits) at p: the
// integer of its digits and the power of ten it is divided by are exact
// doubles, so their quotient is the correctly rounded value, the same
// from_chars gives. Returns the end of the number, or nullptr for any other
// text (from_chars reads that).
const char* Read_Plain_Decimal(const char* p, const char* end, double& value) {
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  int count = 0, decimals = 0;
  for (; p < end && Is_Digit(*p); ++p, ++count) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  if (p < end && *p == '.') {
    for (++p; p < end && Is_Digit(*p); ++p, ++count, ++decimals)
      digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (count == 0 || count > kMaxPlainDigits || (p < end && (*p == 'e' || *p == 'E'))) return nullptr;
  const double v = static_cast<double>(digits) / kPowersOfTen[decimals];
  value = negative ? -v : v;
  return p;
}

std::string_view Trim_Start(std::string_view text) {
  while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  text = Trim_Start(text);
  while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
  return text;
}

std::size_t Read_Int_Prefix(std::string_view text, int& value) {
  const std::size_t sign = Sign_Length(text);
  const char* end = text.data() + text.size();
  int v = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + sign, end, v);
  if (ec != std::errc()) return 0;
  value = v;
  return static_cast<std::size_t>(ptr - text.data());
}

std::size_t Read_Real_Prefix(std::string_view text, double& value) {
  const std::size_t sign = Sign_Length(text);
  const char* end = text.data() + text.size();
  double v = 0;
  if (const char* plain = Read_Plain_Decimal(text.data() + sign, end, v)) {
    value = v;
    return static_cast<std::size_t>(plain - text.data());
  }
  const auto [ptr, ec] = std::from_chars(text.data() + sign, end, v, std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(v)) return 0;
  value = v;
  return static_cast<std::size_t>(ptr - text.data());
}

bool Take_Int(std::string_view& text, int& value) {
  const std::string_view t = Trim_Start(text);
  const std::size_t used = Read_Int_Prefix(t, value);
  if (used > 0) text = t.substr(used);
  return used > 0;
}

bool Take_Real(std::string_view& text, double& value) {
  const std::string_view t = Trim_Start(text);
  const std::size_t used = Read_Real_Prefix(t, value);
  if (used > 0) text = t.substr(used);
  return used > 0;
}

bool Parse_Int(std::string_view text, int& value) {
  const std::string_view t = Trim(text);
  int v = 0;
  if (t.empty() || Read_Int_Prefix(t, v) != t.size()) return false;
  value = v;
  return true;
}

bool Parse_Real(std::string_view text, double& value) {
  const std::string_view t = Trim(text);
  double v = 0;
  if (t.empty() || Read_Real_Prefix(t, v) != t.size()) return false;
  value = v;
  return true;
}

bool Parse_User_Number(std::string_view text, double& value) {
  std::string t;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    t += c == ',' ? '.' : c;
  }
  if (t.size() > 64) return false;
  return Parse_Real(t, value);
}

}  // namespace kv
