// The chapters on stability and on the deflection reference: "Stabilität"
// (equivalent member method: per field the buckling length coefficient,
// the effective length and the buckling factor k_c, with a sketch of the
// numbered fields), "Vergleichslängen" (per element the reference length of
// the deflection checks, with a sketch of the numbered elements) and
// "Grenzwerte" (the deflection limits of the active checks).
#pragma once
#include "calculation/calculation.h"
#include "document/oli_document.h"

namespace kv {

void Write_Stability_Chapter(OliDocument& doc, const Calculation& calc);
void Write_Reference_Length_Chapter(OliDocument& doc, const Calculation& calc);
void Write_Limits_Chapter(OliDocument& doc, const Calculation& calc);

}  // namespace kv
