// The default roof through the whole calculation, in the DIN and the
// Eurocode mode: at every member's governing point the reported utilisation
// is recomputed by hand from that point's envelopes with the partial
// factors, k_mod, section and the strengths of C24 (EN 338 / DIN 1052
// tables), and the export and the batch summary carry the results.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/input_clamps.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "exchange/check_results_json.h"
#include "report/utilisation_summary.h"
#include "exchange/results_json.h"
#include "nad/nad_store.h"
#include "../test_support.h"

using namespace kv;

namespace {

struct C24 {
  double fm, ft0, fc0, fv;  // [kN/m2]
};
constexpr C24 kC24Din{24000, 14000, 21000, 2000};
constexpr C24 kC24Ec{24000, 14500, 21000, 4000};

// The design forces (N, M, V) of the governing row, summed by hand:
// sum of gamma x psi x row over the acting actions, gamma_inf where the
// action's own component is favourable.
std::array<double, 3> Governing_Row(const ProgramState& p, const GoverningPoint& g) {
  const FrameElement& el = p.calc.work.elements[static_cast<std::size_t>(g.element)];
  const bool max_block = g.kind <= KIND_MAX_SHEAR;
  const auto k = static_cast<std::size_t>(g.row);
  std::array<double, 3> sum{};
  for (int f = 0; f < N_ACTIONS; ++f) {
    const auto i = static_cast<std::size_t>(f);
    const bool acts = f == 0 || (g.leading > 0 && (g.combination >> (f - 1)) & 1) ||
                      (g.leading < 0 && f == -g.leading);
    if (!acts || el.extremes[i].empty()) continue;
    const ActionExtremes& x = el.extremes[i][static_cast<std::size_t>(g.point)];
    const auto& row = max_block ? x.max[k] : x.min[k];
    const bool favourable = max_block ? row[k] <= 0 : row[k] >= 0;
    const Action& a = p.calc.actions.action[i];
    const double gamma = favourable ? a.gamma_inf : a.gamma_sup;
    double psi = a.psi_sub;
    if (f == g.leading || g.leading < 0) psi = a.psi_dom;
    if (f == 0) psi = g.leading < 0 ? 1.0 : a.psi_sub;
    if (gamma * psi > 0)
      for (std::size_t c = 0; c < 3; ++c) sum[c] += gamma * psi * row[c];
  }
  return sum;
}

// kc_lateral: a second buckling factor the compression check takes when
// smaller (the collar beam out of plane); 0 for none.
double Hand_Utilisation(const ProgramState& p, const GoverningPoint& g, const C24& c, double kc_lateral = 0) {
  const FrameElement& el = p.calc.work.elements[static_cast<std::size_t>(g.element)];
  const Member& m = p.calc.roof.members[static_cast<std::size_t>(el.member_type)];
  auto row = Governing_Row(p, g);
  double h = m.h;  // [cm]
  if (g.net_section) {
    const int node = g.point == 0 ? el.node_start : el.node_end;
    const double t = p.calc.work.nodes[static_cast<std::size_t>(node)].notch_depth;
    h -= t;
    row[1] += row[0] * t / 200;  // N at half the notch depth [m]
  }
  const double A = h * m.b * 1e-4, W = m.b * h * h / 6 * 1e-6;  // [m2], [m3]
  const double gm = p.calc.checks.gamma_m;
  const double kcr = p.calc.roof.design_standard == STANDARD_EUROCODE ? p.calc.checks.k_cr : 1.0;
  const double sN = row[0] / A / g.k_mod, sm = row[1] / W / g.k_mod, tau = 1.5 * row[2] / A / g.k_mod;
  const double bending = std::fabs(sm / (c.fm / gm));
  switch (g.kind) {
    case KIND_MAX_TENSION: case KIND_MIN_TENSION:
      return bending + std::fabs(sN / (c.ft0 / gm));
    case KIND_MAX_COMPRESSION: case KIND_MIN_COMPRESSION: {
      const double kc_used = kc_lateral > 0 && (el.kc <= 0 || kc_lateral < el.kc) ? kc_lateral : el.kc;
      const bool kc = kc_used > 0 && !(g.net_section && p.calc.checks.no_stability_in_notches);
      if (kc) return bending + std::fabs(sN / (kc_used * c.fc0 / gm));
      return bending + std::pow(sN / (c.fc0 / gm), 2);
    }
    default:
      return std::fabs(tau / (c.fv / gm * kcr));
  }
}

// The default roof with the installed national-annex data (wind tables).
void Run_Default_Roof(ProgramState& p, int standard) {
  static kv_test::TempDir dram;
  Nad_Configure(p.nad, std::string(KV_SOURCE_DIR) + "/data", dram.path, dram.path, Logger{});
  Set_System_Defaults(p.roof);
  p.roof.roof_type = ROOF_COLLAR;
  p.roof.design_standard = standard;
  Validate_System(p.roof);
  ASSERT_EQ(Calculate_Results(p), 1);
}

}  // namespace

