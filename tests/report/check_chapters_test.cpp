// The check chapters of the calculation document, read back like a checking
// engineer: the formal verification of every member and design situation
// recomputed from the printed stresses, strengths, k_mod and buckling
// factor; the design forces of the printed action table summed by hand; the
// printed design strengths against the C24 tables; each of the print
// options 11 to 13 switching exactly its blocks; the chapter order with
// every check on; and the fire chapter of a section that burns away.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "model/input_clamps.h"
#include "app/program_state.h"
#include "checks/overall_utilisation.h"
#include "host/codec_cp850.h"
#include "nad/nad_store.h"
#include "report/check_chapters.h"
#include "report/utilisation_diagram.h"
#include "../test_support.h"

using namespace kv;

namespace {

// Characteristic strengths of C24 [N/mm2]: DIN 1052:2008 Table F.5 and
// EN 338 (f_t,0,k 14.5, f_v,k 4.0 with k_cr).
struct C24 {
  double fm, ft0, fc0, fv;
};
constexpr C24 kC24Din{24.0, 14.0, 21.0, 2.0};
constexpr C24 kC24Ec{24.0, 14.5, 21.0, 4.0};

// A gable roof with collar beam, special and fire checks on; DIN with the
// combination rule 1 or 2.
void Run_Roof(ProgramState& p, int standard, int rule = 1) {
  static kv_test::TempDir dram;
  Nad_Configure(p.nad, std::string(KV_SOURCE_DIR) + "/data", dram.path, dram.path, Logger{});
  Set_System_Defaults(p.roof);
  p.roof.roof_type = ROOF_COLLAR;
  p.roof.design_standard = standard;
  p.checks.special_check = true;
  p.checks.fire_check = true;
  p.checks.fire_exposure = 1;
  p.checks.fire_duration = 30;
  p.checks.combination_rule = rule;
  Validate_System(p.roof);
  ASSERT_EQ(Calculate_Results(p), 1);
  ASSERT_EQ(p.calc.checks.fire_status, FIRE_OK);
}

PrintOptions Options(bool o11, bool o12, bool o13) {
  PrintOptions o{};
  o.on[PO_CHECK_DESCRIPTION] = o11;
  o.on[PO_CHECK_UTILISATION_GRAPHIC] = o12;
  o.on[PO_CHECK_FORMAL] = o13;
  return o;
}

// The graphic texts of one block by line (their y) and column (their x).
using SheetCells = std::map<double, std::map<double, std::string>>;
// The same, texts only, left to right.
using SheetLines = std::map<double, std::vector<std::string>>;

// The sheets of the formal chapter whose heading starts at `start`.
std::vector<SheetCells> Formal_Sheet_Cells(const std::string& doc, std::size_t start) {
  std::vector<SheetCells> sheets;
  std::istringstream in(doc.substr(start));
  SheetCells cur;
  bool in_block = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "#SHOWGRAFIC") { in_block = true; cur.clear(); continue; }
    if (in_block && line == "0") {
      in_block = false;
      if (!cur.empty()) sheets.push_back(cur);
      continue;
    }
    if (!in_block) {
      // The next heading after the formal chapter ends it.
      if (line.find("#BOOKMARK") == 0 && !sheets.empty()) break;
      continue;
    }
    double x = 0, y = 0;
    const auto open = line.find("\u00AB");
    if (line.rfind("2 ", 0) == 0 && std::sscanf(line.c_str(), "2 %lf %lf", &x, &y) == 2 &&
        open != std::string::npos)
      cur[y][x] = line.substr(open + 2, line.rfind("\u00BB") - open - 2);
  }
  return sheets;
}

std::vector<SheetLines> Formal_Sheets(const std::string& doc, std::size_t start) {
  std::vector<SheetLines> sheets;
  for (const SheetCells& cells : Formal_Sheet_Cells(doc, start)) {
    SheetLines& s = sheets.emplace_back();
    for (const auto& [y, row] : cells)
      for (const auto& [x, text] : row) s[y].push_back(text);
  }
  return sheets;
}

double Number_After(const std::string& text, const std::string& key) {
  const auto at = text.find(key);
  EXPECT_NE(at, std::string::npos) << key << " in " << text;
  return at == std::string::npos ? NAN : std::atof(text.c_str() + at + key.size());
}

// What a sheet prints, read back.
struct PrintedSheet {
  std::vector<std::array<double, 7>> actions;  // factor, N_k, M_k, V_k, N_d, M_d, V_d
  std::array<double, 3> sum{};
  std::array<double, 3> sigma{};  // N/mm2: normal, bending, shear (Printed_Stresses)
  double f_axial = 0, f_m = 0, f_v = 0, k_mod = 0, gamma_m = 0, kc = 0, U = 0;
  bool compression = false;
};

