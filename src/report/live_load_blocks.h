// The descriptions of the man loads (the load ordinate, the list of man-load
// cases and a sketch with an arrow on every loaded field and overhang) and
// of the collar-beam live load (ordinate, loaded stretch, picture and list).
// Values as the live-load generator used them (live_load.h).
#pragma once
#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "model/roof_system.h"

namespace kv {

void Write_Man_Load_Description(OliDocument& doc, const RoofSystem& roof, const WorkingData& work);
void Write_Collar_Load_Description(OliDocument& doc, const RoofSystem& roof, const WorkingData& work);

}  // namespace kv
