// The graphic blocks of the purlin chapters: the position, values and static
// system of a purlin (option 16), the load sketch and the diagrams of a load
// case (options 20 to 22), the envelopes of the actions (option 23) and the
// utilisation of each check along the purlin (options 24 to 27, with the
// explanation lines and chapter references of option 25).
#pragma once
#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "model/print_options.h"
#include "model/roof_system.h"
#include "purlins/purlin_results.h"
#include "report/check_chapter_refs.h"

namespace kv {

// Option 16: the block under "Lage, Kennwerte ...": 3.0 cm high for a
// described purlin (r null), 5.5 cm with the static system for a designed
// one. Cannot fail.
void Write_Purlin_System_Graphic(OliDocument& doc, const RoofSystem& roof, const WorkingData& work, const Purlin& p,
                                 int index, const PurlinResult* r);

// Options 20 to 22 for load case `c` in direction `dir`: a block with the
// load sketch (20), the moments and shear forces (21) and the deflections
// (22), each enabled row one under the other; nothing when none is on. With
// `caption` the block carries the direction line itself (when no load table
// precedes it).
void Write_Purlin_Case_Graphic(OliDocument& doc, const Purlin& p, const PurlinResult& r, const PurlinLoadCase& c,
                               int dir, const PrintOptions& o, bool caption);

// Option 23: per action with extremes and per analysed direction a block of
// the extreme moments, shear forces and deflections.
void Write_Purlin_Extremes_Graphics(OliDocument& doc, const Purlin& p, const PurlinResult& r);

// Options 24 to 27: per check that ran a block of its utilisation along the
// purlin; the single checks with option 26, the overall one with 27, the
// explanation lines of the single checks with 25 (with 26 off, 25 writes
// each single check's title, explanation and result as a caption alone).
// In the DIN mode the two deflection checks are the rare situation (with the
// maxima of w_Q,inst and w_fin - w_G,inst) and the quasi-permanent one.
void Write_Purlin_Check_Graphics(OliDocument& doc, int standard, const PurlinResult& r, const PrintOptions& o,
                                 const CheckChapterRefs& refs);

}  // namespace kv