PrintedSheet Read_Sheet(const SheetLines& s, const ActionTable& table) {
  PrintedSheet r;
  for (const auto& [y, t] : s) {
    bool is_action = false;
    for (const Action& a : table.action) is_action = is_action || (!t.empty() && t[0] == a.name);
    if (is_action && t.size() == 10) {
      std::array<double, 7> row{};
      for (std::size_t i = 0; i < 7; ++i) row[i] = std::atof(t[i + 3].c_str());
      r.actions.push_back(row);
    }
    if (!t.empty() && t[0] == "Summe" && t.size() == 4)
      for (std::size_t i = 0; i < 3; ++i) r.sum[i] = std::atof(t[i + 1].c_str());
  }
  for (const auto& [y, t] : s)
    for (const std::string& x : t) {
      if (x.find("k╬\\mod╬r = ") != std::string::npos) {
        r.gamma_m = Number_After(x, "└╬\\M╬r = ");
        r.k_mod = Number_After(x, "k╬\\mod╬r = ");
      }
      if (x.find("f╬\\m,d╬r = ") != std::string::npos) {
        r.compression = x.find("f╬\\c,0,d╬r") != std::string::npos;
        r.f_axial = Number_After(x, r.compression ? "f╬\\c,0,d╬r = " : "f╬\\t,0,d╬r = ");
        r.f_m = Number_After(x, "f╬\\m,d╬r = ");
        r.f_v = Number_After(x, "f╬\\v,d╬r = ");
      }
      if (x.find("(k╬\\c╬r = ") == 0) r.kc = Number_After(x, "(k╬\\c╬r = ");
      if (x.find("  =  ") != std::string::npos && x.find("1.00") != std::string::npos)
        r.U = std::atof(x.c_str() + x.rfind("  =  ") + 5);
    }
  return r;
}

// The stress lines "= %9.2f N/mm²" in their order (normal, bending, shear).
std::array<double, 3> Printed_Stresses(const SheetLines& s) {
  std::array<double, 3> sig{};
  std::size_t i = 0;
  for (const auto& [y, t] : s)
    for (const std::string& x : t)
      if (x.rfind("= ", 0) == 0 && x.find("N/mm²") != std::string::npos && i < 3)
        sig[i++] = std::atof(x.c_str() + 2);
  return sig;
}

// Interval of the utilisation that printed values rounded to 2 decimals
// (the buckling factor to 4) allow: each value within half a unit of its
// last digit.
struct Range {
  double lo, hi;
};
Range Term(double s, double f, double kc = 1.0) {
  const double e = 0.005;
  const double s_lo = std::max(std::fabs(s) - e, 0.0), s_hi = std::fabs(s) + e;
  const double d_lo = (f - e) * (kc - 0.00005), d_hi = (f + e) * (kc + 0.00005);
  return {s_lo / d_hi, s_hi / d_lo};
}
Range Add(Range a, Range b) { return {a.lo + b.lo, a.hi + b.hi}; }

Range Utilisation_From_Print(const PrintedSheet& p, int kind) {
  if (kind == KIND_MAX_SHEAR || kind == KIND_MIN_SHEAR) return Term(p.sigma[2], p.f_v);
  const Range bending = Term(p.sigma[1], p.f_m);
  if (!p.compression) return Add(Term(p.sigma[0], p.f_axial), bending);
  if (p.kc > 0) return Add(Term(p.sigma[0], p.f_axial, p.kc), bending);
  const Range r = Term(p.sigma[0], p.f_axial);
  return Add({r.lo * r.lo, r.hi * r.hi}, bending);
}

}  // namespace

