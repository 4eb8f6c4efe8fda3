// Set files of the national-annex store: "NAD/Version %d", the header
// " flag «name» extra", then the blocks "#EC0", "#EC2", "#EC3", "#EC5",
// "#EC6", "#EC9", each after two blank lines. The EC0 and EC5 blocks are
// read into their records (with the defaults of fields newer than an old
// block); the blocks of other codes are kept verbatim. Reader and writer
// only: no mechanics.
#pragma once
#include <string>
#include <string_view>

#include "model/section_file.h"
#include "nad/nad_store.h"

namespace kv {

struct NadSetHeader {
  int file_version = 1;  // "NAD/Version %d"
  int flag_index = 0;    // row of the flag picture
  std::string name;      // at most 99 characters
  int extra = 0;         // trailing integer of the header (kept, not interpreted)
};

struct NadSetContent {
  NadSetHeader header;
  Ec0Block ec0 = Default_Ec0_Block();
  Ec5Block ec5;
  ForeignBlocks foreign;
  int damaged = 0;  // set by the reader: a block was found but stopped early
  std::string damage{};  // where the first damaged block stopped ("#EC0: Zeile 40: ..."), "" when none
};

// Reads the first line and the header. Returns true and fills `header`; returns
// 0 (header unchanged) when "NAD/Version" or the header does not read.
[[nodiscard]] bool Read_Nad_Set_Header(const std::string& text, NadSetHeader& header);

// Reads a whole set file. Returns false when the header does not read (then
// `out` is unchanged). Returns true otherwise: each block found replaces the
// values it holds, missing blocks and missing values keep what `out` held;
// a block that is there but stops early sets out.damaged.
[[nodiscard]] bool Read_Nad_Set_Text(const std::string& text, NadSetContent& out, const Logger& log);

// Appends a set file in the current layout (version 1, EC0 version 5, EC5
// version 17; foreign blocks only where present). Cannot fail.
void Write_Nad_Set_Text(std::string& out, const NadSetContent& set);

// The block bodies, for the set files and for the conversion of the old
// store. Readers start at the file's read position and return true when every
// value read, false when one did not (the values before it are kept).
[[nodiscard]] bool Read_Ec0_Body(SectionFile& file, Ec0Block& ec0);
void Write_Ec0_Body(std::string& out, const Ec0Block& ec0);
// EC5 body of block version `version` (0..17) without the version line.
[[nodiscard]] bool Read_Ec5_Body(SectionFile& file, int version, Ec5Block& ec5);
void Write_Ec5_Body(std::string& out, const Ec5Block& ec5);

// The lines after `keyword` up to the next line that starts with '#', with
// trailing blank lines removed. Returns true and fills `body`, or false when the
// keyword is missing.
[[nodiscard]] bool Read_Verbatim_Block(const std::string& text, std::string_view keyword, std::string& body);

}  // namespace kv