TEST(DefaultRoofChecks, GoverningPointsAgreeWithTheHandCalculation) {
  for (const int standard : {STANDARD_DIN, STANDARD_EUROCODE}) {
    ProgramState p;
    Run_Default_Roof(p, standard);
    EXPECT_DOUBLE_EQ(p.calc.checks.gamma_m, 1.3);
    EXPECT_GT(p.calc.actions.action[ACTION_W].load_case_count, 0);  // wind from the installed tables
    EXPECT_GT(p.calc.actions.action[ACTION_S].load_case_count, 0);
    const C24& c = standard == STANDARD_DIN ? kC24Din : kC24Ec;
    for (int i = 0; i < N_MEMBERS; ++i) {
      const MemberChecks& m = p.calc.results.members[static_cast<std::size_t>(i)];
      const GoverningPoint& g = m.uls_governing[ULS_MAIN];
      ASSERT_GE(g.element, 0) << i;
      EXPECT_GT(m.max_util[UTIL_MAIN], 0.05) << i;
      EXPECT_NEAR(m.max_util[UTIL_MAIN], Hand_Utilisation(p, g, c), 1e-9 * (1 + m.max_util[UTIL_MAIN]))
          << "standard " << standard << " member " << i;
      EXPECT_GE(m.max_util[UTIL_OVERALL], m.max_util[UTIL_MAIN]);
      EXPECT_GE(m.max_util[UTIL_OVERALL], m.max_util[UTIL_SLS_1]);
    }
  }
}

// The default collar roof with its collar beam not held laterally: the
// compression check of the collar beam divides by kc,y over the collar's
// length with its width (C24: f_c,0,k = 21 N/mm2, E_0,05 taken as 2/3 of
// E_0,mean = 11000 N/mm2 as for the in-plane factors, beta_c = 0.2),
// written out here:
//   lambda_rel = (1/pi) sqrt(21 / 7333.3) L sqrt(12) / b
//   k = 0.5 (1 + 0.2 (lambda_rel - 0.3) + lambda_rel^2), kc,y = 1 / (k + sqrt(k^2 - lambda_rel^2))
TEST(DefaultRoofChecks, CollarBeamNotHeldLaterallyIsCheckedOutOfPlane) {
  ProgramState held, free;
  free.checks.collar_laterally_held = false;
  Run_Default_Roof(held, STANDARD_EUROCODE);
  Run_Default_Roof(free, STANDARD_EUROCODE);
  const Member& collar = free.calc.roof.members[MEMBER_COLLAR_BEAM];
  ASSERT_GT(collar.length, 0);
  const double lambda = std::sqrt(21.0 / (11000.0 * 2 / 3)) / M_PI * collar.length * std::sqrt(12.0) / (collar.b / 100);
  const double k = 0.5 * (1 + 0.2 * (lambda - 0.3) + lambda * lambda);
  const double kc_y = 1 / (k + std::sqrt(k * k - lambda * lambda));
  EXPECT_NEAR(collar.kc_lateral, kc_y, 1e-9);
  EXPECT_EQ(held.calc.roof.members[MEMBER_COLLAR_BEAM].kc_lateral, 0.0);
  const MemberChecks& m = free.calc.results.members[MEMBER_COLLAR_BEAM];
  const GoverningPoint& g = m.uls_governing[ULS_MAIN];
  ASSERT_GE(g.element, 0);
  EXPECT_NEAR(m.max_util[UTIL_MAIN], Hand_Utilisation(free, g, kC24Ec, kc_y), 1e-9 * (1 + m.max_util[UTIL_MAIN]));
  EXPECT_GT(m.max_util[UTIL_MAIN], held.calc.results.members[MEMBER_COLLAR_BEAM].max_util[UTIL_MAIN]);
  // The rafters do not change.
  EXPECT_DOUBLE_EQ(free.calc.results.members[0].max_util[UTIL_MAIN], held.calc.results.members[0].max_util[UTIL_MAIN]);
}