TEST(CheckChapters, FormalVerificationReproducesEveryMembersMaximumUtilisation) {
  struct Setup {
    int standard, rule;
  };
  for (const Setup setup : {Setup{STANDARD_DIN, 1}, Setup{STANDARD_DIN, 2}, Setup{STANDARD_EUROCODE, 1}}) {
    const int standard = setup.standard;
    ProgramState p;
    Run_Roof(p, standard, setup.rule);
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(false, false, true));
    const C24& c = standard == STANDARD_DIN ? kC24Din : kC24Ec;
    // Shear: the German annex to EN 1995-1-1 (6.1.7(2)) takes k_cr =
    // 2.0 / f_v,k for solid timber, so k_cr f_v,k = 2.0 as in DIN 1052:2008.
    const double k_cr = standard == STANDARD_EUROCODE ? 2.0 / kC24Ec.fv : 1.0;
    // The three formal chapters in the order main, special, fire.
    std::size_t search = 0;
    for (const UlsMode mode : {MODE_MAIN, MODE_SPECIAL, MODE_FIRE}) {
      const auto text = doc.out.find("formale Nachweise der maximalen Ausnutzung", search);
      ASSERT_NE(text, std::string::npos) << mode;
      search = doc.out.find("#SHOWGRAFIC", text);
      const auto sheets = Formal_Sheets(doc.out, doc.out.rfind("#BOOKMARK", text));
      ASSERT_EQ(sheets.size(), 3u) << "standard " << standard << " mode " << mode;
      const int slot = mode == MODE_FIRE ? static_cast<int>(ULS_FIRE) : static_cast<int>(mode);
      for (int m = 0; m < 3; ++m) {
        const MemberChecks& mc = p.calc.results.members[static_cast<std::size_t>(m)];
        const GoverningPoint& g = mc.uls_governing[static_cast<std::size_t>(slot)];
        PrintedSheet ps = Read_Sheet(sheets[static_cast<std::size_t>(m)], p.calc.actions);
        ps.sigma = Printed_Stresses(sheets[static_cast<std::size_t>(m)]);
        const std::string where = "standard " + std::to_string(standard) + " rule " +
                                  std::to_string(setup.rule) + " mode " +
                                  std::to_string(mode) + " member " + std::to_string(m);
        // Each design contribution is factor x characteristic; the sum row adds them.
        ASSERT_FALSE(ps.actions.empty()) << where;
        std::array<double, 3> sum{};
        for (const auto& row : ps.actions)
          for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(row[4 + i], row[0] * row[1 + i], 0.006 + 0.005 * row[0]) << where;
            sum[i] += row[4 + i];
          }
        for (std::size_t i = 0; i < 3; ++i)
          EXPECT_NEAR(ps.sum[i], sum[i], 0.005 * static_cast<double>(ps.actions.size() + 1)) << where;
        // The printed k_mod is the one the check used; the design strengths
        // follow from the C24 table: k_mod f_k / gamma_M (fire: k_mod 1).
        EXPECT_NEAR(ps.k_mod, g.k_mod, 0.005) << where;
        if (mode == MODE_FIRE) {
          EXPECT_NEAR(ps.k_mod, 1.0, 1e-9) << where;
        }
        // gamma_M of solid timber: 1.3 in the fundamental combinations and
        // 1.0 in the accidental situation (DIN 1052:2008; EN 1995-1-1,
        // Table 2.3), 1.0 in fire (EN 1995-1-2, 2.3).
        const double gm = mode == MODE_MAIN ? 1.3 : 1.0;
        EXPECT_NEAR(ps.gamma_m, gm, 0.005) << where;
        EXPECT_NEAR(ps.f_v, g.k_mod * c.fv * k_cr / gm, 0.006) << where;
        if (mode != MODE_FIRE) {
          EXPECT_NEAR(ps.f_m, g.k_mod * c.fm / gm, 0.006) << where;
          EXPECT_NEAR(ps.f_axial, g.k_mod * (ps.compression ? c.fc0 : c.ft0) / gm, 0.006) << where;
        }
        // The utilisation recomputed from the printed numbers contains the
        // checked maximum, and the printed U is that maximum.
        const double U = mc.max_util[static_cast<std::size_t>(mode)];
        const Range r = Utilisation_From_Print(ps, g.kind);
        EXPECT_LE(r.lo, U + 1e-9) << where;
        EXPECT_GE(r.hi, U - 1e-9) << where;
        EXPECT_LT(r.hi - r.lo, 0.05 + 0.05 * U) << where;  // the print pins U down
        EXPECT_NEAR(ps.U, U, 0.005) << where;
      }
    }
  }
}

// Slips a checking engineer would return the document for: the normal force
// named "Zug" beside a negative N_d (tension is positive), the shear stress
// written as t instead of tau, a negative zero, and table rows of an action
// with an umlaut one column short ("%-20s" pads by bytes).
TEST(CheckChapters, FormalSheetsNameTheSenseOfNAndTablesAlignByCharacters) {
  for (const int standard : {STANDARD_DIN, STANDARD_EUROCODE}) {
    ProgramState p;
    Run_Roof(p, standard);
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(true, false, true));
    const std::string& t = doc.out;
    const std::regex sheet("maßgebende Schnittgrößen: ([^»]*)»[\\s\\S]*?«N╬\\\\d╬r = +(-?[0-9]+\\.[0-9]+),");
    int sheets = 0;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), sheet); it != std::sregex_iterator(); ++it, ++sheets) {
      const std::string words = (*it)[1].str();
      const double N = std::stod((*it)[2].str());
      EXPECT_EQ(words.find("zug "), std::string::npos) << words;
      const char* sense = N < 0 ? "N (Druck)" : N > 0 ? "N (Zug)" : "N";
      EXPECT_NE(words.find(sense), std::string::npos) << words << " beside N_d = " << N;
      const bool named = words.find("(Zug)") != std::string::npos || words.find("(Druck)") != std::string::npos;
      EXPECT_EQ(named, N != 0) << words << " beside N_d = " << N;
    }
    EXPECT_GE(sheets, 9) << "three members in three design situations";
    EXPECT_NE(t.find("╦╬\\d╬r =  1.5 V╬\\d╬r / A"), std::string::npos);
    EXPECT_EQ(t.find("t╬\\d╬r ="), std::string::npos);
    EXPECT_FALSE(std::regex_search(t, std::regex("-0\\.0*(?![0-9])"))) << "a negative zero";
    // "ständige Lasten" holds an umlaut: in each table its values start in
    // the same character column as those of the wind row below it.
    int rows = 0;
    std::size_t standing = 0;
    std::istringstream in(t);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("#", 0) == 0) standing = 0;  // a new table
      const bool g = line.rfind(" ständige Lasten", 0) == 0, w = line.rfind(" Windlasten", 0) == 0 && standing > 0;
      if (!g && !w) continue;
      const std::size_t column = Utf8_Length(line.substr(0, line.find_first_of("0123456789")));
      if (g) {
        standing = column;
        continue;
      }
      EXPECT_EQ(column, standing) << line;
      ++rows;
    }
    EXPECT_GE(rows, 2);
  }
}

