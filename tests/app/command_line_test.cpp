// Program entry: usage and exit statuses, environment, batch run, the
// headless main menu, component file fallbacks and the close callback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "app/command_line.h"
#include "app/component.h"
#include "app/main_menu.h"
#include "app/wind_snow_action.h"
#include "views/wind_snow_tool.h"
#include "app/print_menu.h"
#include "host/headless_host.h"
#include "host/instance_lock.h"
#include "host/text_file.h"
#include "model/wind_section.h"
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

// The default roof's section as a save writes it: with the derived values
// (buckling factors, reference lengths, serviceability situations) brought
// up to date from the installed data.
std::string Default_System_Section(const std::filesystem::path& dram) {
  ProgramState p;
  const std::filesystem::path exec = kv_test::Installed_Exec();
  Nad_Configure(p.nad, exec / "KV-TOLP2" / "DATA", dram, exec, Logger{});
  Set_System_Defaults(p.roof);
  std::string s;
  Write_System(s, Inputs_To_Store(p).roof);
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
  EXPECT_EQ(inp.rfind(Default_System_Section(tmp.dir.path / "dram"), 0), 0u) << inp;
  const std::string doc = kv_test::Read_Bytes("DEMO_DOC.OLI");
  EXPECT_EQ(doc.rfind("\r\n#LIBMASK\r\n%%FONT%%\\MASKEN.OLI\r\n\r\n"
                      "\r\n#LIBMACRO\r\n%%EXEC%%\\KV-TOLP2\\OLI-MCRO.LB\r\n\r\n", 0), 0u);
  EXPECT_TRUE(host.messages.empty()) << "a batch run asks nothing";
}

// The default roof does not meet serviceability check 1: the left overhang
// tip rises (the rafter turns about support A under the span's loads, and
// the loads on the short overhang do not hold it down). The summary says so.
TEST(CommandLine, BatchSummaryOfTheDefaultRoofNamesWhereItsDeflectionFails) {
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  const RunResult r = Main(host, {"--batch", "DEMO"});
  ASSERT_EQ(r.status, EXIT_OK) << r.err;
  const std::size_t at = r.out.find("Gebrauch 1 ");
  ASSERT_NE(at, std::string::npos) << r.out;
  const std::string value = r.out.substr(at, r.out.find(',', r.out.find(')', at)) - at);
  EXPECT_NE(value.find("(nicht erfüllt: Kragarm links, Spitze, nach oben)"), std::string::npos) << value;
}

// Saves killed before their rename leave ".NAME.XXXXXX" files: at start the
// program removes those of the component's files and of the per-user files
// once they are older than a minute; a young one may be a save in progress.
TEST(CommandLine, StartRemovesTheStaleTemporaryFilesOfInterruptedSaves) {
  InTempDir tmp;
  namespace fs = std::filesystem;
  const fs::path dram = tmp.dir.path / "dram";
  fs::create_directories(dram);
  const std::vector<fs::path> stale = {".DEMO.INP.a1B2c3", ".DEMO_DOC.OLI.a1B2c3", ".DEMO_DOC.html.a1B2c3",
                                       ".DEMO.GRB.a1B2c3", "dram/.KV-TOLP2.DEF.a1B2c3", "dram/.KV-TOLP.DAT.a1B2c3"};
  const fs::path young = ".DEMO.INP.zzzzzz", foreign = ".OTHER.INP.a1B2c3";
  const auto hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::path& p : stale) kv_test::Write_Bytes(p, "x");
  for (const fs::path& p : {young, foreign}) kv_test::Write_Bytes(p, "x");
  for (const fs::path& p : stale) fs::last_write_time(p, hour_ago);
  fs::last_write_time(foreign, hour_ago);
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  EXPECT_EQ(Main(host, {"--batch", "DEMO"}).status, EXIT_OK);
  for (const fs::path& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::exists(young));
  EXPECT_TRUE(fs::exists(foreign));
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

