// "#PFETTEN" reader and writer (see purlin_section.h).
#include "model/purlin_section.h"

#include "host/codec_cp850.h"
#include "host/out_printf.h"

namespace kv {
namespace {

// Writes the purlin records as numbers with an optional text block inside, and reads them back.
// Each record carries its own index, which lets the writer leave out ignored purlins and tells the
// reader which record to fill. Whether a text block follows depends on the action mode read
// earlier in the same record, so the order of the values is fixed. Reading fills the caller's
// records directly: after a stop, the values already read remain.
constexpr int kChunk = 100;
constexpr std::string_view kOpen = "\u00AB";   // « (CP850 0xAE)
constexpr std::string_view kClose = "\u00BB";  // » (CP850 0xAF)

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9), A9 & C0 is 80, a continuation,
// while C3 & C0 is C0, the start of the character.
bool Is_Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

void Skip_Blanks(SectionFile& file) {
  while (file.pos < file.text.size() &&
         (file.text[file.pos] == ' ' || file.text[file.pos] == '\n' || file.text[file.pos] == '\r' ||
          file.text[file.pos] == '\t'))
    ++file.pos;
}

// Reads one «chunk» into `out` (line feeds restored). Returns its character
// count, or -1 when no well-formed chunk stands at the read position.
int Read_Chunk(SectionFile& file, std::string& out) {
  Skip_Blanks(file);
  if (file.text.compare(file.pos, kOpen.size(), kOpen) != 0) return -1;
  const std::size_t start = file.pos + kOpen.size();
  const std::size_t line_end = file.text.find('\n', start);
  const std::size_t end = file.text.find(kClose, start);
  // The closing mark must stand on the same line; otherwise a chunk that lost its mark would
  // swallow the next line up to the mark there.
  if (end == std::string::npos || (line_end != std::string::npos && end > line_end)) return -1;
  std::string chunk = file.text.substr(start, end - start);
  for (char& c : chunk)
    if (c == '\x01') c = '\n';
  file.pos = end + kClose.size();
  out += chunk;
  return static_cast<int>(Utf8_Length(chunk));
}

void Write_Record(std::string& out, int i, const Purlin& p) {
  Out_Printf(out, " %d %d %d %d %d %d\n", i, p.action_mode, Enum_Int(p.material_family), p.grade,
             p.hardwood_type, p.auto_unit_weight);
  Out_Printf(out, " %f %f %f %f %f\n", p.height_cm, p.width_cm, p.unit_weight, p.extra_load,
             p.total_length);
  Out_Printf(out, " %d %d %d", p.left_end, p.right_end, p.field_count_index);
  for (double l : p.span_lengths) Out_Printf(out, " %f", l);
  Out_Text(out, "\n");
  // Read_Record tests the same mode to decide whether to expect the block, so the two conditions
  // must change together.
  if (p.action_mode == PURLIN_DESCRIBED) Write_Text_Block(out, p.explanation);
  Out_Text(out, "1\n");
  for (double a : p.bearing_areas) Out_Printf(out, " %f", a);
  Out_Text(out, "\n0\n");
}

// Reads the values of one record after its index. Returns false when the
// section stopped.
bool Read_Record(SectionFile& file, Purlin& p) {
  Read_Int_In_Range(file, p.action_mode, 0, 2);
  Read_Enum(file, p.material_family, kMaterialFamilies);
  Read_Int(file, p.grade);
  Read_Int_In_Range(file, p.hardwood_type, 0, 1);
  Read_Int_In_Range(file, p.auto_unit_weight, 0, 1);
  Read_Reals_In_Range(file, {{&p.height_cm, &kRangeSection}, {&p.width_cm, &kRangeSection},
                             {&p.unit_weight, &kRangeUnitWeight}, {&p.extra_load, &kRangeLineLoad},
                             {&p.total_length, &kRangeLength}});
  Read_Int_In_Range(file, p.left_end, 0, 1);
  Read_Int_In_Range(file, p.right_end, 0, 1);
  Read_Int_In_Range(file, p.field_count_index, 0, N_PURLIN_SPANS - 1);
  // All ten lengths are read whatever the span count, as the writer puts out all ten.
  for (double& l : p.span_lengths) Read_Real_In_Range(file, l, kRangePurlinSpan);
  if (file.stopped) return false;
  if (p.action_mode == PURLIN_DESCRIBED && !Read_Text_Block(file, p.explanation)) return false;
  int flag = 0;
  if (!Read_Int(file, flag)) return false;
  if (flag != 0) {
    for (double& a : p.bearing_areas) Read_Real_In_Range(file, a, kRangeBearingArea);
    int ignored = 0;
    // Takes the closing 0 of the record. Left unread, it would be taken for the index of the next
    // record, purlin 0.
    Read_Int(file, ignored);
  }
  return !file.stopped;
}

}  // namespace

