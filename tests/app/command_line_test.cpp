// Program entry: usage and exit statuses, environment, batch run, the
// headless main menu, component file fallbacks and the close callback.
#include <gtest/gtest.h>

#include <sstream>

#include "../installed_data.h"
#include "app/program_state.h"
#include "app/command_line.h"
#include "app/main_menu.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "model/component_file.h"
#include "../test_support.h"

using namespace kv;

namespace {

// Runs in a fresh temporary directory as the current directory.
struct InTempDir {
  kv_test::TempDir dir;
  std::filesystem::path old = std::filesystem::current_path();
  InTempDir() { std::filesystem::current_path(dir.path); }
  ~InTempDir() { std::filesystem::current_path(old); }
};

HeadlessHost Host_With_Env(const std::filesystem::path& base) {
  HeadlessHost host;
  host.use_process_env = false;
  host.env["EXEC"] = kv_test::Installed_Exec();
  host.env["DRAM"] = (base / "dram").string();
  return host;
}

struct RunResult {
  int status;
  std::string out, err;
};

RunResult Main(HeadlessHost& host, std::vector<std::string> args) {
  args.insert(args.begin(), "kv-tolp2");
  std::ostringstream out, err;
  const int status = Kv_Main(args, host, out, err);
  return {status, out.str(), err.str()};
}

std::string Default_System_Section() {
  RoofSystem r;
  Set_System_Defaults(r);
  Validate_System(r);
  std::string s;
  Write_System(s, r);
  return s;
}

}  // namespace

TEST(CommandLine, UsageErrorsAndHelp) {
  HeadlessHost host = Host_With_Env("/nonexistent");
  const std::vector<std::string> bad[] = {
      {}, {"ABCDEFG"}, {"../X"}, {"A.B"}, {"A/B"}, {"A", "B"}, {"--bogus", "A"}, {"--batch"}, {""}};
  for (const auto& args : bad) {
    const RunResult r = Main(host, args);
    EXPECT_EQ(r.status, EXIT_USAGE) << (args.empty() ? "(none)" : args[0]);
    EXPECT_EQ(r.err, "usage: kv-tolp2 Bauteilkennung\n");
  }
  const RunResult help = Main(host, {"--help"});
  EXPECT_EQ(help.status, EXIT_OK);
  EXPECT_EQ(help.out.rfind("usage: kv-tolp2 Bauteilkennung\n", 0), 0u);
  for (const char* ok : {"A", "DEMO", "ab_1-2", "123456"}) EXPECT_TRUE(Is_Valid_Component_Id(ok)) << ok;
}

TEST(CommandLine, MissingDirectoryVariablesEndWithAClearLine) {
  InTempDir tmp;
  for (const char* var : {"EXEC", "DRAM"}) {
    HeadlessHost host = Host_With_Env(tmp.dir.path);
    host.env[var] = std::nullopt;
    const RunResult r = Main(host, {"--batch", "X"});
    EXPECT_EQ(r.status, EXIT_ENVIRONMENT) << var;
    EXPECT_NE(r.err.find(var), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("X.INP"));
  }
  HeadlessHost host = Host_With_Env(tmp.dir.path);  // TEMP unset: the system temp directory
  EXPECT_EQ(Main(host, {"--batch", "X"}).status, EXIT_OK);
}

TEST(CommandLine, BatchRunOfTheDefaultRoofWritesComponentAndDocument) {
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  const RunResult r = Main(host, {"--batch", "DEMO"});
  EXPECT_EQ(r.status, EXIT_OK) << r.err;
  EXPECT_NE(r.out.find("Bauteil DEMO: Pultdach, Eurocode"), std::string::npos);
  std::string inp;
  ASSERT_EQ(Read_Text_File("DEMO.INP", inp), FileStatus::Ok);
  EXPECT_EQ(inp.rfind(Default_System_Section(), 0), 0u) << inp;
  const std::string doc = kv_test::Read_Bytes("DEMO_DOC.OLI");
  EXPECT_EQ(doc.rfind("\r\n#LIBMASK\r\n%%FONT%%\\MASKEN.OLI\r\n\r\n"
                      "\r\n#LIBMACRO\r\n%%EXEC%%\\KV-TOLP2\\OLI-MCRO.LB\r\n\r\n", 0), 0u);
  EXPECT_TRUE(host.messages.empty()) << "a batch run asks nothing";
}

TEST(CommandLine, AnExportFileIsReadWhenThereIsNoComponentFile) {
  InTempDir tmp;
  RoofSystem gable;
  Set_System_Defaults(gable);
  gable.roof_type = ROOF_GABLE;
  gable.span_left = 6.5;
  Validate_System(gable);
  std::string text;
  Write_System(text, gable);
  ASSERT_EQ(Write_Text_File("X.GRB", text), 1);
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(host, {"--batch", "X"}).status, EXIT_OK);
  SectionFile f;
  ASSERT_EQ(Read_Text_File("X.INP", f.text), FileStatus::Ok);
  RoofSystem back;
  Read_System(f, back);
  EXPECT_EQ(back.roof_type, ROOF_GABLE);
  EXPECT_EQ(back.span_left, 6.5);
}

