// The chapter "Lagerreaktionen und Anschlussschnittgrößen" of the
// calculation document: the extreme support reactions on characteristic
// level per metre of roof (print option 14) and the design and
// characteristic connection forces of the collar beam's two ends and of the
// ridge point (option 15), each beside its picture. Reads the calculation's
// envelopes; the report combinations are computed here when the document is
// written (... -> envelopes -> connection forces -> [document]).
#pragma once
#include "calculation/calculation.h"
#include "document/oli_document.h"
#include "model/print_options.h"

namespace kv {

// One row of the reaction table [kN/m], as printed: forces of the roof on
// the support (H positive from right to left, V positive downward on the
// support, i.e. the support pushes up).
struct ReactionRow {
  double g = 0;                  // the row's quantity of the permanent action
  double q_h = 0, q_v = 0;       // the variable actions N, W, S that push the same way
  double gq_h = 0, gq_v = 0;     // G's pair plus Q
};

// The four rows of a support node (0 min H, 1 max H, 2 min V, 3 max V).
// Cannot fail.
std::array<ReactionRow, 4> Support_Reaction_Rows(const FrameNode& node, const ActionTable& actions,
                                                 double rafter_spacing);

// Nothing when options 14 and 15 are both off; otherwise the level-1
// heading and the blocks of the options that are on. Cannot fail.
void Write_Connection_Chapter(OliDocument& doc, const Calculation& calc, const PrintOptions& options);

}  // namespace kv
