// The national-annex store on disk: the set list, activation with its
// fallback and warning, the component-file entry, the table files, the
// conversion of the old store and the set editor with its changes to user
// sets. Each test builds its own
// DATA and DRAM directories.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <limits>

#include "host/headless_host.h"
#include "host/text_file.h"
#include "nad/nad_component.h"
#include "nad/nad_editor.h"
#include "nad/nad_paths.h"
#include "nad/nad_set_editing.h"
#include "nad/nad_set_file.h"
#include "nad/nad_sheets.h"
#include "nad/nad_tables.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A headless host that keeps a copy of every sheet it runs.
class RecordingHost : public HeadlessHost {
 public:
  std::vector<Sheet> sheets;
  int Run_Sheet(Sheet& sheet) override {
    sheets.push_back(sheet);
    return HeadlessHost::Run_Sheet(sheet);
  }
};

std::vector<std::string> Texts(const Sheet& sheet) {
  std::vector<std::string> t;
  for (const SheetItem& it : sheet.items)
    if (it.kind == ItemKind::Text) t.push_back(it.text);
  return t;
}

std::string Set_Text(int flag, const std::string& name, const std::string& blocks = "") {
  return "NAD/Version 1\n " + std::to_string(flag) + " «" + name + "» 0\n" + blocks;
}

class NadStoreTest : public ::testing::Test {
 protected:
  fs::path root, data, dram;
  NadStore store;
  RecordingHost host;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / ("kv_nad_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(root);
    data = root / "DATA";
    dram = root / "DRAM";
    fs::create_directories(data / "NAD");
    fs::create_directories(dram / "NADS");
    fs::copy_file(KV_SOURCE_DIR "/data/NAD/Deutschland.NAD", data / "NAD" / "Deutschland.NAD");
    Nad_Configure(store, data, dram, root / "EXEC", Logger{});
    host.use_process_env = false;
    host.allow_process_start = false;
  }
  void TearDown() override { fs::remove_all(root); }

  void Put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    ASSERT_EQ(Write_Text_File(path, text), 1);
  }
};

TEST_F(NadStoreTest, ListStopsAtTheFirstMissingUserSet) {
  Put(dram / "NADS" / "1.NAD", Set_Text(4, "Schweiz"));
  Put(dram / "NADS" / "3.NAD", Set_Text(5, "Italien"));
  Nad_Build_List(store);
  ASSERT_EQ(store.sets.size(), 3u);
  EXPECT_EQ(store.sets[0].name, "EC-Standardparameter");
  EXPECT_EQ(store.sets[0].flag_index, 19);
  EXPECT_EQ(store.sets[1].name, "Deutschland");
  EXPECT_EQ(store.sets[1].flag_index, 18);
  EXPECT_EQ(store.sets[2].name, "Schweiz");
  EXPECT_EQ(store.sets[2].file_number, 1);
}

