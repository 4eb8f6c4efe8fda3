// The purlin chapters of the calculation document: one level-1 chapter
// "Pfette <letter>" per purlin that is not ignored, in index order, with its
// blocks switched by the purlin print options (16 to 29): position and
// values, loads per load case, extremes of the actions, checks, extreme
// support reactions and the bearing pressure. A designed purlin that could
// not be computed says so instead of showing results.
#pragma once
#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "model/print_options.h"
#include "model/roof_system.h"
#include "purlins/purlin_results.h"
#include "report/check_chapter_refs.h"

namespace kv {

// Cannot fail.
// `refs`: the chapter numbers the check chapters noted (option 25).
void Write_Purlin_Chapters(OliDocument& doc, const RoofSystem& roof, const WorkingData& work,
                           const PurlinResults& purlins, const PrintOptions& options,
                           const CheckChapterRefs& refs = {});

// The bearing-pressure table of one purlin (option 29).
void Write_Bearing_Pressure_Table(OliDocument& doc, const PurlinResult& r);

// The extreme vertical/horizontal support reactions of one purlin (option 28).
void Write_Purlin_Reaction_Table(OliDocument& doc, const PurlinResult& r);

}  // namespace kv
