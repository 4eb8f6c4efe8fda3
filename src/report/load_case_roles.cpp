// Load cases by role (see load_case_roles.h).
#include "report/load_case_roles.h"

#include "host/codec_cp850.h"
#include "model/action_table.h"

namespace kv {
namespace {

// Names must match exactly; with any other spelling the role keeps -1. If a name occurs twice, the
// later case wins. Lining names count from 1 and the slots from 0, so "Innenausbau(2)" fills
// lining[1].
void Set_Dead_Role(LoadCaseRoles& r, const LoadCase& c, int index) {
  if (c.name == "Eigengewicht") r.self_weight = index;
  if (c.name == "Außenhaut") r.skin = index;
  for (int i = 0; i < N_LININGS; ++i)
    if (c.name == "Innenausbau(" + std::to_string(i + 1) + ")") r.lining[static_cast<std::size_t>(i)] = index;
}

// The order of the names must follow SnowRole, because the position in this list is the role
// index.
void Set_Snow_Role(LoadCaseRoles& r, const LoadCase& c, int index) {
  constexpr const char* kNames[N_SNOW_ROLES] = {"Schnee voll", "Verwehung links", "Verwehung rechts",
                                                "Schneeverwehung"};
  for (int k = 0; k < N_SNOW_ROLES; ++k)
    if (c.name == kNames[k]) r.snow[static_cast<std::size_t>(k)] = index;
}

// "Wind von links (3)" fills wind[0][2]. Unlike the lining names, these have a blank before the
// bracket.
void Set_Wind_Role(LoadCaseRoles& r, const LoadCase& c, int index) {
  for (int d = 0; d < N_WIND_DIRECTIONS; ++d)
    for (int k = 0; k < N_EAVES_SUBCASES; ++k)
      if (c.name == std::string(Wind_Direction_Name(d)) + " (" + std::to_string(k + 1) + ")")
        r.wind[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] = index;
}

}  // namespace

LoadCaseRoles Find_Load_Case_Roles(const WorkingData& work) {
  LoadCaseRoles r;
  // The wind array is initialised to zeros, and 0 is a valid load case index, so it must be set to
  // -1 before the search.
  for (auto& direction : r.wind) direction.fill(-1);
  for (std::size_t i = 0; i < work.load_cases.size(); ++i) {
    const LoadCase& c = work.load_cases[i];
    const int index = static_cast<int>(i);
    if (c.action == ACTION_G) Set_Dead_Role(r, c, index);
    if (c.action == ACTION_S) Set_Snow_Role(r, c, index);
    if (c.action == ACTION_W) Set_Wind_Role(r, c, index);
  }
  return r;
}

// The pointer refers into work.load_cases and is valid only while that vector stays unchanged.
const LoadCase* Load_Case_At(const WorkingData& work, int lc) {
  if (lc < 0 || lc >= static_cast<int>(work.load_cases.size())) return nullptr;
  return &work.load_cases[static_cast<std::size_t>(lc)];
}

// Set_Wind_Role also builds its search names from these texts, so changing one here alone would
// leave that direction without load cases.
const char* Wind_Direction_Name(int direction) {
  if (direction == WIND_FROM_LEFT) return "Wind von links";
  if (direction == WIND_FROM_RIGHT) return "Wind von rechts";
  return "Wind auf Giebel";
}

int Wind_Subcase_Count(int direction, bool mono_pitch) {
  if (direction == WIND_ON_GABLE) return N_GABLE_SUBCASES;
  return mono_pitch ? 4 : N_EAVES_SUBCASES;
}

// Works in characters, not bytes, so umlauts do not shift columns. "Mannlast(1)" has 11 characters
// and gets 4 blanks at width 15.
std::string Fit_Text(const std::string& text, std::size_t width) {
  std::string s = Utf8_Prefix(text, width);
  for (std::size_t n = Utf8_Length(s); n < width; ++n) s += ' ';
  return s;
}

}  // namespace kv