// The utilisation strip marks the collar roof's two supports with their
// letters and writes each member's largest utilisation at its peak: the
// values of the member table printed under it.
TEST(CheckChapters, UtilisationStripMarksTheSupportsAndLabelsEachMembersPeak) {
  ProgramState p;
  Run_Roof(p, STANDARD_EUROCODE);
  OliDocument doc;
  Write_Utilisation_Diagram(doc, p.calc, KIND_MAIN);
  const std::string graphic = doc.out.substr(0, doc.out.find("max U ="));
  EXPECT_NE(graphic.find("«A»"), std::string::npos);
  EXPECT_NE(graphic.find("«B»"), std::string::npos);
  for (int m = 0; m < 3; ++m) {
    char label[32];
    std::snprintf(label, sizeof label, "«%.2f»", Member_Max_Of_Kind(p.calc.results, m, KIND_MAIN));
    EXPECT_NE(graphic.find(label), std::string::npos) << "member " << m << " " << label;
  }
}

TEST(CheckChapters, EachPrintOptionSwitchesExactlyItsBlocks) {
  ProgramState p;
  Run_Roof(p, STANDARD_EUROCODE);
  struct Case {
    bool o11, o12, o13;
  };
  const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false},
                        {false, false, true},  {true, true, false},  {true, false, true},
                        {false, true, true},   {true, true, true}};
  const auto count = [](const std::string& s, const std::string& what) {
    int n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  for (const Case& c : cases) {
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(c.o11, c.o12, c.o13));
    const std::string& s = doc.out;
    const std::string where = std::to_string(c.o11) + std::to_string(c.o12) + std::to_string(c.o13);
    if (!c.o11 && !c.o12 && !c.o13) {
      EXPECT_TRUE(s.empty()) << s;
      continue;
    }
    EXPECT_EQ(count(s, ". Nachweise\n"), 2) << where;  // outline entry and heading
    // Descriptions: stability, main, special, fire, reference lengths,
    // limits and the three serviceability situations of the Eurocode.
    EXPECT_EQ(count(s, ". Stabilität\n") > 0, c.o11) << where;
    EXPECT_EQ(count(s, "Sicherheits- und Kombinationsbeiwerte, Klassen"), c.o11 ? 2 : 0) << where;
    EXPECT_EQ(count(s, " Teilsicherheits- und Kombinationsbeiwerte"), c.o11 ? 1 : 0) << where;
    EXPECT_EQ(count(s, ". Vergleichslängen\n") > 0, c.o11) << where;
    EXPECT_EQ(count(s, "\n Kombinationsbeiwerte\n"), c.o11 ? 3 : 0) << where;
    // Diagrams: main, special, fire, w_inst, w_fin, w_net,fin.
    EXPECT_EQ(count(s, "maximale Ausnutzung╬r"), c.o12 ? 6 : 0) << where;
    EXPECT_EQ(count(s, "   max U = "), c.o12 ? 6 : 0) << where;
    // Formal chapters: the same six, three members each.
    EXPECT_EQ(count(s, ". formale Nachweise der maximalen Ausnutzung╬r"), c.o13 ? 6 : 0) << where;
    EXPECT_EQ(count(s, "formaler Nachweis der maximalen Ausnutzung im"), c.o13 ? 18 : 0) << where;
  }
}

TEST(CheckChapters, ChapterOrderWithEveryCheckOn) {
  ProgramState p;
  Run_Roof(p, STANDARD_EUROCODE);
  OliDocument doc;
  Write_Check_Chapters(doc, p.calc, Options(true, true, true));
  // The outline entries in document order.
  std::vector<std::string> entries;
  std::istringstream in(doc.out);
  for (std::string line; std::getline(in, line);)
    if (line == "16" && std::getline(in, line)) entries.push_back(line.substr(line.find(' ', 1) + 1));
  const std::vector<std::string> expected = {
      "Nachweise", "Tragfähigkeitsnachweise",
      "Stabilität", "Hauptnachweis", "nicht ausgewiesen", "formale Nachweise der maximalen Ausnutzung",
      "Sondernachweis \"Norddeutsche Tiefebene\"", "nicht ausgewiesen",
      "formale Nachweise der maximalen Ausnutzung",
      "nicht ausgewiesen" /* Brandschutznachweis */, "nicht ausgewiesen",
      "formale Nachweise der maximalen Ausnutzung",
      "Gebrauchstauglichkeitsnachweise", "Vergleichslängen", "Grenzwerte",
      "Bemessungssituation w╬\\inst╬r", "nicht ausgewiesen", "formale Nachweise der maximalen Ausnutzung",
      "Bemessungssituation w╬\\fin╬r", "nicht ausgewiesen", "formale Nachweise der maximalen Ausnutzung",
      "Bemessungssituation w╬\\net,fin╬r", "nicht ausgewiesen", "formale Nachweise der maximalen Ausnutzung"};
  EXPECT_EQ(entries, expected);
  // The fire chapter's heading itself is in the text, out of the contents.
  EXPECT_NE(doc.out.find(". Brandschutznachweis╬r"), std::string::npos);
}

