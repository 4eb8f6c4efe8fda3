// Set-file reader and writer (see nad_set_file.h).
//
// "#EC0" body: 28 lines of (sup, inf) pairs (seven rows of each of the four
// design situations), 12 lines psi_0 psi_1 psi_2, the block version, the
// bridge groups (4 x 15 pairs, 7 pairs each up to version 3; then 14, 7, 31
// and 1 triples) and, from version 5 on, the twelve psi_2,E on one line.
// "#EC5": the version line, then the body of that version (nad_ec5_block.cpp).
#include "nad/nad_set_file.h"

#include <vector>

#include "host/codec_cp850.h"
#include "host/out_printf.h"
#include "host/text_scan.h"

namespace kv {
namespace {

// The quotes are strings, not single characters, because each takes two bytes in UTF-8; code that
// steps over one must use size().
constexpr std::string_view kOpenQuote = "\u00AB";   // «
constexpr std::string_view kCloseQuote = "\u00BB";  // »

// Each pair and each triple is one line of the block.
bool Read_Pair(SectionFile& f, GammaPair& p) {
  return Read_Real(f, p.sup) && Read_Real(f, p.inf) && End_Line(f, 2);
}

bool Read_Triple(SectionFile& f, std::array<double, 3>& t) {
  return Read_Real(f, t[0]) && Read_Real(f, t[1]) && Read_Real(f, t[2]) && End_Line(f, 3);
}

// Bridge pair groups of an old block (version 3 or lower) hold 7 pairs; the
// missing pairs 8 to 15 repeat the last pair read of their group.
bool Read_Bridge_Pairs(SectionFile& f, int version, Ec0Block& b) {
  // Version 3 gives 7 pairs per group, version 4 gives 15. In the short case group[6] is copied to
  // group[7] up to group[14], so later code can use the full length.
  const int per_group = version <= 3 ? 7 : N_BRIDGE_PAIRS;
  for (auto& group : b.bridge_pairs) {
    for (int i = 0; i < per_group; ++i)
      if (!Read_Pair(f, group[i])) return false;
    for (int i = per_group; i < N_BRIDGE_PAIRS; ++i) group[i] = group[per_group - 1];
  }
  return true;
}



// Nothing but blank lines may follow a block's values up to the next block.
bool Section_Ends(SectionFile& f) {
  End_Section(f);
  return !f.stopped;
}

}  // namespace

// Each situation has seven rows of (sup, inf), in the order of the action indices. Only the
// factors and the psi table are set here; the other members keep their own initial values.
Ec0Block Default_Ec0_Block() {
  Ec0Block b;
  b.gamma[EC0_PERSISTENT] = {{{1.35, 1.00}, {1.50, 0.00}, {1.35, 0.00}, {1.00, 0.00},
                              {1.00, 1.00}, {0.00, 0.00}, {0.00, 0.00}}};
  b.gamma[EC0_ACCIDENTAL] = {{{1.00, 1.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00},
                              {1.00, 1.00}, {1.00, 1.00}, {0.00, 0.00}}};
  // Seismic and serviceability start as copies of the accidental table and then replace two rows.
  // The copy must come before the replacements, and a change to the accidental table reaches all
  // three situations.
  b.gamma[EC0_SEISMIC] = b.gamma[EC0_ACCIDENTAL];
  b.gamma[EC0_SEISMIC][EC0_EXCEPTIONAL] = {0.00, 0.00};
  b.gamma[EC0_SEISMIC][EC0_EARTHQUAKE] = {1.00, 1.00};
  b.gamma[EC0_SERVICEABILITY] = b.gamma[EC0_ACCIDENTAL];
  b.gamma[EC0_SERVICEABILITY][EC0_EXCEPTIONAL] = {0.00, 0.00};
  b.gamma[EC0_SERVICEABILITY][EC0_EARTHQUAKE] = {0.00, 0.00};
  // Source: EN 1990, Table A1.1 (psi_0, psi_1, psi_2); psi_2,E of the seismic situation.
  b.psi = {{{0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8},
            {0.7, 0.7, 0.6, 0.6}, {0.7, 0.5, 0.3, 0.3}, {0.0, 0.0, 0.0, 0.0},
            {0.5, 0.2, 0.0, 0.5}, {0.7, 0.5, 0.2, 0.5}, {0.6, 0.2, 0.0, 0.0},
            {0.6, 0.5, 0.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}}};
  return b;
}

bool Read_Ec0_Body(SectionFile& f, Ec0Block& b) {
  for (auto& situation : b.gamma)
    for (GammaPair& p : situation)
      if (!Read_Pair(f, p)) return false;
  for (PsiValues& p : b.psi)
    if (!Read_Real(f, p.psi0) || !Read_Real(f, p.psi1) || !Read_Real(f, p.psi2) || !End_Line(f, 3)) return false;
  if (!Read_Int(f, b.version) || !End_Line(f, 1)) return false;
  if (!Read_Bridge_Pairs(f, b.version, b)) return false;
  for (auto& t : b.bridge_triples)
    if (!Read_Triple(f, t)) return false;
  if (b.version < 5) return true;
  for (PsiValues& p : b.psi)
    if (!Read_Real(f, p.psi2e)) return false;
  return End_Line(f, N_PSI_CATEGORIES);
}

// Factors are stored with two decimals, so a value of 1.354 comes back as 1.35.
void Write_Ec0_Body(std::string& out, const Ec0Block& b) {
  for (const auto& situation : b.gamma)
    for (const GammaPair& p : situation) Out_Printf(out, " %.2f %.2f\n", p.sup, p.inf);
  for (const PsiValues& p : b.psi) Out_Printf(out, " %.2f %.2f %.2f\n", p.psi0, p.psi1, p.psi2);
  // A fixed 5 rather than b.version, because the lines below always have the version 5 layout with
  // 15 pairs per group and the psi_2,E line. A block read as version 3 was filled up to 15 pairs,
  // so it can be written this way.
  Out_Text(out, " 5\n");
  for (const auto& group : b.bridge_pairs)
    for (const GammaPair& p : group) Out_Printf(out, " %.2f %.2f\n", p.sup, p.inf);
  for (const auto& t : b.bridge_triples) Out_Printf(out, " %.2f %.2f %.2f\n", t[0], t[1], t[2]);
  for (const PsiValues& p : b.psi) Out_Printf(out, " %.2f", p.psi2e);
  Out_Text(out, "\n");
}

bool Read_Nad_Set_Header(const std::string& text, NadSetHeader& header) {
  SectionFile f{text};
  std::string line;
  if (!Read_Line(f, line)) return false;
  std::string_view first = Trim_Start(line);
  constexpr std::string_view kMagic = "NAD/Version";
  if (first.substr(0, kMagic.size()) != kMagic) return false;
  first.remove_prefix(kMagic.size());
  NadSetHeader h;
  if (!Take_Int(first, h.file_version)) return false;
  if (!Read_Line(f, line)) return false;
  std::string_view rest = line;
  if (!Take_Int(rest, h.flag_index)) return false;
  const std::size_t open = rest.find(kOpenQuote);
  if (open == std::string_view::npos) return false;
  rest.remove_prefix(open + kOpenQuote.size());
  const std::size_t close = rest.find(kCloseQuote);
  if (close == std::string_view::npos) return false;
  h.name = Utf8_Prefix(rest.substr(0, close), NAD_NAME_MAX);
  rest.remove_prefix(close + kCloseQuote.size());
  static_cast<void>(Take_Int(rest, h.extra));  // optional: without it the value stays
  header = h;
  return true;
}

// Compares only the start of the line, so a keyword followed by a title also matches, while an
// indented keyword does not.
static bool Is_Block_Keyword_Line(std::string_view line) {
  for (std::string_view k : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"})
    if (line.substr(0, k.size()) == k) return true;
  return false;
}

// Opens its own SectionFile, so the search does not depend on how far another reader has got. The
// block ends at the next keyword line or at the end of the text, and body is left alone when the
// keyword is missing.
bool Read_Verbatim_Block(const std::string& text, std::string_view keyword, std::string& body) {
  SectionFile f{text};
  if (!Find_Section(f, keyword)) return false;
  std::vector<std::string> lines;
  std::string line;
  while (Read_Line(f, line) && !Is_Block_Keyword_Line(line)) lines.push_back(line);
  // The blank lines that the writer puts before the next block are not part of this one.
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos)
    lines.pop_back();
  // The blank lines removed above matter for repeated saving: the writer puts two before each
  // following block, so without the trimming a kept block would grow by two lines per cycle.
  body.clear();
  for (const std::string& l : lines) body += l + "\n";
  return true;
}

bool Read_Nad_Set_Text(const std::string& text, NadSetContent& out, const Logger& log) {
  NadSetHeader header;
  if (!Read_Nad_Set_Header(text, header)) return false;
  out.header = header;
  SectionFile f{text};
  if (Find_Section(f, "#EC0")) {
    const bool ok = Read_Ec0_Body(f, out.ec0) && Section_Ends(f);
    if (ok) Log_Line(log, " EC0: version=%2d  (ok)", out.ec0.version);
    else Log_Line(log, " EC0:              (failed)");
    if (!ok) out.damaged = 1;
  }
  int version = -1;
  const int has_ec5 = Find_Section(f, "#EC5");
  if (has_ec5 && Read_Int(f, version) && End_Line(f, 1) && version >= 0 && version <= EC5_VERSION) {
    out.ec5.version = version;
    const bool ok = Read_Ec5_Body(f, version, out.ec5) && Section_Ends(f);
    if (ok) Log_Line(log, " EC5: version=%2d  (ok)", version);
    else Log_Line(log, " EC5:              (failed)");
    if (!ok) out.damaged = 1;
  } else {
    Log_Line(log, " EC5:              (failed)");
    if (has_ec5) out.damaged = 1;
  }
  if (!f.damage.empty()) out.damage = Describe_Damage(f.damage).front();
  for (int i = 0; i < N_FOREIGN_BLOCKS; ++i) {
    std::string body;
    if (Read_Verbatim_Block(text, kForeignKeywords[i], body)) out.foreign.text[i] = body;
  }
  return true;
}

// Appends the set in the current layouts, whatever versions it was read from. The foreign blocks
// are split around "#EC5", so indices 0 and 1 go before it and the rest after it.
void Write_Nad_Set_Text(std::string& out, const NadSetContent& set) {
  Out_Printf(out, "NAD/Version %d\n", 1);
  Out_Printf(out, " %d \u00AB%s\u00BB %d\n", set.header.flag_index,
             Utf8_Prefix(set.header.name, NAD_NAME_MAX).c_str(), set.header.extra);
  Out_Text(out, "\n\n#EC0\n");
  Write_Ec0_Body(out, set.ec0);
  for (int i = 0; i < 2; ++i) {  // "#EC2", "#EC3"
    // An absent block gets no keyword line, so reading the file again finds it absent too.
    if (!set.foreign.text[i]) continue;
    Out_Printf(out, "\n\n%s\n", kForeignKeywords[i]);
    Out_Text(out, *set.foreign.text[i]);
  }
  Out_Text(out, "\n\n#EC5\n");
  // Writes the constant, not set.ec5.version, because Write_Ec5_Body puts out every group of the
  // newest layout; an older number would make the reader stop too early.
  Out_Printf(out, " %d\n", EC5_VERSION);
  Write_Ec5_Body(out, set.ec5);
  for (int i = 2; i < N_FOREIGN_BLOCKS; ++i) {  // "#EC6", "#EC9"
    if (!set.foreign.text[i]) continue;
    Out_Printf(out, "\n\n%s\n", kForeignKeywords[i]);
    Out_Text(out, *set.foreign.text[i]);
  }
}

}  // namespace kv
