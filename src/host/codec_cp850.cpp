// CP850 <-> UTF-8 conversion by a fixed 128-entry table for the upper half;
// the lower half is ASCII. Used at every file boundary (see text_file.h).
#include "host/codec_cp850.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace kv {
namespace {

// Unicode code points of the CP850 bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

void Append_Utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 character at text[i]; advances i. Returns U+FFFD for a
// malformed or truncated sequence (consuming one byte).
char32_t Next_Code_Point(std::string_view text, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) { ++i; return b0; }
  if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
  else { ++i; return 0xFFFD; }
  if (i + extra >= text.size()) { ++i; return 0xFFFD; }  // truncated
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are malformed: an
  // overlong "\xC0\x8A" must never turn into a line feed.
  const char32_t min_for_length[] = {0, 0x80, 0x800, 0x10000};
  if (cp < min_for_length[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    ++i;
    return 0xFFFD;
  }
  i += 1 + extra;
  return cp;
}

// The upper half ordered by code point, for the way back: a document has
// thousands of umlauts, guillemets and box glyphs, each looked up here.
struct UpperHalfEntry {
  char32_t cp;
  unsigned char byte;
};

constexpr std::array<UpperHalfEntry, 128> kByCodePoint = [] {
  std::array<UpperHalfEntry, 128> t{};
  for (std::size_t k = 0; k < t.size(); ++k) t[k] = {kUpperHalf[k], static_cast<unsigned char>(0x80 + k)};
  std::sort(t.begin(), t.end(), [](const UpperHalfEntry& a, const UpperHalfEntry& b) { return a.cp < b.cp; });
  return t;
}();

static_assert(std::adjacent_find(kByCodePoint.begin(), kByCodePoint.end(),
                                 [](const UpperHalfEntry& a, const UpperHalfEntry& b) { return a.cp == b.cp; }) ==
                  kByCodePoint.end(),
              "every byte of the upper half stands for a character of its own");

// The CP850 byte of a code point of the upper half; '?' for one CP850 lacks.
char Cp850_Byte(char32_t cp) {
  const auto it = std::lower_bound(kByCodePoint.begin(), kByCodePoint.end(), cp,
                                   [](const UpperHalfEntry& e, char32_t c) { return e.cp < c; });
  return it != kByCodePoint.end() && it->cp == cp ? static_cast<char>(it->byte) : '?';
}

}  // namespace

std::size_t Ascii_Run(std::string_view text, std::size_t i) {
  const std::size_t start = i;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  while (i + 8 <= text.size()) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if (word & kHighBits) break;
    i += 8;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i - start;
}

char32_t Decode_Utf8_Char(std::string_view text, std::size_t& i) { return Next_Code_Point(text, i); }

void Append_Utf8_Char(std::string& out, char32_t cp) {
  if (cp < 0x10000) {
    Append_Utf8(out, cp);
    return;
  }
  out += static_cast<char>(0xF0 | (cp >> 18));
  out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

// Both directions copy runs of ASCII as they stand and convert only the
// characters between them.
std::string Cp850_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() + cp850.size() / 4);
  std::size_t i = 0;
  while (i < cp850.size()) {
    const std::size_t run = Ascii_Run(cp850, i);
    out.append(cp850.data() + i, run);
    i += run;
    if (i < cp850.size()) Append_Utf8(out, kUpperHalf[static_cast<unsigned char>(cp850[i++]) - 0x80]);
  }
  return out;
}

namespace {

// Bytes the UTF-8 form of a code point below U+10000 takes beyond one.
std::size_t Utf8_Extra(char32_t cp) { return cp < 0x80 ? 0 : cp < 0x800 ? 1 : 2; }

// Length of the run of ASCII bytes that ends just before text[end].
std::size_t Ascii_Run_Before(std::string_view text, std::size_t end) {
  std::size_t i = end;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  while (i >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i - 8, 8);
    if (word & kHighBits) break;
    i -= 8;
  }
  while (i > 0 && static_cast<unsigned char>(text[i - 1]) < 0x80) --i;
  return end - i;
}

}  // namespace

void Cp850_To_Utf8_In_Place(std::string& text) {
  const std::size_t size = text.size();
  std::size_t grown = size;
  for (std::size_t i = Ascii_Run(text, 0); i < size; i += 1 + Ascii_Run(text, i + 1))
    grown += Utf8_Extra(kUpperHalf[static_cast<unsigned char>(text[i]) - 0x80]);
  if (grown == size) return;
  text.resize(grown);
  // Backward: `to` never falls below `from`, and they meet where no upper
  // half character is left in front.
  std::size_t from = size, to = grown;
  while (to != from) {
    const std::size_t run = Ascii_Run_Before(std::string_view(text).substr(0, from), from);
    from -= run, to -= run;
    std::memmove(text.data() + to, text.data() + from, run);
    const char32_t cp = kUpperHalf[static_cast<unsigned char>(text[--from]) - 0x80];
    std::string utf8;
    Append_Utf8(utf8, cp);
    to -= utf8.size();
    std::memcpy(text.data() + to, utf8.data(), utf8.size());
  }
}

void Append_Utf8_As_Cp850(std::string& out, std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t run = Ascii_Run(utf8, i);
    out.append(utf8.data() + i, run);
    i += run;
    if (i < utf8.size()) out += Cp850_Byte(Next_Code_Point(utf8, i));
  }
}

std::string Utf8_To_Cp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  Append_Utf8_As_Cp850(out, utf8);
  return out;
}

bool Is_Cp850_Text(std::string_view utf8) {
  std::size_t i = Ascii_Run(utf8, 0);
  while (i < utf8.size()) {
    const char32_t cp = Next_Code_Point(utf8, i);
    if (Cp850_Byte(cp) == '?') return false;  // a malformed sequence (U+FFFD) too
    i += Ascii_Run(utf8, i);
  }
  return true;
}

std::size_t Utf8_Length(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string Utf8_Prefix(std::string_view utf8, std::size_t max_chars) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (count == max_chars) return std::string(utf8.substr(0, i));
      ++count;
    }
  }
  return std::string(utf8);
}

}  // namespace kv