TEST_F(NadStoreTest, SelectionListShowsEachAnnexWithItsOwnFlag) {
  // The flag belongs to the list entry, so it scrolls and selects with it; a
  // flag index outside the flag strip (0..31) shows no picture.
  Put(dram / "NADS" / "1.NAD", Set_Text(4, "Schweiz"));
  Put(dram / "NADS" / "2.NAD", Set_Text(77, "Atlantis"));
  Nad_Build_List(store);
  Sheet sheet = Build_Nad_Selection_Sheet(store, 2);
  const SheetItem* list = Find_Item(sheet, NAD_SEL_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->choices,
            (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Schweiz", "Atlantis"}));
  EXPECT_EQ(list->choice_pictures,
            (std::vector<std::string>{"euroflags_19", "euroflags_18", "euroflags_4", ""}));
  for (const SheetItem& it : sheet.items) EXPECT_NE(it.kind, ItemKind::Picture) << "no loose pictures beside the list";
}

TEST_F(NadStoreTest, AChoiceInTheListWaitsForOk) {
  // The browser reports a choice in the list at once; the sheet must stay
  // open with it selected, and only OK activates it.
  ASSERT_TRUE(Nad_Set(store, host, std::string_view("Deutschland")));
  host.sheet_script.push_back({NAD_SEL_LIST, {{NAD_SEL_LIST, "0"}}});
  host.sheet_script.push_back({NAD_SEL_OK, {}});
  EXPECT_TRUE(Nad_Select(store, host));
  EXPECT_EQ(store.active_name, "EC-Standardparameter");
  ASSERT_EQ(host.sheets.size(), 2u);
  EXPECT_EQ(Find_Item(host.sheets[1], NAD_SEL_LIST)->value, "0") << "reopened with the choice";
}

TEST_F(NadStoreTest, MissingUserSetIsNamedInTheWarningAndGermanyBecomesActive) {
  EXPECT_EQ(Nad_Set(store, host, "Mein NAD"), 0);
  EXPECT_EQ(store.active_name, "Deutschland");
  EXPECT_EQ(store.active_flag, 18);
  EXPECT_EQ(store.ec5.crack_rule, 2);  // the German set was read
  ASSERT_EQ(host.sheets.size(), 1u);
  EXPECT_EQ(host.sheets[0].title, "Warnung");
  const std::vector<std::string> expected = {
      "Das mit dem Programm verknüpfte NAD", "Mein NAD", "kann nicht gefunden werden.",
      "Um die Stabilität des Programms zu", "gewährleisten, wird auf das NAD", "Deutschland",
      "umgeschaltet. Wenn Sie dies", "nicht wünschen, wählen Sie", "bitte ein anderes NAD aus."};
  EXPECT_EQ(Texts(host.sheets[0]), expected);
  EXPECT_NE(Find_Item(host.sheets[0], NAD_WARN_SELECT), nullptr);
  EXPECT_EQ(Find_Item(host.sheets[0], NAD_WARN_SELECT)->text, "Anwendungs-\ndokument\nauswählen");
}

TEST_F(NadStoreTest, NoNameOrLocalDefinitionsTakeGermanyWithoutWarning) {
  for (std::optional<std::string_view> name : {std::optional<std::string_view>{},
                                               std::optional<std::string_view>{"lokale Definitionen"}}) {
    store.active_name = "x";
    EXPECT_EQ(Nad_Set(store, host, name), 1);
    EXPECT_EQ(store.active_name, "Deutschland");
  }
  EXPECT_TRUE(host.sheets.empty());
  // The first access to a block without any activation does the same.
  NadStore fresh;
  Nad_Configure(fresh, data, dram, {}, Logger{});
  EXPECT_EQ(Nad_Get_Ec5(fresh).wind_short_instant, 1);
  EXPECT_EQ(Nad_Active_Name(fresh), "Deutschland");
}

TEST_F(NadStoreTest, UserSetWithoutEc5KeepsTheBuiltInDefaultsAndReadsItsTables) {
  Ec0Block ec0 = Default_Ec0_Block();
  ec0.gamma[0][0].sup = 1.40;
  std::string ec0_text = "\n\n#EC0\n";
  Write_Ec0_Body(ec0_text, ec0);
  Put(dram / "NADS" / "1.NAD", Set_Text(4, "Schweiz", ec0_text));
  Put(data / "NAD" / "VENIX-Tabs.def", "#TAB 2\nName\nBeschreibung\n 0 0 0 0\n 0 0 0 0\n 1 2 h/d\n");
  Put(dram / "VENIX-NADs.def", "#NAD\nSchweiz\n 0\n~DATA\n 1 1 2\n~TAB 2\nName\n 0.5 -0.7\n");
  store.ec5.gamma_m_solid = 9;
  EXPECT_EQ(Nad_Set(store, host, "Schweiz"), 1);
  EXPECT_TRUE(host.sheets.empty());
  EXPECT_EQ(store.active_name, "Schweiz");
  EXPECT_DOUBLE_EQ(store.ec0.gamma[0][0].sup, 1.40);
  EXPECT_DOUBLE_EQ(store.ec5.gamma_m_solid, 1.3);
  EXPECT_EQ(store.ec5.crack_rule, 1);
  const WindSnowBlock& ws = Nad_Get_WindSnow(store);
  EXPECT_EQ(ws.fire_switch_variable, 1);
  EXPECT_TRUE(ws.tables[1].loaded);
  EXPECT_DOUBLE_EQ(ws.tables[1].values[1], -0.7);
  // A pending reset restores the built-in defaults at the next access.
  store.reset_pending = true;
  EXPECT_DOUBLE_EQ(Nad_Get_Ec0(store).gamma[0][0].sup, 1.35);
}

TEST_F(NadStoreTest, ComponentEntryRoundTrip) {
  store.active_name = "Schweiz";
  std::string out;
  Write_Activ_Nadname(out, store);
  EXPECT_EQ(out, "\n\nACTIV_NADNAME\n«Schweiz»\n");
  SectionFile f{"#SYSTEM\n 1\n" + out};
  std::optional<std::string> name;
  ASSERT_EQ(Read_Activ_Nadname(f, name), 1);
  EXPECT_EQ(name, "Schweiz");
  for (const char* text : {"#SYSTEM\n", "ACTIV_NADNAME\n", "ACTIV_NADNAME\nSchweiz\n", "ACTIV_NADNAME\n«»\n"}) {
    SectionFile g{text};
    std::optional<std::string> none;
    EXPECT_EQ(Read_Activ_Nadname(g, none), 0) << text;
    EXPECT_FALSE(none.has_value());
  }
}

TEST(NadTables, DefinitionsAndValuesAreCheckedBeforeUse) {
  const std::string defs =
      "Kopfzeile\n#TAB 1\nWände\nWände A bis E\n 1 2 3 4\n 11 22 7 8\n 2 3 h/d\n"
      "#TAB 11\nzu groß\nx\n 0 0 0 0\n 0 0 0 0\n 1 1 x\n"
      "#TAB 3\nRiesig\nx\n 0 0 0 0\n 0 0 0 0\n 100000 100000 x\n"
      "#TAB 4\nDach\nx\n 0 0 0 0\n 0 0 0 0\n 1 2 Neigung\n";
  WindSnowBlock b;
  EXPECT_EQ(Read_Table_Definitions(defs, b.tables), 2);
  EXPECT_EQ(b.tables[0].name, "Wände");
  EXPECT_EQ(b.tables[0].label, "h/d");
  EXPECT_EQ(b.tables[0].display[4], 11 - 1);  // held as differences
  EXPECT_EQ(b.tables[0].display[5], 22 - 2);
  EXPECT_EQ(b.tables[2].rows, 0);             // refused size
  EXPECT_FALSE(b.tables[0].loaded);
  const std::string values =
      "#NAD\nAB\n 0\n~TAB 1\nx\n 9 9 9 9 9 9\n"
      "#NAD\nA\n 0\n~DATA\n 3 1 1\n~TAB 2\nohne Definition\n 5 5\n"
      "~TAB 1\nWände\n 1 2 3\n 4 5 6\n~TAB 4\nDach\n 0.5\n~TAB 99\n 2 7\n 8 9\n"
      "#NAD\nB\n 0\n~TAB 4\nDach\n 1 1\n";
  EXPECT_EQ(Read_Table_Values(values, "C", b), 0);
  ASSERT_EQ(Read_Table_Values(values, "A", b), 1);
  EXPECT_EQ(b.version, 3);
  EXPECT_EQ(b.fire_switch_variable, 1);
  EXPECT_TRUE(b.tables[0].loaded);
  EXPECT_DOUBLE_EQ(b.tables[0].values[5], 6);
  EXPECT_FALSE(b.tables[3].loaded);  // too few values before the next marker
  EXPECT_EQ(b.extra_count, 2);
  EXPECT_EQ(b.extra_head, 7);
  EXPECT_EQ(b.extras[1], 9);
  EXPECT_TRUE(Table_Set_Name_Matches("Deutschland 2", "Deutschland"));
  EXPECT_TRUE(Table_Set_Name_Matches(" «DIN 1055-(4+5)»", "DIN 1055-(4+5)"));
  EXPECT_FALSE(Table_Set_Name_Matches("Deutschlandweit", "Deutschland"));
}

// Regression (found by fuzzing): display ranges are held as differences,
// and a damaged file's extreme integers overflowed the subtraction; the
// difference is held within the range of int.
TEST(NadTables, DisplayDifferencesOfExtremeIntegersStayInRange) {
  const std::string defs =
      "#TAB 1\nW\nx\n -2147483648 2147483647 0 0\n 2147483647 -2147483648 0 0\n 3 10 h/d\n";
  WindSnowBlock b;
  ASSERT_EQ(Read_Table_Definitions(defs, b.tables), 1);
  EXPECT_EQ(b.tables[0].display[4], std::numeric_limits<int>::max());
  EXPECT_EQ(b.tables[0].display[5], std::numeric_limits<int>::min());
}

TEST_F(NadStoreTest, GermanAndDinWindTablesFromTheInstalledFiles) {
  fs::copy_file(KV_SOURCE_DIR "/data/NAD/VENIX-Tabs.def", data / "NAD" / "VENIX-Tabs.def");
  Put(data / "NAD" / "VENIX-Tabs.val",
      "#NAD\nDeutschland\n 0\n~DATA\n 1 2 1\n~TAB 1\nW\n" + std::string(30, ' ') + "\n" +
          [] { std::string s; for (int i = 0; i < 30; ++i) s += " -1.0"; return s; }() +
          "\n#NAD\nDIN 1055-(4+5)\n 0\n~TAB 1\nW\n" +
          [] { std::string s; for (int i = 0; i < 30; ++i) s += " -2.0"; return s; }() + "\n");
  const WindSnowBlock& ws = Nad_Get_WindSnow(store);
  EXPECT_EQ(ws.tables[0].rows, 3);
  EXPECT_EQ(ws.tables[0].cols, 10);
  EXPECT_DOUBLE_EQ(ws.tables[0].values[29], -1.0);
  EXPECT_EQ(ws.fire_switch_wind, 1);
  EXPECT_EQ(Nad_Load_Din_Wind_Tables(store), 1);
  EXPECT_DOUBLE_EQ(store.wind_snow.tables[0].values[0], -2.0);
}

TEST_F(NadStoreTest, OldStoreIsConvertedOnceIntoNumberedFiles) {
  fs::remove_all(dram / "NADS");
  const std::string ec0_body = [] {
    std::string s;
    for (int i = 0; i < 28; ++i) s += " 1.25 1.00\n";
    for (int i = 0; i < 12; ++i) s += " 0.40 0.30 0.20\n";
    return s + " 5\n";
  }();
  Put(dram / "NADs-EC2.DEF",
      "#NAD\n 3 «Frankreich»\n#EC2\n Betonparameter\n 1.50 1.15\n#EC3\n Stahlparameter\n 1.00\n"
      "#EC5\n EC5 Parameter 3\n 0\n 0\n 0 0.67 0.67 1.0\n 0\n 1.3 1.25 1.2 1.3 1.3 1.3\n"
      " 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 0\n 0\n 0\n 0 0\n 1 1.3 1.25 1.0\n"
      "#EC0\n Lastfaktoren\n" + ec0_body +
      "#NAD\n 6 «Belgien»\n#EC5\n EC5 Parameter\n 0\n");
  Nad_Build_List(store);
  ASSERT_EQ(store.sets.size(), 4u);
  EXPECT_EQ(store.sets[2].name, "Frankreich");
  EXPECT_EQ(store.sets[2].flag_index, 3);
  EXPECT_EQ(store.sets[3].name, "Belgien");
  EXPECT_EQ(Nad_Set(store, host, "Frankreich"), 1);
  EXPECT_EQ(store.ec5.wind_short_instant, 1);   // EC5 part of version 3
  EXPECT_DOUBLE_EQ(store.ec5.gamma_m_glulam, 1.25);
  EXPECT_DOUBLE_EQ(store.ec0.psi[PSI_WIND].psi0, 0.40);
  EXPECT_DOUBLE_EQ(store.ec0.gamma[EC0_SERVICEABILITY][EC0_EARTHQUAKE].sup, 1.25);
  ASSERT_TRUE(store.foreign.text[0].has_value());
  EXPECT_EQ(*store.foreign.text[0], " Betonparameter\n 1.50 1.15\n");
  // The directory exists now: a changed old store is not converted again.
  Put(dram / "NADs-EC2.DEF", "#NAD\n 1 «Neu»\n");
  Nad_Build_List(store);
  EXPECT_EQ(store.sets[2].name, "Frankreich");
}

// The set editor on the selection sheet: a copy of "Deutschland" with a new
// gamma_G,sup becomes the active set with every other value and table of
// its source; a value outside the plausible range is refused by the sheet.
TEST_F(NadStoreTest, SetEditorCopiesASetAndEditsItsValues) {
  fs::copy_file(KV_SOURCE_DIR "/data/NAD/VENIX-Tabs.def", data / "NAD" / "VENIX-Tabs.def");
  fs::copy_file(KV_SOURCE_DIR "/data/NAD/VENIX-Tabs.val", data / "NAD" / "VENIX-Tabs.val");
  ASSERT_TRUE(Nad_Set(store, host, NAD_GERMANY_NAME));
  const NadStore germany = store;
  const int gamma_g = NE_FIELD_FIRST;  // first field of the first group: gamma_G,sup
  host.sheet_script = {{NAD_SEL_EDIT, {}},
                       {NL_COPY, {{NL_LIST, "1"}}},
                       {NN_OK, {{NN_NAME, "Mein Satz"}}},
                       {NL_EDIT, {{NL_LIST, "2"}}},
                       {NE_SAVE, {{gamma_g, "1.5"}}},
                       {NL_EDIT, {{NL_LIST, "2"}}},
                       {NE_SAVE, {{gamma_g, "0.5"}}},  // below 1: the sheet refuses it
                       {NE_CANCEL, {}},
                       {NL_EDIT, {{NL_LIST, "1"}}},    // installed: shown read-only
                       {NE_CANCEL, {}},
                       {NL_CLOSE, {}},
                       {NAD_SEL_OK, {{NAD_SEL_LIST, "2"}}}};
  EXPECT_TRUE(Nad_Select(store, host));
  EXPECT_EQ(store.active_name, "Mein Satz");
  EXPECT_EQ(store.set_problem, "");
  EXPECT_DOUBLE_EQ(store.ec0.gamma[EC0_PERSISTENT][EC0_PERMANENT].sup, 1.5);
  EXPECT_EQ(host.refused_edits.size(), 1u);
  EXPECT_DOUBLE_EQ(store.ec0.gamma[EC0_PERSISTENT][EC0_VARIABLE].sup,
                   germany.ec0.gamma[EC0_PERSISTENT][EC0_VARIABLE].sup);
  EXPECT_EQ(store.ec5.k_mod, germany.ec5.k_mod);
  for (int k = 0; k < N_COEFF_TABLES; ++k) {
    EXPECT_EQ(store.wind_snow.tables[k].values, germany.wind_snow.tables[k].values) << "table " << k + 1;
    EXPECT_EQ(store.wind_snow.tables[k].loaded, germany.wind_snow.tables[k].loaded) << "table " << k + 1;
  }
  // The active set edited: the store holds its new values even when the
  // selection is then cancelled, so the component calculates with them.
  host.sheet_script = {{NAD_SEL_EDIT, {}},
                       {NL_EDIT, {{NL_LIST, "2"}}},
                       {NE_SAVE, {{gamma_g, "1.6"}}},
                       {NL_CLOSE, {}},
                       {NAD_SEL_CANCEL, {}}};
  EXPECT_FALSE(Nad_Select(store, host));
  EXPECT_EQ(store.active_name, "Mein Satz");
  EXPECT_DOUBLE_EQ(store.ec0.gamma[EC0_PERSISTENT][EC0_PERMANENT].sup, 1.6);
  const auto shown = std::find_if(host.sheets.begin(), host.sheets.end(), [](const Sheet& s) {
    return s.title == "Anwendungsdokument (installiert, nur lesbar): Deutschland";
  });
  ASSERT_NE(shown, host.sheets.end());
  EXPECT_EQ(Find_Item(*shown, NE_SAVE), nullptr);
  EXPECT_FALSE(Find_Item(*shown, gamma_g)->active);
}

// Rename and delete of user sets: names that clash are refused, the set in
// use is deleted only after a yes and then "Deutschland" is used, and the
// sets after a deleted one move up a number.
TEST_F(NadStoreTest, SetEditorRenamesAndDeletesUserSets) {
  Put(dram / "NADS" / "1.NAD", Set_Text(4, "Schweiz"));
  Put(dram / "NADS" / "2.NAD", Set_Text(5, "Italien"));
  Put(dram / "VENIX-NADs.def", "#NAD\nSchweiz\n 0\n~DATA\n 1 1 2\n#NAD\nSchweiz Ost\n 0\n~DATA\n 1 1 1\n");
  ASSERT_TRUE(Nad_Set(store, host, "Schweiz"));
  EXPECT_EQ(store.wind_snow.fire_switch_variable, 1);
  host.yes_no_script = {0, 1};
  host.sheet_script = {{NL_RENAME, {{NL_LIST, "2"}}},
                       {NN_OK, {{NN_NAME, "Italien"}}},  // taken: refused
                       {NN_OK, {{NN_NAME, "Schweiz West"}}},
                       {NL_RENAME, {{NL_LIST, "1"}}},    // installed: nothing
                       {NL_DELETE, {{NL_LIST, "2"}}},    // in use, "no"
                       {NL_DELETE, {{NL_LIST, "2"}}},    // "yes"
                       {NL_CLOSE, {}}};
  const NadEditorOutcome out = Run_Nad_Editor(store, host);
  EXPECT_TRUE(out.active_changed);
  EXPECT_FALSE(out.active_name.has_value());
  ASSERT_EQ(host.messages.size(), 3u);  // the refused name and the two questions
  EXPECT_EQ(host.messages[0].lines[0], "Ein Anwendungsdokument dieses Namens gibt es schon.");
  EXPECT_EQ(host.messages[1].lines[0], "Das Anwendungsdokument \u00BBSchweiz West\u00AB wird vom Bauteil verwendet.");
  ASSERT_EQ(store.sets.size(), 3u);
  EXPECT_EQ(store.sets[2].name, "Italien");
  EXPECT_EQ(store.sets[2].file_number, 1);
  EXPECT_FALSE(fs::exists(dram / "NADS" / "2.NAD"));
  std::string values;
  ASSERT_EQ(Read_Text_File(dram / "VENIX-NADs.def", values), FileStatus::Ok);
  EXPECT_EQ(values, "#NAD\nSchweiz Ost\n 0\n~DATA\n 1 1 1\n") << "only the deleted set's values went";
  Apply_Editor_Outcome(store, host, out);
  EXPECT_EQ(store.active_name, NAD_GERMANY_NAME);
  EXPECT_EQ(host.messages.size(), 3u) << "no warning: the user chose to delete it";
}

// A set's table values written by the editor read back as they were: every
// defined table with its values, the two switches and the further integers.
TEST(NadSetNames, WrittenTableValuesReadBack) {
  WindSnowBlock block;
  block.version = 1;
  block.fire_switch_variable = 1;
  block.fire_switch_wind = 2;
  block.extra_count = 2;
  block.extra_head = 7;
  block.extras[0] = 3;
  block.extras[1] = -4;
  CoefficientTable& t = block.tables[2];
  t.name = "cpe Test";
  t.rows = 2;
  t.cols = 3;
  t.values = {-1.7, 0.125, 2.5, -0.3333, 0.0, 1e-3};
  WindSnowBlock read;
  read.tables[2].rows = 2;  // as the definition file gives it
  read.tables[2].cols = 3;
  read.tables[2].values.assign(6, 0.0);
  const std::string text = "#NAD\nAnderer\n 0\n" + Table_Values_Entry("Nord", block);
  ASSERT_TRUE(Read_Table_Values(text, "Nord", read));
  EXPECT_EQ(read.version, 1);
  EXPECT_EQ(read.fire_switch_variable, 1);
  EXPECT_EQ(read.fire_switch_wind, 2);
  EXPECT_EQ(read.extra_count, 2);
  EXPECT_EQ(read.extra_head, 7);
  EXPECT_EQ(read.extras, block.extras);
  EXPECT_TRUE(read.tables[2].loaded);
  EXPECT_EQ(read.tables[2].values, t.values);
}

TEST(NadSetNames, ClashesAndTableEntriesAreFoundByTheWholeName) {
  NadStore store;
  store.sets = {{NAD_STANDARD_NAME, 19, 0}, {NAD_GERMANY_NAME, 18, 0}, {"Nord", 1, 1}};
  EXPECT_EQ(Nad_Name_Problem(store, "Süd", -1), "");
  EXPECT_EQ(Nad_Name_Problem(store, "Nord", 2), "");
  EXPECT_NE(Nad_Name_Problem(store, "Nord", -1), "");
  EXPECT_NE(Nad_Name_Problem(store, "Nord Ost", -1), "") << "its table values would be found as Nord's";
  EXPECT_EQ(Nad_Name_Problem(store, "Deutschland Nord", -1), "") << "installed values lie in their own file";
  EXPECT_NE(Nad_Name_Problem(store, "Deutschland", -1), "");
  EXPECT_NE(Nad_Name_Problem(store, "", -1), "");
  EXPECT_NE(Nad_Name_Problem(store, "a\u00BBb", -1), "");
  EXPECT_NE(Nad_Name_Problem(store, std::string(100, 'x'), -1), "");
  EXPECT_EQ(Nad_Copy_Name(store, "Nord"), "Kopie von Nord");
  const std::string text = "head\n#NAD\nNord Ost\n 0\n#NAD\nNord\n 0\n~DATA\n 1 2 2\n";
  EXPECT_EQ(Replace_Table_Values_Entry(text, "Nord", ""), "head\n#NAD\nNord Ost\n 0\n");
  EXPECT_EQ(Replace_Table_Values_Entry(text, "Nord", "#NAD\nNord\n 0\n"), "head\n#NAD\nNord Ost\n 0\n#NAD\nNord\n 0\n");
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// One set file that cannot be written (the file size limit stands in for a
// full or failing disk): no NADS directory appears, the old store stays the
// only copy, the failure is reported, and the next start converts it.
TEST_F(NadStoreTest, AFailedConversionLosesNoSetAndIsTriedAgain) {
  fs::remove_all(dram / "NADS");
  Put(dram / "NADs-EC2.DEF", "#NAD\n 3 «Frankreich»\n#EC5\n EC5 Parameter\n 0\n#NAD\n 6 «Belgien»\n");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small = old_limit;
  small.rlim_cur = 16;  // smaller than any set file
  setrlimit(RLIMIT_FSIZE, &small);
  const int failed = Safeguard_Proper_Version(store);
  static_cast<void>(Nad_Set(store, host, "Deutschland"));  // the message is what counts here
  setrlimit(RLIMIT_FSIZE, &old_limit);
  EXPECT_EQ(failed, 4);
  EXPECT_FALSE(fs::exists(dram / "NADS"));
  EXPECT_FALSE(fs::exists(dram / "NADS.tmp"));
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].title, "NAD-Parametersätze");

  EXPECT_EQ(Safeguard_Proper_Version(store), 0);
  Nad_Build_List(store);
  ASSERT_EQ(store.sets.size(), 4u);
  EXPECT_EQ(store.sets[2].name, "Frankreich");
  EXPECT_EQ(store.sets[3].name, "Belgien");
}

}  // namespace
}  // namespace kv
