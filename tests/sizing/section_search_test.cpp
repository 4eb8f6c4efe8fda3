// The section search: the proposal passes every check when calculated on
// its own, every lighter candidate of the catalogue fails one, the volume per
// m² of roof follows from the sections and spacing by hand, the options
// hold, and prices rank by cost.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "../installed_data.h"
#include "model/input_clamps.h"
#include "report/governing_utilisation.h"
#include "sizing/catalogue_files.h"
#include "sizing/section_search.h"
#include "connections/connection_program.h"
#include "connections/joint_design.h"

namespace {

using namespace kv;

// Widths 6 and 8 cm, heights 12 to 24 cm; C24 and C30. `price8` prices
// every 8 cm row (EUR/m³), the 6 cm rows 600.
SectionCatalogue Small_Catalogue(const char* price6 = "", const char* price8 = "") {
  std::string text = "#KATALOG 0\nSK \"C24 (S10)\" 1\nSK \"C30 (S13)\" 1 40\n";
  for (int b : {6, 8})
    for (int h = 12; h <= 24; h += 2)
      text += "QS " + std::to_string(b) + " " + std::to_string(h) + " 1 " + (b == 6 ? price6 : price8) + "\n";
  SectionCatalogue c;
  std::string problem;
  EXPECT_TRUE(Parse_Section_Catalogue(text, FAMILY_SOFTWOOD, c, problem)) << problem;
  return c;
}

ProgramState Gable_Roof(RoofType type = ROOF_GABLE) {
  ProgramState s;
  Set_System_Defaults(s.roof);
  s.roof.roof_type = type;
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  Prepare_Design_Data(s);
  return s;
}

SizingResult Search(ProgramState& s, const SectionCatalogue& c, const SizingOptions& o = {}) {
  const SizingInput in{s.roof, s.actions, s.checks, s.nad, s.wind,
                       [&](MaterialFamily f) { return f == c.family ? &c : nullptr; }};
  SizingResult r;
  EXPECT_TRUE(Run_Section_Search(in, o, r)) << r.problem;
  return r;
}

// The largest utilisation of the roof with the candidate's sections, by a
// calculation of its own; 99 when it yields no valid result.
double Own_Utilisation(ProgramState& s, const SizingCandidate& c, std::string* governing = nullptr) {
  ProgramState t = s;
  t.roof = Roof_With_Candidate(s.roof, c);
  if (!Calculate_Results(t) || t.calc.results_invalid) return 99;
  const GoverningUtilisation g = Governing_Utilisation(t.calc);
  if (governing) *governing = g.member + ": " + g.check;
  return g.value;
}

SizingCandidate Rafters(double b, double h, int grade, double spacing) {
  SizingCandidate c;
  c.members[0] = c.members[1] = {b, h};
  c.grade = grade;
  c.spacing = spacing;
  return c;
}

TEST(SectionSearch, TheProposalPassesAndEveryLighterCandidateFails) {
  ProgramState s = Gable_Roof();
  const SizingResult r = Search(s, Small_Catalogue());
  ASSERT_FALSE(r.rows.empty());
  const SizingCandidate& best = r.rows.front();
  EXPECT_LE(Own_Utilisation(s, best), 1.0);
  // Equal rafters of a gable roof: timber per m² of roof = A / e.
  EXPECT_NEAR(best.volume, best.members[0].b * best.members[0].h * 1e-4 / s.roof.rafter_spacing, 1e-12);
  int lighter = 0;
  for (double b : {6.0, 8.0})
    for (double h = 12; h <= 24; h += 2) {
      if (b * h >= best.members[0].b * best.members[0].h) continue;
      std::string governing;
      const double u = Own_Utilisation(s, Rafters(b, h, s.roof.grade, s.roof.rafter_spacing), &governing);
      EXPECT_GT(u, 1.0) << b << "/" << h << " is lighter than the proposal and passes (" << governing << ")";
      ++lighter;
    }
  EXPECT_GT(lighter, 0) << "the catalogue's lightest section passes: the test shows nothing";
  for (std::size_t i = 1; i < r.rows.size(); ++i) EXPECT_GE(r.rows[i].volume, r.rows[i - 1].volume);
}

TEST(SectionSearch, OptionsHold) {
  ProgramState s = Gable_Roof();
  SizingOptions o;
  o.width = 8;
  o.limit = 0.95;
  o.grades = {5, 7};  // C24, C30
  const SizingResult r = Search(s, Small_Catalogue(), o);
  ASSERT_FALSE(r.rows.empty()) << r.candidates << " " << r.passing << " " << r.current.utilisation << r.current.governing;
  EXPECT_EQ(r.total, 7 * 2);
  bool c30 = false;
  for (const SizingCandidate& c : r.rows) {
    EXPECT_EQ(c.members[0].b, 8);
    EXPECT_LE(c.utilisation, 0.95);
    EXPECT_LE(Own_Utilisation(s, c), 0.95);
    c30 = c30 || c.grade == 7;
  }
  EXPECT_TRUE(c30) << "the second grade takes part";

  SizingOptions spacing;
  spacing.vary_spacing = true;
  const SizingResult v = Search(s, Small_Catalogue(), spacing);
  EXPECT_EQ(v.total, 14 * 9) << "0.60 to 1.00 m in steps of 5 cm";
  ASSERT_FALSE(v.rows.empty());
  const SizingResult fixed = Search(s, Small_Catalogue());
  ASSERT_FALSE(fixed.rows.empty());
  EXPECT_LE(v.rows.front().volume, fixed.rows.front().volume) << "the typed spacing is one of those tried";
  for (const SizingCandidate& c : v.rows)
    EXPECT_NEAR(c.volume, c.members[0].b * c.members[0].h * 1e-4 / c.spacing, 1e-12);
}

TEST(SectionSearch, PricesRankByCost) {
  ProgramState s = Gable_Roof();
  // The 8 cm rows at a third of the 6 cm price: a wider, heavier rafter is
  // cheaper than the lightest one.
  const SizingResult r = Search(s, Small_Catalogue("600", "200"));
  ASSERT_TRUE(r.by_cost);
  ASSERT_FALSE(r.rows.empty());
  for (const SizingCandidate& c : r.rows) {
    const double price = (c.members[0].b == 6 ? 600.0 : 200.0) + (c.grade == 7 ? 40.0 : 0.0);
    ASSERT_TRUE(c.cost.has_value());
    EXPECT_NEAR(*c.cost, c.volume * price, 1e-9);
  }
  for (std::size_t i = 1; i < r.rows.size(); ++i) EXPECT_GE(*r.rows[i].cost, *r.rows[i - 1].cost);
  EXPECT_EQ(r.rows.front().members[0].b, 8);
}

TEST(SectionSearch, CatalogueLinesThatDoNotRead) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"QS 8 20 1\n", "Zeile 1: Zeile vor der Kopfzeile #KATALOG"},
      {"#KATALOG 3\n", "Zeile 1: Katalog einer anderen Materialgruppe"},
      {"#KATALOG 0\nQS 8\n", "Zeile 2: Höhe fehlt"},
      {"#KATALOG 0\nQS 8 20 2\n", "Zeile 2: Verfügbarkeit (0 oder 1) fehlt"},
      {"#KATALOG 0\nQS 8 200 1\n", "Zeile 2: Querschnitt außerhalb 2 bis 100 cm"},
      {"#KATALOG 0\nQS 8 20 1 -5\n", "Zeile 2: Preis unlesbar oder negativ"},
      {"#KATALOG 0\nSK \"C99\" 1\n", "Zeile 2: Sortierklasse \"C99\" gibt es in der Materialtabelle nicht"},
      {"#KATALOG 0\n; Kommentar\n\nXY 1\n", "Zeile 4: unbekannte Zeile"},
      {"; nur Kommentar\n", "Kopfzeile #KATALOG fehlt"},
  };
  for (const Case& c : cases) {
    SectionCatalogue out;
    out.sections.push_back({1, 1, true, {}});
    std::string problem;
    EXPECT_FALSE(Parse_Section_Catalogue(c.text, FAMILY_SOFTWOOD, out, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
    EXPECT_EQ(out.sections.size(), 1u) << "left as it was";
  }
}

TEST(SectionSearch, InstalledCataloguesReadAndTheOfficeCopyReplacesThem) {
  const std::filesystem::path dram = std::filesystem::temp_directory_path() / "kv-sizing-dram";
  std::filesystem::remove_all(dram);
  const CatalogueSet installed = Load_Catalogues(KV_SOURCE_DIR "/data", dram);
  EXPECT_TRUE(installed.problems.empty()) << installed.problems.front();
  for (int f = 0; f < N_MATERIAL_FAMILIES; ++f) {
    const SectionCatalogue* c = Catalogue_Of(installed, static_cast<MaterialFamily>(f));
    ASSERT_NE(c, nullptr) << f;
    EXPECT_GT(c->sections.size(), 40u);
    EXPECT_FALSE(c->grades.empty());
  }
  std::filesystem::create_directories(dram / "KATALOGE");
  std::ofstream(dram / "KATALOGE" / "NADELHOLZ.KAT") << "#KATALOG 0\r\nSK \"C24 (S10)\" 1\r\nQS 10 20 1 450\r\n";
  std::ofstream(dram / "KATALOGE" / "BSH_EC.KAT") << "#KATALOG 3\r\nQS 10\r\n";
  const CatalogueSet office = Load_Catalogues(KV_SOURCE_DIR "/data", dram);
  ASSERT_EQ(Catalogue_Of(office, FAMILY_SOFTWOOD)->sections.size(), 1u);
  EXPECT_EQ(Catalogue_Of(office, FAMILY_GLULAM_EC), nullptr) << "a damaged office copy is not replaced behind its back";
  ASSERT_EQ(office.problems.size(), 1u);
  EXPECT_NE(office.problems[0].find("BSH_EC.KAT: Zeile 2"), std::string::npos) << office.problems[0];
  std::filesystem::remove_all(dram);
}

}  // namespace

