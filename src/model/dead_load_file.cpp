// "#EIGENGEWICHT" section reader and writer (see dead_load_file.h).
#include "model/dead_load_file.h"

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "document/oli_document.h"

namespace kv {
namespace {

// Each guillemet takes two bytes in UTF-8, so the reader steps over it by size(), not by one.
constexpr std::string_view kOpen = "\u00AB";   // «
constexpr std::string_view kClose = "\u00BB";  // »

void Write_Group(std::string& out, const LayerGroup& g) {
  for (const Layer& l : g.layers) {
    std::string text = Utf8_Prefix(Sanitize_User_Text(l.text), LAYER_TEXT_MAX);
    // Padding counts characters, not bytes: an umlaut is two bytes but one column, so a byte count
    // would leave such texts too short.
    const std::size_t chars = Utf8_Length(text);
    if (chars < LAYER_TEXT_WIDTH) text.append(LAYER_TEXT_WIDTH - chars, ' ');
    Out_Printf(out, " %d %f «%s»\n", l.active, l.value, text.c_str());
  }
  Out_Printf(out, " %f %f\n", g.load_sum, g.line_load);
}

// The text between the guillemets after the read position. Returns false
// when no opening guillemet follows on the current line (the section stops;
// like the value reads it is sticky, so the caller reads on).
bool Read_Layer_Text(SectionFile& f, std::string& text) {
  if (f.stopped) return false;
  const std::string& t = f.text;
  std::size_t line_end = t.find('\n', f.pos);
  if (line_end == std::string::npos) line_end = t.size();
  // This search can run past the current line; the comparison with line_end rejects a guillemet
  // that belongs to a later layer.
  const std::size_t open = t.find(kOpen, f.pos);
  if (open == std::string::npos || open > line_end) {
    Stop_Section(f);
    return false;
  }
  const std::size_t start = open + kOpen.size();
  std::size_t close = t.find(kClose, start);
  std::size_t next = close + kClose.size();
  // Without a closing guillemet on this line the text runs to the line end, which also replaces
  // the value of next computed from npos.
  if (close == std::string::npos || close > line_end) close = next = line_end;
  // The trailing spaces go because the writer pads with them; a text made only of spaces becomes
  // empty.
  std::string raw = Utf8_Prefix(std::string_view(t).substr(start, close - start), LAYER_TEXT_MAX);
  while (!raw.empty() && raw.back() == ' ') raw.pop_back();
  text = std::move(raw);
  f.pos = next;
  // The text counts as one value, so a layer line has three: active, value and text, as End_Line
  // is told in Read_Group.
  ++f.values_read;
  return true;
}

void Read_Group(SectionFile& f, LayerGroup& g) {
  for (Layer& l : g.layers) {
    Read_Int_In_Range(f, l.active, 0, 1);
    Read_Real_In_Range(f, l.value, kRangeSurfaceLoad);
    static_cast<void>(Read_Layer_Text(f, l.text));  // a stop shows in f.stopped
    End_Line(f, 3);
  }
  Read_Real_In_Range(f, g.load_sum, kRangeLayerSum);
  Read_Real_In_Range(f, g.line_load, kRangeLayerLineLoad);
  End_Line(f, 2);
}

}  // namespace

void Write_Eigengewicht(std::string& out, const DeadLoadInput& dead) {
  Out_Text(out, "\n#EIGENGEWICHT\n");
  Out_Printf(out, " %d %f\n", dead.unit_weight_auto, dead.unit_weight);
  // The groups carry no name in the file, so their order alone identifies them: skin first, then
  // the linings, as in Read_Eigengewicht.
  Write_Group(out, dead.skin);
  for (const LayerGroup& g : dead.lining) Write_Group(out, g);
  Out_Text(out, " 0\n");
}

bool Read_Eigengewicht(SectionFile& file, DeadLoadInput& dead) {
  // Without the keyword, dead keeps all its values.
  if (!Find_Section(file, "#EIGENGEWICHT")) return false;
  Read_Int_In_Range(file, dead.unit_weight_auto, 0, 1);
  Read_Real_In_Range(file, dead.unit_weight, kRangeUnitWeight);
  End_Line(file, 2);
  Read_Group(file, dead.skin);
  for (LayerGroup& g : dead.lining) Read_Group(file, g);
  int end = 0;
  if (Read_Marker(file, end)) End_Line(file, 1);
  return true;
}

}  // namespace kv
