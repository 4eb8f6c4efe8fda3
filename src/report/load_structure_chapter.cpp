// The "Belastungsstruktur" chapter (see load_structure_chapter.h).
//
// Stripe graphic: picture frame 2000 x 85 for the legend, then an action
// stripe ("65 260") and its load-case stripes ("58 58"); the tree lines run
// down at x = 25, the last load case of an action ends the vertical line at
// its branch (y = 30).
#include "report/load_structure_chapter.h"

#include <algorithm>

namespace kv {
namespace {

// Category text beside an action's name.
std::string Action_Property(int action, double site_altitude) {
  switch (action) {
    case ACTION_G: return "immer wirkend";
    case ACTION_M: return "Kategorie H: Dächer";
    case ACTION_N: return "Kategorie A: Wohn- und Aufenthaltsräume";
    case ACTION_W: return "Windlasten";
    default: return site_altitude <= 1000.0 ? "Orte bis NN+1000m" : "Orte über NN+1000m";
  }
}

// Dead loads and the collar-beam live loads are added; the load cases of
// man loads, wind and snow exclude each other.
const char* Combination_Word(int action) {
  return action == ACTION_G || action == ACTION_N ? "additiv" : "alternativ";
}

void Write_Legend(OliDocument& doc) {
  Oli_Line(doc, "#STRIPEGRAFIC");
  Oli_Line(doc, "0 0 2");
  Oli_Line(doc, " Auf der linken Seite sind die Beziehungen der Einwirkungen und Lastfälle zueinander "
                "in einer Baumstruktur dargestellt. Auf der");
  Oli_Line(doc, " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden "
                "Objekten zugeordnet angegeben. ");
  Oli_Line(doc, "0 0 0");
  Oli_Line(doc, "-2");
  Oli_Line(doc, "0 2000 0 85");
  Oli_Line(doc, " 2 0 46 \u00ABverwendete Symbole:\u00BB");
  Oli_Line(doc, "27 470 89 %%FONT%%\\EINWIRKUNG.OCM");
  Oli_Line(doc, " 2 560 46 \u00ABEinwirkung\u00BB");
  Oli_Line(doc, "27 830 87 %%FONT%%\\LOADCASE.OCM");
  Oli_Line(doc, " 2 920 46 \u00ABLastfall\u00BB");
  Oli_Line(doc, " 1 0 15 2000 15");
  Oli_Line(doc, "0");
}

void Write_Action_Stripe(OliDocument& doc, const Action& a, double site_altitude) {
  const std::string prop = Action_Property(a.index, site_altitude);
  Oli_Line(doc, "65 260");
  Oli_Line(doc, "27 0 59 %%FONT%%\\EINWIRKUNG.OCM");
  // The name and the property twice, two units apart: a bold effect.
  Oli_Printf(doc, " 2 90 16 \u00AB%s\u00BB\n", a.name);
  Oli_Printf(doc, " 2 92 16 \u00AB%s\u00BB\n", a.name);
  Oli_Printf(doc, " 2 800 16 \u00AB%s\u00BB\n", prop.c_str());
  Oli_Printf(doc, " 2 802 16 \u00AB%s\u00BB\n", prop.c_str());
  Oli_Line(doc, "0");
}

void Write_Load_Case_Stripe(OliDocument& doc, const LoadCaseLabel& lc, bool last) {
  std::string word = Combination_Word(lc.action);
  const std::string description = Sanitize_User_Text(lc.description);
  if (!description.empty()) word += " (" + description + ")";
  Oli_Line(doc, "58 58");
  Oli_Line(doc, "27 45 53 %%FONT%%\\LOADCASE.OCM");
  Oli_Printf(doc, " 2 135 16 \u00AB%d: %s\u00BB\n", lc.number, Sanitize_User_Text(lc.name).c_str());
  Oli_Printf(doc, " 2 800 16 \u00AB%s\u00BB\n", word.c_str());
  Oli_Line(doc, last ? " 1 25 30 25 58" : " 1 25  0 25 58");
  Oli_Line(doc, " 1 25 30 45 30");
  Oli_Line(doc, "0");
}

bool Has_Load_Case(std::span<const LoadCaseLabel> load_cases, int action) {
  return std::any_of(load_cases.begin(), load_cases.end(),
                     [action](const LoadCaseLabel& lc) { return lc.action == action; });
}

}  // namespace

std::vector<LoadCaseLabel> Load_Case_Labels(const WorkingData& work) {
  std::vector<LoadCaseLabel> labels;
  for (const LoadCase& lc : work.load_cases)
    labels.push_back({lc.action, lc.number, lc.name, lc.description});
  return labels;
}

void Write_Load_Structure_Chapter(OliDocument& doc, const ActionTable& actions,
                                  double site_altitude, std::span<const LoadCaseLabel> load_cases) {
  bool any = false;
  for (const Action& a : actions.action) any = any || Has_Load_Case(load_cases, a.index);
  if (!any) return;
  Write_Chapter_Heading(doc, "Belastungsstruktur", 2);
  Write_Legend(doc);
  for (const Action& a : actions.action) {
    if (!Has_Load_Case(load_cases, a.index)) continue;
    Write_Action_Stripe(doc, a, site_altitude);
    std::size_t last = 0;
    for (std::size_t i = 0; i < load_cases.size(); ++i)
      if (load_cases[i].action == a.index) last = i;
    for (std::size_t i = 0; i < load_cases.size(); ++i)
      if (load_cases[i].action == a.index) Write_Load_Case_Stripe(doc, load_cases[i], i == last);
  }
}

}  // namespace kv