// The purlin chapters refer to the check chapters by number: each noted
// number is the one printed in front of that chapter's own heading.
TEST(CheckChapters, NotedChapterNumbersAreThoseOfTheHeadings) {
  ProgramState p;
  Run_Roof(p, STANDARD_EUROCODE);
  OliDocument doc;
  CheckChapterRefs refs;
  Write_Check_Chapters(doc, p.calc, Options(true, false, false), &refs);
  const std::pair<std::string, std::string> cases[] = {
      {refs.main_check, "Hauptnachweis"},
      {refs.special_check, "Sondernachweis \"Norddeutsche Tiefebene\""},
      {refs.fire_check, "Brandschutznachweis"},
      {refs.limits, "Grenzwerte"},
      {refs.serviceability[0], "Bemessungssituation w╬\\inst╬r"},
      {refs.serviceability[2], "Bemessungssituation w╬\\net,fin╬r"}};
  for (const auto& [number, title] : cases) {
    ASSERT_FALSE(number.empty()) << title;
    EXPECT_NE(doc.out.find(number + " " + title), std::string::npos) << number << " " << title;
  }
  // Without descriptions nothing is noted: the purlin chapters say "nicht ausgewiesen".
  OliDocument bare;
  CheckChapterRefs none;
  Write_Check_Chapters(bare, p.calc, Options(false, true, true), &none);
  EXPECT_TRUE(none.main_check.empty() && none.limits.empty());
}

TEST(CheckChapters, ASectionThatBurnsAwaySaysWhyTheFireCheckIsMissing) {
  ProgramState p;
  static kv_test::TempDir dram;
  Nad_Configure(p.nad, std::string(KV_SOURCE_DIR) + "/data", dram.path, dram.path, Logger{});
  Set_System_Defaults(p.roof);
  p.roof.roof_type = ROOF_COLLAR;
  p.roof.design_standard = STANDARD_DIN;
  Validate_System(p.roof);
  p.checks.fire_check = true;
  p.checks.fire_exposure = 0;
  p.checks.fire_duration = 90;  // 4-sided, 0.8 mm/min: 2 x 7.2 cm > 12 cm width
  ASSERT_EQ(Calculate_Results(p), 1);
  ASSERT_EQ(p.calc.checks.fire_status, FIRE_BURNT_AWAY);
  OliDocument doc;
  Write_Check_Chapters(doc, p.calc, Options(true, true, true));
  EXPECT_NE(doc.out.find("Der Querschnitt brennt vollständig ab!"), std::string::npos);
  EXPECT_NE(doc.out.find("Der Nachweis kann nicht geführt werden."), std::string::npos);
  EXPECT_EQ(doc.out.find(" Teilsicherheits- und Kombinationsbeiwerte"), std::string::npos);
  // Main check plus the DIN serviceability checks 1 and 2: three diagrams, no fire diagram.
  int diagrams = 0;
  for (auto at = doc.out.find("   max U = "); at != std::string::npos; at = doc.out.find("   max U = ", at + 1))
    ++diagrams;
  EXPECT_EQ(diagrams, 3);
}

TEST(CheckChapters, FormalDeflectionSheetsAddUpToTheCheckedUtilisation) {
  for (const int standard : {STANDARD_DIN, STANDARD_EUROCODE}) {
    ProgramState p;
    Run_Roof(p, standard);
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(false, false, true));
    // The serviceability sheets follow the three ultimate-limit-state chapters.
    std::size_t search = 0;
    for (int i = 0; i < 3; ++i)
      search = doc.out.find("#SHOWGRAFIC", doc.out.find("formale Nachweise der maximalen Ausnutzung", search));
    const int checks = standard == STANDARD_EUROCODE ? 3 : 2;
    const MaxUtilIndex slots[3] = {UTIL_SLS_1, UTIL_SLS_2, UTIL_SLS_3};
    for (int check = 0; check < checks; ++check) {
      const auto text = doc.out.find("formale Nachweise der maximalen Ausnutzung", search);
      ASSERT_NE(text, std::string::npos) << check;
      search = doc.out.find("#SHOWGRAFIC", text);
      const auto sheets = Formal_Sheets(doc.out, doc.out.rfind("#BOOKMARK", text));
      ASSERT_EQ(sheets.size(), 3u);
      // The DIN rare situation has three deflection columns (next test).
      if (standard == STANDARD_DIN && check == 0) continue;
      for (int m = 0; m < 3; ++m) {
        const std::string where = "standard " + std::to_string(standard) + " check " +
                                  std::to_string(check) + " member " + std::to_string(m);
        double sum = 0, printed_sum = NAN, l = NAN, divisor = NAN;
        int rows = 0;
        for (const auto& [y, t] : sheets[static_cast<std::size_t>(m)]) {
          bool is_action = false;
          for (const Action& a : p.calc.actions.action) is_action = is_action || t[0] == a.name;
          if (is_action && t.size() == 4) {
            // Each deflection is factor x characteristic, rounded to 0.01 mm.
            const double f = std::atof(t[1].c_str()), wk = std::atof(t[2].c_str());
            EXPECT_NEAR(std::atof(t[3].c_str()), f * wk, 0.006 + 0.005 * f) << where;
            sum += std::atof(t[3].c_str());
            ++rows;
          }
          if (t[0] == "Summe") printed_sum = std::atof(t[1].c_str());
          if (t[0].rfind("maßgebende Vergleichslänge: ", 0) == 0) l = Number_After(t[0], ": ");
          if (t.size() == 2 && t[1].find("l╬\\v╬r / ") != std::string::npos)
            divisor = Number_After(t[1], "l╬\\v╬r / ");
        }
        ASSERT_GT(rows, 0) << where;
        EXPECT_NEAR(printed_sum, sum, 0.005 * (rows + 1)) << where;
        // U = |w| / (l_v / divisor), from the printed sum and l_v.
        const double U = p.calc.results.members[static_cast<std::size_t>(m)]
                             .max_util[static_cast<std::size_t>(slots[check])];
        EXPECT_NEAR(std::fabs(printed_sum) / (l * 1000 / divisor), U, 0.01 + 0.005 * U) << where;
      }
    }
  }
}

