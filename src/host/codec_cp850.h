// Code page 850 codec: the one place where text crosses between the UTF-8 of
// memory and the CP850 bytes of every file the program reads or writes.
// Component files, option defaults, documents, national-annex sets and
// exchange files all pass through these two functions at their boundary.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// CP850 bytes -> UTF-8. Cannot fail: every byte has a CP850 character.
std::string Cp850_To_Utf8(std::string_view cp850);

// Cp850_To_Utf8 where the text stands: the string grows by the bytes its
// upper-half characters need and is filled from the end backward, so a
// document of megabytes is not held twice. Reserve the growth beforehand to
// keep the string in its buffer. Cannot fail.
void Cp850_To_Utf8_In_Place(std::string& text);

// UTF-8 -> CP850 bytes. Cannot fail: a character CP850 cannot hold, and any
// malformed UTF-8 sequence, becomes '?'.
std::string Utf8_To_Cp850(std::string_view utf8);

// Utf8_To_Cp850 appended to `out`.
void Append_Utf8_As_Cp850(std::string& out, std::string_view utf8);

// True when every character of the UTF-8 text is one CP850 holds and the
// text is well-formed: Cp850_To_Utf8(Utf8_To_Cp850(t)) then gives t back.
[[nodiscard]] bool Is_Cp850_Text(std::string_view utf8);

// Length of the run of ASCII bytes (below 0x80) at text[i].
std::size_t Ascii_Run(std::string_view text, std::size_t i);

// Decodes the UTF-8 character at text[i] and advances i past it. A malformed
// sequence (bad or truncated continuation, overlong form, surrogate) yields
// U+FFFD and advances by one byte. Requires i < text.size().
char32_t Decode_Utf8_Char(std::string_view text, std::size_t& i);

// Appends the UTF-8 form of a code point. Cannot fail.
void Append_Utf8_Char(std::string& out, char32_t cp);

// Number of characters (code points) of a UTF-8 text; length limits of the
// file formats count characters, not bytes.
std::size_t Utf8_Length(std::string_view utf8);

// The first max_chars characters of a UTF-8 text (whole characters only).
std::string Utf8_Prefix(std::string_view utf8, std::size_t max_chars);

}  // namespace kv
