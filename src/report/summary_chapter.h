// The closing chapter of the calculation document, "Zusammenstellung der
// Nachweise": the rows of the verification summary as one table (member,
// largest utilisation, governing check, location, combination, verdict)
// and the overall verdict of the roof. Printed whatever the print options:
// ... -> summary -> [document].
#pragma once
#include "calculation/calculation.h"
#include "document/oli_document.h"

namespace kv {

// Appends the chapter to `doc`. Nothing after a failed calculation. Cannot fail.
void Write_Summary_Chapter(OliDocument& doc, const Calculation& calc);

}  // namespace kv