// DIN 1052:2008, 9.2 in the rare situation: w_Q,inst <= l / 300 and
// w_fin - w_G,inst <= l / 200 (overhangs l / 150 and l / 100), with
//   w_G,inst = w_G,k
//   w_Q,inst = w_Q1,k + sum psi_0,i w_Qi,k
//   w_fin    = w_G,inst (1 + k_def) + w_Q1,k (1 + psi_2,1 k_def)
//              + sum w_Qi,k (psi_0,i + psi_2,i k_def)
// (k_def = 0.6 for solid timber in service class 1, Table F.2) and the
// combination factors of DIN 1055-100, Table A.2 below 1000 m: man loads
// (category H) 0 / 0, live load on the collar beam (category A) 0.7 / 0.3,
// wind 0.6 / 0, snow 0.5 / 0. Each printed column is rebuilt from the
// printed characteristic deflections by that rule, the sums from the
// columns, and the utilisation from the sums.
TEST(CheckChapters, DinRareDeflectionSheetShowsInstantaneousAndFinalColumns) {
  ProgramState p;
  Run_Roof(p, STANDARD_DIN);
  const double kdef = 0.6;
  struct Psi {
    double psi0, psi2;
  };
  std::array<Psi, N_ACTIONS> psi{};
  psi[ACTION_M] = {0.0, 0.0};
  psi[ACTION_N] = {0.7, 0.3};
  psi[ACTION_W] = {0.6, 0.0};
  psi[ACTION_S] = {0.5, 0.0};
  ASSERT_EQ(p.calc.checks.kdef, kdef);
  OliDocument doc;
  Write_Check_Chapters(doc, p.calc, Options(false, false, true));
  // The fourth formal chapter: main, special, fire, then the rare situation.
  std::size_t text = 0;
  for (int i = 0; i < 4; ++i)
    text = doc.out.find("formale Nachweise der maximalen Ausnutzung", i == 0 ? 0 : doc.out.find("#SHOWGRAFIC", text));
  ASSERT_NE(text, std::string::npos);
  const auto sheets = Formal_Sheet_Cells(doc.out, doc.out.rfind("#BOOKMARK", text));
  ASSERT_EQ(sheets.size(), 3u);
  int accompanying = 0;
  for (int m = 0; m < 3; ++m) {
    const std::string where = "member " + std::to_string(m);
    std::map<std::string, double> col;  // heading -> x
    std::string leading;
    double l = NAN, d_inst = NAN, d_fin = NAN, U_printed = NAN;
    std::array<double, 3> sum{}, printed_sum{NAN, NAN, NAN};  // G,inst, Q,inst, fin [mm]
    const auto cell = [&](const std::map<double, std::string>& row, const char* heading) {
      const auto at = row.find(col[heading]);
      return at == row.end() ? 0.0 : std::atof(at->second.c_str());
    };
    for (const auto& [y, row] : sheets[static_cast<std::size_t>(m)]) {
      const std::string& first = row.begin()->second;
      if (first == "Einwirkung")
        for (const auto& [x, t] : row) col[t] = x;
      if (first.rfind("führende Verkehrseinwirkung: ", 0) == 0) leading = first.substr(first.find(": ") + 2);
      if (first.rfind("maßgebende Vergleichslänge: ", 0) == 0) l = Number_After(first, ": ");
      const std::string last = row.rbegin()->second;
      if (first == "w╬\\Q,inst╬r:") d_inst = Number_After(last, "l╬\\v╬r / ");
      if (first == "w╬\\fin╬r - w╬\\G,inst╬r:") d_fin = Number_After(last, "l╬\\v╬r / ");
      if (first.find("maßgebende max Ausnutzung U =") != std::string::npos) U_printed = std::atof(last.c_str());
      if (first == "Summe") {
        printed_sum = {cell(row, "w╬\\G,inst╬r"), cell(row, "w╬\\Q,inst╬r"), cell(row, "w╬\\fin╬r")};
        continue;
      }
      int f = -1;
      for (int a = 0; a < N_ACTIONS; ++a)
        if (first == p.calc.actions.action[static_cast<std::size_t>(a)].name) f = a;
      if (f < 0) continue;
      const Psi& a = psi[static_cast<std::size_t>(f)];
      const double wk = cell(row, "w╬\\k╬r");
      std::array<double, 3> w{};
      if (f == ACTION_G) w = {wk, 0, wk * (1 + kdef)};
      else if (first == leading) w = {0, wk, wk * (1 + a.psi2 * kdef)};
      else w = {0, a.psi0 * wk, wk * (a.psi0 + a.psi2 * kdef)};
      accompanying += f != ACTION_G && first != leading;
      const std::array<double, 3> printed = {cell(row, "w╬\\G,inst╬r"), cell(row, "w╬\\Q,inst╬r"),
                                             cell(row, "w╬\\fin╬r")};
      for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(printed[i], w[i], 0.006 + 0.005 * (1 + kdef)) << where << " " << first << " " << i;
        sum[i] += printed[i];
      }
    }
    ASSERT_EQ(col.size(), 7u) << where;  // Einwirkung, psi, factor, w_k and the three columns
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(printed_sum[i], sum[i], 0.02) << where << " " << i;
    const bool span = d_inst == 300 && d_fin == 200, overhang = d_inst == 150 && d_fin == 100;
    EXPECT_TRUE(span || overhang) << where << " " << d_inst << " " << d_fin;
    const double U = std::max(std::fabs(printed_sum[1]) * d_inst, std::fabs(printed_sum[2] - printed_sum[0]) * d_fin) /
                     (l * 1000);
    const double checked = p.calc.results.members[static_cast<std::size_t>(m)].max_util[UTIL_SLS_1];
    EXPECT_NEAR(U, checked, 0.01 + 0.005 * checked) << where;
    EXPECT_NEAR(U_printed, checked, 0.005) << where;
  }
  EXPECT_GT(accompanying, 0);  // at least one sheet shows an accompanying action
}

