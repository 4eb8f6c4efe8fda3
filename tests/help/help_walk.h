// Every page the main menu can show for a roof that has every page (a
// collar-beam roof with wind, snow and its drift, a designed purlin, every
// check switched on), as the main menu builds it, with the help key of its
// page area. The help tests walk them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/component.h"
#include "app/main_menu.h"
#include "app/program_state.h"
#include "../installed_data.h"
#include "model/input_clamps.h"
#include "views/check_tab.h"
#include "views/load_tab.h"
#include "views/purlin_pages.h"
#include "views/result_panels.h"
#include "views/result_viewer.h"
#include "views/system_tab.h"

namespace kv_test {

struct ShownPage {
  std::string where;  // "Tab 2, Knoten 11" for a failure message
  kv::Sheet sheet;
  std::string help;   // the page area's help key
};

// The roofs whose pages differ: the collar-beam roof in both standards, the mono-pitch roof.
struct WalkedRoof {
  kv::RoofType type;
  int standard;
};
inline constexpr WalkedRoof kWalkedRoofs[] = {{kv::ROOF_COLLAR, kv::STANDARD_EUROCODE},
                                              {kv::ROOF_COLLAR, kv::STANDARD_DIN},
                                              {kv::ROOF_MONO_PITCH, kv::STANDARD_EUROCODE}};

inline void Every_Page_Roof(kv::ProgramState& s, WalkedRoof roof = kWalkedRoofs[0]) {
  Use_Installed_Data(s);
  kv::Set_System_Defaults(s.roof);
  s.roof.roof_type = roof.type;
  s.roof.design_standard = roof.standard;
  s.roof.purlins.purlin[0].action_mode = kv::PURLIN_DESIGNED;
  s.checks.special_check = true;
  s.checks.fire_check = true;
  s.checks.sls_check_2 = true;
  kv::Validate_System(s.roof);
}

inline void Add_Page(kv::ProgramState& s, const std::string& where, std::vector<ShownPage>& out) {
  kv::Derive_Shown_Inputs(s);
  if (s.current_tab == 2) kv::Prepare_Load_Tab(s.wind, s.derived, s.load_tab);
  ShownPage p{where, kv::Build_Main_Menu_Sheet(s), ""};
  for (const kv::SheetItem& it : p.sheet.items)
    if (it.kind == kv::ItemKind::Area && it.id == kv::EV_PAGE_AREA) p.help = it.help;
  out.push_back(std::move(p));
}

inline std::vector<ShownPage> Every_Page(kv::ProgramState& s) {
  kv::Prepare_Design_Data(s);
  std::vector<ShownPage> out;
  s.current_tab = 1;
  for (int page = 1; page < kv::PURLIN_PAGE_FIRST + kv::N_PURLINS; ++page) {
    if (kv::Shown_System_Page(s.roof, page) != page) continue;
    s.system_page = page;
    Add_Page(s, "System, Seite " + std::to_string(page), out);
  }
  s.current_tab = 2;
  for (int node = 1; node <= kv::N_LOAD_NODES; ++node) {
    if (!kv::Load_Node_Shown(s.roof, node)) continue;
    s.load_tab.node = node;
    Add_Page(s, "Belastung, Knoten " + std::to_string(node), out);
  }
  s.current_tab = 3;
  for (int sheet = kv::CHECK_MAIN; sheet <= kv::CHECK_REF_LENGTHS; ++sheet) {
    if (kv::Shown_Check_Sheet(s.checks, s.roof.design_standard, sheet) != sheet) continue;
    s.check_sheet = sheet;
    Add_Page(s, "Nachweise, Blatt " + std::to_string(sheet), out);
  }
  s.current_tab = 4;
  const bool valid = kv::Calculate_Results(s);
  EXPECT_TRUE(valid) << s.calc.failure;  // the roof of every page calculates
  const std::pair<int, int> nodes[] = {{kv::NODE_NONE, -1}, {kv::NODE_ACTION, 0}, {kv::NODE_LOAD_CASE, 1},
                                       {kv::NODE_CHECK, kv::PANEL_ULS}, {kv::NODE_CHECK, kv::PANEL_FIRE},
                                       {kv::NODE_CHECK, kv::PANEL_SLS}, {kv::NODE_CHECK, kv::PANEL_SUMMARY},
                                       {kv::NODE_PURLIN, 0}};
  for (const auto& [node, index] : nodes) {
    s.viewer.node = node;
    s.viewer.index = index;
    if (node == kv::NODE_LOAD_CASE && !s.calc.work.load_cases.empty())
      s.viewer.load_case_name = s.calc.work.load_cases[0].name;
    Add_Page(s, "Ergebnisse, Knoten " + std::to_string(node) + "/" + std::to_string(index), out);
  }
  return out;
}

}  // namespace kv_test
