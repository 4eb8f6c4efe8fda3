// Scans of the calculation's results (see result_check.h).
#include "calculation/result_check.h"

#include <cmath>
#include <span>

namespace kv {
namespace {

// The scans below work at two levels. Frame_Parts_Finite adds up the chosen parts and tests only
// the sum, which answers yes or no quickly. Find_Non_Finite_Frame_Result tests value by value and
// returns text for the first bad one, and Find_Implausible_Check_Result does the same for the
// utilisations, which must also lie in a range. The naming scans stop at the first hit, so their
// order decides which quantity is reported when several are bad.
bool Finite(double v) { return std::isfinite(v); }

template <std::size_t N>
bool All_Finite(const std::array<double, N>& a) {
  for (double v : a)
    if (!Finite(v)) return false;
  return true;
}

// An empty vector passes.
bool All_Finite(const std::vector<double>& a) {
  for (double v : a)
    if (!Finite(v)) return false;
  return true;
}

// A member type outside the range falls back to member 0, so the array of members is never indexed
// with it.
std::string Name_Of_Element(const RoofSystem& roof, const FrameElement& e) {
  const int m = e.member_type >= 0 && e.member_type < N_MEMBERS ? e.member_type : 0;
  return Member_Name(roof, m);
}

// The first non-finite quantity at a result point, or nullptr.
const char* Non_Finite_Point_Value(const ResultPoint& p) {
  // Internal forces are tested before deformations and loads, so a point with a bad N and a bad w
  // is reported as "Normalkraft N".
  if (!Finite(p.N)) return "Normalkraft N";
  if (!Finite(p.M)) return "Biegemoment M";
  if (!Finite(p.V)) return "Querkraft V";
  if (!Finite(p.w) || !Finite(p.u) || !Finite(p.phi)) return "Verformung";
  if (!Finite(p.n) || !Finite(p.q) || !Finite(p.Pn) || !Finite(p.Pq)) return "Belastung";
  return nullptr;
}

// Covers the three rows of maxima and minima and the two deflection limits. Envelopes_Sum adds the
// same fields; a new field has to go into both, or the quick screen and the named scan disagree.
bool Extremes_Finite(const ActionExtremes& x) {
  for (int k = 0; k < 3; ++k)
    if (!All_Finite(x.max[static_cast<std::size_t>(k)]) || !All_Finite(x.min[static_cast<std::size_t>(k)]))
      return false;
  return Finite(x.w_min) && Finite(x.w_max);
}

const char* Non_Finite_Envelope_Value(const FrameElement& e) {
  for (const auto& action : e.extremes)
    for (const ActionExtremes& x : action)
      if (!Extremes_Finite(x)) return "Extremwerte der Einwirkungen";
  return nullptr;
}

// Goes from end values to result points, envelopes and buckling factors, and returns the first
// text found, or nullptr when the element is finite.
const char* Non_Finite_Element_Value(const FrameElement& e) {
  for (const Vector6& v : e.end_values)
    if (!All_Finite(v)) return "Stabendwerte";
  for (const ResultPoint& p : e.results)
    if (const char* what = Non_Finite_Point_Value(p)) return what;
  if (const char* what = Non_Finite_Envelope_Value(e)) return what;
  if (!Finite(e.kc) || !Finite(e.kc_fire)) return "Knickbeiwert";
  return nullptr;
}

std::string Non_Finite_Reaction(const WorkingData& work) {
  for (const FrameNode& n : work.nodes) {
    if (!All_Finite(n.reactions_x) || !All_Finite(n.reactions_z)) {
      return std::string("Auflager ") + Support_Letter(n.support_number) + ": Auflagerkraft nicht endlich";
    }
  }
  // R belongs to the whole frame, so the text names no member. It is tested only after the
  // reactions of the nodes.
  if (!All_Finite(work.R)) return "Tragwerk: Verschiebungen nicht endlich";
  return "";
}

// Both limits are included: 0 and 1000 pass, -0.01 and 1000.1 do not.
bool Utilisation_Plausible(double u) { return Finite(u) && u >= 0 && u <= kMaxPlausibleUtilisation; }

const char* Implausible_Element_Check(const ElementChecks& c) {
  for (const auto& slot : c.uls_util)
    for (double u : slot)
      if (!Utilisation_Plausible(u)) return "Ausnutzung Tragfähigkeit";
  for (const auto& point : c.sls_util)
    for (double u : point)
      if (!Utilisation_Plausible(u)) return "Ausnutzung Gebrauchstauglichkeit";
  for (double u : c.overall_util)
    if (!Utilisation_Plausible(u)) return "Gesamtausnutzung";
  return nullptr;
}

std::string Describe(const std::string& member, const char* what, const char* how) {
  return member + ": " + what + " " + how;
}

// The screen adds numbers instead of testing each: an infinity or NaN
// among the terms makes the sum infinite or NaN, and a sum of finite terms
// is finite unless it overflows (then the named scan decides). Four running
// sums, so that the additions do not wait on each other.
double Sum_Of(std::span<const double> v) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  std::size_t i = 0;
  // Written as i + 4 <= size because size - 4 would wrap around for fewer than four values. With
  // 10 values, two rounds take indices 0 to 7 and the loop below adds 8 and 9 to s0.
  for (; i + 4 <= v.size(); i += 4) {
    s0 += v[i];
    s1 += v[i + 1];
    s2 += v[i + 2];
    s3 += v[i + 3];
  }
  for (; i < v.size(); ++i) s0 += v[i];
  // A NaN in any of the four sums carries through to the result. Infinities of opposite sign give
  // NaN, so they cannot cancel to a finite number.
  return (s0 + s1) + (s2 + s3);
}

double Row_Sum(const std::array<double, 3>& r) { return r[0] + r[1] + r[2]; }

double Reactions_Sum(const WorkingData& work) {
  double s = 0;
  for (const FrameNode& n : work.nodes) s += Sum_Of(n.reactions_x) + Sum_Of(n.reactions_z);
  return s;
}

// The six components are spread over three running sums, for the same reason as in Sum_Of.
double End_Values_Sum(const FrameElement& e) {
  double s0 = 0, s1 = 0, s2 = 0;
  for (const Vector6& v : e.end_values) {
    s0 += v[0] + v[1];
    s1 += v[2] + v[3];
    s2 += v[4] + v[5];
  }
  return s0 + s1 + s2;
}

// Takes the four loads of a point; Point_States_Sum takes the other six values. Together they
// cover the ten that Non_Finite_Point_Value tests, kept apart so that each part can be screened
// alone.
double Point_Loads_Sum(const FrameElement& e) {
  double s0 = 0, s1 = 0;
  for (const ResultPoint& p : e.results) {
    s0 += p.n + p.q;
    s1 += p.Pn + p.Pq;
  }
  return s0 + s1;
}

double Point_States_Sum(const FrameElement& e) {
  double s0 = 0, s1 = 0, s2 = 0;
  for (const ResultPoint& p : e.results) {
    s0 += p.u + p.phi;
    s1 += p.w + p.N;
    s2 += p.M + p.V;
  }
  return s0 + s1 + s2;
}

double Envelopes_Sum(const FrameElement& e) {
  double s0 = 0, s1 = 0, s2 = 0;
  for (const auto& action : e.extremes)
    for (const ActionExtremes& x : action) {
      s0 += Row_Sum(x.max[0]) + Row_Sum(x.min[0]);
      s1 += Row_Sum(x.max[1]) + Row_Sum(x.min[1]);
      s2 += (Row_Sum(x.max[2]) + Row_Sum(x.min[2])) + (x.w_min + x.w_max);
    }
  return s0 + s1 + s2;
}

// Adds only the parts whose bits are set. The bits for reactions and displacements have no effect
// here, as those values are not stored in the elements.
double Element_Sum(const FrameElement& e, unsigned parts) {
  double s = 0;
  if (parts & PART_END_VALUES) s += End_Values_Sum(e);
  if (parts & PART_POINT_LOADS) s += Point_Loads_Sum(e);
  if (parts & PART_POINT_STATES) s += Point_States_Sum(e);
  if (parts & PART_ENVELOPES) s += Envelopes_Sum(e);
  if (parts & PART_BUCKLING) s += e.kc + e.kc_fire;
  return s;
}

}  // namespace