namespace {

// The largest utilisation of purlin A in the roof's own calculation; 99
// when it has no valid result.
double Purlin_A_Utilisation(ProgramState& s, const SizingCandidate& c) {
  ProgramState t = s;
  t.roof = Roof_With_Candidate(s.roof, c);
  if (!Calculate_Results(t) || t.calc.results_invalid) return 99;
  const PurlinResult* p = Find_Purlin_Result(t.calc.purlins, 0);
  if (!p || p->status != PURLIN_SOLVED) return 99;
  double u = p->checks[PCHECK_OVERALL].max;
  for (const BearingRow& b : p->bearing) u = std::max(u, b.U);
  return u;
}

TEST(SectionSearch, EachRowsPurlinIsTheLightestThatPassesWithItsLoads) {
  ProgramState s = Gable_Roof();
  s.roof.purlins.purlin[0].action_mode = PURLIN_DESIGNED;
  const CatalogueSet installed = Load_Catalogues(KV_SOURCE_DIR "/data", "/nonexistent-kv-tolp2-dram");
  const SectionCatalogue& c = *Catalogue_Of(installed, FAMILY_SOFTWOOD);
  SizingOptions o;
  o.rows = 3;
  const SizingResult r = Search(s, c, o);
  ASSERT_FALSE(r.rows.empty()) << r.passing << " " << r.current.utilisation << " " << r.current.governing;
  for (const SizingCandidate& row : r.rows) {
    ASSERT_TRUE(row.purlins[0].has_value());
    const MemberSection chosen = *row.purlins[0];
    EXPECT_LE(Purlin_A_Utilisation(s, row), 1.0);
    for (const CatalogueSection& lighter : c.sections) {
      if (!lighter.available || lighter.b * lighter.h >= chosen.b * chosen.h) continue;
      SizingCandidate t = row;
      t.purlins[0] = MemberSection{lighter.b, lighter.h};
      EXPECT_GT(Purlin_A_Utilisation(s, t), 1.0) << lighter.b << "/" << lighter.h << " is lighter and passes";
    }
    // Timber per m² of roof: the rafters' A / e and the purlin's A over the
    // roof surface per metre of building, both rafters from tip to ridge
    // (the span is the horizontal length of the whole rafter, overhang included).
    const double surface = 2 * s.roof.span_left / std::cos(s.roof.pitch_left * M_PI / 180);
    EXPECT_NEAR(row.volume,
                row.members[0].b * row.members[0].h * 1e-4 / row.spacing + chosen.b * chosen.h * 1e-4 / surface, 1e-6);
  }
}

}  // namespace

