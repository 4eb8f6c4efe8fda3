// Overall utilisation (Calc_Ausnutzung_Over_All): per result point the
// largest utilisation of every check that ran, per member the overall
// maximum; and the maxima over the whole roof of one kind of check that the
// summary panels and diagrams show. A value above 1.0 means the check is not
// met; it is reported, the calculation goes on.
// model -> frame -> loads -> solution -> envelopes -> [checks] -> document.
#pragma once
#include "analysis/working_data.h"
#include "checks/check_input.h"
#include "checks/check_results.h"
#include "model/check_settings.h"

namespace kv {

// Kinds of the summary (order of the result viewer's diagrams).
enum UtilisationKind {
  KIND_MAIN = 0, KIND_SPECIAL = 1, KIND_SLS_1 = 2, KIND_SLS_2 = 3, KIND_FIRE = 4,
  KIND_OVERALL = 5, KIND_SLS_3 = 6,
};
constexpr int N_UTILISATION_KINDS = 7;

// Whether a kind counts as run: main and overall always; special with
// special_check; fire with fire_check and fire_status 0; serviceability 1
// and 2 with their switches; 3 with its switch in the Eurocode mode only.
bool Kind_Counts(const CheckSettings& s, int design_standard, int kind);

// The member's maximum of a kind (index of max_util: overall is entry 7,
// serviceability 3 entry 6). 0 for a kind or member out of range.
double Member_Max_Of_Kind(const CheckResults& r, int member, int kind);

// The largest point value of a kind over all elements; 0 when the kind does
// not count or has no values.
double Roof_Max_Of_Kind(const CheckSettings& s, const CheckResults& r, int design_standard,
                        int kind);

// Fills overall_util of every element (main value, then the larger of it and
// each further check that counts, in the order special, fire,
// serviceability 1, 2, 3) and max_util[UTIL_OVERALL] of every member. Returns true.
[[nodiscard]] bool Combine_Utilisations(const RoofSystem& roof, const CheckSettings& s,
                                        const WorkingData& work, CheckResults& r);

// The same under the name of the pipeline's step.
[[nodiscard]] bool Calc_Ausnutzung_Over_All(const CheckInput& in, CheckResults& r);

}  // namespace kv
