// What the user sees of a failed calculation: every place (utilisation
// strip, result viewer, print menu, batch output, JSON export) shows the
// headline "Es konnten keine Ergebnisse ermittelt werden!" and the reason in
// engineering terms, and none shows the name of a program step.
#include <gtest/gtest.h>

#include <sstream>

#include "../installed_data.h"
#include "../step_names.h"
#include "../test_support.h"
#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/print_menu.h"
#include "app/program_state.h"
#include "calculation/failure_reason.h"
#include "exchange/results_json.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "model/component_file.h"
#include "views/result_viewer.h"
#include "views/utilisation_strip.h"

namespace {

using namespace kv;
using nlohmann::json;

// A mono-pitch roof on two supports that hold vertically only: it slides
// along x, so the supports are named in the reason.
RoofSystem Sliding_Roof() {
  RoofSystem r;
  Set_System_Defaults(r);
  r.roof_type = ROOF_MONO_PITCH;
  r.eaves_left = r.eaves_right = EAVES_SLIDING;
  Validate_System(r);
  return r;
}

const std::string kReason =
    "Das System ist verschieblich: kein Lager hält es waagerecht (Lager A und B halten nur vertikal)";

void Expect_No_Step_Name(const std::string& text, const char* where) {
  for (const char* step : kv_test::kStepNames) EXPECT_EQ(text.find(step), std::string::npos) << where << ": " << step;
}

std::string Shape_Texts(const std::vector<SheetItem>& items) {
  std::string out;
  for (const SheetItem& it : items) {
    out += it.text + '\n';
    for (const Shape& s : it.shapes) out += s.text + '\n';
  }
  return out;
}

// The state after a calculation of `roof` with the installed data.
ProgramState Calculated(const RoofSystem& roof) {
  ProgramState s;
  s.roof = roof;
  kv_test::Use_Installed_Data(s);
  static_cast<void>(Calculate_Results(s));  // the tests look at the outcome
  return s;
}

TEST(FailureDisplay, StripAndViewerShowHeadlineAndReason) {
  const ProgramState s = Calculated(Sliding_Roof());
  ASSERT_TRUE(s.calc.results_invalid);
  ASSERT_EQ(s.calc.failure, kReason);
  const SheetItem strip = Utilisation_Strip_Item(s.calc, 900);
  ASSERT_EQ(strip.shapes.size(), 1u);
  EXPECT_EQ(strip.shapes[0].text, std::string(kNoResultsHeadline) + " " + kReason);
  std::vector<SheetItem> viewer;
  Add_Result_Viewer_Items(s.calc, s.actions, ResultViewerState{}, 900, viewer);
  const std::string texts = Shape_Texts(viewer);
  EXPECT_NE(texts.find(std::string(kNoResultsHeadline) + '\n' + kReason + '\n'), std::string::npos) << texts;
  Expect_No_Step_Name(Shape_Texts({strip}), "strip");
  Expect_No_Step_Name(texts, "viewer");
}

struct InTempDir {
  kv_test::TempDir dir;
  kv_test::InDirectory in{dir.path};
};

void Write_Sliding_Component() {
  std::string text;
  Write_System(text, Sliding_Roof());
  ASSERT_EQ(Write_Text_File("X.INP", text), 1);
}

TEST(FailureDisplay, PrintMenuShowsHeadlineThenReason) {
  InTempDir tmp;
  Write_Sliding_Component();
  HeadlessHost host = kv_test::Installed_Host(tmp.dir.path);
  host.sheet_script = {{EV_PRINT, {}}, {PM_VIEW, {}}};
  std::ostringstream out, err;
  static_cast<void>(Kv_Main({"kv-tolp2", "X"}, host, out, err));  // ends as "Ende" would, with status 1
  ASSERT_GE(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].title, "Fehler bei der Berechnung");
  EXPECT_EQ(host.messages[0].lines, std::vector<std::string>{kNoResultsHeadline});
  EXPECT_EQ(host.messages[1].title, "Ursache");
  EXPECT_EQ(host.messages[1].lines, std::vector<std::string>{kReason});
  EXPECT_TRUE(host.shown_documents.empty());
}

TEST(FailureDisplay, BatchOutputAndJsonShowHeadlineAndReason) {
  InTempDir tmp;
  Write_Sliding_Component();
  HeadlessHost host = kv_test::Installed_Host(tmp.dir.path);
  std::ostringstream out, err;
  EXPECT_EQ(Kv_Main({"kv-tolp2", "--batch", "--json", "r.json", "X"}, host, out, err), EXIT_FAILED);
  const std::string stdout_text = out.str();
  EXPECT_NE(stdout_text.find(std::string("Fehler: ") + kNoResultsHeadline + "\nUrsache: " + kReason + "\n"),
            std::string::npos) << stdout_text;
  Expect_No_Step_Name(stdout_text, "batch");
  const std::string bytes = kv_test::Read_Bytes("r.json");
  const json j = json::parse(bytes);
  EXPECT_EQ(j["results_invalid"], true);
  EXPECT_EQ(j["failure_headline"], kNoResultsHeadline);
  EXPECT_EQ(j["failure"], kReason);
  Expect_No_Step_Name(j["failure_headline"].get<std::string>() + j["failure"].get<std::string>(), "json");
}

TEST(FailureDisplay, ValidResultsCarryNoFailure) {
  RoofSystem roof;
  Set_System_Defaults(roof);
  Validate_System(roof);
  const ProgramState s = Calculated(roof);
  ASSERT_FALSE(s.calc.results_invalid);
  const json j = Results_Json(s.calc, "X");
  EXPECT_EQ(j["failure_headline"], "");
  EXPECT_EQ(j["failure"], "");
  std::ostringstream out;
  Write_Batch_Summary(out, s);
  EXPECT_EQ(out.str().find("Fehler: "), std::string::npos);
  EXPECT_EQ(out.str().find("Ursache: "), std::string::npos);
}

}  // namespace
