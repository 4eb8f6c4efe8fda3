// Inline mark-up and report-font symbols (see oli_markup.h).
#include "document/oli_markup.h"

#include <algorithm>
#include <charconv>

#include "host/codec_cp850.h"
#include "host/text_scan.h"

namespace kv {
namespace {

constexpr std::string_view kMark = "\u256C";  // ╬, CP850 byte 0xCE

// CP850 glyph (as decoded into memory) -> the symbol the report font shows.
char32_t Report_Symbol(char32_t cp) {
  switch (cp) {
    case 0x2551: return 0x03B1;  // ║ 0xBA -> α (roof pitch)
    case 0x2557: return 0x03B2;  // ╗ 0xBB -> β (buckling length factor)
    case 0x2514: return 0x03B3;  // └ 0xC0 -> γ (partial factors, unit weight)
    case 0x00A9: return 0x03C8;  // © 0xB8 -> ψ (combination coefficients)
    case 0x00B7: return 0x00B3;  // · 0xFA -> ³ (kN/m³, cm³)
    case 0x2560: return 0x03C3;  // ╠ 0xCC -> σ (stresses)
    case 0x2566: return 0x03C4;  // ╦ 0xCB -> τ (shear stresses)
    case 0x00D0: return 0x03BE;  // Ð 0xD1 -> ξ (position along a member)
    case 0x00BE: return 0x2264;  // ¾ 0xF3 -> ≤ (utilisation met)
    case 0x00FA: return 0x0394;  // ú 0xA3 -> Δ (offset moment ΔM)
    case 0x00E3: return 0x03BC;  // ã 0xC6 -> μ (snow shape coefficient)
    case 0x2593: return 0x03A3;  // ▓ 0xB2 -> Σ (sum column)
    case 0x00EA: return 0x25B8;  // ê 0x88 -> ▸ (marker before a derived value)
    default: return cp;
  }
}

// The '}' that closes a "╬{...}" code within `window` bytes after i, or npos.
// The window keeps a line full of unclosed codes from being searched again
// to its end for each of them.
std::size_t Find_Close(std::string_view s, std::size_t i, std::size_t window) {
  const std::size_t p = s.substr(std::min(i, s.size()), window + 1).find('}');
  return p == std::string_view::npos ? p : i + p;
}

// Reads "x1 x2}" of a band; returns the position after '}' or npos.
std::size_t Read_Band(std::string_view s, std::size_t i, MarkupBand& band) {
  const std::size_t close = Find_Close(s, i, 40);
  if (close == std::string_view::npos) return std::string_view::npos;
  double v[2] = {0, 0};
  std::size_t p = i;
  for (double& x : v) {
    while (p < close && s[p] == ' ') ++p;
    const std::size_t used = Read_Real_Prefix(s.substr(p, close - p), x);
    if (used == 0) return close + 1;  // unreadable: dropped
    p += used;
  }
  band.from = std::clamp(std::min(v[0], v[1]), 0.0, 1000.0);
  band.to = std::clamp(std::max(v[0], v[1]), 0.0, 1000.0);
  return close + 1;
}

// Reads "0xRGB}" of a colour; returns the position after '}' or npos.
std::size_t Read_Colour(std::string_view s, std::size_t i, int& rgb) {
  const std::size_t close = Find_Close(s, i, 12);
  if (close == std::string_view::npos) return std::string_view::npos;
  std::string_view hex = s.substr(i, close - i);
  if (hex.size() > 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.remove_prefix(2);
  unsigned v = 0;
  const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
  if (r.ec == std::errc{} && r.ptr == hex.data() + hex.size() && hex.size() == 3) {
    // One hexadecimal digit per channel: 0xf00 is pure red.
    rgb = static_cast<int>(((v >> 8) & 0xF) * 0x110000 + ((v >> 4) & 0xF) * 0x1100 + (v & 0xF) * 0x11);
  }
  return close + 1;
}

struct SpanBuilder {
  MarkupLine line;
  MarkupSpan attr;  // current attributes, text collected so far

  void Flush() {
    if (!attr.text.empty()) line.spans.push_back(attr);
    attr.text.clear();
  }
};

// Applies the code after "╬" at byte i; returns the position after it.
std::size_t Apply_Code(std::string_view s, std::size_t i, SpanBuilder& b) {
  if (i >= s.size()) return i;
  const char c = s[i];
  b.Flush();
  switch (c) {
    case 'r': b.attr = MarkupSpan{}; return i + 1;
    case 'b': b.attr.bold = true; return i + 1;
    case '_': b.attr.underline = true; return i + 1;
    case 'H': b.attr.emphasis = true; return i + 1;
    case '\\': b.attr.sub = true, b.attr.sup = false; return i + 1;
    case '/': b.attr.sup = true, b.attr.sub = false; return i + 1;
    case '@': return i + 1;  // chapter number mark: the number itself follows as text
    case '{': break;
    default: {
      Decode_Utf8_Char(s, i);
      return i;  // unknown code: dropped
    }
  }
  // "╬{U8.0 15.5}" shading band or "╬{╬R0xf00}" text colour.
  const std::size_t j = i + 1;
  std::size_t end = std::string_view::npos;
  if (j < s.size() && s[j] == 'U') {
    MarkupBand band;
    end = Read_Band(s, j + 1, band);
    if (end != std::string_view::npos && band.to > band.from) b.line.bands.push_back(band);
  } else if (s.substr(j, kMark.size() + 1) == std::string(kMark) + "R") {
    end = Read_Colour(s, j + kMark.size() + 1, b.attr.rgb);
  }
  return end == std::string_view::npos ? j : end;
}

}  // namespace

namespace {

// Printable ASCII: its own report symbol, never part of a code (the mark is
// not ASCII), so a run of it goes into the span as it stands.
bool Plain_Markup_Char(char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

MarkupLine Parse_Markup(std::string_view text) {
  SpanBuilder b;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t plain = i;
    while (plain < text.size() && Plain_Markup_Char(text[plain])) ++plain;
    if (plain > i) {
      b.attr.text.append(text, i, plain - i);
      i = plain;
      continue;
    }
    if (text.substr(i, kMark.size()) == kMark) {
      i = Apply_Code(text, i + kMark.size(), b);
      continue;
    }
    const char32_t cp = Decode_Utf8_Char(text, i);
    if (cp < 0x20 || cp == 0x7F) continue;
    Append_Utf8_Char(b.attr.text, Report_Symbol(cp));
  }
  b.Flush();
  return b.line;
}

std::string Map_Report_Symbols(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = Decode_Utf8_Char(utf8, i);
    Append_Utf8_Char(out, Report_Symbol(cp));
  }
  return out;
}

std::string Plain_Text(std::string_view text) {
  std::string out;
  for (const MarkupSpan& s : Parse_Markup(text).spans) out += s.text;
  return out;
}

std::size_t Markup_Columns(const MarkupLine& line) {
  std::size_t n = 0;
  for (const MarkupSpan& s : line.spans) {
    n += Utf8_Length(s.text);
  }
  return n;
}

namespace {

// Printable ASCII that needs no reference: copied in runs as it stands.
bool Plain_Html_Char(char c) {
  return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

}  // namespace

void Append_Html_Escaped(std::string& out, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t plain = i;
    while (plain < utf8.size() && Plain_Html_Char(utf8[plain])) ++plain;
    out.append(utf8, i, plain - i);
    i = plain;
    if (i == utf8.size()) break;
    const char32_t cp = Decode_Utf8_Char(utf8, i);
    switch (cp) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Control characters and non-characters have no place in a page.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0xFFFE || cp == 0xFFFF) break;
        Append_Utf8_Char(out, cp);
    }
  }
}

std::string Html_Escape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 8);
  Append_Html_Escaped(out, utf8);
  return out;
}

}  // namespace kv
