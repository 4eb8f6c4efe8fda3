// Picture files of the document renderer (see oli_render_picture.h).
#include "document/oli_render_picture.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "host/text_file.h"

namespace kv {
namespace {

// At PICTURE_UNIT_CM this is 45 cm on paper. Width and height are tested separately, and the limit
// itself still passes.
constexpr double kMaxPictureUnits = 5000;  // larger pictures are not ours
// Our pictures are a few kilobytes each and a few dozen in all: a library
// beyond these bounds is not ours, and what lies beyond is left out.
constexpr std::uintmax_t kMaxPictureFileBytes = 1u << 20;
constexpr std::size_t kMaxPictures = 2000;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative char values, which bytes above 0x7F can be.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Counting '\r' as blank lets an empty line of a CRLF file pass as empty.
bool Comment_Or_Blank(std::string_view line) {
  const std::size_t i = line.find_first_not_of(" \t\r");
  return i == std::string_view::npos || line[i] == ';';
}

}  // namespace

// Builds the picture in a local and moves it to `pic` at the end, so every early return leaves the
// caller's picture untouched.
bool Parse_Picture(std::string_view text, OliPicture& pic) {
  OliPicture p;
  bool have_header = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (Comment_Or_Blank(line)) continue;
    if (!have_header) {
      const std::size_t i = line.find_first_not_of(" \t");
      if (line.substr(i, 8) != "PICTURE ") return false;
      OliGraphicCommand head;
      // The header reuses the command parser: "PICTURE 2000 800 0 0" is parsed as "0 2000 800 0
      // 0", the leading 0 standing in for the code.
      if (!Parse_Graphic_Command("0 " + std::string(line.substr(i + 8)), head) || head.values.size() < 4) return false;
      p.width = head.values[0], p.height = head.values[1];
      p.ref_x = head.values[2], p.ref_y = head.values[3];
      // Written as a negated condition so that a NaN size is rejected too.
      if (!(p.width > 0 && p.height > 0 && p.width <= kMaxPictureUnits && p.height <= kMaxPictureUnits)) return false;
      have_header = true;
      continue;
    }
    OliGraphicCommand cmd;
    // A malformed command costs only its own line, not the picture.
    if (!Parse_Graphic_Command(line, cmd)) continue;
    // Code 0 ends the drawing; later lines are ignored.
    if (cmd.code == 0) break;
    if (cmd.code == 27) continue;  // pictures do not nest
    p.commands.push_back(std::move(cmd));
  }
  if (!have_header) return false;
  pic = std::move(p);
  return true;
}

PictureLibrary Load_Picture_Library(const std::filesystem::path& dir, const std::set<std::string>* names) {
  PictureLibrary lib;
  std::error_code ec;
  // The error_code forms do not throw on a missing directory. A failing step ends the loop and
  // keeps what was loaded so far.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (file.extension() != ".pic" || lib.pictures.size() >= kMaxPictures) continue;
    if (names && !names->contains(Lower(file.stem().string()))) continue;
    std::error_code size_ec;
    if (std::filesystem::file_size(file, size_ec) > kMaxPictureFileBytes || size_ec) continue;
    std::string text;
    OliPicture pic;
    if (Read_Text_File(file, text) != FileStatus::Ok || !Parse_Picture(text, pic)) continue;
    // Files whose names differ only in case share a key, and the one visited last wins.
    lib.pictures[Lower(file.stem().string())] = std::move(pic);
  }
  return lib;
}

// Names pass through Picture_Name and Lower as in Find_Picture, so the set fits the `names` filter
// of Load_Picture_Library.
std::set<std::string> Pictures_Drawn(const OliParsed& parsed) {
  std::set<std::string> names;
  const auto add = [&names](const std::vector<OliGraphicCommand>& commands) {
    for (const OliGraphicCommand& c : commands)
      if (c.code == 27) names.insert(Lower(Picture_Name(c.text)));
  };
  for (const OliItem& item : parsed.items) {
    if (const auto* g = std::get_if<OliGraphic>(&item.block)) add(g->commands);
    if (const auto* s = std::get_if<OliStripeGraphic>(&item.block))
      for (const OliStripe& stripe : s->stripes) add(stripe.commands);
  }
  return names;
}

std::string Picture_Name(std::string_view file) {
  // Both separators are accepted, so Windows paths split on any platform.
  const std::size_t slash = file.find_last_of("\\/");
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  while (!file.empty() && (file.back() == ' ' || file.back() == '\t')) file.remove_suffix(1);
  // Only the last extension goes: "a.b.ocm" gives "a.b". A leading dot is kept as part of the
  // name.
  const std::size_t dot = file.rfind('.');
  if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
  return std::string(file);
}

// The pointer refers into the library and holds only as long as its entry does.
const OliPicture* Find_Picture(const PictureLibrary& lib, std::string_view file) {
  const auto it = lib.pictures.find(Lower(Picture_Name(file)));
  return it == lib.pictures.end() ? nullptr : &it->second;
}

}  // namespace kv