// A directory without write permission (refused by the program's own mode
// check, so also when running as root): --batch says so, calculates and
// prints the summary, writes nothing and ends with a failure status; no
// other run holds the component. A write-protected component file in a
// writable directory is not replaced either.
TEST(CommandLine, AReadOnlyDirectoryOrFileIsReportedAndNothingIsWritten) {
  InTempDir tmp;
  namespace fs = std::filesystem;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  fs::create_directory("ro");
  {
    const kv_test::InDirectory in("ro");
    ASSERT_EQ(Main(host, {"--batch", "X"}).status, EXIT_OK);
  }
  const std::string inp = kv_test::Read_Bytes("ro/X.INP"), doc = kv_test::Read_Bytes("ro/X_DOC.OLI");
  const fs::path ro = fs::absolute("ro");
  const auto entries = [&ro] { return std::distance(fs::directory_iterator(ro), fs::directory_iterator{}); };
  const auto before = entries();
  fs::permissions(ro, static_cast<fs::perms>(0555));
  const kv_test::InDirectory in(ro);
  const RunResult r = Main(host, {"--batch", "X"});
  EXPECT_EQ(r.status, EXIT_FAILED);
  EXPECT_NE(r.err.find("nicht beschreibbar"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("bereits bearbeitet"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("Ergebnisse: g\u00FCltig"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Ausnutzung Sparren"), std::string::npos) << r.out;
  EXPECT_EQ(kv_test::Read_Bytes("X.INP"), inp);
  EXPECT_EQ(kv_test::Read_Bytes("X_DOC.OLI"), doc);
  EXPECT_EQ(entries(), before);

  fs::permissions(".", static_cast<fs::perms>(0755));
  fs::permissions("X.INP", static_cast<fs::perms>(0444));
  const RunResult protected_file = Main(host, {"--batch", "X"});
  EXPECT_EQ(protected_file.status, EXIT_FAILED);
  EXPECT_EQ(kv_test::Read_Bytes("X.INP"), inp);
}

// The lock belongs to the file, not to the component id: while S1 is being
// edited, --batch S2 through the link S2.INP -> S1.INP ends without writing.
TEST(CommandLine, AComponentLinkedToAnotherSharesItsLock) {
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(host, {"--batch", "S1"}).status, EXIT_OK);
  std::filesystem::create_symlink("S1.INP", "S2.INP");
  EXPECT_EQ(Lock_File_Of("S2.INP"), Lock_File_Of("S1.INP"));
  EXPECT_EQ(Lock_File_Of("S1.INP").filename(), "S1.LCK");
  InstanceLock editor;
  ASSERT_EQ(editor.Acquire(Lock_File_Of("S1.INP")), LockStatus::Acquired);
  const auto written = std::filesystem::last_write_time("S1.INP");
  const RunResult r = Main(host, {"--batch", "S2"});
  EXPECT_EQ(r.status, EXIT_FAILED);
  EXPECT_NE(r.err.find("wird bereits bearbeitet"), std::string::npos) << r.err;
  EXPECT_EQ(std::filesystem::last_write_time("S1.INP"), written);
  EXPECT_TRUE(std::filesystem::is_symlink("S2.INP"));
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
  std::vector<int> buttons, selected_tabs;
  for (const SheetItem& item : menu.items) {
    if (item.kind == ItemKind::Button) buttons.push_back(item.id);
    if (item.kind == ItemKind::RegisterMember && item.selected) selected_tabs.push_back(item.id);
  }
  EXPECT_EQ(buttons, (std::vector<int>{EV_UNDO, EV_REDO, 6, 5, 1, 2, 3, 4}));
  EXPECT_EQ(selected_tabs, std::vector<int>{EV_TAB_CHECKS}) << "the checks tab, and it alone, is selected";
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

// The wind-and-snow tool on a coastal site: zone 3 (q_b 0.47 kN/m²), z = 12 m,
// q_p = 2.3 x 0.47 x 1.2^0.27 = 1.135546 kN/m² (DIN EN 1991-1-4/NA, NA.B);
// snow zone 2 at A = 500 m: s_k = 0.25 + 1.91 (640/760)² = 1.604460 kN/m²
// (DIN EN 1991-1-3/NA). Taken over, the values are typed inputs with the
// automatic switches off, and the tool's document lies beside the component.
TEST(MainMenu, WindSnowToolTakesTheSiteValuesOver) {
  kv_test::TempDir dir;
  ProgramState state;
  state.component_id = "WS";
  state.dirs.component = dir.path;
  InputsAsShown edit{state.roof, state.actions, state.checks};
  HeadlessHost host;
  SheetEvent closed;
  closed.id = WT_CLOSE;
  host.sheet_script = {closed};
  EXPECT_FALSE(Start_Wind_Snow_Tool(state, edit, host));
  EXPECT_EQ(edit.roof.wind.qh_auto, 1) << "closed: nothing taken over";
  EXPECT_FALSE(std::filesystem::exists(dir.path / "WS_WS.OLI"));

  SheetEvent typed;
  typed.id = WT_Z;
  typed.edits = {{WT_ZONE, "2"}, {WT_TERRAIN, "1"}, {WT_Z, "12"}, {WT_ALTITUDE, "500"}, {WT_SNOW_ZONE, "2"}};
  SheetEvent take;
  take.id = WT_TAKE_OVER;
  host.sheet_script = {typed, take};
  ASSERT_TRUE(Start_Wind_Snow_Tool(state, edit, host));
  EXPECT_EQ(edit.roof.wind.qh_auto, 0);
  EXPECT_NEAR(edit.roof.wind.qh, 1.135546, 5e-6);
  EXPECT_EQ(edit.roof.wind.terrain, TERRAIN_COASTAL);
  EXPECT_DOUBLE_EQ(edit.roof.wind.h, 12.0);
  EXPECT_DOUBLE_EQ(edit.roof.site_altitude, 500.0);
  EXPECT_EQ(edit.roof.snow.sk_auto, 0);
  EXPECT_NEAR(edit.roof.snow.sk, 1.604460, 5e-6);
  std::string doc;
  ASSERT_EQ(Read_Text_File(dir.path / "WS_WS.OLI", doc), FileStatus::Ok);
  EXPECT_NE(doc.find("q(h) = 1.14 kN/m²"), std::string::npos) << doc;
  EXPECT_NE(doc.find("DIN EN 1991-1-4/NA"), std::string::npos);
}

namespace {

// The default roof as a collar-beam roof, with the given material grade.
std::string Default_Component_File(int grade = 5) {
  RoofSystem r;
  Set_System_Defaults(r);
  r.roof_type = ROOF_COLLAR;
  r.grade = grade;
  Validate_System(r);
  std::string s;
  Write_System(s, r);
  return s;
}

// Puts the token `bad` in front of line `line_no` (0-based) of the text.
std::string Damage_At(const std::string& text, std::size_t line_no, const std::string& bad) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines[line_no] = " " + bad + lines[line_no];
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace

// One unreadable number in "#SYSTEM" of a collar-beam roof: the values read
// stay, the roof stays a collar-beam roof, the damage is named, and neither
// "Ende" nor --batch overwrites the file; only "speichern" does.
TEST(CommandLine, ADamagedComponentFileIsReportedAndKeptUntilSavedExplicitly) {
  InTempDir tmp;
  // Line 3 is the first line of reals: its first value (span_left) does not read.
  const std::string damaged = Damage_At(Default_Component_File(), 3, "x4.9");
  ASSERT_EQ(Write_Text_File("X.INP", damaged), 1);
  const std::string before = kv_test::Read_Bytes("X.INP");

  HeadlessHost host = Host_With_Env(tmp.dir.path);
  const RunResult r = Main(host, {"--batch", "X"});
  EXPECT_EQ(r.status, EXIT_FAILED);
  EXPECT_EQ(kv_test::Read_Bytes("X.INP"), before);
  EXPECT_NE(r.out.find("Bauteil X: Satteldach mit Kehlbalken"), std::string::npos) << r.out;
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].title, "Bauteildatei beschädigt");
  std::string all;
  for (const auto& l : host.messages[0].lines) all += l + "\n";
  EXPECT_NE(all.find("#SYSTEM: Zeile 4, Wert \u00BBx4.9\u00AB"), std::string::npos) << all;

  HeadlessHost ende = Host_With_Env(tmp.dir.path);  // the menu ends as "Ende": file kept
  EXPECT_EQ(Main(ende, {"X"}).status, EXIT_FAILED);
  EXPECT_EQ(kv_test::Read_Bytes("X.INP"), before);

  HeadlessHost refuse = Host_With_Env(tmp.dir.path);  // "speichern", but the user says no
  refuse.sheet_script = {{EV_SAVE, {}}};
  refuse.yes_no_script = {0};
  Main(refuse, {"X"});
  EXPECT_EQ(kv_test::Read_Bytes("X.INP"), before);

  HeadlessHost save = Host_With_Env(tmp.dir.path);  // "speichern" and the user's word
  save.sheet_script = {{EV_SAVE, {}}};
  save.yes_no_script = {1};
  EXPECT_EQ(Main(save, {"X"}).status, EXIT_OK);
  SectionFile f;
  ASSERT_EQ(Read_Text_File("X.INP", f.text), FileStatus::Ok);
  RoofSystem back;
  Set_System_Defaults(back);
  ASSERT_EQ(Read_System(f, back), 1);
  EXPECT_TRUE(f.damage.empty());
  EXPECT_EQ(back.roof_type, ROOF_COLLAR);
}

// Sections this program does not read come back unchanged: those with a
// place in the file's order there, unknown ones after the program's own.
TEST(CommandLine, SectionsTheProgramDoesNotReadSurviveASave) {
  InTempDir tmp;
  const std::string printprops = "#PRINTPROPS\n 1 1 1 1 1 1 0 0 0 1 1 1 1 0 0 0 1\n 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n";
  // "#PFETTEN" is read and written by the program: a described purlin A with
  // its text keeps its place after ACTIV_NADNAME and its bytes.
  std::string spans, areas;
  for (int i = 0; i < 10; ++i) spans += " 4.000000";
  for (int i = 0; i < 11; ++i) areas += " 500.000000";
  const std::string pfetten = "#PFETTEN\n 0 1 0 5 0 1\n 30.000000 20.000000 5.000000 0.000000 12.000000\n 1 1 2" +
                              spans + "\nTXB18\n«Text # mit Zeichen»\n1\n" + areas + "\n0\n-1\n";
  const std::string foo = "#FOO 7\n eine Zeile\n\n nach einer Leerzeile\n";
  ASSERT_EQ(Write_Text_File("X.INP", "\n" + foo + Default_Component_File() + "\n" + pfetten +
                                         "\n" + printprops),
            1);
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(host, {"--batch", "X"}).status, EXIT_OK);
  std::string saved;
  ASSERT_EQ(Read_Text_File("X.INP", saved), FileStatus::Ok);
  const std::size_t p_print = saved.find("\n\n" + printprops + "\n\nACTIV_NADNAME\n");
  const std::size_t p_nad = saved.find("\nACTIV_NADNAME\n");
  const std::size_t p_pfetten = saved.find("\n\n" + pfetten);
  const std::size_t p_foo = saved.find("\n\n" + foo);
  ASSERT_NE(p_print, std::string::npos) << saved;
  ASSERT_NE(p_pfetten, std::string::npos) << saved;
  ASSERT_NE(p_foo, std::string::npos) << saved;
  EXPECT_LT(saved.find("\n#NACHWEISE\n"), p_print);
  EXPECT_LT(p_nad, p_pfetten);
  EXPECT_LT(p_pfetten, p_foo);
  EXPECT_EQ(saved.find("#SYSTEM"), saved.rfind("#SYSTEM")) << "the program's own sections once";
  // A second save writes the same bytes.
  const std::string first = kv_test::Read_Bytes("X.INP");
  HeadlessHost again = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(again, {"--batch", "X"}).status, EXIT_OK);
  EXPECT_EQ(kv_test::Read_Bytes("X.INP"), first);
}

// The file holds what the calculation used, so saving twice writes the same
// bytes. The default roof: wind zone 2, inland, h = 10.25 m; q(h) after
// DIN EN 1991-1-4/NA, NA.B.3.3 (inland, 7 m < z <= 50 m):
// q = 1.7 qb (z/10)^0.37 with qb = 0.39 kN/m².
TEST(CommandLine, SavingTwiceWritesTheValuesTheCalculationUsed) {
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(host, {"--batch", "D"}).status, EXIT_OK);
  const std::string first = kv_test::Read_Bytes("D.INP");
  HeadlessHost again = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(again, {"--batch", "D"}).status, EXIT_OK);
  EXPECT_EQ(kv_test::Read_Bytes("D.INP"), first);

  SectionFile f;
  ASSERT_EQ(Read_Text_File("D.INP", f.text), FileStatus::Ok);
  WindInput w;
  ASSERT_EQ(Read_Windlasten(f, w), 1);
  const double qh = 1.7 * 0.39 * std::pow(10.25 / 10.0, 0.37);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%f", qh);
  char stored[32];
  std::snprintf(stored, sizeof stored, "%f", w.qh);
  EXPECT_STREQ(stored, expected);
}