TEST(CheckChapters, CombinationLineNamesTheLeadingActionOrTheCombinationOfRuleTwo) {
  for (const int rule : {1, 2}) {
    ProgramState p;
    Run_Roof(p, STANDARD_DIN, rule);
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(false, false, true));
    const auto sheets = Formal_Sheets(doc.out, doc.out.find("#BOOKMARK", doc.out.find("Tragf")));
    ASSERT_EQ(sheets.size(), 3u);
    for (int m = 0; m < 3; ++m) {
      const GoverningPoint& g = p.calc.results.members[static_cast<std::size_t>(m)].uls_governing[ULS_MAIN];
      std::string expected;
      if (rule == 2)
        expected = g.leading < 0 ? std::string("maßgebende Kombination: Nebenkombination ") +
                                       p.calc.actions.action[static_cast<std::size_t>(-g.leading)].name
                                 : "maßgebende Kombination: Hauptkombination";
      else if (g.leading > 0 && (g.combination >> (g.leading - 1)) & 1)
        expected = std::string("führende Verkehrseinwirkung: ") +
                   p.calc.actions.action[static_cast<std::size_t>(g.leading)].name;
      bool found = expected.empty();
      for (const auto& [y, t] : sheets[static_cast<std::size_t>(m)])
        found = found || t[0] == expected;
      EXPECT_TRUE(found) << "rule " << rule << " member " << m << ": " << expected;
    }
  }
}

TEST(CheckChapters, StabilityTablePrintsTheBucklingFactorsOfTheEquivalentMemberMethod) {
  ProgramState p;
  Run_Roof(p, STANDARD_DIN);
  OliDocument doc;
  Write_Check_Chapters(doc, p.calc, Options(true, false, false));
  const auto from = doc.out.find("Knickbeiwert nach DIN 1052 10.3");
  ASSERT_NE(from, std::string::npos);
  std::istringstream in(doc.out.substr(from));
  // C24 (DIN 1052:2008): f_c,0,k = 21 N/mm2, E_0,05 = 2/3 x 11000 N/mm2;
  // solid timber beta_c = 0.2; every member 16 cm high. From the printed
  // effective length: lambda_rel = sqrt(f_c,0,k / E_0,05) / pi x l_ef / i,
  // i = h / sqrt(12); k = 0.5 (1 + 0.2 (lambda_rel - 0.3) + lambda_rel^2);
  // k_c = 1 / (k + sqrt(k^2 - lambda_rel^2)).
  const double pi = std::acos(-1.0);
  const double i = 0.16 / std::sqrt(12.0);
  int rows = 0;
  for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) {
    int n = 0;
    double length = 0, beta = 0, l_ef = 0, kc = 0;
    if (line.find('.') == std::string::npos ||  // the layout line has no decimals
        std::sscanf(line.c_str(), " %d %lf %lf %lf %lf", &n, &length, &beta, &l_ef, &kc) != 5)
      continue;
    ++rows;
    EXPECT_NEAR(l_ef, beta * length, 0.011) << line;
    const auto kc_of = [&](double le) {
      const double lambda = std::max(std::sqrt(21.0 / (11000.0 * 2 / 3)) / pi * le / i, 0.3);
      const double k = 0.5 * (1 + 0.2 * (lambda - 0.3) + lambda * lambda);
      return std::min(1.0 / (k + std::sqrt(k * k - lambda * lambda)), 1.0);
    };
    // l_ef printed to 0.01 m: k_c lies between the values at l_ef -/+ 0.005.
    EXPECT_LE(kc, kc_of(l_ef - 0.005) + 0.00005) << line;
    EXPECT_GE(kc, kc_of(l_ef + 0.005) - 0.00005) << line;
  }
  EXPECT_EQ(rows, 5);  // two fields per rafter and the collar beam
}

