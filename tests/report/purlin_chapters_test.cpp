// The purlin chapters: the extreme values their diagrams label against the
// closed forms of the continuous beam, the static system sketch against the
// span lengths, and each purlin print option switching exactly its blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "purlins/purlin_checks.h"
#include "calculation/calculation.h"
#include "design/material.h"
#include "report/purlin_chapters.h"
#include "report/purlin_drawings.h"

namespace kv {
namespace {

// A gable roof with collar beam whose first purlin is designed: two spans of
// `L` m, both ends supported.
void Two_Span_Purlin_Roof(ProgramState& s, double L) {
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  Purlin& p = s.roof.purlins.purlin[0];
  p.action_mode = PURLIN_DESIGNED;
  p.field_count_index = 1;
  p.span_lengths[0] = p.span_lengths[1] = L;
}

// The roof above calculated; its first purlin's result when the calculation
// succeeded and the purlin was solved, otherwise null.
const PurlinResult* Calculated_Two_Span(ProgramState& s, double L) {
  Two_Span_Purlin_Roof(s, L);
  if (Calculate_Results(s) != 1) return nullptr;
  const PurlinResult* r = Find_Purlin_Result(s.calc.purlins, 0);
  return r && r->status == PURLIN_SOLVED ? r : nullptr;
}

std::string Chapters(const ProgramState& s, const PrintOptions& o, const CheckChapterRefs& refs = {}) {
  OliDocument doc;
  Write_Purlin_Chapters(doc, s.calc.roof, s.calc.work, s.calc.purlins, o, refs);
  return doc.out;
}

// The numbers of the graphic texts «<number> <unit>» in `block`.
std::vector<double> Labels(const std::string& block, const std::string& unit) {
  std::vector<double> out;
  const std::regex re("«(-?[0-9]+\\.[0-9]+) " + unit + "»");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back(std::stod((*it)[1].str()));
  return out;
}

// The first graphic block after `marker`, up to the next command line.
std::string Graphic_After(const std::string& doc, const std::string& marker) {
  const std::size_t m = doc.find(marker);
  if (m == std::string::npos) return {};
  const std::size_t a = doc.find("#SHOWGRAFIC", m);
  if (a == std::string::npos) return {};
  const std::size_t b = doc.find("\n#", a + 1);
  return doc.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Largest deflection of a span of two equal spans under uniform load: the
// span acts as a beam pinned at x = 0 and fixed at x = L, with
// w(x) = q / (48 EI) (L³ x - 3 L x³ + 2 x⁴), maximised on a fine grid.
double Two_Span_Max_Deflection(double q, double L, double EI) {
  double w = 0;
  for (int i = 0; i <= 100000; ++i) {
    const double x = L * i / 100000.0;
    w = std::max(w, q / (48 * EI) * (L * L * L * x - 3 * L * x * x * x + 2 * x * x * x * x));
  }
  return w;
}

TEST(PurlinChapters, PermanentCaseDiagramsShowTheTwoSpanClosedForms) {
  ProgramState s;
  const double L = 4.5;
  const PurlinResult* r = Calculated_Two_Span(s, L);
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->direction_mask & 2);
  const double q = r->permanent_line_load_v;
  ASSERT_GT(q, 0.0);
  // EI = E0,mean b h³ / 12 of the purlin's grade, in MN·m².
  const Purlin& p = s.roof.purlins.purlin[0];
  StiffnessValues ek;
  ASSERT_TRUE(Get_Stiffness_Values(s.roof.design_standard, r->material_family, r->grade, ek));
  const double EI = ek.e0_mean / 1000 * p.width_cm * std::pow(p.height_cm, 3) / 12 * 1e-8;

  PrintOptions o;
  o.on[PO_PURLIN_LOAD_CASES] = false;  // the diagrams alone, vertical direction first
  const std::string block = Graphic_After(Chapters(s, o), "ständige Lasten");
  ASSERT_FALSE(block.empty());
  const std::vector<double> load = Labels(block, "kN/m"), M = Labels(block, "kNm"), V = Labels(block, "kN"),
                            w = Labels(block, "mm");
  ASSERT_EQ(load.size(), 1u);
  EXPECT_NEAR(load[0], q, 0.005);
  ASSERT_EQ(M.size(), 2u);  // the field moment and the support moment
  EXPECT_NEAR(*std::min_element(M.begin(), M.end()), -q * L * L / 8, 0.006);
  EXPECT_NEAR(*std::max_element(M.begin(), M.end()), 9 * q * L * L / 128, 0.006);
  ASSERT_EQ(V.size(), 2u);  // 5/8 qL on either side of the middle support
  EXPECT_NEAR(*std::max_element(V.begin(), V.end()), 5 * q * L / 8, 0.006);
  EXPECT_NEAR(*std::min_element(V.begin(), V.end()), -5 * q * L / 8, 0.006);
  ASSERT_EQ(w.size(), 1u);  // downward only
  EXPECT_NEAR(w[0], Two_Span_Max_Deflection(q, L, EI), 0.006);
}

TEST(PurlinChapters, UtilisationGraphicLabelsTheCheckMaximumAndReferencesTheCheckChapters) {
  ProgramState s;
  const PurlinResult* r = Calculated_Two_Span(s, 4.0);
  ASSERT_NE(r, nullptr);
  CheckChapterRefs refs;
  refs.main_check = "╬@4.1.2.";
  const std::string doc = Chapters(s, PrintOptions{}, refs);
  const std::string block = Graphic_After(doc, "Nachweise\n");
  ASSERT_NE(block.find("Ausnutzungsgrade in der ständigen und vorübergehenden Bemessungssituation"), std::string::npos);
  char label[32];
  std::snprintf(label, sizeof label, "«%.0f%%»", r->checks[PCHECK_CAPACITY].max * 100);
  EXPECT_NE(block.find(label), std::string::npos) << block.substr(0, 400);
  EXPECT_NE(block.find("Beiwerte siehe Kapitel ╬@4.1.2."), std::string::npos);
  // Chapters that were not written are named as such.
  EXPECT_NE(doc.find("Grenzwerte siehe Kapitel nicht ausgewiesen"), std::string::npos);
}

TEST(PurlinChapters, PointLoadCaseShowsTheTwoSpanInfluenceCoefficientsAndNoNegativeZero) {
  // A man load P at the middle of span 1 of two equal spans: moment under
  // the load 13/64 PL, support moment -3/32 PL, reactions 13/32 P,
  // 11/16 P and -3/32 P (three-moment equation).
  ProgramState s;
  const double L = 4.5;
  ASSERT_NE(Calculated_Two_Span(s, L), nullptr);
  const double P = s.calc.roof.live_loads.man_load;
  ASSERT_GT(P, 0.0);
  PrintOptions o;
  o.on[PO_PURLIN_RELEVANT_ONLY] = false;
  const std::string doc = Chapters(s, o);
  const std::string block = Graphic_After(doc, "Mannlast Stellung 1");
  const std::vector<double> M = Labels(block, "kNm");
  ASSERT_EQ(M.size(), 2u);
  EXPECT_NEAR(*std::max_element(M.begin(), M.end()), 13.0 / 64 * P * L, 0.006);
  EXPECT_NEAR(*std::min_element(M.begin(), M.end()), -3.0 / 32 * P * L, 0.006);
  const std::size_t t = doc.find("#SHOWTABLE", doc.find("Mannlast Stellung 1"));
  const std::string table = doc.substr(t, doc.find("#END_OF_TEXT", t) - t);
  std::vector<double> R;
  const std::regex row("R = +(-?[0-9]+\\.[0-9]+) kN");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator(); ++it)
    R.push_back(std::stod((*it)[1].str()));
  ASSERT_EQ(R.size(), 3u);
  EXPECT_NEAR(R[0], 13.0 / 32 * P, 0.0006);
  EXPECT_NEAR(R[1], 11.0 / 16 * P, 0.0006);
  EXPECT_NEAR(R[2], -3.0 / 32 * P, 0.0006);
  EXPECT_EQ(doc.find("-0.00 "), std::string::npos);
}

TEST(PurlinDrawings, StaticSystemPlacesSupportsAndSpansAlongThePurlin) {
  struct Case {
    std::vector<double> spans;
    int left_end, right_end;
    std::vector<double> supports;  // expected places [m]
  };
  const Case cases[] = {
      {{4.5, 4.5}, 1, 1, {0.0, 4.5, 9.0}},
      {{1.2, 4.0, 5.0, 4.0}, 0, 1, {1.2, 5.2, 10.2, 14.2}},
      {{3.0, 5.0, 1.5}, 1, 0, {0.0, 3.0, 8.0}},
  };
  for (const Case& c : cases) {
    Purlin p;
    p.field_count_index = static_cast<int>(c.spans.size()) - 1;
    for (std::size_t j = 0; j < c.spans.size(); ++j) p.span_lengths[j] = c.spans[j];
    p.left_end = c.left_end;
    p.right_end = c.right_end;
    OliDocument doc;
    const PurlinStrip st = Purlin_Strip(2.0, 15.0, 3.0, Purlin_Span_Sum(p));
    Draw_Purlin_System(doc, p, 1, st);
    // Support triangles: "18 3 <apex x> <apex y> ...".
    std::vector<double> apex;
    const std::regex tri("18 3 ([0-9.]+) ");
    for (auto it = std::sregex_iterator(doc.out.begin(), doc.out.end(), tri); it != std::sregex_iterator(); ++it)
      apex.push_back(std::stod((*it)[1].str()));
    ASSERT_EQ(apex.size(), c.supports.size());
    for (std::size_t k = 0; k < apex.size(); ++k) {
      EXPECT_NEAR(apex[k], 2.0 + 15.0 * c.supports[k] / Purlin_Span_Sum(p), 1e-6);
      const std::string label = "«B" + std::to_string(k + 1) + "»";
      EXPECT_NE(doc.out.find(label), std::string::npos) << label;
    }
    for (std::size_t j = 0; j < c.spans.size(); ++j) {
      char len[32];
      std::snprintf(len, sizeof len, "«%.2f»", c.spans[j]);
      EXPECT_NE(doc.out.find(len), std::string::npos) << len;
      EXPECT_NE(doc.out.find("«(" + std::to_string(j + 1) + ")»"), std::string::npos);
    }
  }
}

TEST(PurlinDrawings, CurveThatWouldPrintAsZeroIsNotDrawn) {
  const std::vector<double> x{0, 1, 2}, tiny{0, 0.003, -0.002}, real{0, 2.5, -1.25};
  const PurlinStrip st = Purlin_Strip(1, 10, 1, 2);
  OliDocument a, b;
  Draw_Purlin_Curve(a, x, tiny, st, 0.5, "kNm", true);
  Draw_Purlin_Curve(b, x, real, st, 0.5, "kNm", true);
  EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 2);  // line width and base line only
  EXPECT_NE(b.out.find("«2.50 kNm»"), std::string::npos);
  EXPECT_NE(b.out.find("«-1.25 kNm»"), std::string::npos);
}

