// The formal verification of the maximum utilisation: per member (left
// rafter, right rafter on gable roofs, collar beam when present) one sheet
// that starts from the governing point of a design situation and writes out
// the design forces per action, the section values, the stresses, the
// strengths with gamma_M and the k_mod the check used there, and the
// governing formula, so the utilisation can be followed by hand.
#pragma once
#include "calculation/calculation.h"
#include "document/oli_document.h"
#include "report/formal_sheet.h"

namespace kv {

// Level-4 heading "formale Nachweise der maximalen Ausnutzung" and one sheet
// per member for the ultimate-limit-state mode (main, special, fire).
// Members that were not checked get no sheet. Cannot fail.
void Write_Formal_Uls_Chapter(OliDocument& doc, const Calculation& calc, UlsMode mode);

// The same for serviceability check 0, 1 or 2 (checks 1, 2, 3).
void Write_Formal_Sls_Chapter(OliDocument& doc, const Calculation& calc, int check);

// Position xi [m] of a point along its member: the lengths of the member's
// elements before `element` plus the point's distance from the element start.
double Member_Position(const WorkingData& work, int element, int point);

// The sheet title and the position lines shared by both kinds of sheets.

void Write_Formal_Head(FormalSheet& sheet, const Calculation& calc, int member, int element,
                       int point);

}  // namespace kv