// One test at the end covers everything added. With no bits set the sum stays 0 and the result is
// true.
bool Frame_Parts_Finite(const WorkingData& work, unsigned parts) {
  double s = 0;
  if (parts & PART_REACTIONS) s += Reactions_Sum(work);
  if (parts & PART_DISPLACEMENTS) s += Sum_Of(work.R);
  // Skips the walk over the elements when only reactions or displacements are asked for.
  if (parts & ~(PART_REACTIONS | PART_DISPLACEMENTS))
    for (const FrameElement& e : work.elements) s += Element_Sum(e, parts);
  return Finite(s);
}

// Reactions and displacements come first, then the elements in their order, so a bad reaction
// hides a bad element value.
std::string Find_Non_Finite_Frame_Result(const RoofSystem& roof, const WorkingData& work) {
  std::string reaction = Non_Finite_Reaction(work);
  if (!reaction.empty()) return reaction;
  for (const FrameElement& e : work.elements)
    if (const char* what = Non_Finite_Element_Value(e))
      return Describe(Name_Of_Element(roof, e), what, "nicht endlich");
  return "";
}

std::string Find_Implausible_Check_Result(const RoofSystem& roof, const WorkingData& work,
                                          const CheckResults& results) {
  for (std::size_t i = 0; i < results.elements.size(); ++i) {
    const char* what = Implausible_Element_Check(results.elements[i]);
    if (!what) continue;
    // The results may hold more entries than the frame has elements. Such an entry is named by its
    // number counted from 1: i = 4 gives "Element 5".
    const std::string member = i < work.elements.size() ? Name_Of_Element(roof, work.elements[i])
                                                        : std::string("Element ") + std::to_string(i + 1);
    return Describe(member, what, "nicht endlich oder unplausibel");
  }
  // Reached only when no element had an offending value; the member maxima must keep the same
  // limits.
  for (int m = 0; m < N_MEMBERS; ++m)
    for (double u : results.members[static_cast<std::size_t>(m)].max_util)
      if (!Utilisation_Plausible(u)) return Describe(Member_Name(roof, m), "größte Ausnutzung", "nicht endlich oder unplausibel");
  return "";
}

}  // namespace kv
