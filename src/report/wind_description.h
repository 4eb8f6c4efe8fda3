// The derivation of the wind loads in the wind chapter (print option 4):
// the site's wind zone, altitude factor and reference pressure, the
// building's dimensions and the peak velocity pressure q(h), the list of
// wind load cases; with option 5 as well, per wind direction a picture with
// the zone sizes and the pressure coefficients c_pe with their line loads,
// and a row of pictures of the sub-cases examined. The coefficients are
// looked up again with the generator's routines (wind_load_cases.h) in the
// tables the calculation took its wind loads from.
#pragma once
#include "report/load_case_results.h"
#include "report/load_case_roles.h"

namespace kv {

void Write_Wind_Description(OliDocument& doc, const LoadChapterData& d, const LoadCaseRoles& roles);

}  // namespace kv
