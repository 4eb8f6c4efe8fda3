// The main menu's "Kehlbalkenanschluss" and "exportieren" with their sheets
// run from a script, and a batch run of a collar roof with both joints
// handed to the stand-in connection program: the summary lines, the
// document's chapters and the results export agree with the forces the
// stand-in was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "../test_support.h"
#include "app/command_line.h"
#include "app/component.h"
#include "app/connection_action.h"
#include "app/edit_history.h"
#include "app/frame_export_action.h"
#include "app/main_menu.h"
#include "connections/connection_program.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "views/connection_sheet.h"
#include "views/export_sheets.h"
#include "views/joint_layout_sheet.h"

namespace {

using namespace kv;
using kv_test::Read_Bytes;
using kv_test::InDirectory;
using kv_test::TempDir;

// An EXEC tree with the installed data and the stand-in connection program.
void Install_Exec(const std::filesystem::path& exec) {
  std::filesystem::create_directories(exec / "KV-QRM74");
  std::filesystem::create_directory_symlink(std::filesystem::path(kv_test::Installed_Exec()) / "KV-TOLP2",
                                            exec / "KV-TOLP2");
  // copy_file makes no parent directories and throws when the target exists, so the directories
  // come first and each call needs a fresh exec tree.
  std::filesystem::copy_file(KV_CONNECTION_STAND_IN, Connection_Program_Path(exec));
}

// Member order matters: cwd is built from work.path, so work must be declared before it.
// Destruction runs in reverse, which ends cwd while the temporary directories still exist.
struct Desk {
  TempDir exec, work;
  InDirectory cwd{work.path};
  HeadlessHost host;
  ProgramState s;
  Desk() {
    host.use_process_env = false;
    Install_Exec(exec.path);
    Set_System_Defaults(s.roof);
    s.roof.roof_type = ROOF_COLLAR;
    // Validation follows the change of roof type; tests that alter the roof again repeat this call
    // before they go on.
    Validate_System(s.roof);
    kv_test::Use_Installed_Data(s);
    // The id is the stem of the files the tests look for in work: DACH_01.X and DACH_02.X for the
    // joints, DACH.GRB for the export.
    s.component_id = "DACH";
    s.document_file = "DACH_DOC.OLI";
    s.dirs.exec = exec.path;
    s.dirs.component = work.path;
  }
};

TEST(ConnectionMenu, SheetRefusesWithoutCollarBeamOrResults) {
  struct Case {
    RoofType roof_type;
    bool invalid;
    const char* line;
  };
  // Each case has just one reason to refuse: the gable roof has its results flag in order, the
  // collar roof has a beam but invalid results.
  const Case cases[] = {{ROOF_GABLE, false, "Es ist aktuell kein Kehlbalken definiert!"},
                        {ROOF_COLLAR, true, "Bitte beseitigen Sie zunächst den aufgetretenen Fehler!"}};
  for (const Case& c : cases) {
    Desk d;
    d.s.roof.roof_type = c.roof_type;
    Validate_System(d.s.roof);
    // Set after Validate_System, so the case's value holds whatever validation does to the flag.
    d.s.calc.results_invalid = c.invalid;
    Edit_Connection_Settings(d.s, d.host);
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].lines[0], c.line);
    EXPECT_TRUE(d.host.sheets_run.empty());
  }
}

TEST(ConnectionMenu, RunButtonsFollowTheirBoxes) {
  // The two mixed pairs matter most: they would show a run button wired to the other side's box.
  for (const JointSwitches sw : {JointSwitches{false, false}, JointSwitches{true, false},
                                 JointSwitches{false, true}, JointSwitches{true, true}}) {
    Sheet s = Build_Connection_Sheet(sw, 922, 700);
    EXPECT_EQ(s.title, "Kehlbalkenanschlüsse");
    // The pointer is dereferenced below, so a missing item must end the test here.
    ASSERT_NE(Find_Item(s, CS_LEFT_RUN), nullptr);
    EXPECT_EQ(Find_Item(s, CS_LEFT)->value, sw.left ? "1" : "0");
    EXPECT_EQ(Find_Item(s, CS_LEFT_RUN)->active, sw.left);
    EXPECT_EQ(Find_Item(s, CS_RIGHT_RUN)->active, sw.right);
    EXPECT_EQ(Find_Item(s, CS_RIGHT_RUN)->tooltip, "Kehlbalkenanschluss (rechts)");
  }
}

