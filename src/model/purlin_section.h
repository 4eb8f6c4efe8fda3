// The "#PFETTEN" section of the component file: the records of the purlins
// that are not ignored, each with its index, and a closing -1.
//
// Per record: " i action_mode material_family grade hardwood_type
// auto_unit_weight", " height width unit_weight extra_load total_length",
// " left_end right_end field_count_index" and the ten span lengths; for a
// described purlin the text block of its explanation; "1", the eleven
// bearing areas and "0".
//
// Text block: "TXB<length>" (characters; 0 for no text), then the text in
// chunks of up to 100 characters, one per line, each between « and », with
// every line feed written as the byte 0x01. A « or » of the text itself
// would end its chunk: both are written as ".
#pragma once
#include <optional>
#include <string>

#include "model/purlin_input.h"
#include "model/section_file.h"

namespace kv {

// Longest explanation a text block may announce; a longer or negative
// length stops the section.
constexpr int MAX_TEXT_BLOCK_LENGTH = 5000;

// Appends an empty line, the keyword line, the records and "-1". Cannot fail.
void Write_Purlins(std::string& out, const PurlinInput& purlins);

// Reads the section. Records not named keep their values; an index outside
// 0..19 ends the section. After reading, total_length of every named record
// is the sum of its counted spans. Returns true when the section exists,
// false (all records unchanged) when it is missing.
bool Read_Purlins(SectionFile& file, PurlinInput& purlins);

// `text` with every « and » replaced by ", the marks that delimit the chunks
// of a text block. Cannot fail.
std::string Without_Chunk_Marks(std::string text);

// Appends the text block of `text` (nothing but "TXB0" for no text).
void Write_Text_Block(std::string& out, const std::optional<std::string>& text);

// Reads a text block at the read position. Returns true and sets `text` (no
// text for a length of 0); returns false and stops the section when the block is
// missing, its length is negative or above MAX_TEXT_BLOCK_LENGTH, or a chunk
// is malformed or overruns the length; `text` then keeps what was read.
bool Read_Text_Block(SectionFile& file, std::optional<std::string>& text);

}  // namespace kv
