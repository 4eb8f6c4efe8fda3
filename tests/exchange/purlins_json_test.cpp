// Purlins in the results export, the batch summary and the document: a
// designed purlin with its loads and reactions and one that cannot be
// computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "exchange/results_json.h"
#include "report/print_list.h"
#include "report/utilisation_summary.h"
#include "views/purlin_pages.h"
#include "views/system_tab.h"

namespace kv {
namespace {

// Calculates a collar-beam roof with two designed purlins, one solvable and one that is not, and
// follows both into three outputs. The constructor validates the roof before it sets the purlins;
// the test then calculates once and hands the same results to the JSON export, the utilisation
// summary and the document. An unsolvable purlin must not fail the whole calculation: it is
// reported by its status.
struct Fixture {
  ProgramState s;
  Fixture() {
    Set_System_Defaults(s.roof);
    s.roof.roof_type = ROOF_COLLAR;
    Validate_System(s.roof);
    kv_test::Use_Installed_Data(s);
    s.roof.purlins.purlin[0].action_mode = PURLIN_DESIGNED;
    Purlin& b = s.roof.purlins.purlin[1];
    b.action_mode = PURLIN_DESIGNED;
    b.field_count_index = 0;
    b.left_end = PURLIN_END_CANTILEVER;  // one span hanging from one support
  }
};

TEST(PurlinsJson, DesignedAndUnsolvablePurlins) {
  Fixture f;
  ASSERT_EQ(Calculate_Results(f.s), 1);
  const nlohmann::json doc = Results_Json(f.s.calc, "X");
  const auto& list = doc.at("purlins");
  ASSERT_EQ(list.size(), 2u);
  const auto& a = list[0];
  EXPECT_EQ(a.at("letter"), "A");
  EXPECT_EQ(a.at("status"), "ok");
  // Four supports 4 m apart, which makes three equal spans.
  EXPECT_EQ(a.at("supports"), (nlohmann::json{0.0, 4.0, 8.0, 12.0}));
  for (const auto& c : a.at("load_cases")) {
    double load = 0, reactions = 0;
    // A line load is start, end and intensity: from 0 to 4 with 2.5 it contributes (4 - 0) * 2.5 =
    // 10. Point loads add their second value. Reactions carry the same sign as the loads here, so
    // the two sums must be equal.
    for (const auto& q : c.at("line_loads")) load += (q[1].get<double>() - q[0].get<double>()) * q[2].get<double>();
    for (const auto& p : c.at("point_loads")) load += p[1].get<double>();
    for (const auto& r : c.at("reactions")) reactions += r.get<double>();
    EXPECT_NEAR(reactions, load, 1e-9) << c.at("name");
    ASSERT_FALSE(c.at("results").empty());
    const auto& first = c.at("results")[0];  // at the supported left end: no moment, no deflection
    EXPECT_NEAR(first[1].get<double>(), 0.0, 1e-9);
    EXPECT_NEAR(first[3].get<double>(), 0.0, 1e-9);
  }
  EXPECT_GT(a.at("max_util").at("overall").get<double>(), 0.0);
  const auto& b = list[1];
  EXPECT_EQ(b.at("status"), "nicht berechenbar");
  // The utilisation is null and not 0, which would read as a purlin without stress.
  EXPECT_TRUE(b.at("max_util").is_null());

  std::ostringstream summary;
  Write_Utilisation_Summary(summary, f.s.calc);
  EXPECT_NE(summary.str().find("Ausnutzung Pfette A: Haupt "), std::string::npos) << summary.str();
  EXPECT_NE(summary.str().find("Ausnutzung Pfette B: nicht berechenbar\n"), std::string::npos);

  OliDocument oli;
  const PrintOptions options;
  Write_Document(oli, PrintListInput{f.s.calc, options, "", {}, {}});
  EXPECT_NE(oli.out.find("Pfette A"), std::string::npos);
  EXPECT_NE(oli.out.find("Nachweis der Lagerpressung"), std::string::npos);
  EXPECT_NE(oli.out.find("Die Pfette ist nicht berechenbar"), std::string::npos);
}

// A purlin that cannot be solved still has a section: its EI in every
// analysed direction is E0,mean of C24 (11000 N/mm²) times the second
// moment of area, b h³ / 12 = 20·30³/12 cm⁴ vertically and h b³ / 12 =
// 30·20³/12 cm⁴ horizontally, i.e. 4.95 and 2.2 MN·m²; the document's
// values block shows the vertical one in kN·m².
TEST(PurlinsJson, UnsolvablePurlinKeepsTheStiffnessOfItsSection) {
  Fixture f;
  ASSERT_EQ(Calculate_Results(f.s), 1);
  const PurlinResult* r = Find_Purlin_Result(f.s.calc.purlins, 1);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->status, PURLIN_UNSOLVABLE);
  ASSERT_EQ(r->direction_mask, 3);
  const nlohmann::json doc = Results_Json(f.s.calc, "X");
  const auto& b = doc.at("purlins")[1];
  EXPECT_NEAR(b.at("EI").at("vertical").get<double>(), 11000.0 * 20 * 30 * 30 * 30 / 12 * 1e-8, 1e-12);
  EXPECT_NEAR(b.at("EI").at("horizontal").get<double>(), 11000.0 * 30 * 20 * 20 * 20 / 12 * 1e-8, 1e-12);