TEST(ConnectionMenu, SwitchingOnAndRunningAJointHandsItOverInteractively) {
  Desk d;
  // The sheet refuses to open on invalid results, so the calculation has to succeed first.
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  // Switch the left joint on, open its page, OK there and on the sheet.
  d.host.sheet_script = {{CS_LEFT, {{CS_LEFT, "1"}}}, {CS_LEFT_RUN, {}}, {JL_OK, {}}, {CS_OK, {}}};
  // Each script entry answers one showing of a sheet: the item pressed, then the values entered.
  // The page opened by CS_LEFT_RUN takes JL_OK, after which CS_OK closes the switch sheet and
  // keeps the left switch.
  Edit_Connection_Settings(d.s, d.host);
  EXPECT_TRUE(d.s.checks.connection_left);
  EXPECT_FALSE(d.s.checks.connection_right);
  const std::string x = Decode_From_Disk(Read_Bytes(d.work.path / "DACH_01.X"));
  // rfind with position 0 can match only at the start, so this is a "begins with" test. The line
  // after the program name is 1 when the page hands the joint over and 0 when the calculation
  // does.
  EXPECT_EQ(x.rfind("\n#CALL\nKV-TOLP2\n1\n", 0), 0u) << "interactive flag 1";
  EXPECT_TRUE(d.s.calc.connection_results[0].result_available);
  EXPECT_FALSE(std::filesystem::exists(d.work.path / "DACH_02.X")) << "the right joint stays off";
}

TEST(ConnectionMenu, LayoutPageStoresTheChosenLayoutAndHandsItOver) {
  Desk d;
  d.s.checks.connection_left = true;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  // Dowels 10 mm in 2 x 2, then OK on the page and on the sheet.
  d.host.sheet_script = {{CS_LEFT_RUN, {}},
                         {JL_KIND, {{JL_KIND, "2"}}},
                         {JL_DIAMETER, {{JL_DIAMETER, "10"}}},
                         {JL_ROWS, {{JL_ROWS, "2"}, {JL_COLUMNS, "2"}}},
                         {JL_OK, {}},
                         {CS_OK, {}}};
  // As the main menu runs the sheet: one undo step when an input changed.
  EditStep step = Begin_Edit(d.s);
  // Of the six script entries, CS_LEFT_RUN and CS_OK answer the switch sheet; the other four
  // answer the layout page, hence the count of 4 below.
  Edit_Connection_Settings(d.s, d.host);
  EXPECT_TRUE(End_Edit(d.s, std::move(step))) << "the stored layout is an edit";
  ASSERT_EQ(d.s.roof.carried_sections.size(), 1u);
  // The chosen values return in the record: kind 2, diameter 10 as 10.0, then 2 rows and 2
  // columns.
  EXPECT_EQ(d.s.roof.carried_sections[0].text, "#KBANSCHLUSS\n 1 2 10.0 2 2 0 0 0.0\n");
  // The page was drawn anew after every edit.
  EXPECT_EQ(std::count(d.host.sheets_run.begin(), d.host.sheets_run.end(), "Kehlbalkenanschluss (links)"), 4);
  const std::string x = Decode_From_Disk(Read_Bytes(d.work.path / "DACH_01.X"));
  EXPECT_NE(x.find("#KBANSCHLUSS\n 1 2 10.0 2 2 0 0 0.0\n"), std::string::npos) << "handed over";
  ASSERT_TRUE(Undo_Edit(d.s, d.host));
  EXPECT_TRUE(d.s.roof.carried_sections.empty()) << "undo takes the layout back";
}

TEST(ConnectionMenu, CancelOnTheLayoutPageHandsNothingOver) {
  Desk d;
  d.s.checks.connection_left = true;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  d.host.sheet_script = {{CS_LEFT_RUN, {}}, {JL_PROPOSE, {}}, {JL_CANCEL, {}}, {CS_OK, {}}};
  Edit_Connection_Settings(d.s, d.host);
  EXPECT_TRUE(d.s.roof.carried_sections.empty());
  // Only the calculation's own hand-off ran (interactive 0), not the page's.
  const std::string x = Decode_From_Disk(Read_Bytes(d.work.path / "DACH_01.X"));
  // A hand-off from the page would have left a 1 here, as in the test that confirms with JL_OK.
  EXPECT_EQ(x.rfind("\n#CALL\nKV-TOLP2\n0\n", 0), 0u);
}

