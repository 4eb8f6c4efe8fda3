// The load chapters checked the way a checking engineer would: every
// printed load case's support reactions balance the loads of that load case
// in memory; the printed extreme reactions are the envelopes formed by hand
// from the single load cases; each print option switches exactly its
// blocks; a mono-pitch roof prints one force table per load case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "load_chapter_fixture.h"
#include "../typed_field_printing.h"
#include "report/load_case_roles.h"

namespace kv {
namespace {

using kv_test::CalculatedRoof;
using kv_test::Lines;
using kv_test::ReactionRow;
using kv_test::Force;
using kv_test::Load_Resultant;

// Sums of the printed reaction tables " Auflagerreaktionen in kN", keyed by the
// load-case number of the last "Lastfall N:" line before each.
struct PrintedSums {
  Force sum;
  int supports = 0;
};

std::map<int, PrintedSums> Printed_Reaction_Sums(const std::string& doc) {
  std::map<int, PrintedSums> sums;
  const std::regex load_case("Lastfall ([0-9]+):");
  int current = -1;
  bool in_table = false;
  for (const std::string& line : Lines(doc)) {
    std::smatch m;
    if (!in_table && std::regex_search(line, m, load_case)) current = std::stoi(m[1]);
    if (line == " Auflagerreaktionen in kN") {
      in_table = true;
      sums[current];  // a table without rows still counts as printed
    }
    if (line == "#END_OF_TEXT") in_table = false;
    ReactionRow row;
    if (!in_table || !kv_test::Parse_Reaction_Row(line, row)) continue;
    PrintedSums& s = sums[current];
    s.sum.x += row.values.at(0);
    s.sum.z += row.values.at(1);
    ++s.supports;
  }
  return sums;
}

class EveryLoadCase : public ::testing::TestWithParam<RoofType> {};

// Equilibrium: the forces of the roof on its supports add up to the loads,
// so each printed table of a load case sums to that load case's loads.
TEST_P(EveryLoadCase, PrintedReactionsBalanceTheLoadCaseInMemory) {
  CalculatedRoof roof(GetParam());
  ASSERT_TRUE(roof.Calculate()) << roof.s.calc.failure;
  const WorkingData& work = roof.s.calc.work;
  // Option 5 gives every dead-load case its heading, so each table can be told apart.
  const auto sums = Printed_Reaction_Sums(roof.Chapters({PO_LOAD_CASE_DESCRIPTION, PO_LOAD_CASE_DEFORMATION}));
  ASSERT_EQ(sums.size(), work.load_cases.size());
  for (const LoadCase& c : work.load_cases) {
    ASSERT_TRUE(sums.count(c.number)) << c.name;
    const PrintedSums& p = sums.at(c.number);
    const Force load = Load_Resultant(work, c.number - 1);
    const double tolerance = 0.005 * p.supports + 1e-9;  // each printed value rounded to 0.01
    EXPECT_NEAR(p.sum.x, load.x, tolerance) << c.number << " " << c.name;
    EXPECT_NEAR(p.sum.z, load.z, tolerance) << c.number << " " << c.name;
    EXPECT_GT(std::fabs(load.x) + std::fabs(load.z), 0.0) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Roofs, EveryLoadCase, ::testing::Values(ROOF_MONO_PITCH, ROOF_GABLE, ROOF_COLLAR));

// The envelope of one support component over the load cases of an action,
// as forces on the support (P = -R): all together (G), each on or off with
// its positive and negative parts summed (superposition 0), or one at a
// time, the action absent included (superposition > 0).
std::pair<double, double> Envelope(const std::vector<double>& P, int superposition) {
  double lo = 0, hi = 0;
  for (double p : P) {
    if (superposition < 0) {
      lo += p;
      hi += p;
    } else if (superposition == 0) {
      (p < 0 ? lo : hi) += p;
    } else {
      lo = std::min(lo, p);
      hi = std::max(hi, p);
    }
  }
  return {lo, hi};
}

TEST(LoadChapters, PrintedExtremeReactionsAreTheEnvelopesOfTheSingleLoadCases) {
  CalculatedRoof roof(ROOF_COLLAR);
  ASSERT_TRUE(roof.Calculate());
  const Calculation& calc = roof.s.calc;
  const std::string doc = roof.Chapters({PO_ACTION_EXTREME_DEFLECTIONS});
  // The action of each table from its caption; the rows in node order.
  int action = -1, row_index = 0, tables = 0, rows = 0;
  std::vector<const FrameNode*> held;
  for (const FrameNode& n : calc.work.nodes)
    if (n.fix_x || n.fix_z) held.push_back(&n);
  for (const std::string& line : Lines(doc)) {
    if (line == " Summe aus allen ständigen Lasten in kN") action = ACTION_G;
    for (int a = 1; a < N_ACTIONS; ++a)
      if (line == std::string(" Extremale aus allen Lastfällen der Einwirkung ") + calc.actions.action[a].name + " in kN")
        action = a;
    if (line == " extremale Auflagerreaktionen") {
      row_index = 0;
      ++tables;
    }
    ReactionRow row;
    if (action < 0 || !kv_test::Parse_Reaction_Row(line, row)) continue;
    ASSERT_LT(row_index, static_cast<int>(held.size()));
    const FrameNode& n = *held[static_cast<std::size_t>(row_index++)];
    ++rows;
    EXPECT_EQ(row.support, 'A' + n.support_number);
    std::vector<double> Px, Pz;
    for (const LoadCase& c : calc.work.load_cases) {
      if (c.action != action) continue;
      const std::size_t k = static_cast<std::size_t>(c.number - 1);
      Px.push_back(n.fix_x ? -n.reactions_x[k] : 0.0);
      Pz.push_back(n.fix_z ? -n.reactions_z[k] : 0.0);
    }
    const int mode = calc.actions.action[static_cast<std::size_t>(action)].superposition;
    const auto [hx_lo, hx_hi] = Envelope(Px, mode);
    const auto [vz_lo, vz_hi] = Envelope(Pz, mode);
    if (action == ACTION_G) {  // one value per direction: the sum of all dead loads
      ASSERT_EQ(row.values.size(), 2u) << line;
      if (n.fix_x) {
        EXPECT_NEAR(row.values[0], hx_hi, 0.005) << line;
      }
      if (n.fix_z) {
        EXPECT_NEAR(row.values[1], vz_hi, 0.005) << line;
      }
      EXPECT_EQ(row.present[0], n.fix_x != 0);
      EXPECT_EQ(row.present[1], n.fix_z != 0);
      continue;
    }
    ASSERT_EQ(row.values.size(), 4u) << line;  // H min, H max, V min, V max
    if (n.fix_x) {
      EXPECT_NEAR(row.values[0], hx_lo, 0.005) << line;
      EXPECT_NEAR(row.values[1], hx_hi, 0.005) << line;
    }
    if (n.fix_z) {
      EXPECT_NEAR(row.values[2], vz_lo, 0.005) << line;
      EXPECT_NEAR(row.values[3], vz_hi, 0.005) << line;
    }
  }
  EXPECT_EQ(tables, N_ACTIONS);  // every action of the collar-beam roof has load cases
  EXPECT_EQ(rows, tables * static_cast<int>(held.size())) << "each table has a row per held support";
}

// Which blocks each option brings; every option alone must bring its own
// markers and none of the others'.
struct OptionBlocks {
  PrintOption option;
  std::vector<std::string> markers;
};

const std::vector<OptionBlocks> kOptionBlocks = {
    {PO_ACTION_DESCRIPTION,
     {"Einwirkung der Mannlasten", "Einwirkung der Kehlbalkennutzlasten", "Einwirkung der Windlasten",
      "Einwirkung der Schneelasten"}},
    {PO_LOAD_CASE_DESCRIPTION, {": Eigengewicht", ": Außenhaut", "Wichte └", "%%FONT%%\\SchneeVoll.ocm"}},
    {PO_LOAD_CASE_DEFORMATION, {"Verformungen╬r", " Auflagerreaktionen in kN"}},
    {PO_LOAD_CASE_FORCES_GRAPHIC, {"Schnittgrößen: grafisch"}},
    {PO_LOAD_CASE_FORCES_TABLE, {"Schnittgrößen: tabellarisch"}},
    {PO_ACTION_EXTREME_DEFLECTIONS, {" extremale Durchbiegungen", " extremale Auflagerreaktionen"}},
    {PO_ACTION_EXTREME_FORCES, {" extremale Schnittgrößen"}},
};

TEST(LoadChapters, EachPrintOptionSwitchesExactlyItsBlocks) {
  CalculatedRoof roof(ROOF_COLLAR);
  ASSERT_TRUE(roof.Calculate());
  EXPECT_EQ(roof.Chapters({}), "");
  for (const OptionBlocks& own : kOptionBlocks) {
    const std::string doc = roof.Chapters({own.option});
    for (const OptionBlocks& other : kOptionBlocks)
      for (const std::string& marker : other.markers) {
        const bool found = doc.find(marker) != std::string::npos;
        EXPECT_EQ(found, other.option == own.option) << "option " << own.option << ": " << marker;
      }
  }
}

// The chapters present with one option alone: the dead-load chapter starts
// at option 5; with option 5 alone the live and wind chapters are their
// headings; with option 10 alone every action has its extremes heading.
TEST(LoadChapters, ChapterHeadingsFollowTheOptions) {
  CalculatedRoof roof(ROOF_COLLAR);
  ASSERT_TRUE(roof.Calculate());
  const auto headings = [&](std::initializer_list<PrintOption> on) {
    std::vector<std::string> h;
    for (const std::string& line : Lines(roof.Chapters(on)))
      if (line.rfind(" ╬@", 0) == 0 && line.find(". ") != std::string::npos) {
        const std::string title = line.substr(line.find(". ") + 2);
        if (h.empty() || h.back() != title) h.push_back(title);
      }
    return h;
  };
  const std::vector<std::string> only4 = headings({PO_ACTION_DESCRIPTION});
  EXPECT_EQ(only4, (std::vector<std::string>{
                       "Mannlasten", "Einwirkung der Mannlasten", "Kehlbalkennutzlasten",
                       "Einwirkung der Kehlbalkennutzlasten", "Windlasten", "Einwirkung der Windlasten",
                       "Schneelasten", "Einwirkung der Schneelasten"}));
  const std::vector<std::string> only5 = headings({PO_LOAD_CASE_DESCRIPTION});
  ASSERT_GE(only5.size(), 7u);
  EXPECT_EQ(only5[0], "ständige Lasten");
  const auto at = [&](const std::string& t) { return std::find(only5.begin(), only5.end(), t) - only5.begin(); };
  // "Mannlasten", "Kehlbalkennutzlasten" and "Windlasten" follow each other with nothing between.
  EXPECT_EQ(at("Kehlbalkennutzlasten"), at("Mannlasten") + 1);
  EXPECT_EQ(at("Windlasten"), at("Mannlasten") + 2);
  EXPECT_EQ(at("Schneelasten"), at("Mannlasten") + 3);
  EXPECT_GT(static_cast<long>(only5.size()), at("Schneelasten") + 1);  // the snow pictures' headings
  const std::vector<std::string> only10 = headings({PO_ACTION_EXTREME_FORCES});
  EXPECT_EQ(only10, (std::vector<std::string>{
                        "ständige Lasten", "Extremale der Einwirkung ständige Lasten", "Mannlasten",
                        "Extremale der Einwirkung Mannlasten", "Kehlbalkennutzlasten",
                        "Extremale der Einwirkung Kehlbalkennutzlast", "Windlasten",
                        "Extremale der Einwirkung Windlasten", "Schneelasten",
                        "Extremale der Einwirkung Schneelasten"}));
}

// Force tables: one per load case on a mono-pitch roof, two on a gable roof,
// three with a collar beam.
TEST(LoadChapters, ForceTablesPerLoadCaseFollowTheMembers) {
  const std::pair<RoofType, int> cases[] = {{ROOF_MONO_PITCH, 1}, {ROOF_GABLE, 2}, {ROOF_COLLAR, 3}};
  for (const auto& [type, tables] : cases) {
    CalculatedRoof roof(type);
    ASSERT_TRUE(roof.Calculate());
    const std::string doc = roof.Chapters({PO_LOAD_CASE_FORCES_TABLE});
    std::size_t count = 0;
    const std::string head = "   x       M       V       N\n";  // column heading of every force table
    for (std::size_t p = doc.find(head); p != std::string::npos; p = doc.find(head, p + 1))
      ++count;
    EXPECT_EQ(count, roof.s.calc.work.load_cases.size() * static_cast<std::size_t>(tables)) << Enum_Int(type);
    EXPECT_EQ(doc.find("Kehlbalkennutzlasten") != std::string::npos, type == ROOF_COLLAR);
  }
}

// The dead-load descriptions print what the load cases carry: the unit
// weight times the cross-sections and lengths of the members is the
// self-weight case; the printed layers add up to the printed sum, and the
// printed ordinate q = sum x spacing over both rafters (overhangs included)
// is the outer-skin case.
TEST(LoadChapters, DeadLoadDescriptionsPrintTheValuesOfTheirLoadCases) {
  CalculatedRoof roof(ROOF_COLLAR);
  ASSERT_TRUE(roof.Calculate());
  const Calculation& calc = roof.s.calc;
  const std::string doc = roof.Chapters({PO_LOAD_CASE_DESCRIPTION});
  const std::regex unit_weight("Wichte └ = ╬b([0-9.]+) kN/m·╬r");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(doc, m, unit_weight));
  double weight = 0;
  for (const Member& mem : calc.roof.members) weight += std::stod(m[1]) * mem.b * mem.h * 1e-4 * mem.length;
  const LoadCaseRoles roles = Find_Load_Case_Roles(calc.work);
  EXPECT_NEAR(Load_Resultant(calc.work, roles.self_weight).z, weight, 0.005 * weight);

  const std::size_t skin = doc.find(": Außenhaut");
  ASSERT_NE(skin, std::string::npos);
  const std::size_t table = doc.find("#SHOWTABLE", skin);  // after the heading's own paragraph
  const std::string block = doc.substr(table, doc.find("#END_OF_TEXT", table) - table);
  const std::regex ordinate("= ╬b *([0-9.]+) kN/m╬r"), layer(" {2,}([0-9.]+) kN/m²\\n"),
      sum("Lastsumme: +([0-9.]+) kN/m²");
  ASSERT_TRUE(std::regex_search(block, m, ordinate));
  const double q = std::stod(m[1]);
  double layers = 0;
  for (std::sregex_iterator it(block.begin(), block.end(), layer), end; it != end; ++it) layers += std::stod((*it)[1]);
  ASSERT_TRUE(std::regex_search(block, m, sum));
  EXPECT_NEAR(layers, std::stod(m[1]), 0.0015);
  EXPECT_NEAR(q, std::stod(m[1]) * calc.roof.rafter_spacing, 0.001);
  const double rafters = calc.roof.members[0].length + calc.roof.members[1].length;
  EXPECT_NEAR(Load_Resultant(calc.work, roles.skin).z, q * rafters, 0.0005 * rafters);
}

}  // namespace
}  // namespace kv
