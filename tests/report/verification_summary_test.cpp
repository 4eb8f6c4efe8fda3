// The summary rows of a calculated roof: which check governs a member, where
// (overhang, support, field counted from the eaves, x of the frame) and in
// which combination; a purlin's field, support and bearing pressure; why a
// joint was not checked. The records are set by hand, so every expected
// text follows from the geometry written here.
#include "report/verification_summary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "checks/overall_utilisation.h"

namespace kv {
namespace {

// A mono-pitch rafter, z downward: overhang tip (-5.5, 3.5), eaves support
// A (-4.5, 3.0), purlin support B (-2.0, 1.5), free top (0, 0). Elements:
// 0 the overhang, 1 field A-B, 2 field B-top; result points at 0, the
// middle and the end of each element. x counts from the tip at -5.5.
Calculation Rafter_Roof() {
  Calculation calc;
  calc.roof.roof_type = ROOF_MONO_PITCH;
  const double xs[] = {-5.5, -4.5, -2.0, 0.0}, zs[] = {3.5, 3.0, 1.5, 0.0};
  const int supports[] = {-1, 0, 1, -1};
  for (int n = 0; n < 4; ++n) {
    FrameNode node;
    node.x = xs[n];
    node.z = zs[n];
    node.support_number = supports[n];
    calc.work.nodes.push_back(node);
  }
  for (int e = 0; e < 3; ++e) {
    FrameElement el;
    el.member_type = MEMBER_LEFT_RAFTER;
    el.node_start = e;
    el.node_end = e + 1;
    el.dx = xs[e + 1] - xs[e];
    el.length = std::hypot(el.dx, zs[e + 1] - zs[e]);
    el.positions = {0.0, el.length / 2, el.length};
    el.point_count = 3;
    calc.work.elements.push_back(el);
  }
  calc.work.left_overhang = 0;
  calc.results.members[0].max_util[UTIL_MAIN] = 0.8;
  return calc;
}

TEST(VerificationSummary, MemberRowNamesPlaceXAndCombinationOfTheGoverningPoint) {
  struct Case {
    int element, point, leading, combination;
    const char* place;
    double x;
    const char* combination_text;
  };
  const Case cases[] = {
      {0, 0, 4, 0b1100, "Kragarm links", 0.0, "G + S (führend) + W"},  // tip of the overhang
      {1, 0, 4, 0b1000, "Auflager A", 1.0, "G + S"},                   // alone: not marked leading
      {1, 1, 3, 0b1100, "Feld 1", 2.25, "G + W (führend) + S"},        // middle of A-B
      {2, 1, -3, 0, "Feld 2", 4.5, "G + W"},                           // single-action combination
      {2, 2, 0, 0, "Feld 2", 5.5, "G"},                                 // free top: no support there
      {1, 2, 0, 0b0011, "Auflager B", 3.5, "G + M + N"},
  };
  for (const Case& c : cases) {
    Calculation calc = Rafter_Roof();
    GoverningPoint& g = calc.results.members[0].uls_governing[ULS_MAIN];
    g = {};
    g.element = c.element;
    g.point = c.point;
    g.leading = c.leading;
    g.combination = c.combination;
    g.kind = KIND_MAX_COMPRESSION;
    const std::vector<SummaryRow> rows = Verification_Summary(calc);
    ASSERT_EQ(rows.size(), 1u);
    const SummaryRow& r = rows[0];
    EXPECT_EQ(r.member, "Sparren");
    EXPECT_EQ(r.place, c.place) << c.element << ' ' << c.point;
    EXPECT_TRUE(r.has_x);
    EXPECT_NEAR(r.x, c.x, 1e-12) << c.element << ' ' << c.point;
    EXPECT_EQ(r.combination, c.combination_text);
    EXPECT_EQ(Summary_Check_Text(r), "Tragfähigkeit (Druck und Biegung)");
    EXPECT_DOUBLE_EQ(r.utilisation, 0.8);
    EXPECT_EQ(Summary_Verdict_Text(r), "erfüllt");
  }
}

TEST(VerificationSummary, LargestCountingKindGovernsAndAboveOneIsNotMet) {
  Calculation calc = Rafter_Roof();
  calc.results.members[0].uls_governing[ULS_MAIN].element = 1;
  calc.results.members[0].uls_governing[ULS_MAIN].point = 1;
  calc.results.members[0].max_util[UTIL_SLS_1] = 1.25;
  SlsGoverningPoint& s = calc.results.members[0].sls_governing[0];
  s.element = 0;
  s.point = 0;
  s.leading = 1;
  s.combination = 0b0101;  // M and W
  s.upward = true;
  calc.results.members[0].max_util[UTIL_SPECIAL] = 5.0;  // the special check is off: it does not count
  calc.checks.special_check = false;
  calc.checks.sls_check_1 = true;
  const SummaryRow r = Verification_Summary(calc).at(0);
  EXPECT_DOUBLE_EQ(r.utilisation, 1.25);
  EXPECT_EQ(Summary_Check_Text(r), "Gebrauchstauglichkeit 1 (Durchbiegung nach oben)");
  EXPECT_EQ(Summary_Location_Text(r), "Kragarm links, x = 0.00 m");
  EXPECT_EQ(r.combination, "G + M (führend) + W");
  EXPECT_FALSE(r.met);
  EXPECT_EQ(Summary_Verdict_Text(r), "nicht erfüllt");
}

// Purlin C on supports at 0, 4 and 8 m with overhangs to -1 and 9 m;
// samples every metre.
PurlinResult Purlin_C() {
  PurlinResult r;
  r.index = 2;
  for (double x : {-1.0, 0.0, 4.0, 8.0, 9.0}) r.points.push_back({x, 0, x >= 0 && x <= 8 ? 1 : 0});
  for (int k = -1; k <= 9; ++k) r.samples.push_back(k);
  PurlinCheck& c = r.checks[PCHECK_CAPACITY];
  c.ran = 1;
  c.util.assign(r.samples.size(), 0.1);
  return r;
}

TEST(VerificationSummary, PurlinRowFindsFieldSupportOverhangAndBearing) {
  struct Case {
    int sample;
    const char* location;
  };
  const Case cases[] = {{0, "Kragarm links, x = -1.00 m"}, {1, "Auflager C1, x = 0.00 m"},
                        {3, "Feld 1, x = 2.00 m"},        {7, "Feld 2, x = 6.00 m"},
                        {5, "Auflager C2, x = 4.00 m"},   {10, "Kragarm rechts, x = 9.00 m"}};
  for (const Case& c : cases) {
    Calculation calc = Rafter_Roof();
    PurlinResult r = Purlin_C();
    PurlinCheck& check = r.checks[PCHECK_CAPACITY];
    check.util[static_cast<std::size_t>(c.sample)] = 0.9;
    check.max = 0.9;
    check.max_sample = c.sample;
    check.governing_leading = ACTION_S;
    check.governing_actions = {ACTION_W, ACTION_S};
    calc.purlins.purlins.push_back(r);
    const SummaryRow row = Verification_Summary(calc).at(1);
    EXPECT_EQ(row.member, "Pfette C");
    EXPECT_EQ(Summary_Location_Text(row), c.location);
    EXPECT_EQ(row.combination, "G + S (führend) + W");
    EXPECT_DOUBLE_EQ(row.utilisation, 0.9);
  }
  // A bearing pressure above every check along the purlin governs.
  Calculation calc = Rafter_Roof();
  PurlinResult r = Purlin_C();
  r.checks[PCHECK_CAPACITY].max = 0.9;
  r.checks[PCHECK_CAPACITY].max_sample = 3;
  BearingRow b;
  b.support = 1;
  b.kled = KLED_SHORT;
  b.U = 1.68;
  r.bearing = {b};
  calc.purlins.purlins.push_back(r);
  const SummaryRow row = Verification_Summary(calc).at(1);
  EXPECT_DOUBLE_EQ(row.utilisation, 1.68);
  EXPECT_EQ(row.check, "Auflagerpressung");
  EXPECT_EQ(row.place, "Auflager C2");
  EXPECT_FALSE(row.met);
}

TEST(VerificationSummary, JointRowsSayWhyAJointWasNotChecked) {
  Calculation calc;
  calc.roof.roof_type = ROOF_COLLAR;
  calc.checks.connection_left = 1;
  calc.checks.connection_right = 0;
  calc.connection_results[0].program_missing = true;
  std::vector<SummaryRow> rows = Verification_Summary(calc);
  ASSERT_EQ(rows.size(), 5u);  // two rafters, collar beam, two joints
  EXPECT_EQ(rows[3].member, "Kehlbalkenanschluss links");
  EXPECT_FALSE(rows[3].checked);
  EXPECT_EQ(Summary_Verdict_Text(rows[3]), "nicht geführt: kein Anschlussprogramm installiert");
  EXPECT_EQ(Summary_Verdict_Text(rows[4]), "nicht geführt: Anschlussnachweis ausgeschaltet");
  // A result handed back is a checked row; the program's own refusal is named.
  calc.connection_results[0] = {true, 1.04, "", false};
  calc.checks.connection_right = 1;
  calc.connection_results[1] = {true, -1, "Holz zu schmal", false};
  rows = Verification_Summary(calc);
  EXPECT_TRUE(rows[3].checked);
  EXPECT_EQ(Summary_Verdict_Text(rows[3]), "nicht erfüllt");
  EXPECT_EQ(Summary_Verdict_Text(rows[4]), "kein Ergebnis: Holz zu schmal");
  calc.results_invalid = true;
  EXPECT_TRUE(Verification_Summary(calc).empty());
}

}  // namespace
}  // namespace kv