TEST(ConnectionMenu, CancelPutsTheSwitchesBack) {
  Desk d;
  d.s.checks.connection_left = true;
  ASSERT_EQ(Calculate_Results(d.s, d.host), 1);
  // Left starts on and right off, and the script flips both, so cancelling has to restore a switch
  // in each direction.
  d.host.sheet_script = {{CS_LEFT, {{CS_LEFT, "0"}}}, {CS_RIGHT, {{CS_RIGHT, "1"}}}, {CS_CANCEL, {}}};
  Edit_Connection_Settings(d.s, d.host);
  EXPECT_TRUE(d.s.checks.connection_left);
  EXPECT_FALSE(d.s.checks.connection_right);
  EXPECT_EQ(d.host.sheets_run.size(), 3u);
}

TEST(ExportMenu, TargetChoiceExportsAndShowsItsInformation) {
  struct Case {
    std::vector<SheetEvent> script;
    int target;  // 0: cancelled, no file
    const char* first_line;
  };
  // The sheet's value counts from 0 and the target from 1: the untouched preset exports target 1,
  // the choice "1" exports target 2. In the exporting cases the last XS_OK closes the information
  // sheet.
  const Case cases[] = {
      {{{XS_OK, {}}, {XS_OK, {}}}, 1, "RIMO3D-BRUMO V: 5.0"},
      {{{XS_TARGET, {{XS_TARGET, "1"}}}, {XS_OK, {}}, {XS_OK, {}}}, 2, "GLOBALS 4"},
      {{{XS_TARGET, {{XS_TARGET, "1"}}}, {XS_CANCEL, {}}}, 0, ""},
  };
  for (const Case& c : cases) {
    Desk d;
    d.host.sheet_script = {c.script.begin(), c.script.end()};
    EXPECT_EQ(Export_Frame_Menu(d.s, d.host), c.target != 0);
    const auto grb = d.work.path / "DACH.GRB";
    ASSERT_EQ(std::filesystem::exists(grb), c.target != 0);
    // A new choice shows the sheet again; the information follows a written file only.
    ASSERT_EQ(d.host.sheets_run.size(), c.script.size());
    EXPECT_EQ(d.host.sheets_run.front(), "Datenexport");
    EXPECT_EQ(d.host.sheets_run.back() == "Information", c.target != 0);
    if (!c.target) continue;
    // The line end belongs to the comparison, so the whole first line must match and end in CR LF.
    // The bytes are read undecoded for that reason.
    EXPECT_EQ(Read_Bytes(grb).rfind(std::string(c.first_line) + "\r\n", 0), 0u);
    const Sheet info = Build_Export_Information_Sheet(c.target, 922, 700);
    EXPECT_EQ(info.items[0].text, c.target == 1 ? "Xport-RIMO.bmp" : "Xport-TESK.bmp");
  }
}

TEST(ExportMenu, SplitRoofWarningComesOnceAndLast) {
  Desk d;
  d.s.roof.roof_type = ROOF_GABLE;
  d.s.roof.ridge_joint = RIDGE_APART;
  Validate_System(d.s.roof);
  // Each rafter on its own: held both ways at a purlin in its first field.
  for (int m = 0; m < 2; ++m) {
    Segment& seg = d.s.roof.members[static_cast<std::size_t>(m)].segments[0];
    const double dx = seg.fields[0].dx;
    // dx was copied beforehand because the insertion may change the fields; the new support is
    // then reached through the returned index, not through an old reference.
    const std::optional<int> added = Insert_Support(seg, 0, dx / 2, dx / 2);
    ASSERT_TRUE(added);
    seg.fields[static_cast<std::size_t>(*added)].support_flags = SUPPORT_HORIZONTAL | SUPPORT_VERTICAL;
  }
  Validate_System(d.s.roof);
  d.host.sheet_script = {{XS_OK, {}}, {XS_OK, {}}};
  ASSERT_TRUE(Export_Frame_Menu(d.s, d.host)) << d.s.calc.failure;
  // back() on an empty list is undefined, so the test must stop here if no message came.
  ASSERT_FALSE(d.host.messages.empty());
  std::size_t warnings = 0;
  for (const auto& m : d.host.messages) warnings += m.lines[0].rfind("Beachten Sie bitte", 0) == 0;
  EXPECT_EQ(warnings, 1u);
  EXPECT_EQ(d.host.messages.back().lines[0], "Beachten Sie bitte, dass KV-RIMO keine Systeme berechnen kann,");
}

