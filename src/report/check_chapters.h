// The chapter "Nachweise" of the calculation document: per check that runs
// (main, special "Norddeutsche Tiefebene", fire, serviceability 1 to 3) its
// description with settings and coefficients (print option 11), its
// utilisation diagram (option 12) and the formal verification at each
// member's governing point (option 13). Nothing is written when none of the
// three options is on.
#pragma once
#include "calculation/calculation.h"
#include "document/oli_document.h"
#include "model/print_options.h"
#include "report/check_chapter_refs.h"

namespace kv {

// Cannot fail. With `refs`, notes the numbers of the described chapters
// (main, special, fire, limits, serviceability) for the purlin chapters.
void Write_Check_Chapters(OliDocument& doc, const Calculation& calc, const PrintOptions& options,
                          CheckChapterRefs* refs = nullptr);

}  // namespace kv
