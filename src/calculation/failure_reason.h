// Why a calculation failed, in the engineering terms the user reads: the
// reason Calculation::failure holds and every place that shows a failed
// calculation prints under the headline (utilisation strip, result viewer,
// print menu, batch summary, JSON). The step that failed is named only in
// the verbose trace.
#pragma once
#include <string>

#include "analysis/working_data.h"
#include "model/check_settings.h"
#include "model/roof_system.h"

namespace kv {

// The headline above the reason of every failed calculation.
inline constexpr const char* kNoResultsHeadline = "Es konnten keine Ergebnisse ermittelt werden!";

// The roof's material is not in the tables, e.g. "Material nicht in der
// Tabelle (Holzart 0, Sortierung 12): keine Festigkeits- und
// Steifigkeitswerte". Cannot fail.
std::string Material_Reason(const RoofSystem& roof);

// Why the timber checks stopped: the first member whose section is not
// positive in a design situation that runs ("Nettoquerschnitt nicht
// positiv: Sparren (rechts) ...", "Restquerschnitt im Brandfall nicht positiv:
// ..."), otherwise the material's strengths. Cannot fail.
std::string Check_Failure_Reason(const RoofSystem& roof, const CheckSettings& checks, const WorkingData& work);

// The reason for the failure of the calculation step `step` (its name in the
// verbose trace) from what the step left in `work`. A step that cannot fail
// on checked input gets a general text. Cannot fail.
std::string Step_Failure_Reason(const std::string& step, const RoofSystem& roof, const CheckSettings& checks,
                                const WorkingData& work);

}  // namespace kv
