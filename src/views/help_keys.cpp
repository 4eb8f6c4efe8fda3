// Page numbers to help topic keys (see help_keys.h).
#include "views/help_keys.h"

#include "views/check_tab.h"
#include "views/load_tab.h"
#include "views/purlin_pages.h"
#include "views/result_viewer.h"
#include "views/system_tab.h"

namespace kv {

// Turns the number of a page, tree node, sheet or utilisation kind into a help topic key. The
// functions are independent lookups without shared state, one for each numbering. Each has a
// default, so an unknown number still yields a usable general key instead of an empty one.
std::string System_Page_Help(int shown_page) {
  switch (shown_page) {
    case PAGE_GEOMETRY: return "geometrie";
    case PAGE_SUPPORTS: return "zwischenlager";
    case PAGE_MATERIAL: return "material";
    case PAGE_NOTCHES: return "einkerbungen";
    case PAGE_SYSTEM: return "system";
    // The purlin pages have no fixed upper end, so they are caught by a comparison after the named
    // pages. Numbers below PURLIN_PAGE_FIRST that match no case, such as 0, get the system topic.
    default: return shown_page >= PURLIN_PAGE_FIRST ? "pfetten" : "system";
  }
}

std::string Load_Node_Help(int node) {
  switch (node) {
    case NODE_DEAD: return "eigengewicht";
    case NODE_UNIT_WEIGHT: return "eigengewicht#wichte";
    case NODE_SKIN: return "eigengewicht#dachhaut";
    // The three lining nodes share one topic; a further lining node without its own case would
    // fall to the general key.
    case NODE_LINING_1: case NODE_LINING_2: case NODE_LINING_3: return "eigengewicht#bekleidung";
    case NODE_LIVE: return "nutzlasten";
    case NODE_MAN: return "nutzlasten#mannlast";
    case NODE_COLLAR: return "nutzlasten#kehlbalkenlast";
    case NODE_WIND: return "wind";
    case NODE_WIND_LEFT: case NODE_WIND_RIGHT: case NODE_WIND_GABLE: return "wind#richtungen";
    case NODE_SNOW: return "schnee";
    case NODE_SNOW_FULL: return "schnee#volle-last";
    // The left and right drift nodes lead to the one-sided load, while NODE_DRIFT has a topic of
    // its own.
    case NODE_DRIFT_LEFT: case NODE_DRIFT_RIGHT: return "schnee#einseitig";
    case NODE_DRIFT: return "schnee#verwehung";
    default: return "lastannahmen";
  }
}

std::string Check_Sheet_Help(int sheet) {
  switch (sheet) {
    case CHECK_MAIN: return "hauptnachweis";
    case CHECK_STABILITY: return "stabilitaet";
    case CHECK_SPECIAL: return "sondernachweis";
    case CHECK_FIRE: return "brandschutz";
    case CHECK_SLS: return "durchbiegung";
    case CHECK_REF_LENGTHS: return "durchbiegung#vergleichslaengen";
    // Same key as CHECK_MAIN, so a number outside the known sheets opens the main check.
    default: return "hauptnachweis";
  }
}

// Takes the kind of a node, not its place in the tree, so all nodes of one kind share a topic.
std::string Result_Node_Help(int node_kind) {
  switch (node_kind) {
    case NODE_ACTION: return "ergebnisse#einwirkungen";
    case NODE_LOAD_CASE: return "ergebnisse#lastfaelle";
    case NODE_CHECK: return "ergebnisse#nachweise";
    case NODE_PURLIN: return "ergebnisse#pfetten";
    default: return "ergebnisse";
  }
}

// The cases are bare numbers and must stay in step with the numbering of the utilisation kinds.
// Kind 5, the overall utilisation, has no case and is served by the default, as is any unknown
// kind.
std::string Utilisation_Kind_Help(int kind) {
  switch (kind) {
    case 0: return "nachweise#tragfaehigkeit";
    case 1: return "nachweise#sondernachweis";
    case 2: return "nachweise#winst";
    case 3: return "nachweise#wfin";
    case 4: return "nachweise#brandschutz";
    case 6: return "nachweise#wnetfin";
    default: return "nachweise#gesamtausnutzung";
  }
}

}  // namespace kv