namespace {

// The largest utilisation of the candidate's two collar-beam joints with one
// M16 bolt each, designed on a calculation of its own; 99 when the bolt
// does not fit.
double Joint_Utilisation(ProgramState& s, const SizingCandidate& c) {
  ProgramState t = s;
  t.roof = Roof_With_Candidate(s.roof, c);
  EXPECT_TRUE(Calculate_Results(t) && !t.calc.results_invalid);
  const Calculation& calc = t.calc;
  const ConnectionJob job{calc.roof, calc.checks, calc.work, calc.results.connection, calc.connection_table,
                          s.nad.active_name, false};
  double u = 0;
  for (int joint = 1; joint <= 2; ++joint) {
    JointInput in;
    std::string error;
    EXPECT_TRUE(Read_Joint_Exchange(Connection_Exchange_Text(job, joint, 0), in, error)) << error;
    JointDesign d;
    if (!Design_Joint(in, JointLayout{FastenerKind::BOLT, 16, 1, 1, false, false, 0}, d)) return 99;
    u = std::max(u, d.utilisation);
  }
  return u;
}

TEST(SectionSearch, AProposalsCollarBeamJointsHoldWhenTheyAreChecked) {
  ProgramState s = Gable_Roof(ROOF_COLLAR);
  s.roof.carried_sections.push_back({"#KBANSCHLUSS\n 1 1 16.0 1 1 0 0 0.0\n 2 1 16.0 1 1 0 0 0.0\n"});
  const SizingResult unchecked = Search(s, Small_Catalogue());
  s.checks.connection_left = s.checks.connection_right = true;
  const SizingResult checked = Search(s, Small_Catalogue());
  ASSERT_FALSE(unchecked.rows.empty());
  ASSERT_FALSE(checked.rows.empty());
  // One bolt holds only in the heavier sections: the lightest rafters that
  // pass every member check have a joint that does not.
  EXPECT_GT(Joint_Utilisation(s, unchecked.rows.front()), 1.0);
  for (const SizingCandidate& row : checked.rows) {
    EXPECT_LE(Joint_Utilisation(s, row), 1.0) << row.members[0].b << "/" << row.members[0].h;
    EXPECT_LE(Own_Utilisation(s, row), 1.0);
    EXPECT_GE(row.utilisation, Joint_Utilisation(s, row) - 1e-12);
  }
  EXPECT_GT(checked.rows.front().volume, unchecked.rows.front().volume);
}

}  // namespace
