// The help: every topic the program links to exists (the page of every
// sheet, the result rows, the dialogs' help buttons, the links between the
// help pages), and the field tables of the help state each field's unit
// and range as the sheet itself has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "../test_support.h"
#include "app/connection_action.h"
#include "app/frame_export_action.h"
#include "app/print_menu.h"
#include "help_walk.h"
#include "host/headless_host.h"
#include "host/help_topics.h"
#include "nad/nad_sheets.h"
#include "views/connection_sheet.h"
#include "views/help_keys.h"
#include "views/load_library.h"
#include "views/sizing_dialog.h"
#include "views/wind_snow_tool.h"
#include "nad/nad_editor.h"

namespace kv {
namespace {

const std::filesystem::path kHelpDir = std::filesystem::path(KV_SOURCE_DIR) / "data" / "help";

std::string Help_File(const std::string& page) {
  std::ifstream in(kHelpDir / page, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Whether the key names a page of the help and, with an anchor, an element with that id on it.
::testing::AssertionResult Topic_Exists(const std::string& key) {
  const auto topic = Parse_Help_Topic(key);
  if (!topic) return ::testing::AssertionFailure() << "\"" << key << "\" is no topic key";
  if (!std::filesystem::is_regular_file(kHelpDir / topic->page))
    return ::testing::AssertionFailure() << "\"" << key << "\": no page " << topic->page;
  if (!topic->anchor.empty() && Help_File(topic->page).find("id=\"" + topic->anchor + "\"") == std::string::npos)
    return ::testing::AssertionFailure() << "\"" << key << "\": no place " << topic->anchor << " on " << topic->page;
  return ::testing::AssertionSuccess();
}

TEST(HelpTopics, KeysNameAPageAndAPlaceOnIt) {
  struct Case {
    const char* key;
    const char* page;
    const char* anchor;
  };
  const Case cases[] = {{"", "index.html", ""},
                        {"Index", "index.html", ""},
                        {"NAD_SELECTION_SHEET", "nad_selection_sheet.html", ""},
                        {"nachweise#winst", "nachweise.html", "winst"},
                        {"schnee#volle-last", "schnee.html", "volle-last"}};
  for (const Case& c : cases) {
    const auto t = Parse_Help_Topic(c.key);
    ASSERT_TRUE(t.has_value()) << c.key;
    EXPECT_EQ(t->page, c.page) << c.key;
    EXPECT_EQ(t->anchor, c.anchor) << c.key;
  }
  for (const char* bad : {"../etc/passwd", "a/b", "x#<script>", "seite.html", "#nur-anker"})
    EXPECT_FALSE(Parse_Help_Topic(bad).has_value()) << bad;
  EXPECT_EQ(Help_Address("nachweise#winst"), "/help/nachweise.html#winst");
  EXPECT_EQ(Help_Address("../x"), "/help/index.html");
}

// Every page the main menu shows has a topic, and so has every result row
// and diagram that links to the help.
TEST(HelpPages, EveryPageAndEveryResultLinkHasItsTopic) {
  std::set<std::string> result_links;
  for (const kv_test::WalkedRoof& roof : kv_test::kWalkedRoofs) {
    ProgramState s;
    kv_test::Every_Page_Roof(s, roof);
    const auto pages = kv_test::Every_Page(s);
    EXPECT_GE(pages.size(), 25u) << "the walk reaches every tab's pages";
    for (const auto& p : pages) {
      EXPECT_FALSE(p.help.empty()) << p.where;
      EXPECT_TRUE(Topic_Exists(p.help)) << p.where;
      for (const SheetItem& it : p.sheet.items) {
        if (!it.help.empty()) {
          EXPECT_TRUE(Topic_Exists(it.help)) << p.where << ", item " << it.id;
        }
        for (const Shape& sh : it.shapes)
          if (!sh.help.empty()) {
            EXPECT_TRUE(Topic_Exists(sh.help)) << p.where << ", " << sh.text;
            result_links.insert(sh.help);
          }
      }
    }
  }
  // The summary links each check row to its check, the joints to the connection topic.
  for (const char* key : {"nachweise#tragfaehigkeit", "nachweise#sondernachweis", "nachweise#brandschutz",
                          "nachweise#winst", "nachweise#wfin", "nachweise#wnetfin", "kehlbalkenanschluss"})
    EXPECT_EQ(result_links.count(key), 1u) << key;
}

// The dialogs' own help buttons and the main menu's "Hilfe" open existing topics.
TEST(HelpPages, TheHelpButtonsOfTheDialogsOpenTheirTopics) {
  kv_test::TempDir dir;
  ProgramState s;
  kv_test::Every_Page_Roof(s);
  s.component_id = "X";
  s.dirs.component = dir.path;
  s.dirs.dram = dir.path;
  Prepare_Design_Data(s);
  ASSERT_TRUE(Calculate_Results(s)) << s.calc.failure;
  HeadlessHost host;
  host.sheet_script = {{CS_HELP, {}}, {CS_CANCEL, {}}};
  Edit_Connection_Settings(s, host);
  s.current_tab = 1;
  s.system_page = PAGE_SYSTEM;
  Derive_Shown_Inputs(s);
  Sheet menu = Build_Main_Menu_Sheet(s);
  host.sheet_script = {{NAD_SEL_HELP, {}}, {NAD_SEL_CANCEL, {}}};
  SystemTabContext ctx{s.roof, s.nad, s.system_page};
  static_cast<void>(Handle_System_Tab_Event(ctx, host, menu, SYS_NAD));
  host.sheet_script = {{EV_HELP, {}}, {EV_END, {}}};
  static_cast<void>(Run_Main_Menu(s, host));
  host.sheet_script = {{WT_HELP, {}}};
  SiteDescription site;
  static_cast<void>(Run_Wind_Snow_Tool(site, host));
  EXPECT_EQ(host.help_topics,
            (std::vector<std::string>{kConnectionHelp, "NAD_SELECTION_SHEET", "Index", WIND_SNOW_TOOL_HELP}));
  EXPECT_TRUE(Topic_Exists(NAD_EDITOR_HELP));
  for (const std::string& key : host.help_topics) EXPECT_TRUE(Topic_Exists(key)) << key;
}

// The rows of the help's field tables, by page: field -> (unit, range).
struct FieldRow {
  std::string unit, range;
};
std::map<std::string, FieldRow> Field_Rows(const std::string& page) {
  static const std::regex row(R"re(<tr data-field="([^"]*)"><td>[^<]*</td><td>([^<]*)</td><td>([^<]*)</td>)re");
  std::map<std::string, FieldRow> out;
  const std::string html = Help_File(page);
  for (std::sregex_iterator i(html.begin(), html.end(), row), end; i != end; ++i)
    out[(*i)[1].str()] = {(*i)[2].str(), (*i)[3].str()};
  return out;
}

// A field's name in the help: its caption (for a field of a table row, its
// tool tip) without the closing ":" or "=" and without the row's number
// ("β Feld 3", "Lager A3" name the rows "β Feld", "Lager").
std::string Field_Name(const SheetItem& it) {
  const std::string name = std::regex_replace(it.text.empty() ? it.tooltip : it.text, std::regex(R"(\s*[:=]\s*$)"), "");
  return std::regex_replace(name, std::regex(R"(\s+[A-Z]?\d+$)"), "");
}

// A number as the help writes it: no trailing zeros, a decimal comma.
std::string German(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

TEST(HelpPages, FieldTablesGiveEachFieldItsUnitAndRangeAsTheSheetHasThem) {
  int checked = 0;
  for (const kv_test::WalkedRoof& roof : kv_test::kWalkedRoofs) {
    ProgramState s;
    kv_test::Every_Page_Roof(s, roof);
    for (const auto& p : kv_test::Every_Page(s)) {
      const auto topic = Parse_Help_Topic(p.help);
      ASSERT_TRUE(topic.has_value()) << p.where;
      const auto rows = Field_Rows(topic->page);
      for (const SheetItem& it : p.sheet.items) {
        const bool number = it.kind == ItemKind::NumberField || it.kind == ItemKind::ReadOnlyValue;
        if (!number || !it.range || it.area != EV_PAGE_AREA || Field_Name(it).empty()) continue;
        const auto row = rows.find(Field_Name(it));
        ASSERT_NE(row, rows.end()) << p.where << ": field \"" << Field_Name(it) << "\" missing on " << topic->page;
        EXPECT_EQ(row->second.unit, it.unit.empty() ? "–" : it.unit) << p.where << ", " << row->first;
        EXPECT_EQ(row->second.range, German(it.range->min) + " bis " + German(it.range->max))
            << p.where << ", " << row->first;
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, 120) << "the walk found the number fields of the pages";
}

// Every link between help pages leads to a page and place, and the index
// reaches every page (the search runs over the pages the index lists).
TEST(HelpPages, LinksBetweenPagesLeadSomewhereAndTheIndexListsEveryPage) {
  static const std::regex link(R"re(href="([a-z0-9_]+\.html)(#[A-Za-z0-9_-]+)?")re");
  const std::string index = Help_File("index.html");
  for (const auto& entry : std::filesystem::directory_iterator(kHelpDir)) {
    if (entry.path().extension() != ".html") continue;
    const std::string page = entry.path().filename().string();
    if (page != "index.html") {
      EXPECT_NE(index.find("href=\"" + page + "\""), std::string::npos) << page;
    }
    const std::string html = Help_File(page);
    for (std::sregex_iterator i(html.begin(), html.end(), link), end; i != end; ++i) {
      const std::string target = (*i)[1].str(), anchor = (*i)[2].str();
      EXPECT_TRUE(Topic_Exists(target.substr(0, target.size() - 5) + anchor)) << page << " -> " << target << anchor;
    }
  }
}

// A headless host that keeps a copy of every sheet it runs.
struct KeepingHost : HeadlessHost {
  std::vector<Sheet> sheets;
  int Run_Sheet(Sheet& sheet) override {
    sheets.push_back(sheet);
    return HeadlessHost::Run_Sheet(sheet);
  }
};

// Every dialog, as it opens for the roof of every page; nobody answers, so each ends as cancelled.
std::vector<Sheet> Every_Dialog() {
  kv_test::TempDir dir;
  ProgramState s;
  kv_test::Every_Page_Roof(s);
  s.component_id = "X";
  s.dirs.component = dir.path;
  s.dirs.dram = dir.path;
  s.dirs.exec = kv_test::Installed_Exec();
  Prepare_Design_Data(s);
  EXPECT_TRUE(Calculate_Results(s)) << s.calc.failure;
  KeepingHost host;
  static_cast<void>(Edit_Support_Dialog(s.roof.members[0].segments[0], 0, true, host));
  static_cast<void>(Edit_Span_Lengths(3, s.roof.purlins.purlin[0].span_lengths, host));
  static_cast<void>(Edit_Bearing_Areas(4, s.roof.purlins.purlin[0].bearing_areas, 0, host));
  LayerGroup group;
  static_cast<void>(Library_Dialog(group, dir.path / "DACHLAST.LIB", host));
  Show_Print_Menu(s, host);
  Edit_Print_Options(s, host);
  static_cast<void>(Export_Frame_Menu(s, host));
  Edit_Connection_Settings(s, host);
  s.current_tab = 1;
  s.system_page = PAGE_SYSTEM;
  Derive_Shown_Inputs(s);
  Sheet menu = Build_Main_Menu_Sheet(s);
  SystemTabContext ctx{s.roof, s.nad, s.system_page};
  static_cast<void>(Handle_System_Tab_Event(ctx, host, menu, SYS_NAD));
  // A catalogue of the user's with two sections keeps the search that the dialog starts short.
  std::filesystem::create_directory(dir.path / "KATALOGE");
  kv_test::Write_Bytes(dir.path / "KATALOGE" / "NADELHOLZ.KAT",
                       "#KATALOG 0\r\nSK \"C24 (S10)\" 1\r\nQS 8 16 1\r\nQS 10 20 1\r\n");
  const CatalogueSet catalogues = Load_Catalogues(std::filesystem::path(KV_SOURCE_DIR) / "data", dir.path);
  EXPECT_TRUE(catalogues.problems.empty()) << catalogues.problems.front();
  static_cast<void>(Run_Sizing_Dialog({s.actions, s.checks, s.nad, s.wind, catalogues}, s.roof, host));
  SiteDescription site;
  site.orography = OrographyMode::Computed;  // every field of the tool shows
  static_cast<void>(Run_Wind_Snow_Tool(site, host));
  static_cast<void>(Run_Nad_Editor(s.nad, host));
  return host.sheets;
}

// Every dialog links its topic, and its number fields stand in that topic's
// field table with their unit and range.
TEST(HelpPages, EveryDialogHasItsTopicWithItsFields) {
  const auto dialogs = Every_Dialog();
  std::set<std::string> titles;
  int checked = 0;
  for (const Sheet& d : dialogs) {
    titles.insert(d.title);
    // A dialog with a "Hilfe" button of its own opens its topic with that
    // button (the keys below; the buttons are pressed above) and links none.
    const bool own_button = std::any_of(d.items.begin(), d.items.end(), [](const SheetItem& it) {
      return it.kind == ItemKind::Button && it.text == "Hilfe";
    });
    const std::map<std::string, std::string> button_keys = {{"Kehlbalkenanschlüsse", kConnectionHelp},
                                                            {"Nationale Anwendungsdokumente", "NAD_SELECTION_SHEET"},
                                                            {"Wind- und Schneelasten", WIND_SNOW_TOOL_HELP},
                                                            {"Anwendungsdokumente bearbeiten", NAD_EDITOR_HELP}};
    const std::string key = own_button && d.help.empty() && button_keys.count(d.title) ? button_keys.at(d.title) : d.help;
    ASSERT_FALSE(key.empty()) << d.title << " has no help topic";
    ASSERT_TRUE(Topic_Exists(key)) << d.title;
    const auto rows = Field_Rows(Parse_Help_Topic(key)->page);
    for (const SheetItem& it : d.items) {
      if (it.kind != ItemKind::NumberField || !it.range) continue;
      const auto row = rows.find(Field_Name(it));
      ASSERT_NE(row, rows.end()) << d.title << ": field \"" << Field_Name(it) << "\" missing";
      EXPECT_EQ(row->second.unit, it.unit.empty() ? "–" : it.unit) << d.title << ", " << row->first;
      EXPECT_EQ(row->second.range, German(it.range->min) + " bis " + German(it.range->max)) << d.title;
      ++checked;
    }
  }
  for (const char* title : {"neues Lager erzeugen", "Einzellängen", "effektive Lagerflächen",
                            "Dachlasten speichern und laden", "Drucklisten", "Optionen zur Systemdruckliste",
                            "Datenexport", "Kehlbalkenanschlüsse", "Nationale Anwendungsdokumente", "Bemessen",
                            "Wind- und Schneelasten", "Anwendungsdokumente bearbeiten"})
    EXPECT_EQ(titles.count(title), 1u) << title << " was reached";
  EXPECT_GE(checked, 9) << "the two lengths of the support dialog, three spans, four bearing areas";
}

}  // namespace
}  // namespace kv
