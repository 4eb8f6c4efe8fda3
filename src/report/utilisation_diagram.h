// The utilisation diagram of one kind of check in the document: the system
// with the utilisation of every result point drawn perpendicular to the
// member axis (filled blue up to 1.0, red above), the roof's maximum and a
// table of the members' maxima.
#pragma once
#include "calculation/calculation.h"
#include "document/oli_document.h"

namespace kv {

// Level-3 heading "maximale Ausnutzung" (not in the table of contents),
// the drawing and the table for `kind` (UtilisationKind). Cannot fail.
void Write_Utilisation_Diagram(OliDocument& doc, const Calculation& calc, int kind);

// The utilisation of element e at point p in `kind`; 0 where the check has
// no value there.
double Point_Utilisation(const CheckResults& r, int kind, int e, int p);

}  // namespace kv