// The stability chapter says how the collar beam is taken out of plane:
// held laterally, or buckling over its length with its width, the printed
// k_c from the printed l_ef and b (C24 as above: sqrt(21 / 7333.3)).
TEST(CheckChapters, StabilityChapterStatesTheCollarBeamsLateralRestraint) {
  for (const bool held : {true, false}) {
    ProgramState p;
    p.checks.collar_laterally_held = held;
    Run_Roof(p, STANDARD_DIN);
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(true, false, false));
    SCOPED_TRACE(held);
    EXPECT_EQ(doc.out.find(" Kehlbalken seitlich gehalten: er knickt nur in der Tragwerksebene.") != std::string::npos,
              held);
    const std::string head = " Kehlbalken seitlich nicht gehalten: Knicken aus der Tragwerksebene mit\n";
    const auto at = doc.out.find(head);
    ASSERT_EQ(at != std::string::npos, !held);
    if (held) continue;
    double l_ef = 0, b = 0, kc = 0;
    ASSERT_EQ(std::sscanf(doc.out.c_str() + at + head.size(),
                          " l\u256C\\ef\u256Cr = %lf m (Kehlbalkenl\u00E4nge), b = %lf cm, k\u256C\\c\u256Cr = %lf",
                          &l_ef, &b, &kc),
              3);
    const auto kc_of = [&](double le) {
      const double lambda = std::sqrt(21.0 / (11000.0 * 2 / 3)) / std::acos(-1.0) * le * std::sqrt(12.0) / (b / 100);
      const double k = 0.5 * (1 + 0.2 * (lambda - 0.3) + lambda * lambda);
      return 1 / (k + std::sqrt(k * k - lambda * lambda));
    };
    // l_ef printed to 0.01 m: k_c lies between the values at l_ef -/+ 0.005.
    EXPECT_LE(kc, kc_of(l_ef - 0.005) + 0.00005);
    EXPECT_GE(kc, kc_of(l_ef + 0.005) - 0.00005);
  }
}

TEST(CheckChapters, NetSectionRowOnlyWhenASupportIsNotched) {
  for (const bool notched : {true, false}) {
    ProgramState p;
    static kv_test::TempDir dram;
    Nad_Configure(p.nad, std::string(KV_SOURCE_DIR) + "/data", dram.path, dram.path, Logger{});
    Set_System_Defaults(p.roof);
    p.roof.roof_type = ROOF_COLLAR;
    if (!notched) {
      for (Member& m : p.roof.members)
        for (Segment& s : m.segments)
          for (Field& f : s.fields) f.notch_depth = 0;
      p.roof.end_notch_depth = 0;
    }
    Validate_System(p.roof);
    ASSERT_EQ(Calculate_Results(p), 1);
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(true, false, false));
    EXPECT_EQ(doc.out.find("\u00ABNettoquerschnitte\u00BB") != std::string::npos, notched) << notched;
    EXPECT_EQ(doc.out.find("Einkerbungen werden berücksichtigt") != std::string::npos, notched) << notched;
  }
}

// The fire chapter of the collar-beam roof (C24, DIN, 30 minutes,
// three-sided rafters 16/12, reduced cross-section method), whose rafters
// are notched 4 cm at the supports A and B: the residual section
//   h_i = 16 - 0.08 x 30 - 0.7 = 12.9 cm, b_i = 12 - 2 x (2.4 + 0.7) = 5.8 cm
// less the notch at each notched support (the seat rests on the purlin):
//   h_n = 12.9 - 4.0 = 8.9 cm, A_n = 8.9 x 5.8 = 51.62 cm2,
//   W_n = 5.8 x 8.9^2 / 6 = 76.57 cm3;
// and the faces taken as charring, in words.
TEST(CheckChapters, FireChapterShowsTheNetResidualSectionAtTheNotches) {
  ProgramState p;
  Run_Roof(p, STANDARD_DIN);
  const auto description = [&p] {
    OliDocument doc;
    Write_Check_Chapters(doc, p.calc, Options(true, false, false));
    return doc.out;
  };
  const std::string text = description();
  const auto table = text.find(" Nettoquerschnitte an den Einkerbungen\n");
  ASSERT_NE(table, std::string::npos);
  const std::string body = text.substr(table, text.find("#END_OF_TEXT", table) - table);
  for (const char* row : {" Sparren (links)      A    12.90    4.00    8.90    5.80   51.62   76.57\n",
                          " Sparren (rechts)     B    12.90    4.00    8.90    5.80   51.62   76.57\n"})
    EXPECT_NE(body.find(row), std::string::npos) << row << body;
  EXPECT_NE(body.find("liegt auf der Pfette auf und brennt nicht ab"), std::string::npos);
  EXPECT_NE(text.find(" Abbrand der Sparren an beiden Seiten und unten (Oberseite geschützt), "
                         "des Kehlbalkens an allen vier Seiten.\n"),
            std::string::npos);
  // Without the net section the main check ignores the notches, and so does fire.
  p.checks.use_net_section = false;
  ASSERT_EQ(Calculate_Results(p), 1);
  EXPECT_EQ(description().find("Nettoquerschnitte an den Einkerbungen"), std::string::npos);
}
