// The result blocks of one load case and the extremes of one action in the
// load chapters: deformations with the support reactions (print option 6),
// internal-force diagrams (7) and tables (8) of a load case; the deflection
// envelope with the extreme support reactions (9) and the force envelopes
// (10) of an action. The drawings and tables themselves are the result
// building blocks (result_blocks.h); these writers place them.
#pragma once
#include <string>

#include "analysis/working_data.h"
#include "document/oli_document.h"
#include "loads/snow_load_values.h"
#include "loads/wind_load_cases.h"
#include "model/action_table.h"
#include "model/print_options.h"
#include "model/roof_system.h"
#include "nad/nad_store.h"

namespace kv {

// Which captions the two graphic blocks of a load case carry.
enum ResultCaptionKind {
  CAPTION_NONE = 0,    // self-weight, outer skin, wind and snow cases
  CAPTION_LINING = 1,  // lining i: captions of both graphics name the lining
  CAPTION_LIVE = 2,    // man and collar loads: the diagrams name the load case; the force
                       // table of a mono-pitch roof follows flags 0
};

struct ResultCaption {
  ResultCaptionKind kind = CAPTION_NONE;
  int lining = 0;  // 1..3 for CAPTION_LINING
};

// What the load chapters read of the last calculation.
struct LoadChapterData {
  const RoofSystem& roof;      // the inputs as calculated
  const ActionTable& actions;
  const WorkingData& work;
  const PrintOptions& options;
  std::string annex_name;                       // the active national-annex set
  const SnowLoadValues& snow_values;            // what the snow load cases were made with
  const WindLoadValues& wind_values;            // what the wind load cases were made with
};

// "#SETMARGINS" 257 x 0, "#SETYPOS" 768 1 / 1024 1 / 4 0, "#SETLAYOUT" 2:
// the side-by-side placement lines the load chapters write.
void Set_Margin(OliDocument& doc, double x);
void Reset_Margin(OliDocument& doc);  // "#SETMARGINS" 257 0 0 and "#SETYPOS" 4 0
void Set_YPos(OliDocument& doc, int code);
void Set_Layout_2(OliDocument& doc);

// The blocks of options 6, 7 and 8 for load case `lc` (index), each when
// its option is on. Nothing for an index without a load case.
void Write_Load_Case_Results(OliDocument& doc, const LoadChapterData& d, int lc,
                             ResultCaption caption);

// The extremes heading of action 0..4 and its blocks of options 9 and 10;
// nothing when both are off.
void Write_Action_Extremes(OliDocument& doc, const LoadChapterData& d, int action);

// Any of options `first`..`last` is on.
bool Any_Option(const PrintOptions& options, int first, int last);

}  // namespace kv
