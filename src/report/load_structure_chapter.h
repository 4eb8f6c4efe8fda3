// The report chapter "Belastungsstruktur": the tree of actions and their
// load cases as a stripe graphic, with each action's category and each load
// case's way of combining (additive or alternative) beside it. Part of the
// document stage: model -> ... -> envelopes -> checks -> [document].
#pragma once
#include <span>
#include <string>
#include <vector>

#include "analysis/working_data.h"
#include "model/action_table.h"
#include "document/oli_document.h"

namespace kv {

// What the chapter shows of one load case.
struct LoadCaseLabel {
  int action = 0;           // action index 0..4
  int number = 0;           // load-case number as shown
  std::string name;         // load-case name
  std::string description;  // load-case description; empty for none
};

// The labels of the load cases of the last calculation, in creation order.
std::vector<LoadCaseLabel> Load_Case_Labels(const WorkingData& work);

// Writes the level-2 heading and the stripe graphic: the explanation, the
// legend strip, then for every action with at least one load case its strip
// and one strip per load case in the given (creation) order. Writes nothing
// when no action has a load case. `site_altitude` [m] chooses the snow text
// ("Orte bis NN+1000m" up to and including 1000 m). Cannot fail.
void Write_Load_Structure_Chapter(OliDocument& doc, const ActionTable& actions,
                                  double site_altitude, std::span<const LoadCaseLabel> load_cases);

}  // namespace kv
