// The help topic of every page of the main menu and of the check results:
// a topic key (host/help_topics.h) of a page in the help folder. The tabs
// name their pages by number; these functions turn the number shown into
// the key, so the main menu can put the page's help link in its page area.
#pragma once
#include <string>

namespace kv {

// System tab: the shown page (1 geometry ... 5 system, 6 and on the purlins).
std::string System_Page_Help(int shown_page);
// Load tab: the shown tree node (1 .. 18).
std::string Load_Node_Help(int node);
// Check tab: the shown sheet (1 .. 6).
std::string Check_Sheet_Help(int sheet);
// Results tab: the kind of the selected node (ResultNodeKind).
std::string Result_Node_Help(int node_kind);
// The check a utilisation kind stands for (0 main, 1 special, 2 to 3 and 6
// serviceability, 4 fire, 5 overall).
std::string Utilisation_Kind_Help(int kind);
// The collar-beam joints (connection forces and the connection program).
inline constexpr const char* kConnectionHelp = "kehlbalkenanschluss";

}  // namespace kv