// A component file that exists but cannot be read must never be replaced by defaults.
TEST(CommandLine, AnUnreadableComponentFileIsReportedAndNotOverwritten) {
  InTempDir tmp;
  std::filesystem::create_directory("X.INP");
  kv_test::Write_Bytes("X_DOC.OLI", "the real roof's document");
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  const RunResult r = Main(host, {"--batch", "X"});
  EXPECT_EQ(r.status, EXIT_FAILED);
  EXPECT_TRUE(std::filesystem::is_directory("X.INP"));
  EXPECT_EQ(kv_test::Read_Bytes("X_DOC.OLI"), "the real roof's document");
  EXPECT_NE(r.out.find("ungültig"), std::string::npos);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages[0].lines[0].find("kann nicht gelesen werden"), std::string::npos);
}

TEST(MainMenu, WithoutAScriptTheHeadlessMenuEndsAsEndeWould) {
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  const RunResult r = Main(host, {"X"});
  EXPECT_EQ(r.status, EXIT_OK);
  EXPECT_TRUE(std::filesystem::exists("X.INP"));
  EXPECT_TRUE(std::filesystem::exists("X_DOC.OLI"));
  EXPECT_EQ(host.frame_title, "Bauteil: X");
  EXPECT_TRUE(host.messages.empty()) << "Ende saves without the confirmation";
}

TEST(MainMenu, ButtonsAndTabsActOnTheirEventCodes) {
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  host.sheet_script = {{EV_TAB_RESULTS, {}}, {EV_HELP, {}}, {EV_SAVE, {}}, {EV_TAB_SYSTEM, {}}, {4711, {}}};
  const RunResult r = Main(host, {"X"});
  EXPECT_EQ(r.status, EXIT_OK);
  ASSERT_EQ(host.help_topics.size(), 1u);
  EXPECT_EQ(host.help_topics[0], "Index");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].lines[0], "Der aktuelle Datenzustand wurde gesichert.");
  EXPECT_EQ(host.sheets_run.size(), 6u) << "the unknown event 4711 is ignored, then Ende";

  ProgramState state;
  state.current_tab = 3;
  const Sheet menu = Build_Main_Menu_Sheet(state);
  std::vector<int> buttons;
  for (const SheetItem& item : menu.items) {
    if (item.kind == ItemKind::Button) buttons.push_back(item.id);
    if (item.kind == ItemKind::RegisterMember) {
      EXPECT_EQ(item.selected, item.id == EV_TAB_CHECKS);
    }
  }
  EXPECT_EQ(buttons, (std::vector<int>{6, 5, 1, 2, 3, 4}));
}

TEST(MainMenu, ResizeRebuildsTheMenuOnTheSameTab) {
  ProgramState state;
  state.current_tab = 3;
  HeadlessHost host;
  Register_Host_Callbacks(state, host);
  SheetEvent resize;
  resize.kind = SheetEvent::Kind::Resize;
  resize.width = 922;
  resize.height = 800;
  host.sheet_script = {resize};
  const MenuResult r = Run_Main_Menu(state, host);
  EXPECT_EQ(r.ended, 0);
  EXPECT_EQ(state.redraw_requested, 1);
  EXPECT_EQ(state.screen_height, 800);
  EXPECT_EQ(state.current_tab, 3);
  const Sheet rebuilt = Build_Main_Menu_Sheet(state);
  EXPECT_EQ(rebuilt.h, 790);
}

TEST(MainMenu, ClosingAsksAndEndsWithoutSavingOnlyOnYes) {
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  SheetEvent close;
  close.kind = SheetEvent::Kind::Close;
  host.sheet_script = {close, close};
  host.yes_no_script = {0, 1};
  const RunResult r = Main(host, {"X"});
  EXPECT_EQ(r.status, EXIT_OK);
  ASSERT_EQ(host.messages.size(), 2u) << "asked twice: no keeps the program running";
  EXPECT_EQ(host.messages[0].lines,
            (std::vector<std::string>{"Abbruch der Bearbeitung", "ohne vorherige Sicherung?"}));
  EXPECT_FALSE(std::filesystem::exists("X.INP")) << "nothing is saved";
  EXPECT_FALSE(std::filesystem::exists("X_DOC.OLI"));
}

TEST(MainMenu, WindSnowToolIsRaisedStartedOrReportedMissing) {
  kv_test::TempDir dir;
  ProgramState state;
  state.dirs.exec = dir.path;
  HeadlessHost host;
  host.allow_process_start = false;
  Start_Wind_Snow_Tool(state, host);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, "KV-VENIX ist nicht korrekt installiert");
  EXPECT_EQ(host.messages[0].lines[0], "Die Anwendung kann nicht gestartet werden");

  std::filesystem::create_directory(dir.path / "KV-VENIX");
  kv_test::Write_Bytes(dir.path / "KV-VENIX" / "VENIX.EXE", "");
  host.messages.clear();
  host.allow_process_start = true;
  host.started.clear();
  Start_Wind_Snow_Tool(state, host);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0], (std::vector<std::string>{(dir.path / "KV-VENIX" / "VENIX.EXE").string()}));

  host.windows["Wind- und Schneelasten"] = 7;
  host.started.clear();
  Start_Wind_Snow_Tool(state, host);
  EXPECT_TRUE(host.started.empty()) << "a running tool is only raised";
}
