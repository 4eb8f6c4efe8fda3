// The summary of the verifications of a calculated roof: one row per member
// (rafter left/right, collar beam), per designed purlin and per collar-beam
// joint, each with its largest utilisation, the check that gave it, where it
// lies, the combination that governed and whether it is met. Built once
// from the calculation's record; the document's last chapter, the results
// JSON, the results tab and the utilisation strip's hover all print these
// rows: ... -> checks -> purlins -> [summary].
#pragma once
#include <string>
#include <vector>

#include "calculation/calculation.h"

namespace kv {

enum SummaryRowKind { SUMMARY_MEMBER = 0, SUMMARY_PURLIN = 1, SUMMARY_JOINT = 2 };

struct SummaryRow {
  int kind = SUMMARY_MEMBER;  // SummaryRowKind
  int index = 0;              // member (MemberKind), purlin index, or joint 1 (left) / 2 (right)
  std::string member;         // "Sparren (links)", "Pfette B", "Kehlbalkenanschluss links"
  bool checked = false;       // a utilisation exists; false: see `note`
  double utilisation = 0;     // largest utilisation [-] (1.0 = fully used)
  std::string check;          // "Tragfähigkeit", "Gebrauchstauglichkeit 1", "Brand", ...
  std::string detail;         // "Druck und Biegung", "Schub", "w_inst", ...; "" when none
  bool has_x = false;         // `x` holds the location
  double x = 0;               // rafters and collar beam: horizontal, from the system's left
                              // end (tip of a left overhang); purlins: from the purlin's start [m]
  std::string place;          // "Feld 2", "Kragarm links", "Auflager B", "Auflager B2"; "" when none
  std::string combination;    // "G + S (führend) + W"; "" when none
  std::string note;           // why a row is not checked ("nicht geführt: ..."); "" otherwise
  bool met = true;            // utilisation <= 1.0 (a row not checked counts as met)
};

// The rows in their order: members, designed purlins, joints. Empty after a
// failed calculation. Cannot fail.
std::vector<SummaryRow> Verification_Summary(const Calculation& calc);

// "Feld 2, x = 3.25 m"; "" when the row has neither place nor x.
std::string Summary_Location_Text(const SummaryRow& row);

// "Tragfähigkeit (Druck und Biegung)", or the check alone without a detail.
std::string Summary_Check_Text(const SummaryRow& row);

// "erfüllt", "nicht erfüllt", or the note of a row not checked.
std::string Summary_Verdict_Text(const SummaryRow& row);

// Why the row's utilisation is what it is, in one line for a hover:
// "Tragfähigkeit (Druck und Biegung), Feld 2, x = 3.25 m, G + S (führend) + W,
// U = 0.85"; the note of a row not checked.
std::string Summary_Governing_Text(const SummaryRow& row);

}  // namespace kv
