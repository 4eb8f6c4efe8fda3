// Summary of the verifications (see verification_summary.h).
#include "report/verification_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checks/overall_utilisation.h"
#include "connections/connection_program.h"
#include "host/out_printf.h"
#include "model/purlin_input.h"

namespace kv {
namespace {

// Kinds of a member in the order of the batch verdict (the first wins a
// tie), with the check's name.
struct KindName {
  int kind;
  const char* name;
};
// The overall kind is missing on purpose: the row has to name the single check that governs.
constexpr KindName kMemberKinds[] = {
    {KIND_MAIN, "Tragfähigkeit"},          {KIND_SPECIAL, "Sonderlastfall"},
    {KIND_FIRE, "Brand"},                  {KIND_SLS_1, "Gebrauchstauglichkeit 1"},
    {KIND_SLS_2, "Gebrauchstauglichkeit 2"}, {KIND_SLS_3, "Gebrauchstauglichkeit 3"}};

// An unknown kind gives an empty text, and Summary_Check_Text then leaves out the brackets.
const char* Stress_Kind_Text(int kind) {
  switch (kind) {
    case KIND_MAX_TENSION: case KIND_MIN_TENSION: return "Zug und Biegung";
    case KIND_MAX_COMPRESSION: case KIND_MIN_COMPRESSION: return "Druck und Biegung";
    case KIND_MAX_SHEAR: case KIND_MIN_SHEAR: return "Schub";
    default: return "";
  }
}

// "G", "G + S", "G + S (führend) + W": the permanent actions, then every
// acting variable action (bits 0 M, 1 N, 2 W, 3 S), the leading one first
// and marked when it acts with others.
std::string Combination_Text(int leading, int acting_bits) {
  std::string text = "G";
  int count = 0;
  // Action a sits in bit a - 1. The leading action is counted too if its bit is set, so a count
  // above 1 means that it has company.
  for (int a = ACTION_M; a <= ACTION_S; ++a) count += (acting_bits >> (a - 1)) & 1;
  // A leading action whose bit is not set is not named. With leading 4 and bits 1100 the count is
  // 2: S is written first and marked, its bit is cleared, and the loop below adds W, giving "G + S
  // (führend) + W".
  if (leading > 0 && (acting_bits >> (leading - 1) & 1)) {
    text += std::string(" + ") + Action_Letter(leading) + (count > 1 ? " (führend)" : "");
    // Cleared so that the loop below does not name the leading action a second time.
    acting_bits &= ~(1 << (leading - 1));
  }
  for (int a = ACTION_M; a <= ACTION_S; ++a)
    if (acting_bits >> (a - 1) & 1) text += std::string(" + ") + Action_Letter(a);
  return text;
}

// The rafters' ultimate-limit-state record: a negative leading action is the
// single-action combination of that action.
std::string Uls_Combination_Text(const GoverningPoint& g) {
  // For -3 this passes leading 3 and bits 100. The count is 1, so the result is "G + W" without
  // the mark.
  if (g.leading < 0) return Combination_Text(-g.leading, 1 << (-g.leading - 1));
  return Combination_Text(g.leading, g.combination);
}

// Expects a node with a support number; the callers test for that first.
std::string Support_Text(const FrameNode& n) {
  return std::string("Auflager ") + Support_Letter(n.support_number);
}

// The field of a rafter element counted from the eaves (supports of the
// member below the element's middle), of a collar-beam element from the
// left; at least 1.
int Field_Number(const WorkingData& work, int member, const FrameElement& el) {
  const FrameNode& a = work.nodes[static_cast<std::size_t>(el.node_start)];
  const FrameNode& b = work.nodes[static_cast<std::size_t>(el.node_end)];
  const double x_mid = (a.x + b.x) / 2, z_mid = (a.z + b.z) / 2;
  // Node indices, not support numbers, of the supports on this member.
  std::vector<int> supports;
  for (std::size_t e = 0; e < work.elements.size(); ++e) {
    const FrameElement& other = work.elements[e];
    if (other.member_type != member) continue;
    for (int n : {other.node_start, other.node_end}) {
      const FrameNode& node = work.nodes[static_cast<std::size_t>(n)];
      if (node.support_number < 0) continue;
      // Neighbouring elements share a node, so it turns up twice; counted twice, it would raise
      // the field number.
      bool seen = false;
      for (int s : supports) seen = seen || s == n;
      if (seen) continue;
      supports.push_back(n);
    }
  }
  int below = 0;
  for (int n : supports) {
    const FrameNode& node = work.nodes[static_cast<std::size_t>(n)];
    // z grows downwards, so a support nearer the eaves has the larger z. With supports at z = 4, 2
    // and 0 an element with its middle at 3 has one below it and is field 1; a middle at 1 gives
    // field 2. The small tolerance keeps a support level with the middle from being counted.
    below += member == MEMBER_COLLAR_BEAM ? node.x < x_mid - 1e-9 : node.z > z_mid + 1e-9;
  }
  // An element with no support below it is still given as field 1, so the text never reads "Feld
  // 0".
  return below < 1 ? 1 : below;
}

// Location of result point `point` of element `element` of a member.
void Set_Frame_Place(const WorkingData& work, int member, int element, int point, SummaryRow& row) {
  // An index out of range leaves the row without place and x; the location text then comes out
  // empty.
  if (element < 0 || element >= static_cast<int>(work.elements.size())) return;
  const FrameElement& el = work.elements[static_cast<std::size_t>(element)];
  if (point < 0 || point >= el.point_count || point >= static_cast<int>(el.positions.size())) return;
  const FrameNode& start = work.nodes[static_cast<std::size_t>(el.node_start)];
  const FrameNode& end = work.nodes[static_cast<std::size_t>(el.node_end)];
  const double t = el.positions[static_cast<std::size_t>(point)];
  // The origin of the frame is not at its left end, so the smallest node x is subtracted below.
  double left = start.x;  // the system's left end: x counts from there
  for (const FrameNode& n : work.nodes) left = std::min(left, n.x);
  row.has_x = true;
  // The distance t runs along the member and is projected to the horizontal. With start.x = -2,
  // length 2.5, dx = 2, t = 1.25 and left = -5 the result is -2 + 1 + 5 = 4 m. The length test
  // avoids dividing by zero.
  row.x = start.x + (el.length > 0 ? t * el.dx / el.length : 0.0) - left;
  // The order gives a support priority over the overhang or field it ends: the end point of an
  // overhang that lies on a support is named by that support's letter.
  if (point == 0 && start.support_number >= 0) row.place = Support_Text(start);
  else if (point == el.point_count - 1 && end.support_number >= 0) row.place = Support_Text(end);
  else if (element == work.left_overhang) row.place = "Kragarm links";
  else if (element == work.right_overhang) row.place = "Kragarm rechts";
  else row.place = "Feld " + std::to_string(Field_Number(work, member, el));
}

void Set_Member_Governing(const Calculation& calc, int member, int kind, SummaryRow& row) {
  const MemberChecks& m = calc.results.members[static_cast<std::size_t>(member)];
  if (kind == KIND_MAIN || kind == KIND_SPECIAL || kind == KIND_FIRE) {
    const int slot = kind == KIND_MAIN ? ULS_MAIN : kind == KIND_SPECIAL ? ULS_SPECIAL : ULS_FIRE;
    const GoverningPoint& g = m.uls_governing[static_cast<std::size_t>(slot)];
    // No governing point was recorded, so the row keeps its check name and utilisation but gets no
    // detail, combination or place.
    if (g.element < 0) return;
    row.detail = Stress_Kind_Text(g.kind);
    row.combination = Uls_Combination_Text(g);
    Set_Frame_Place(calc.work, member, g.element, g.point, row);
    return;
  }
  // The caller passes kinds from kMemberKinds only, so after the return above just the three
  // serviceability kinds remain and the last branch means the third.
  const int check = kind == KIND_SLS_1 ? 0 : kind == KIND_SLS_2 ? 1 : 2;
  const SlsGoverningPoint& g = m.sls_governing[static_cast<std::size_t>(check)];
  if (g.element < 0) return;
  row.detail = g.upward ? "Durchbiegung nach oben" : "Durchbiegung nach unten";
  // The third check is described as the quasi-permanent combination, without a leading action.
  row.combination = check == 2 ? "quasi-ständige Kombination" : Combination_Text(g.leading, g.combination);
  Set_Frame_Place(calc.work, member, g.element, g.point, row);
}

SummaryRow Member_Row(const Calculation& calc, int member) {
  SummaryRow row;
  row.kind = SUMMARY_MEMBER;
  row.index = member;
  row.member = Member_Name(calc.roof, member);
  row.checked = true;
  // If all utilisations are 0 nothing replaces this start value, and the row still names a check.
  int governing = KIND_MAIN;
  for (const KindName& k : kMemberKinds) {
    if (!Kind_Counts(calc.checks, calc.roof.design_standard, k.kind)) continue;
    const double u = Member_Max_Of_Kind(calc.results, member, k.kind);
    // Strictly greater, so on a tie the earlier kind stays: 0.85 in both the main and the fire
    // check is reported as "Tragfähigkeit".
    if (u > row.utilisation) {
      row.utilisation = u;
      governing = k.kind;
    }
  }
  for (const KindName& k : kMemberKinds)
    if (k.kind == governing) row.check = k.name;
  Set_Member_Governing(calc, member, governing, row);
  return row;
}

// Purlin support s (from 0) at point x: "Auflager B2".
std::string Purlin_Support_Text(int purlin, int support) {
  // Supports count from 0 in the code and from 1 in the text: purlin B with support 1 becomes
  // "Auflager B2".
  return std::string("Auflager ") + Purlin_Letter(purlin) + std::to_string(support + 1);
}

// Location of purlin sample `sample`: a support it stands on, an overhang
// beyond the end supports, or the field between two supports.
void Set_Purlin_Place(const PurlinResult& r, int sample, SummaryRow& row) {
  if (sample < 0 || sample >= static_cast<int>(r.samples.size())) return;
  const double x = r.samples[static_cast<std::size_t>(sample)];
  row.has_x = true;
  row.x = x;
  // support is the running number of the support being looked at, before the number lying left of
  // x, count the total.
  int support = 0, before = 0, count = 0;
  for (const PurlinPoint& p : r.points) count += p.support != 0;
  for (const PurlinPoint& p : r.points) {
    if (!p.support) continue;
    // Positions are matched with a tolerance of 1e-6. A sample on a support is named by it and
    // never reaches the field or overhang texts.
    if (std::fabs(p.x - x) < 1e-6) {
      row.place = Purlin_Support_Text(r.index, support);
      return;
    }
    // With supports at 0, 4 and 8 m a sample at 5 has two before it and lies in field 2. At -0.5
    // there are none, which means the left overhang; at 9 all three, which means the right one.
    before += p.x < x;
    ++support;
  }
  if (before == 0) row.place = "Kragarm links";
  else if (before == count) row.place = "Kragarm rechts";
  else row.place = "Feld " + std::to_string(before);
}

std::string Purlin_Combination_Text(const PurlinCheck& c) {
  int bits = 0;
  // Turns the list of actions into the bit form that Combination_Text reads. Numbers outside M to
  // S are ignored, and repeated ones do no harm because the bits are only set.
  for (int a : c.governing_actions)
    if (a >= ACTION_M && a <= ACTION_S) bits |= 1 << (a - 1);
  return Combination_Text(c.governing_leading, bits);
}

SummaryRow Purlin_Row(const PurlinResult& r) {
  // Both tables are indexed by the purlin check number and end before the overall check, which is
  // not a check of its own. Their order must follow that numbering.
  constexpr const char* kChecks[PCHECK_OVERALL] = {"Tragfähigkeit", "Sonderlastfall", "Brand",
                                                   "Gebrauchstauglichkeit", "Gebrauchstauglichkeit",
                                                   "Gebrauchstauglichkeit"};
  constexpr const char* kDetails[PCHECK_OVERALL] = {"Biegung und Schub", "Biegung und Schub",
                                                    "Biegung und Schub", "w_inst", "w_fin", "w_net,fin"};
  SummaryRow row;
  row.kind = SUMMARY_PURLIN;
  row.index = r.index;
  row.member = std::string("Pfette ") + Purlin_Letter(r.index);
  // The row stays unchecked and carries only its note, which the text functions print in place of
  // a verdict.
  if (r.status != PURLIN_SOLVED) {
    row.note = r.status == PURLIN_NO_NODE ? "nicht berechenbar: kein Auflagerknoten im Sparrensystem"
                                          : "nicht berechenbar: das System ist kinematisch";
    return row;
  }
  row.checked = true;
  int governing = -1;
  for (int k = 0; k < PCHECK_OVERALL; ++k) {
    const PurlinCheck& c = r.checks[static_cast<std::size_t>(k)];
    if (!c.ran) continue;
    // A purlin burnt through in the fire has no residual section: it fails.
    const double u = k == PCHECK_FIRE && r.fire.burnt_through ? 99.99 : c.max;
    // The second condition accepts the first check that ran even at 0, so that a check is named.
    // After that only a larger value replaces it.
    if (u > row.utilisation || governing < 0) {
      row.utilisation = u;
      governing = k;
    }
  }
  const BearingRow* bearing = nullptr;
  // Bearing pressure takes over only if it exceeds every other check; on a tie the member check
  // stays. Among the supports the first with the largest value wins.
  for (const BearingRow& b : r.bearing)
    if (b.U > row.utilisation && (!bearing || b.U > bearing->U)) bearing = &b;
  if (bearing) {
    row.utilisation = bearing->U;
    row.check = "Auflagerpressung";
    row.detail = "Querdruck";
    // Only the support is named: has_x stays false, so no coordinate is added to the text.
    row.place = Purlin_Support_Text(r.index, bearing->support);
    row.combination = std::string("KLED ") + Kled_Name(bearing->kled, false);
    return row;
  }
  if (governing < 0) return row;
  const PurlinCheck& c = r.checks[static_cast<std::size_t>(governing)];
  row.check = kChecks[governing];
  row.detail = governing == PCHECK_FIRE && r.fire.burnt_through ? "durchgebrannt" : kDetails[governing];
  Set_Purlin_Place(r, c.max_sample, row);
  // Checks up to fire name their governing actions; the deflection checks after it get a fixed
  // wording.
  if (governing <= PCHECK_FIRE) row.combination = Purlin_Combination_Text(c);
  else row.combination = "ungünstigste charakteristische Kombination";
  return row;
}

SummaryRow Joint_Row(const Calculation& calc, int joint) {
  SummaryRow row;
  row.kind = SUMMARY_JOINT;
  row.index = joint;
  row.member = joint == 1 ? "Kehlbalkenanschluss links" : "Kehlbalkenanschluss rechts";
  row.check = "Anschluss";
  // Joints are numbered from 1 for the left one, whereas the result array starts at 0.
  const bool on = joint == 1 ? calc.checks.connection_left : calc.checks.connection_right;
  const ConnectionResult& r = calc.connection_results[static_cast<std::size_t>(joint - 1)];
  double u = 0;
  if (!Get_Connection_Utilisation(calc.checks, calc.connection_results, joint, u)) {
    // The first cause that applies is given. A check that is switched off comes first, since the
    // other causes say nothing then; the last text is left for a program that ran without
    // returning anything.
    row.note = !on                  ? "nicht geführt: Anschlussnachweis ausgeschaltet"
               : r.program_missing    ? "nicht geführt: kein Anschlussprogramm installiert"
               : !r.failure.empty()   ? "keine gültige Ausnutzung (" + r.failure + ")"
                                      : "nicht geführt: das Anschlussprogramm gab kein Ergebnis zurück";
    return row;
  }
  // A negative utilisation stands for no result. Caught here, it cannot pass the comparison with
  // 1.0 as a met check.
  if (u < 0) {
    row.note = "kein Ergebnis" + (r.message.empty() ? std::string() : ": " + r.message);
    return row;
  }
  row.checked = true;
  row.utilisation = u;
  row.place = joint == 1 ? "links" : "rechts";
  return row;
}

}  // namespace

std::vector<SummaryRow> Verification_Summary(const Calculation& calc) {
  std::vector<SummaryRow> rows;
  // After a failed calculation the list is empty; no row is built from invalid results.
  if (calc.results_invalid) return rows;
  // Members come first, then purlins, then the two joints; the joints are listed even when they
  // were not checked, as long as there is a collar beam.
  for (int i = 0; i < N_MEMBERS; ++i)
    if (Member_Is_Present(calc.roof, i)) rows.push_back(Member_Row(calc, i));
  for (const PurlinResult& r : calc.purlins.purlins) rows.push_back(Purlin_Row(r));
  if (Has_Collar_Beam(calc.roof))
    for (int joint = 1; joint <= 2; ++joint) rows.push_back(Joint_Row(calc, joint));
  // Exactly 1.0 is met. An unchecked row is set to met so that it does not count as a failure;
  // readers must look at checked as well to tell the two apart.
  for (SummaryRow& row : rows) row.met = !row.checked || row.utilisation <= 1.0;
  return rows;
}

std::string Summary_Location_Text(const SummaryRow& row) {
  std::string text = row.place;
  if (row.has_x) {
    char x[32];
    // Values that would round to zero are replaced by 0.0, otherwise -0.001 would be printed as
    // "-0.00".
    std::snprintf(x, sizeof x, "x = %.2f m", std::fabs(row.x) < 0.005 ? 0.0 : row.x);
    // The comma is written only if a place stands before it, so x can also stand alone.
    text += (text.empty() ? "" : ", ") + std::string(x);
  }
  return text;
}

std::string Summary_Check_Text(const SummaryRow& row) {
  return row.detail.empty() ? row.check : row.check + " (" + row.detail + ")";
}

std::string Summary_Verdict_Text(const SummaryRow& row) {
  // Asked before met, because met is true for unchecked rows as well.
  if (!row.checked) return row.note;
  return row.met ? "erfüllt" : "nicht erfüllt";
}

std::string Summary_Governing_Text(const SummaryRow& row) {
  if (!row.checked) return row.note;
  std::string text = Summary_Check_Text(row);
  // Empty parts are skipped so that no double commas appear. A row at field 1 with x = 1.2 reads
  // "Tragfähigkeit (Schub), Feld 1, x = 1.20 m, G + S" before the utilisation.
  for (const std::string& part : {Summary_Location_Text(row), row.combination})
    if (!part.empty()) text += ", " + part;
  return text + ", U = " + Utilisation_Text(row.utilisation);
}

}  // namespace kv
