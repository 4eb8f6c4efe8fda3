// The load chapters of the calculation document, one per kind of load:
// "ständige Lasten", "Mannlasten", "Kehlbalkennutzlasten", "Windlasten" and
// "Schneelasten". Each describes how its loads were derived (print options 4
// and 5), shows the results of every load case (6 to 8) and the extremes of
// its action (9 and 10); a chapter whose action has no load case is left
// out. The document driver calls them after the system chapter in this
// order: dead, live, wind, snow.
#pragma once
#include "report/load_case_results.h"

namespace kv {

void Write_Dead_Load_Chapter(OliDocument& doc, const LoadChapterData& d);
// "Mannlasten" and then "Kehlbalkennutzlasten", each under its own condition.
void Write_Live_Load_Chapters(OliDocument& doc, const LoadChapterData& d);
void Write_Wind_Chapter(OliDocument& doc, const LoadChapterData& d);
void Write_Snow_Chapter(OliDocument& doc, const LoadChapterData& d);

// All four in the driver's order.
void Write_Load_Chapters(OliDocument& doc, const LoadChapterData& d);

}  // namespace kv
