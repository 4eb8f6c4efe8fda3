// The pictures that calculation documents place with graphic code 27
// ("%%FONT%%\SchneeVoll.ocm"): our own vector drawings, kept as small text
// files in data/pictures/ (NAME.pic, format in docs/DOCUMENT_RENDERER.md)
// and drawn by the HTML renderer (oli_html.h) with the same graphic command
// vocabulary as the document's own drawings.
#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/oli_parse.h"

namespace kv {

// Size of one picture unit on paper: a picture frame 2000 units wide spans
// the 18 cm text width of an A4 page.
constexpr double PICTURE_UNIT_CM = 0.009;

struct OliPicture {
  double width = 0;    // drawing width [picture units], > 0
  double height = 0;   // drawing height [picture units], > 0
  double ref_x = 0;    // reference point, placed at the position of code 27 [picture units]
  double ref_y = 0;
  std::vector<OliGraphicCommand> commands;  // in picture units, y downward
};

struct PictureLibrary {
  std::map<std::string, OliPicture> pictures;  // key: picture name in lower case
};

// Parses a picture file's text. Returns true and fills `pic`; returns false and
// leaves `pic` unchanged when the header line "PICTURE w h rx ry" is missing
// or its size is not positive.
[[nodiscard]] bool Parse_Picture(std::string_view text, OliPicture& pic);

// Loads every NAME.pic of a directory. A missing directory gives an empty
// library; an unreadable or malformed file, one over 1 MiB and any beyond
// the 2000th are left out. With `names` only the pictures of those names
// (lower case) are read. Cannot fail.
PictureLibrary Load_Picture_Library(const std::filesystem::path& dir, const std::set<std::string>* names = nullptr);

// The names (lower case) of the pictures a parsed document draws (code 27
// in its drawings and stripes): all a page of it needs of the library.
std::set<std::string> Pictures_Drawn(const OliParsed& parsed);

// The picture name of a code-27 file argument: "%%FONT%%\SchneeVoll.ocm"
// gives "SchneeVoll" (path and extension removed).
std::string Picture_Name(std::string_view file);

// The picture for a code-27 file argument (name compared without case), or
// nullptr when the library has none.
const OliPicture* Find_Picture(const PictureLibrary& lib, std::string_view file);

}  // namespace kv