TEST(DefaultRoofChecks, ExportCarriesTheCheckArraysAndMembers) {
  ProgramState p;
  Run_Default_Roof(p, STANDARD_EUROCODE);
  const nlohmann::json doc = Results_Json(p.calc, p.component_id);
  const auto& el = doc["elements"][0];
  ASSERT_TRUE(el["uls_util"][0].is_array());
  EXPECT_EQ(el["uls_util"][0].size(), static_cast<std::size_t>(p.calc.work.elements[0].point_count));
  EXPECT_TRUE(el["uls_util"][1].is_null());  // special check off
  EXPECT_TRUE(el["uls_util"][2].is_null());  // fire check off
  EXPECT_TRUE(el["sls_util"][2].is_array());  // w_net,fin in the Eurocode mode
  EXPECT_TRUE(el["overall_util"].is_array());
  ASSERT_EQ(doc["members"].size(), 3u);
  EXPECT_DOUBLE_EQ(doc["members"][2]["max_util"][7].get<double>(),
                   p.calc.results.members[2].max_util[UTIL_OVERALL]);
  EXPECT_TRUE(doc["members"][0]["governing"]["special"].is_null());
  EXPECT_EQ(doc["members"][0]["governing"]["main"]["element"].get<int>(),
            p.calc.results.members[0].uls_governing[ULS_MAIN].element);
  p.calc.results_invalid = true;
  const nlohmann::json bad = Results_Json(p.calc, p.component_id);
  EXPECT_TRUE(bad["members"].empty());
  EXPECT_TRUE(bad["elements"][0]["uls_util"][0].is_null());
}

TEST(DefaultRoofChecks, SummaryMarksValuesAboveOne) {
  ProgramState p;
  Set_System_Defaults(p.calc.roof);
  p.calc.roof.roof_type = ROOF_GABLE;
  p.calc.roof.design_standard = STANDARD_DIN;
  p.calc.results.members[0].max_util = {1.07, 0, 0.2, 0.3, 0, 0, 0, 1.07};
  p.calc.results.members[1].max_util = {1.0, 0, 0.2, 0.3, 0, 0, 0, 1.0};  // exactly 1.00 is met
  std::ostringstream out;
  Write_Utilisation_Summary(out, p.calc);
  EXPECT_EQ(out.str(),
            "Ausnutzung Sparren (links): Haupt 1.07 (nicht erfüllt), Gebrauch 1 0.20, "
            "Gebrauch 2 0.30, gesamt 1.07 (nicht erfüllt)\n"
            "Ausnutzung Sparren (rechts): Haupt 1.00, Gebrauch 1 0.20, Gebrauch 2 0.30, "
            "gesamt 1.00\n");
  p.calc.results_invalid = true;
  std::ostringstream none;
  Write_Utilisation_Summary(none, p.calc);
  EXPECT_EQ(none.str(), "");
}