TEST(PurlinChapters, DescribedPurlinGetsItsPositionValuesAndTextOnly) {
  ProgramState s;
  Two_Span_Purlin_Roof(s, 4.0);
  Purlin& p = s.roof.purlins.purlin[1];
  p.action_mode = PURLIN_DESCRIBED;
  p.explanation = "Auflager auf Stützen im Abstand von 4 m.";
  ASSERT_EQ(Calculate_Results(s), 1);
  const std::string doc = Chapters(s, PrintOptions{});
  const std::size_t b = doc.find("Pfette B");
  ASSERT_NE(b, std::string::npos);
  const std::string chapter = doc.substr(b);
  EXPECT_NE(chapter.find("Lage, Kennwerte, Erläuterungen"), std::string::npos);
  EXPECT_NE(chapter.find(" 0.000000 0.000000 17.500000 3.000000\n"), std::string::npos);  // no static system
  EXPECT_NE(chapter.find("Auflager auf Stützen im Abstand von 4 m."), std::string::npos);
  EXPECT_NE(chapter.find("«B»"), std::string::npos);  // its place in the roof section
  for (const char* absent : {"Belastung", "Extremale", "Nachweise", "Lagerreaktionen", "Lagerpressung", "«B1»"})
    EXPECT_EQ(chapter.find(absent), std::string::npos) << absent;
}

