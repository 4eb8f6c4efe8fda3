// The derivation of the snow loads in the snow chapter: the site's snow
// load zone, altitude and ground snow load s_k, the building model, the list
// of snow load cases and the note on snow guards (print option 4); and per
// snow load case a picture with its pitches, shape coefficients mu and line
// loads (option 5), or its caption alone. The values are computed again
// with the snow generator's rules (snow_load.h, snow_load_cases.h).
#pragma once
#include "report/load_case_results.h"

namespace kv {

// The building model of drift type 0..3 ("freistehend", "Reihenendhaus
// links", "Reihenhaus mitte", "Reihenendhaus rechts"); "" for another value.
const char* Building_Model_Text(int drift_type);

void Write_Snow_Description(OliDocument& doc, const LoadChapterData& d);

// kind 1 "Schnee voll", 2 "Verwehung links", 3 "Verwehung rechts", 4 "Schneeverwehung".
void Write_Snow_Case_Picture(OliDocument& doc, const LoadChapterData& d, const LoadCase& c, int kind);

// What the drift case uses: the rise h of the roof, the mean pitch, mu_1 and
// mu_2 there, the limit 2 h / s_k + mu_1 of mu_2 and the mu_2 used.
struct SnowDriftValues {
  double h = 0, pitch = 0, mu1 = 0, mu2 = 0, limit = 0, mu2_used = 0;
};
SnowDriftValues Snow_Drift_Values(const RoofSystem& roof);

}  // namespace kv