// "drucken" after a failed calculation (a grade outside the material table
// stops the checks) names the failure instead of showing an empty document.
TEST(MainMenu, PrintingWithoutResultsShowsTheErrorMessage) {
  InTempDir tmp;
  ASSERT_EQ(Write_Text_File("X.INP", Default_Component_File(99)), 1);
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  host.sheet_script = {{EV_PRINT, {}}, {PM_VIEW, {}}};
  Main(host, {"X"});
  EXPECT_TRUE(host.shown_documents.empty());
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].title, "Fehler bei der Berechnung");
  EXPECT_EQ(host.messages[0].lines, std::vector<std::string>{"Es konnten keine Ergebnisse ermittelt werden!"});
}

// The print menu from a script: the options sheet (option 17 off locks 18
// to 22 whatever the script sends), the desk-wide defaults saved, then the
// viewer gets the rendered document; the next component starts with the
// saved defaults and stores them in its own file.
TEST(MainMenu, PrintMenuOptionsSheetAndDefaultsFileFromAScript) {
  InTempDir tmp;
  std::filesystem::create_directories(tmp.dir.path / "dram");
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  const int box = PO_ITEM_BASE;
  host.sheet_script = {{EV_PRINT, {}},
                       {PM_OPTIONS, {}},
                       {box + 17, {{box + 17, "0"}, {box + 0, "0"}}},
                       {box + 18, {{box + 18, "0"}}},  // locked: stays on
                       {PO_SAVE_DEFAULTS, {{box + 6, "1"}}},
                       {PO_OK, {}},
                       {PM_VIEW, {}}};
  ASSERT_EQ(Main(host, {"X"}).status, EXIT_OK);
  ASSERT_EQ(host.shown_documents.size(), 1u);
  EXPECT_EQ(host.shown_documents[0].filename(), "X_DOC.html");
  const std::vector<std::string> saved = {"Die aktuell festgelegten Optionen", "wurden schreibtischglobal gespeichert.",
                                          "Sie werden bei jedem neu unter ZEB", "eingerichteten KV-TOLP2-Bauteil",
                                          "als Voreinstellung übernommen."};
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].lines, saved);
  const std::string line1 = " 0 1 1 1 1 1 1 0 0 1 1 1 1 0 0 0 1\n";
  const std::string line2 = " 1 0 1 1 1 1 1 1 1 1 1 1 1 1 1 0\n";
  std::string defaults;
  ASSERT_EQ(Read_Text_File(tmp.dir.path / "dram" / "KV-TOLP2.DEF", defaults), FileStatus::Ok);
  EXPECT_EQ(defaults, "\n#PRINTPROPS\n" + line1 + line2);
  // Without "Systemgrafik" the document starts its system chapter with the values.
  const std::string doc = kv_test::Read_Bytes("X_DOC.OLI");
  EXPECT_EQ(doc.find("statisches System"), std::string::npos);
  EXPECT_NE(doc.find("Systemkennwerte"), std::string::npos);

  HeadlessHost next = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(next, {"--batch", "Y"}).status, EXIT_OK);
  std::string y;
  ASSERT_EQ(Read_Text_File("Y.INP", y), FileStatus::Ok);
  EXPECT_NE(y.find("\n#PRINTPROPS\n" + line1 + line2), std::string::npos) << y;
}

