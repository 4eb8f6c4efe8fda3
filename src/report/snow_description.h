// The derivation of the snow loads in the snow chapter: the site's snow
// load zone, altitude and ground snow load s_k, the building model, the list
// of snow load cases and the note on snow guards (print option 4); and per
// snow load case a picture with its pitches, shape coefficients mu and line
// loads (option 5), or its caption alone. The values are those the snow
// load cases were made with (the calculation's snow values,
// snow_load_values.h).
#pragma once
#include "report/load_case_results.h"

namespace kv {

// The building model of drift type 0..3 ("freistehend", "Reihenendhaus
// links", "Reihenhaus mitte", "Reihenendhaus rechts"); "" for another value.
const char* Building_Model_Text(int drift_type);

void Write_Snow_Description(OliDocument& doc, const LoadChapterData& d);

// kind 1 "Schnee voll", 2 "Verwehung links", 3 "Verwehung rechts", 4 "Schneeverwehung".
void Write_Snow_Case_Picture(OliDocument& doc, const LoadChapterData& d, const LoadCase& c, int kind);

}  // namespace kv