  OliDocument oli;
  const PrintOptions options;
  Write_Document(oli, PrintListInput{f.s.calc, options, "", {}, {}});
  const std::size_t chapter_b = oli.out.find("Pfette B");
  ASSERT_NE(chapter_b, std::string::npos);
  EXPECT_NE(oli.out.find("EI = 4950 kNm²", chapter_b), std::string::npos);
  EXPECT_EQ(oli.out.find("EI = 0 kNm", chapter_b), std::string::npos);
}


// A roof of more supports than purlin records: supports 21 and on carry no
// purlin, and each place that lists the purlins says so: the page tree (a
// greyed entry, no page beyond the 20th), the export, the batch summary and
// the document.
TEST(PurlinsJson, SupportsBeyondTheTwentiethSayTheyHaveNoPurlin) {
  Fixture f;
  f.s.roof.purlins.purlin[1].action_mode = PURLIN_IGNORE;
  for (Member& m : f.s.roof.members)
    for (int g = 0; g < m.segment_count; ++g)
      for (int k = 0; k < 9; ++k) ASSERT_EQ(Insert_Support(m.segments[static_cast<std::size_t>(g)], 0, 0.2, 0.2), 1);
  Validate_System(f.s.roof);
  const int n = static_cast<int>(Collect_Supports(f.s.roof).size());
  ASSERT_GT(n, N_PURLINS + 1);
  const std::string none = "Lager 21-" + std::to_string(n) + " ohne Pfette";

  Sheet tab;
  Add_System_Tab_Items(f.s.roof, {}, "Deutschland", PAGE_SYSTEM, tab.items);
  int purlin_leaves = 0;
  const SheetItem* greyed = nullptr;
  for (const SheetItem& it : tab.items) {
    if (it.kind == ItemKind::TreeLeaf && it.text.rfind("Pfette ", 0) == 0) ++purlin_leaves;
    if (it.kind == ItemKind::TreeLeaf && it.text == none) greyed = &it;
  }
  EXPECT_EQ(purlin_leaves, N_PURLINS);
  ASSERT_NE(greyed, nullptr);
  EXPECT_FALSE(greyed->active);
  EXPECT_EQ(Shown_System_Page(f.s.roof, PURLIN_PAGE_FIRST + N_PURLINS - 1), PURLIN_PAGE_FIRST + N_PURLINS - 1);
  // A page number beyond the last purlin falls back like any unknown page.
  EXPECT_EQ(Shown_System_Page(f.s.roof, PURLIN_PAGE_FIRST + N_PURLINS), Shown_System_Page(f.s.roof, -1));

  ASSERT_EQ(Calculate_Results(f.s), 1) << f.s.calc.failure;
  const nlohmann::json doc = Results_Json(f.s.calc, "X");
  EXPECT_EQ(doc.at("supports_without_purlin"), n - N_PURLINS);
  std::ostringstream summary;
  Write_Utilisation_Summary(summary, f.s.calc);
  EXPECT_NE(summary.str().find(none + " (höchstens 20 Pfetten)\n"), std::string::npos) << summary.str();
  OliDocument oli;
  const PrintOptions options;
  Write_Document(oli, PrintListInput{f.s.calc, options, "", {}, {}});
  EXPECT_NE(oli.out.find(none + ": es gibt höchstens 20 Pfetten"), std::string::npos);
}

}  // namespace
// Whatever the print options, the document closes with the summary of the
// verifications; its purlin rows carry the JSON's values: the largest of
// the purlin's checks and its bearing pressures, a location on the purlin,
// the combination; the purlin that cannot be solved says so.
TEST(PurlinsJson, SummaryClosesTheDocumentWithTheJsonValues) {
  Fixture f;
  ASSERT_EQ(Calculate_Results(f.s), 1);
  const PurlinResult* a = Find_Purlin_Result(f.s.calc.purlins, 0);
  ASSERT_NE(a, nullptr);
  double largest = a->checks[PCHECK_OVERALL].max;
  for (const BearingRow& b : a->bearing) largest = std::max(largest, b.U);
  const nlohmann::json doc = Results_Json(f.s.calc, "X");
  const nlohmann::json* row_a = nullptr;
  const nlohmann::json* row_b = nullptr;
  for (const auto& row : doc.at("summary")) {
    if (row.at("member") == "Pfette A") row_a = &row;
    if (row.at("member") == "Pfette B") row_b = &row;
  }
  ASSERT_NE(row_a, nullptr);
  ASSERT_NE(row_b, nullptr);
  EXPECT_DOUBLE_EQ(row_a->at("utilisation").get<double>(), largest);
  EXPECT_FALSE(row_a->at("combination").get<std::string>().empty());
  EXPECT_EQ(row_b->at("verdict"), "nicht berechenbar: das System ist kinematisch");

  OliDocument oli;
  PrintOptions none;
  none.on.fill(false);
  Write_Document(oli, PrintListInput{f.s.calc, none, "", {}, {}});
  const std::size_t chapter = oli.out.rfind("#PAGEHEADER");
  ASSERT_NE(chapter, std::string::npos);
  EXPECT_EQ(oli.out.compare(chapter, 43, "#PAGEHEADER\n Zusammenstellung der Nachweise"), 0);
  for (const char* key : {"utilisation_text", "check_text", "location", "combination"})
    EXPECT_NE(oli.out.find(row_a->at(key).get<std::string>(), chapter), std::string::npos) << key;
  EXPECT_NE(oli.out.find("nicht berechenbar: das System ist kinematisch", chapter), std::string::npos);
}

}  // namespace kv
