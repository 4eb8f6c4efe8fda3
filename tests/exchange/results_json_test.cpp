// The results export: keys and values against the calculated state, a
// failed calculation, and the batch run with --json.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "app/command_line.h"
#include "exchange/results_json.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "model/component_file.h"
#include "../test_support.h"

namespace {

using namespace kv;
using nlohmann::json;

// Fills the caller's state in place and stops short of calculating, so a test can still change the
// roof before it calls Calculate_Results.
void Collar_Roof(ProgramState& s) {
  Set_System_Defaults(s.roof);
  s.roof.roof_type = ROOF_COLLAR;
  // Runs after the roof type is set, so the check sees the collar roof and not the default type.
  Validate_System(s.roof);
  s.component_id = "K1";
  kv_test::Use_Installed_Data(s);
}

TEST(ResultsJson, CarriesTheCalculatedStateUnderTheModelsNames) {
  ProgramState s;
  Collar_Roof(s);
  // An ASSERT, because the lines below index straight into the calculated load cases, nodes and
  // elements.
  ASSERT_EQ(Calculate_Results(s), 1);
  const json j = Results_Json(s.calc, s.component_id);
  EXPECT_EQ(j["format"], "kv-tolp2-results");
  EXPECT_EQ(j["version"], 1);
  EXPECT_EQ(j["component"], "K1");
  EXPECT_EQ(j["results_invalid"], false);
  EXPECT_EQ(j["roof"]["members"][2]["segments"][0]["field_count"], 1);
  EXPECT_EQ(j["actions"].size(), 5u);
  EXPECT_EQ(j["actions"][4]["letter"], "S");
  // The reaction arrays run parallel to this list: entry i of reactions_z belongs to entry i of
  // load_cases.
  ASSERT_EQ(j["load_cases"].size(), s.calc.work.load_cases.size());
  EXPECT_EQ(j["load_cases"][1]["name"], "Außenhaut");
  // Node 1, the left eaves support, held both ways.
  const json& n = j["nodes"][1];
  EXPECT_EQ(n["support_number"], 0);
  ASSERT_EQ(n["reactions_z"].size(), s.calc.work.load_cases.size());
  // Compared for exact equality: the export must carry the calculated double unrounded.
  EXPECT_EQ(n["reactions_z"][0].get<double>(), s.calc.work.nodes[1].reactions_z[0]);
  // Null tells a direction that is not held from a held one whose reaction happens to be 0.
  EXPECT_TRUE(j["nodes"][0]["reactions_x"].is_null());  // the overhang tip is not held
  EXPECT_TRUE(n["reaction_extremes"].contains("G"));
  EXPECT_TRUE(n["reaction_extremes"].contains("W"));
  // Element 6, the collar beam: ten values per point and load case, twenty per
  // point of each action with load cases.
  const json& el = j["elements"][6];
  const FrameElement& fe = s.calc.work.elements[6];
  EXPECT_EQ(el["member_type"], 2);
  EXPECT_EQ(el["hinge_start"], 1);
  ASSERT_EQ(el["positions"].size(), fe.positions.size());
  const json& first = el["results"][0][0];
  ASSERT_EQ(first.size(), 10u);
  // The values of a point are a bare array without keys, so their order is part of the format: N
  // stands at index 7. The twenty extremes below are fixed by position in the same way.
  EXPECT_EQ(first[7].get<double>(), fe.results[0].N);
  EXPECT_EQ(el["extremes"]["G"][0].size(), 20u);
  EXPECT_EQ(el["extremes"]["G"][0][4].get<double>(), fe.extremes[ACTION_G][0].max[1][1]);
  EXPECT_TRUE(el["extremes"].contains("S"));
  // Loads name their load case counting from 1, while the arrays are indexed from 0; load_case 1
  // is therefore entry 0 of load_cases.
  EXPECT_EQ(el["loads"][0]["load_case"], 1);
}

TEST(ResultsJson, FailedCalculationIsMarkedAndCarriesNoResults) {
  ProgramState s;
  Collar_Roof(s);
  // Set after Collar_Roof has validated the system, and not validated again before the
  // calculation.
  s.roof.ridge_joint = RIDGE_APART;  // mechanism
  ASSERT_EQ(Calculate_Results(s), 0);
  const json j = Results_Json(s.calc, s.component_id);
  EXPECT_EQ(j["results_invalid"], true);
  EXPECT_FALSE(j["nodes"].empty());
  // Node 1 is held and has an array after a successful run, so null here comes from the failure.
  // Geometry and loads are input and stay in the export.
  EXPECT_TRUE(j["nodes"][1]["reactions_z"].is_null());
  EXPECT_TRUE(j["elements"][0]["results"].is_null());
  EXPECT_FALSE(j["elements"][0]["loads"].empty());
}

TEST(ResultsJson, BatchRunWritesTheExportAsAsciiJson) {
  kv_test::TempDir tmp;
  const std::filesystem::path old = std::filesystem::current_path();
  // The export is named by a relative path, so the working directory decides where r.json lands.
  // It belongs to the whole process and has to be put back.
  std::filesystem::current_path(tmp.path);
  HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = kv_test::Installed_Exec();
  host.env["DRAM"] = (tmp.path / "dram").string();
  std::ostringstream out, err;
  const int status = Kv_Main({"kv-tolp2", "--batch", "--json", "r.json", "DEMO"}, host, out, err);
  const std::string bytes = kv_test::Read_Bytes(tmp.path / "r.json");
  std::ostringstream err2;
  // The same call without --batch: --json alone is a usage error. The bytes of the first run have
  // already been read, so this call cannot affect them.
  const int usage = Kv_Main({"kv-tolp2", "--json", "r.json", "DEMO"}, host, out, err2);
  // Restored ahead of the checks, because a failing ASSERT returns from the test at once.
  std::filesystem::current_path(old);
  EXPECT_EQ(status, EXIT_OK) << err.str();
  EXPECT_EQ(usage, EXIT_USAGE);
  EXPECT_NE(out.str().find("Lastfälle: "), std::string::npos);
  // The loop variable must be unsigned: where char is signed, a byte such as 0xC3 would be
  // negative and pass. The ß of "Außenhaut" therefore has to be written as an escape, which the
  // parser turns back below.
  for (unsigned char c : bytes) ASSERT_LT(c, 0x80);
  const json j = json::parse(bytes);
  EXPECT_EQ(j["component"], "DEMO");
  EXPECT_EQ(j["load_cases"][1]["name"], "Außenhaut");
}

// Batch runs of varied roofs from their component files: in the export, the
// vertical reactions of every load case balance its loads (all vertical
// here: dead, man, live and snow loads; wind cases are left out as they act
// normal to the roof), summed by hand from the exported loads.
TEST(ResultsJson, BatchExportsOfVariedRoofsBalanceEveryLoadCase) {
  struct Roof { RoofType type; RidgeJoint ridge; EavesType eaves_left, eaves_right; };
  const Roof roofs[] = {{ROOF_MONO_PITCH, RIDGE_HINGED, EAVES_SLIDING_OVERHANG, EAVES_HELD_OVERHANG},
                        {ROOF_GABLE, RIDGE_HINGED, EAVES_HELD, EAVES_HELD},
                        {ROOF_GABLE, RIDGE_HELD, EAVES_SLIDING, EAVES_SLIDING_OVERHANG},
                        {ROOF_COLLAR, RIDGE_HELD_VERTICAL, EAVES_HELD_OVERHANG, EAVES_HELD_OVERHANG},
                        {ROOF_COLLAR, RIDGE_HINGED, EAVES_HELD, EAVES_SLIDING}};
  kv_test::TempDir tmp;
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(tmp.path);
  HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = kv_test::Installed_Exec();
  host.env["DRAM"] = (tmp.path / "dram").string();
  std::vector<std::string> exports;
  for (const Roof& r : roofs) {
    RoofSystem roof;
    Set_System_Defaults(roof);
    roof.roof_type = r.type;
    roof.ridge_joint = r.ridge;
    roof.eaves_left = r.eaves_left;
    roof.eaves_right = r.eaves_right;
    Validate_System(roof);
    std::string text;
    Write_System(text, roof);
    // EXPECT and not ASSERT, since returning here would leave the process in the temporary
    // directory.
    EXPECT_TRUE(Write_Text_File("R.INP", text));
    std::ostringstream out, err;
    Kv_Main({"kv-tolp2", "--batch", "--json", "r.json", "R"}, host, out, err);
    // Each round uses the same file names, so the export is read before the next roof replaces it.
    exports.push_back(kv_test::Read_Bytes(tmp.path / "r.json"));
  }
  std::filesystem::current_path(old);
  for (std::size_t i = 0; i < exports.size(); ++i) {
    const json j = json::parse(exports[i]);
    // A failed calculation exports null reactions, which would leave nothing to balance.
    ASSERT_EQ(j["results_invalid"], false) << i;
    ASSERT_EQ(j["roof"]["roof_type"], roofs[i].type);
    const std::size_t cases = j["load_cases"].size();
    ASSERT_GT(cases, 0u);
    int balanced = 0;  // load cases with vertical loads only, summed here
    for (std::size_t lc = 0; lc < cases; ++lc) {
      double load = 0, scale = 0, reaction = 0;
      bool vertical_only = true;  // wind acts normal to the roof: balanced in-process elsewhere
      for (const json& el : j["elements"])
        for (const json& l : el["loads"]) {
          // lc counts from 0 and load_case from 1, so lc 0 picks the loads with load_case 1.
          if (l["load_case"] != static_cast<int>(lc) + 1) continue;
          if (l["direction"] != 0) {
            vertical_only = false;
            continue;
          }
          const double qa = l["qa"], qe = l["qe"], a = l["a"], e = l["e"], L = el["length"];
          // Kind 1 adds qa as a single force. Other loads run linearly from qa to qe over the
          // length left between the offsets a and e: qa 1, qe 3, L 5, a 1, e 2 give 0.5 · 4 · 2 =
          // 4.
          load += l["kind"] == 1 ? qa : 0.5 * (qa + qe) * (L - a - e);
          // Absolute values keep the tolerance from shrinking when loads of opposite sign cancel:
          // qa 2 and -3 give scale 5 and a tolerance of 5e-9.
          scale += std::fabs(qa);
        }
      if (!vertical_only) continue;
      // Nodes not held vertically export null and have no entry to index.
      for (const json& n : j["nodes"])
        if (!n["reactions_z"].is_null()) reaction += n["reactions_z"][lc].get<double>();
      // Reactions carry the opposite sign to the loads, so the two sums cancel instead of being
      // equal.
      EXPECT_NEAR(load + reaction, 0.0, 1e-9 * scale) << "roof " << i << " load case " << lc + 1;
      ++balanced;
    }
    // Without this a roof whose load cases were all skipped would pass with nothing compared.
    EXPECT_GT(balanced, 0) << "roof " << i << ": the dead loads at least act vertically";
  }
}

}  // namespace
