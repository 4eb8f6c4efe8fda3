// Scans of what the calculation steps produced. Every number a step leaves
// behind (reactions, displacements, internal forces, deflections, envelopes,
// buckling factors, utilisations) must be finite, and every utilisation must
// lie within [0, kMaxPlausibleUtilisation]; otherwise the step failed and the
// results are not valid. Input ranges keep such values out in the first
// place; these scans are the last line of defence.
#pragma once
#include <string>

#include "analysis/working_data.h"
#include "checks/check_results.h"
#include "model/roof_system.h"

namespace kv {

// Larger utilisations come only from inputs outside any real roof.
constexpr double kMaxPlausibleUtilisation = 1000.0;

// Returns "" when every result of the frame is finite: the reactions, the
// displacement vector, the end values and result points of every element and
// their envelopes. Otherwise a German description naming the member and the
// quantity, e.g. "Sparren links: Biegemoment M nicht endlich".
std::string Find_Non_Finite_Frame_Result(const RoofSystem& roof, const WorkingData& work);

// The parts of the frame's results, by the steps that write them.
enum FrameResultPart : unsigned {
  PART_REACTIONS = 1u << 0,     // support reactions of every node
  PART_DISPLACEMENTS = 1u << 1, // the load matrix, after the solution the displacements
  PART_END_VALUES = 1u << 2,    // element end values per load case
  PART_POINT_LOADS = 1u << 3,   // n, q, Pn, Pq of every result point
  PART_POINT_STATES = 1u << 4,  // u, phi, w, N, M, V of every result point
  PART_ENVELOPES = 1u << 5,     // per-action envelopes
  PART_BUCKLING = 1u << 6,      // kc and kc_fire of every element
  PART_ALL = (1u << 7) - 1,
};

// A quick screen of the named parts: true when each of their numbers is
// finite. It adds the numbers of each array without a branch per value (a
// sum is finite only when every term is), so it reads each value once; a
// sum that overflows gives false too, and Find_Non_Finite_Frame_Result then
// decides (it returns "" for such finite values). Cannot fail.
[[nodiscard]] bool Frame_Parts_Finite(const WorkingData& work, unsigned parts);

// Returns "" when every buckling factor, utilisation and maximum of the checks
// is finite and every utilisation within [0, kMaxPlausibleUtilisation];
// otherwise the description of the first offending value and its member.
std::string Find_Implausible_Check_Result(const RoofSystem& roof, const WorkingData& work,
                                          const CheckResults& results);

}  // namespace kv