TEST(MainMenu, OptionsDefaultsAreConfirmedOnlyAfterTheyWereWritten) {
  kv_test::TempDir dir;
  ProgramState state;
  state.dirs.dram = dir.path / "missing";
  HeadlessHost host;
  EXPECT_FALSE(Save_Options_Defaults(state, host));
  EXPECT_TRUE(host.messages.empty());
  state.dirs.dram = dir.path;
  state.print.on[3] = false;
  EXPECT_TRUE(Save_Options_Defaults(state, host));
  EXPECT_EQ(host.messages.size(), 1u);
  ProgramState next;
  next.dirs.dram = dir.path;
  EXPECT_TRUE(Load_Options_Defaults(next));
  EXPECT_EQ(next.print.on, state.print.on);
}

// The batch document of a gable roof with a collar beam opens with the
// system chapter, "Belastungsstruktur" numbered as its sub-chapter.
TEST(CommandLine, TheDocumentOpensWithTheSystemChapterAndItsLoadStructure) {
  InTempDir tmp;
  ASSERT_EQ(Write_Text_File("K.INP", Default_Component_File()), 1);
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(host, {"--batch", "K"}).status, EXIT_OK);
  std::string doc;
  ASSERT_EQ(Read_Text_File("K_DOC.OLI", doc), FileStatus::Ok);
  const std::size_t heads[] = {doc.find("╬@1. Systemangaben"), doc.find("╬@1.1. statisches System"),
                               doc.find("╬@1.2. Systemkennwerte"), doc.find("╬@1.3. elastische Rechenwerte"),
                               doc.find("╬@1.4. Belastungsstruktur")};
  for (std::size_t i = 0; i < 5; ++i) ASSERT_NE(heads[i], std::string::npos) << i << doc.substr(0, 3000);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_LT(heads[i - 1], heads[i]);
  EXPECT_NE(doc.find("«Der Kehlbalken ist mit den Sparren gelenkig verbunden.»"), std::string::npos);
  EXPECT_NE(doc.find(" Kehlbalken       "), std::string::npos);
}

