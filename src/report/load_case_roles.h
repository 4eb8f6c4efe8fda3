// The load cases the load chapters show by role: the dead-load cases
// (self-weight, outer skin, linings 1 to 3), the four snow cases and the
// sub-cases of the three wind directions. The generators name their load
// cases in a fixed way ("Eigengewicht", "Innenausbau(2)", "Schnee voll",
// "Wind von links (3)"), so a role is found by its load case's name and
// action; a role whose load case was not created holds none (-1).
#pragma once
#include <array>
#include <string>

#include "analysis/working_data.h"
#include "model/dead_load_input.h"
#include "model/wind_input.h"

namespace kv {

enum SnowRole { SNOW_FULL = 0, SNOW_DRIFT_LEFT = 1, SNOW_DRIFT_RIGHT = 2, SNOW_DRIFT = 3 };
constexpr int N_SNOW_ROLES = 4;

struct LoadCaseRoles {
  int self_weight = -1;                    // index of the load case (number - 1); -1 none
  int skin = -1;
  std::array<int, N_LININGS> lining{-1, -1, -1};
  std::array<int, N_SNOW_ROLES> snow{-1, -1, -1, -1};  // in SnowRole order
  // [direction][sub-case k - 1]; the gable direction uses the first three.
  std::array<std::array<int, N_EAVES_SUBCASES>, N_WIND_DIRECTIONS> wind{};
};

// The roles of the load cases of the last load generation. Cannot fail.
LoadCaseRoles Find_Load_Case_Roles(const WorkingData& work);

// The load case of index `lc`, or nullptr for -1 or an index out of range.
const LoadCase* Load_Case_At(const WorkingData& work, int lc);

// The direction's text: "Wind von links", "Wind von rechts", "Wind auf Giebel".
const char* Wind_Direction_Name(int direction);

// Number of sub-cases a direction can have: 8 per eaves direction (4 on a
// mono-pitch roof), 3 on the gable.
int Wind_Subcase_Count(int direction, bool mono_pitch);

// `text` cut or padded with blanks to exactly `width` characters.
std::string Fit_Text(const std::string& text, std::size_t width);

}  // namespace kv