// "Ausnutzung Kehlbalkenanschluss links: 0.53" -> 0.53; NaN when absent.
double Summary_Value(const std::string& out, const std::string& side) {
  const std::string key = "Ausnutzung Kehlbalkenanschluss " + side + ": ";
  const std::size_t at = out.find(key);
  // NaN fails every comparison, so a missing summary line fails EXPECT_NEAR, where a 0 could pass
  // as a small utilisation.
  if (at == std::string::npos) return std::nan("");
  return std::strtod(out.c_str() + at + key.size(), nullptr);
}

TEST(ConnectionBatch, CollarRoofWithBothJointsReportsTheStandInsUtilisations) {
  Desk d;
  d.s.checks.connection_left = d.s.checks.connection_right = true;
  d.s.print.on[PO_EXTREME_REACTIONS] = d.s.print.on[PO_CONNECTION_FORCES] = true;
  // The batch run below starts from its own state and host; the roof, switches and print choices
  // reach it only through this saved component.
  ASSERT_TRUE(Save_Component(d.s, d.host, 0));
  HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = d.exec.path.string();
  host.env["DRAM"] = (d.work.path / "dram").string();
  std::ostringstream out, err;
  const auto json = d.work.path / "r.json";
  const int status = Kv_Main({"kv-tolp2", "--batch", "--json", json.string(), "DACH"}, host, out, err);
  ASSERT_EQ(status, EXIT_OK) << err.str();
  // The stand-in answers the largest |N| of the forces it was given / 100:
  // recompute that from the design forces of the results export.
  const std::string j = Read_Bytes(json);
  ASSERT_NE(j.find("\"connections\""), std::string::npos);
  for (int joint = 1; joint <= 2; ++joint) {
    ProgramState p;  // the same roof calculated here, for the forces
    p.roof = d.s.roof;
    p.checks = d.s.checks;
    kv_test::Use_Installed_Data(p);
    ASSERT_EQ(Calculate_Results(p), 1);
    double largest = 0;
    // The sign is dropped before comparing, so a compression of -53 outweighs a tension of 40 and
    // gives an expected utilisation of 0.53.
    for (const auto& situation : p.calc.connection_table[static_cast<std::size_t>(joint - 1)])
      for (const auto& g : situation)
        for (int e : {CF_MAX_N, CF_MIN_N, CF_MAX_V_N, CF_MIN_V_N})
          largest = std::fmax(largest, std::fabs(g[static_cast<std::size_t>(e)]));
    // With forces near zero the tolerance below would accept a printed 0.00, and the comparison
    // would prove nothing.
    ASSERT_GT(largest, 1.0);
    const double shown = Summary_Value(out.str(), joint == 1 ? "links" : "rechts");
    // The summary shows two decimals, so rounding alone can shift it by 0.005: 53.4 / 100 = 0.534
    // is shown as 0.53. The extra 0.0001 absorbs floating-point error.
    EXPECT_NEAR(shown, largest / 100.0, 0.0051) << out.str();
  }
  const std::string doc = Decode_From_Disk(Read_Bytes(d.work.path / "DACH_DOC.OLI"));
  EXPECT_NE(doc.find("Lagerreaktionen und Anschlussschnittgrößen"), std::string::npos);
  EXPECT_NE(doc.find(" Kehlbalken an linken Sparren"), std::string::npos);
  EXPECT_NE(doc.find("Kehlbalkenanschluss links"), std::string::npos);
  EXPECT_NE(doc.find("Kehlbalkenanschluss rechts"), std::string::npos);
  // A missing heading gives npos, the largest value. On the left it fails this check; on the right
  // it would pass, but the search for that heading above has already covered it.
  EXPECT_LT(doc.find("Lagerreaktionen und Anschlussschnittgrößen"), doc.find("Kehlbalkenanschluss links"))
      << "the copied documents come last";
  EXPECT_NE(j.find("\"utilisation\""), std::string::npos);
}

}  // namespace