// Each purlin print option switches exactly its own blocks: with it off its
// marker text is gone, and every block that does not hang under it stays.
TEST(PurlinChapters, EachPrintOptionSwitchesExactlyItsBlocks) {
  ProgramState s;
  Two_Span_Purlin_Roof(s, 4.0);
  ASSERT_EQ(Calculate_Results(s), 1);
  struct Block {
    PrintOption option;
    const char* marker;  // a regular expression found only in its blocks
    PrintOption parent;  // the option it hangs under (itself when none)
  };
  const Block blocks[] = {
      {PO_PURLIN_SYSTEM, "Lage, Kennwerte und statisches System", PO_PURLIN_SYSTEM},
      {PO_PURLIN_LOADS, "Die Struktur der Belastung", PO_PURLIN_LOADS},
      {PO_PURLIN_LOAD_CASES, "Summe ständige Lasten", PO_PURLIN_LOADS},
      {PO_PURLIN_RELEVANT_ONLY, "Es werden hier nur die relevanten Lastfälle", PO_PURLIN_LOADS},
      {PO_PURLIN_LOAD_SKETCH, "«Belastung»", PO_PURLIN_LOADS},
      {PO_PURLIN_FORCES_GRAPHIC, "«M \\[kNm\\]»", PO_PURLIN_LOADS},
      {PO_PURLIN_DEFORMATION_GRAPHIC, "«w \\[mm\\]»", PO_PURLIN_LOADS},
      {PO_PURLIN_ACTION_EXTREMES, "Extremale der Einwirkungen", PO_PURLIN_ACTION_EXTREMES},
      {PO_PURLIN_CHECKS, "\\. Nachweise\n", PO_PURLIN_CHECKS},
      {PO_PURLIN_CHECK_DESCRIPTION, "siehe Kapitel", PO_PURLIN_CHECKS},
      // the utilisation drawing of the single checks: a graphic block
      {PO_PURLIN_CHECK_UTILISATION, "#SHOWGRAFIC\n1 [0-9] 0\n Ausnutzungsgrade in der ständigen", PO_PURLIN_CHECKS},
      {PO_PURLIN_OVERALL, "Maximale Ausnutzung aller Nachweise", PO_PURLIN_CHECKS},
      {PO_PURLIN_REACTIONS, "extremale Lagerreaktionen", PO_PURLIN_REACTIONS},
      {PO_PURLIN_BEARING_PRESSURE, "Nachweis der Lagerpressung", PO_PURLIN_BEARING_PRESSURE},
  };
  PrintOptions all;
  for (int k = PO_PURLIN_SYSTEM; k <= PO_PURLIN_BEARING_PRESSURE; ++k) all.on[static_cast<std::size_t>(k)] = true;
  const auto has = [](const std::string& doc, const char* marker) { return std::regex_search(doc, std::regex(marker)); };
  const std::string full = Chapters(s, all);
  for (const Block& b : blocks) ASSERT_TRUE(has(full, b.marker)) << b.marker;
  for (const Block& off : blocks) {
    PrintOptions o = all;
    o.on[off.option] = false;
    const std::string doc = Chapters(s, o);
    EXPECT_FALSE(has(doc, off.marker)) << "option " << off.option << " off: " << off.marker;
    for (const Block& b : blocks) {
      if (b.option == off.option || b.parent == off.option) continue;
      EXPECT_TRUE(has(doc, b.marker)) << "option " << off.option << " off lost " << b.marker;
    }
  }
}
// The deflection check names its governing deflection and limit: on spans of
// 4 m the limit of w_inst is l / limit_inst of the settings, and the printed
// U is w over that limit, the check's maximum.
TEST(PurlinChapters, DeflectionCheckPrintsTheDeflectionAndTheLimitBehindItsPercentage) {
  ProgramState s;
  const PurlinResult* r = Calculated_Two_Span(s, 4.0);
  ASSERT_NE(r, nullptr);
  const PurlinCheck& c = r->checks[PCHECK_W_INST];
  ASSERT_EQ(c.ran, 1);
  const PurlinDeflectionState& d = c.deflection;
  ASSERT_EQ(d.found, 1);
  EXPECT_DOUBLE_EQ(d.span, 4.0);
  EXPECT_NEAR(d.divisor, s.calc.checks.limit_inst, 1e-9);
  EXPECT_NEAR(d.limit, 4000.0 / s.calc.checks.limit_inst, 1e-9);
  EXPECT_NEAR(d.w / d.limit, c.max, 1e-9);
  char line[96];
  std::snprintf(line, sizeof line, "= 4.00 m / %.0f = %.1f mm, U = %.3f", s.calc.checks.limit_inst,
                4000.0 / s.calc.checks.limit_inst, c.max);
  EXPECT_NE(Chapters(s, PrintOptions{}).find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The biaxial check pairs the extremes of both directions even where they
// come from different load cases (on the safe side: for h 0.6 from one case
// and v 0.5 from another, 0.6 + 0.7 x 0.5 = 0.95 against 0.6 + 0.7 x 0.1 =
// 0.67 and 0.5 + 0.7 x 0.1 = 0.57 of the two cases each alone); the
// chapter says so in one line.
TEST(PurlinChapters, BiaxialPurlinSaysTheExtremesArePaired) {
  EXPECT_NEAR(Biaxial_Bending(0.6, 0.5), 0.95, 1e-12);
  EXPECT_NEAR(std::max(Biaxial_Bending(0.6, 0.1), Biaxial_Bending(0.1, 0.5)), 0.67, 1e-12);
  ProgramState s;
  const PurlinResult* r = Calculated_Two_Span(s, 2.5);
  ASSERT_NE(r, nullptr) << s.calc.failure;
  ASSERT_EQ(r->direction_mask, 3) << "support A is held both ways: the purlin bends about both axes";
  const std::string text = Chapters(s, PrintOptions{});
  EXPECT_NE(text.find("Doppelbiegung: die Extremalwerte beider Richtungen werden zusammengesetzt"), std::string::npos);
}

// The values printed behind the capacity percentage: the bending stresses
// are M / W with W = b h² / 6 of the section, the biaxial rule
// max(rh + 0.7 rv, rv + 0.7 rh) of the ratios sigma / f_m,d, and the larger
// of bending and shear is the check's maximum (found again at its sample).
TEST(PurlinChapters, CapacityPrintsTheValuesBehindItsPercentage) {
  ProgramState s;
  const PurlinResult* r = Calculated_Two_Span(s, 4.0);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->direction_mask, 3);
  const Purlin& p = s.roof.purlins.purlin[0];
  const PurlinGoverningState& g = r->checks[PCHECK_CAPACITY].governing;
  ASSERT_EQ(g.found, 1);
  const double W_v = p.width_cm * p.height_cm * p.height_cm / 6 * 1e-6;  // [m³]
  const double W_h = p.height_cm * p.width_cm * p.width_cm / 6 * 1e-6;
  EXPECT_NEAR(g.sigma_v, std::abs(g.M_v) / W_v / 1000, 1e-9);
  EXPECT_NEAR(g.sigma_h, std::abs(g.M_h) / W_h / 1000, 1e-9);
  StrengthValues fk;
  ASSERT_TRUE(Get_Strength_Values(s.calc.roof.design_standard, r->material_family, r->grade, 0, fk));
  EXPECT_NEAR(g.f_m_d, g.k_mod * fk.fm_k / 1000 / s.calc.checks.gamma_m, 1e-9);
  const double rh = g.sigma_h / g.f_m_d, rv = g.sigma_v / g.f_m_d;
  EXPECT_NEAR(g.u_bending, std::max(rh + 0.7 * rv, rv + 0.7 * rh), 1e-9);
  EXPECT_NEAR(std::max(g.u_bending, g.u_shear), r->checks[PCHECK_CAPACITY].max, 1e-9);
  EXPECT_GE(g.x, 0.0);
  EXPECT_LE(g.x, 8.0);

  // The printed ratios give the printed bending utilisation.
  const std::string doc = Chapters(s, PrintOptions{});
  const std::regex line("Biegung: max\\(([0-9.]+) \\+ 0\\.7 × ([0-9.]+); ([0-9.]+) \\+ 0\\.7 × ([0-9.]+)\\) = ([0-9.]+)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(doc, m, line));
  const double a = std::stod(m[1].str()), b = std::stod(m[2].str()), c = std::stod(m[5].str());
  EXPECT_EQ(m[1].str(), m[4].str());
  EXPECT_EQ(m[2].str(), m[3].str());
  EXPECT_NEAR(c, std::max(a + 0.7 * b, b + 0.7 * a), 0.002);
}

// The bearing check names what A_ef stands for: 500 cm² under a purlin of
// b = 20 cm is an effective contact length of 25 cm; k_c,90 = 1.5 of solid
// softwood rests on supports at least 2 h = 0.60 m apart (spans of 4 m).
TEST(PurlinChapters, BearingCheckShowsContactWidthLengthAndTheConditionOfKc90) {
  ProgramState s;
  const PurlinResult* r = Calculated_Two_Span(s, 4.0);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(s.roof.purlins.purlin[0].width_cm, 20.0);
  ASSERT_EQ(s.roof.purlins.purlin[0].height_cm, 30.0);
  const std::string doc = Chapters(s, PrintOptions{});
  EXPECT_NE(doc.find("A╬\\ef╬r = 500.0 cm² = 20.0 cm × 25.0 cm"), std::string::npos);
  EXPECT_NE(doc.find("Lagerabstand l╬\\1╬r mindestens 2 h = 0.60 m; kleinste Stützweite 4.00 m (erfüllt)"),
            std::string::npos);
}

// A zoned load case lists each zone with its stretch of the purlin: the
// zones follow each other without gap from 0 to the purlin's length.
TEST(PurlinChapters, LoadZonesAreListedWithTheirBoundsAlongThePurlin) {
  ProgramState s;
  ASSERT_NE(Calculated_Two_Span(s, 4.0), nullptr);
  PrintOptions o;
  o.on[PO_PURLIN_RELEVANT_ONLY] = false;
  const std::string doc = Chapters(s, o);
  const std::regex zone(" x = ([0-9.]+) \\.\\.\\. ([0-9.]+) m: aus Lagerkraft");
  int tables = 0;
  for (std::size_t at = doc.find("#SHOWTABLE"); at != std::string::npos; at = doc.find("#SHOWTABLE", at + 1)) {
    const std::string table = doc.substr(at, doc.find("#END_OF_TEXT", at) - at);
    double end = 0;
    int zones = 0;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), zone); it != std::sregex_iterator(); ++it, ++zones) {
      EXPECT_NEAR(std::stod((*it)[1].str()), end, 1e-9) << table;
      end = std::stod((*it)[2].str());
    }
    if (zones == 0) continue;
    ++tables;
    EXPECT_NEAR(end, 8.0, 1e-9) << table;
  }
  EXPECT_GT(tables, 0);
}

}  // namespace
}  // namespace kv
