// The load chapters (see load_chapters.h).
#include "report/load_chapters.h"

#include "report/dead_load_blocks.h"
#include "report/live_load_blocks.h"
#include "report/load_case_roles.h"
#include "report/snow_description.h"
#include "report/wind_description.h"

namespace kv {
namespace {

bool Switch_On(const RoofSystem& roof, LoadCaseSwitch s) {
  return roof.switches[static_cast<std::size_t>(s)] != 0;
}

int Case_Count(const LoadChapterData& d, int action) {
  return d.work.load_case_count[static_cast<std::size_t>(action)];
}

// " Lastfall 3: Mannlast(1)" at level 2.
void Load_Case_Heading(OliDocument& doc, const LoadCase& c) {
  // The number printed is the one stored in the load case, not its index in the list.
  Write_Chapter_Heading(doc, " Lastfall " + std::to_string(c.number) + ": " + Sanitize_User_Text(c.name), 2);
}

// One dead-load case: its description block (option 5) and its results,
// when its switch is on and its load case exists.
template <class Describe>
void Dead_Case(OliDocument& doc, const LoadChapterData& d, bool on, int lc, ResultCaption caption,
               Describe describe) {
  const LoadCase* c = Load_Case_At(d.work, lc);
  // The null test has to come before `describe`, which receives the load case by reference. An
  // enabled switch alone is not enough, since the role may hold -1.
  if (!on || !c) return;
  if (d.options[PO_LOAD_CASE_DESCRIPTION]) describe(*c);
  Write_Load_Case_Results(doc, d, lc, caption);
}

void Write_Man_Load_Chapter(OliDocument& doc, const LoadChapterData& d) {
  // All conditions are checked before the chapter heading: switch, load value, print options and
  // number of cases. A roof without man loads therefore leaves no empty chapter.
  if (!Switch_On(d.roof, SW_MAN_LOAD) || d.roof.live_loads.man_load == 0) return;
  if (!Any_Option(d.options, PO_ACTION_DESCRIPTION, PO_ACTION_EXTREME_FORCES) || Case_Count(d, ACTION_M) <= 0)
    return;
  Write_Chapter_Heading(doc, "Mannlasten", 1);
  if (d.options[PO_ACTION_DESCRIPTION]) Write_Man_Load_Description(doc, d.roof, d.work);
  // This range is narrower than the one above, covering only the result blocks. With just the
  // description or the extremes switched on, the headings of the single cases are left out.
  if (Any_Option(d.options, PO_LOAD_CASE_DEFORMATION, PO_LOAD_CASE_FORCES_TABLE))
    for (std::size_t i = 0; i < d.work.load_cases.size(); ++i) {
      const LoadCase& c = d.work.load_cases[i];
      if (c.action != ACTION_M) continue;
      Load_Case_Heading(doc, c);
      // The user's text is passed as an argument and not as part of the format, so a percent sign
      // in it is printed as it stands.
      Oli_Printf(doc, "#SHOWTABLE\n 0 1 0\n %s\n 0 0 0 0 0\n", Sanitize_User_Text(c.description).c_str());
      // The results are looked up by list index, so i is passed and not c.number.
      Write_Load_Case_Results(doc, d, static_cast<int>(i), {CAPTION_LIVE, 0});
    }
  Write_Action_Extremes(doc, d, ACTION_M);
}

void Write_Collar_Load_Chapter(OliDocument& doc, const LoadChapterData& d) {
  // Without a collar beam the chapter is skipped, even if the switch is on and a load value is
  // still stored.
  if (!Has_Collar_Beam(d.roof) || !Switch_On(d.roof, SW_COLLAR_LIVE_LOAD) ||
      d.roof.live_loads.collar_live_load == 0)
    return;
  if (!Any_Option(d.options, PO_ACTION_DESCRIPTION, PO_ACTION_EXTREME_FORCES) || Case_Count(d, ACTION_N) <= 0)
    return;
  Write_Chapter_Heading(doc, "Kehlbalkennutzlasten", 1);
  if (d.options[PO_ACTION_DESCRIPTION]) Write_Collar_Load_Description(doc, d.roof, d.work);
  // Runs like the man-load loop, but without the description line below each case heading.
  if (Any_Option(d.options, PO_LOAD_CASE_DEFORMATION, PO_LOAD_CASE_FORCES_TABLE))
    for (std::size_t i = 0; i < d.work.load_cases.size(); ++i) {
      const LoadCase& c = d.work.load_cases[i];
      if (c.action != ACTION_N) continue;
      Load_Case_Heading(doc, c);
      Write_Load_Case_Results(doc, d, static_cast<int>(i), {CAPTION_LIVE, 0});
    }
  // Stands outside the option test above, because the extremes have their own options and may be
  // wanted without the single cases.
  Write_Action_Extremes(doc, d, ACTION_N);
}

}  // namespace

void Write_Dead_Load_Chapter(OliDocument& doc, const LoadChapterData& d) {
  const RoofSystem& roof = d.roof;
  if (!Switch_On(roof, SW_DEAD_WEIGHT) && !Switch_On(roof, SW_OUTER_SKIN) && !Switch_On(roof, SW_LINING_1))
    return;
  // The range starts at the load case description, not at the action description as for the other
  // actions: this chapter describes its loads case by case and has no common description.
  if (!Any_Option(d.options, PO_LOAD_CASE_DESCRIPTION, PO_ACTION_EXTREME_FORCES)) return;
  const LoadCaseRoles roles = Find_Load_Case_Roles(d.work);
  Write_Chapter_Heading(doc, "ständige Lasten", 1);
  // Dead_Case calls the lambda before it returns, so capturing by reference is sound, also for the
  // loop variable i further down.
  Dead_Case(doc, d, Switch_On(roof, SW_DEAD_WEIGHT), roles.self_weight, {CAPTION_NONE, 0},
            [&](const LoadCase& c) { Write_Self_Weight_Block(doc, roof, c); });
  Dead_Case(doc, d, Switch_On(roof, SW_OUTER_SKIN), roles.skin, {CAPTION_NONE, 0},
            [&](const LoadCase& c) { Write_Skin_Block(doc, roof, c); });
  for (int i = 1; i <= N_LININGS; ++i) {
    // Relies on the lining switches following each other in the enum. For i = 2 this reads the
    // switch after SW_LINING_1, and the role is lining[1].
    const bool on = Switch_On(roof, static_cast<LoadCaseSwitch>(SW_LINING_1 + i - 1));
    Dead_Case(doc, d, on, roles.lining[static_cast<std::size_t>(i - 1)], {CAPTION_LINING, i},
              [&](const LoadCase& c) { Write_Lining_Block(doc, roof, c, i); });
  }
  // The extremes follow the single cases and cover the whole action, not just the cases printed
  // above.
  Write_Action_Extremes(doc, d, ACTION_G);
}

void Write_Live_Load_Chapters(OliDocument& doc, const LoadChapterData& d) {
  Write_Man_Load_Chapter(doc, d);
  Write_Collar_Load_Chapter(doc, d);
}

void Write_Wind_Chapter(OliDocument& doc, const LoadChapterData& d) {
  const RoofSystem& roof = d.roof;
  if (!Switch_On(roof, SW_WIND_LEFT) && !Switch_On(roof, SW_WIND_RIGHT) && !Switch_On(roof, SW_WIND_GABLE))
    return;
  if (!Any_Option(d.options, PO_ACTION_DESCRIPTION, PO_ACTION_EXTREME_FORCES) || Case_Count(d, ACTION_W) <= 0)
    return;
  const LoadCaseRoles roles = Find_Load_Case_Roles(d.work);
  Write_Chapter_Heading(doc, "Windlasten", 1);
  // The roles are handed on, so the description and the loop below work from the same assignment
  // of load cases.
  if (d.options[PO_ACTION_DESCRIPTION]) Write_Wind_Description(doc, d, roles);
  if (Any_Option(d.options, PO_LOAD_CASE_DEFORMATION, PO_LOAD_CASE_FORCES_TABLE))
    for (const auto& direction : roles.wind)
      for (int lc : direction) {
        const LoadCase* c = Load_Case_At(d.work, lc);
        if (!c) continue;
        Load_Case_Heading(doc, *c);
        Write_Load_Case_Results(doc, d, lc, {CAPTION_NONE, 0});
      }
  Write_Action_Extremes(doc, d, ACTION_W);
}

void Write_Snow_Chapter(OliDocument& doc, const LoadChapterData& d) {
  const LoadCaseRoles roles = Find_Load_Case_Roles(d.work);
  // No input switch is read here. The chapter depends on whether at least one of the four snow
  // roles has a load case, and then on the options and the case count like the wind chapter.
  bool any_role = false;
  for (int lc : roles.snow) any_role = any_role || lc >= 0;
  if (!any_role || !Any_Option(d.options, PO_ACTION_DESCRIPTION, PO_ACTION_EXTREME_FORCES) ||
      Case_Count(d, ACTION_S) <= 0)
    return;
  Write_Chapter_Heading(doc, "Schneelasten", 1);
  if (d.options[PO_ACTION_DESCRIPTION]) Write_Snow_Description(doc, d);
  // Starts one option earlier than the wind loop, at the load case description, so the picture
  // writer is also called when no result block is wanted.
  if (Any_Option(d.options, PO_LOAD_CASE_DESCRIPTION, PO_LOAD_CASE_FORCES_TABLE))
    for (int k = 0; k < N_SNOW_ROLES; ++k) {
      const int lc = roles.snow[static_cast<std::size_t>(k)];
      const LoadCase* c = Load_Case_At(d.work, lc);
      if (!c) continue;
      // The picture takes the role counted from 1: SNOW_DRIFT_LEFT, role 1, is passed as 2.
      Write_Snow_Case_Picture(doc, d, *c, k + 1);
      Write_Load_Case_Results(doc, d, lc, {CAPTION_NONE, 0});
    }
  Write_Action_Extremes(doc, d, ACTION_S);
}

// The call order is the chapter order in the document. Each writer decides by itself whether its
// chapter appears, so no conditions are needed here.
void Write_Load_Chapters(OliDocument& doc, const LoadChapterData& d) {
  Write_Dead_Load_Chapter(doc, d);
  Write_Live_Load_Chapters(doc, d);
  Write_Wind_Chapter(doc, d);
  Write_Snow_Chapter(doc, d);
}

}  // namespace kv
