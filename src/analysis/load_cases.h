// The load-case container of the frame: the load generators (loads/) create
// load cases with New_Load_Case and place loads on elements only through the
// adders below; then Finish_Load_Cases prepares the per-load-case arrays of
// the solution. It knows no particular load
// (model -> frame -> [load cases] -> solution -> envelopes -> checks).
//
// Member positions ("horizontal positions") are measured along x from the
// member's start: member 0 from its outer left tip (the overhang end),
// member 1 from the ridge, the collar beam from its left joint. Distributed
// loads are given per metre of element length.
#pragma once
#include <optional>
#include <string_view>

#include "analysis/working_data.h"
#include "host/logger.h"
#include "model/roof_system.h"

namespace kv {

constexpr int LOAD_CASE_NAME_MAX = 32;         // characters
constexpr int LOAD_CASE_DESCRIPTION_MAX = 65;  // characters

// The kind, direction, position and intensities of one load.
struct LoadShape {
  int kind = LOAD_DISTRIBUTED;        // LOAD_POINT or LOAD_DISTRIBUTED
  int direction = DIRECTION_VERTICAL; // 0 vertical, otherwise perpendicular to the axis
  double a = 0;   // start (point load: position), meaning given by the adder [m]
  double e = 0;   // end, meaning given by the adder [m]
  double qa = 0;  // intensity at the start [kN/m]; point load: force [kN]; positive downward / towards +z
  double qe = 0;  // intensity at the end [kN/m]
};

// Creates load case number count + 1 of the action (0..4), name and
// description cut to 32 and 65 characters, and raises the action's count.
// Returns its index (number - 1); nothing (and nothing created) for an
// action outside 0..4.
[[nodiscard]] std::optional<int> New_Load_Case(WorkingData& work, int action, std::string_view name,
                                               std::string_view description);

// Appends an empty load of the load case to the element's list. Returns the
// new load (valid until the next load is attached to that element), or
// nullptr when the element or the load case is absent.
[[nodiscard]] ElementLoad* Attach_Element_Load(WorkingData& work, FrameElement* element, int load_case);

// A load on one element, `a` and `e` given as horizontal distances from the
// element's start and from its end (converted with length / dx). Returns true,
// or false (nothing attached) when the element or the load case is absent.
[[nodiscard]] bool Add_Element_Load(WorkingData& work, FrameElement* element, const LoadShape& load,
                     int load_case);

// What Add_Field_Load did with a load.
enum class LoadPlacement {
  Placed,   // a load was attached to the element
  Outside,  // nothing of the load lies on the element; nothing attached
  Refused   // the element or the load case is absent; nothing attached
};

// Passed as the load case of Add_Field_Load and Add_Member_Load: every field
// the load reaches gets a live-load case of its own.
constexpr int LOAD_CASE_PER_FIELD = -1;

// A load on the element that spans the horizontal positions x0..x1 of its
// member; `a` and `e` of the load are horizontal positions in the same
// measure. A distributed load is clipped to the element (its intensities
// interpolated), a point load must lie within x0..x1. With
// LOAD_CASE_PER_FIELD a live-load case "Nutzlast (Feld k+1)" of action N is
// created for the load (only when some of it lies on the element).
[[nodiscard]] LoadPlacement Add_Field_Load(WorkingData& work, FrameElement* element, double x0, double x1,
                                           const LoadShape& load, int load_case, int field_index);

// A distributed load on a whole member (0..2), `a` from the member's start
// and `e` from the member's end (horizontal; negative counts as 0), over its
// overhangs and fields. Nothing is placed (and true returned) when the
// member has no segments or qa and qe are both 0. Returns true, or false when
// the member is outside 0..2, the load is no distributed load, or a field
// or overhang of the member has no element or the load case is absent: the
// load is then incomplete and the load cases must not be solved.
[[nodiscard]] bool Add_Member_Load(const RoofSystem& roof, WorkingData& work, int member,
                     const LoadShape& load, int load_case);

// After the generators: prepares the reaction and end-value arrays of every
// load case (none without load cases) and traces the element loads.
void Finish_Load_Cases(WorkingData& work, const Logger& log);

}  // namespace kv