std::string Without_Chunk_Marks(std::string text) {
  // One character replaces one character, though two bytes become one. The length announced in the
  // text block, counted before the replacement, therefore still holds.
  for (const std::string_view mark : {kOpen, kClose})
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
      text.replace(at, mark.size(), 1, '"');
  return text;
}

void Write_Text_Block(std::string& out, const std::optional<std::string>& text) {
  // An empty text and no text both give length 0, so an empty explanation comes back as no text.
  const int length = text ? static_cast<int>(Utf8_Length(*text)) : 0;
  Out_Printf(out, "TXB%d\n", length);
  if (length == 0) return;
  std::size_t pos = 0;
  while (pos < text->size()) {
    std::size_t end = pos;
    // Counts characters, not bytes: each round takes one start byte and then its continuation
    // bytes, so no character is split between chunks. A text of 250 characters gives chunks of
    // 100, 100 and 50.
    for (int n = 0; end < text->size() && n < kChunk; ++n) {
      ++end;
      while (end < text->size() && Is_Continuation(static_cast<unsigned char>((*text)[end]))) ++end;
    }
    std::string chunk = Without_Chunk_Marks(text->substr(pos, end - pos));
    // A line feed inside the chunk would put the closing mark on a later line, and Read_Chunk
    // would refuse it.
    for (char& c : chunk)
      if (c == '\n') c = '\x01';
    Out_Text(out, kOpen);
    Out_Text(out, chunk);
    Out_Text(out, kClose);
    Out_Text(out, "\n");
    pos = end;
  }
}

bool Read_Text_Block(SectionFile& file, std::optional<std::string>& text) {
  if (file.stopped) return false;
  Skip_Blanks(file);
  if (file.text.compare(file.pos, 3, "TXB") != 0) {
    Stop_Section(file);
    return false;
  }
  file.pos += 3;
  int length = 0;
  if (!Read_Int(file, length)) return false;
  if (length < 0 || length > MAX_TEXT_BLOCK_LENGTH) {
    Stop_Section(file);
    return false;
  }
  if (length == 0) {
    text.reset();
    return true;
  }
  std::string read;
  int count = 0;
  // The announced length, not a closing mark, ends the block. An empty chunk adds 0 to the count,
  // but the read position has moved on, so the loop still ends.
  while (count < length) {
    std::string chunk;
    const int n = Read_Chunk(file, chunk);
    // A chunk that overruns is dropped whole: with length 150 and chunks of 100 and 60 characters,
    // 160 exceeds 150, and `text` keeps the first 100.
    if (n >= 0 && count + n <= length) read += chunk;
    if (n < 0 || count + n > length) {
      if (!read.empty()) text = read;
      Stop_Section(file);
      return false;
    }
    count += n;
  }
  text = read;
  return true;
}

void Write_Purlins(std::string& out, const PurlinInput& purlins) {
  Out_Text(out, "\n#PFETTEN\n");
  for (int i = 0; i < N_PURLINS; ++i) {
    const Purlin& p = purlins.purlin[static_cast<std::size_t>(i)];
    if (p.action_mode != PURLIN_IGNORE) Write_Record(out, i, p);
  }
  Out_Text(out, "-1\n");
}

bool Read_Purlins(SectionFile& file, PurlinInput& purlins) {
  if (!Find_Section(file, "#PFETTEN")) return false;
  for (;;) {
    // The list ends with -1; a section that ends before it was cut.
    int index = -1;
    // The closing -1, an index out of range and a value that does not read all end the list here.
    if (!Read_Int(file, index) || index < 0 || index >= N_PURLINS) break;
    Purlin& p = purlins.purlin[static_cast<std::size_t>(index)];
    const int complete = Read_Record(file, p);
    // Replaces the stored total, and does so before the break, so that a record cut short also has
    // a total matching its spans.
    p.total_length = Purlin_Span_Sum(p);
    if (!complete) break;
  }
  return true;
}

}  // namespace kv
