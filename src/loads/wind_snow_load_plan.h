// The load cases a wind or snow generator derives, as plain data: for each
// load case its action, name and description and the loads in the order in
// which they are attached. The generators first plan their load cases from
// the roof input (pure mechanics, checked by hand calculations in the
// tests), then hand the plan to the frame's load adders
// (model -> loads -> frame loads -> solution).
#pragma once
#include <string>
#include <vector>

#include "analysis/working_data.h"
#include "model/roof_system.h"

namespace kv {

enum PlannedTarget {
  TARGET_MEMBER = 0,          // Add_Member_Load on `member`
  TARGET_LEFT_OVERHANG = 1,   // Add_Element_Load on the left overhang element
  TARGET_RIGHT_OVERHANG = 2   // Add_Element_Load on the right (mono-pitch: upper) overhang element
};

struct PlannedLoad {
  int target = TARGET_MEMBER;  // PlannedTarget
  int member = MEMBER_LEFT_RAFTER;  // MemberKind for TARGET_MEMBER
  int kind = LOAD_DISTRIBUTED;  // LoadKind: LOAD_POINT or LOAD_DISTRIBUTED
  int direction = DIRECTION_VERTICAL;  // downward +; DIRECTION_PERPENDICULAR: perpendicular to the member
                               //   (+ presses onto the roof surface)
  double a = 0;   // member load: horizontal distance of its start from the member's start;
                  // overhang element: horizontal position from the element's start [m]
  double e = 0;   // member load: horizontal distance of its end from the member's end;
                  // overhang element: from the element's end (0) [m]
  double qa = 0;  // intensity at the start [kN/m of member length]; point load: force [kN]
  double qe = 0;  // intensity at the end [kN/m of member length]
};

struct PlannedLoadCase {
  int action = 0;                  // action index 0..4 (3 wind, 4 snow)
  std::string name;                // load-case name, e.g. "Wind von links (1)"
  std::string description;         // e.g. "Mittelbereich (Druck,Druck)"; empty for snow
  std::vector<PlannedLoad> loads;  // in order of attachment
};

// A distributed load from qa at horizontal position a to qe at b on member
// m of horizontal length L, held within 0..L; nothing when the stretch is
// empty or both intensities are 0.
void Plan_Member_Load(PlannedLoadCase& c, int member, double L, double a, double b, double qa,
                      double qe, int direction);

// Creates the planned load cases in their order (New_Load_Case) and attaches
// their loads: member loads with Add_Member_Load, overhang loads with
// Add_Element_Load on the overhang element (none when the frame has no such
// overhang). Returns true, or false at the first case or load that cannot
// be created or placed (an action outside 0..4, a member outside 0..2, a
// field without its element): the load cases are then incomplete.
[[nodiscard]] bool Apply_Load_Plan(const RoofSystem& roof, WorkingData& work,
                     const std::vector<PlannedLoadCase>& cases);

}  // namespace kv