// What Chromium prints in a headless run without a session bus is noise; any
// other line is a message the user sees.
TEST(CommandLine, ChromiumNoiseIsDroppedAndRealMessagesKept) {
  const std::string output =
      "/usr/bin/chromium: 9: [: 25270333440: unexpected operator\n"
      "[1:2:0102/173517.228428:ERROR:dbus/bus.cc:405] Failed to connect to the bus: Failed to connect to socket\n"
      "[1:2:0102/173517.228564:ERROR:dbus/bus.cc:405] Failed to connect to the bus: Could not parse server address\n"
      "[1:3:0102/173517.3:ERROR:net/net.cc:1] file not found: /tmp/x.html\n"
      "\n"
      "1350595 bytes written to file /tmp/P_DOC.pdf\n";
  EXPECT_EQ(Chromium_Messages_To_Show(output), "[1:3:0102/173517.3:ERROR:net/net.cc:1] file not found: /tmp/x.html");
  EXPECT_EQ(Chromium_Messages_To_Show(""), "");
}

// --pdf: an A4 PDF of the document with the page font embedded.
TEST(CommandLine, PdfOfTheDocumentCarriesThePageFont) {
  if (::access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "chromium is not installed";
  InTempDir tmp;
  HeadlessHost host = Host_With_Env(tmp.dir.path);
  ASSERT_EQ(Main(host, {"--batch", "P"}).status, EXIT_OK);
  HeadlessHost pdf = Host_With_Env(tmp.dir.path);
  // Chromium writes to the terminal directly (the file descriptor, not the
  // program's stream): its D-Bus complaints must not get there.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const RunResult r = Main(pdf, {"--pdf", "P"});
  const std::string terminal = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
  ASSERT_EQ(r.status, EXIT_OK) << r.err;
  EXPECT_EQ(terminal.find("dbus"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("bytes written"), std::string::npos) << terminal;
  const std::string bytes = kv_test::Read_Bytes("P_DOC.pdf");
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("LiberationSans"), std::string::npos);
  // A4 = 595 x 842 pt.
  const std::size_t box = bytes.find("/MediaBox [0 0 ");
  ASSERT_NE(box, std::string::npos);
  double w = 0, h = 0;
  ASSERT_EQ(std::sscanf(bytes.c_str() + box + 15, "%lf %lf", &w, &h), 2);
  EXPECT_NEAR(w, 595.0, 1.0);
  EXPECT_NEAR(h, 842.0, 1.0);
}

