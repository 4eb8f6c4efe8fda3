// Scans of the calculation's results (see result_check.h).
#include "calculation/result_check.h"

#include <cmath>

namespace kv {
namespace {

bool Finite(double v) { return std::isfinite(v); }

template <std::size_t N>
bool All_Finite(const std::array<double, N>& a) {
  for (double v : a)
    if (!Finite(v)) return false;
  return true;
}

bool All_Finite(const std::vector<double>& a) {
  for (double v : a)
    if (!Finite(v)) return false;
  return true;
}

std::string Name_Of_Element(const RoofSystem& roof, const FrameElement& e) {
  const int m = e.member_type >= 0 && e.member_type < N_MEMBERS ? e.member_type : 0;
  return Member_Name(roof, m);
}

// The first non-finite quantity at a result point, or nullptr.
const char* Non_Finite_Point_Value(const ResultPoint& p) {
  if (!Finite(p.N)) return "Normalkraft N";
  if (!Finite(p.M)) return "Biegemoment M";
  if (!Finite(p.V)) return "Querkraft V";
  if (!Finite(p.w) || !Finite(p.u) || !Finite(p.phi)) return "Verformung";
  if (!Finite(p.n) || !Finite(p.q) || !Finite(p.Pn) || !Finite(p.Pq)) return "Belastung";
  return nullptr;
}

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
      const char letter = static_cast<char>('A' + (n.support_number >= 0 && n.support_number < 26 ? n.support_number : 0));
      return std::string("Auflager ") + letter + ": Auflagerkraft nicht endlich";
    }
  }
  if (!All_Finite(work.R)) return "Tragwerk: Verschiebungen nicht endlich";
  return "";
}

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

}  // namespace

std::string Find_Non_Finite_Frame_Result(const RoofSystem& roof, const WorkingData& work) {
  std::string reaction = Non_Finite_Reaction(work);
  if (!reaction.empty()) return reaction;
  for (const FrameElement& e : work.elements)
    if (const char* what = Non_Finite_Element_Value(e))
      return Describe(Name_Of_Element(roof, e), what, "nicht endlich");
  return "";
}

std::string Find_Non_Finite_Envelope(const RoofSystem& roof, const WorkingData& work) {
  for (const FrameElement& e : work.elements)
    if (const char* what = Non_Finite_Envelope_Value(e))
      return Describe(Name_Of_Element(roof, e), what, "nicht endlich");
  return "";
}

std::string Find_Implausible_Check_Result(const RoofSystem& roof, const WorkingData& work,
                                          const CheckResults& results) {
  for (std::size_t i = 0; i < results.elements.size(); ++i) {
    const char* what = Implausible_Element_Check(results.elements[i]);
    if (!what) continue;
    const std::string member = i < work.elements.size() ? Name_Of_Element(roof, work.elements[i])
                                                        : std::string("Element ") + std::to_string(i + 1);
    return Describe(member, what, "nicht endlich oder unplausibel");
  }
  for (int m = 0; m < N_MEMBERS; ++m)
    for (double u : results.members[static_cast<std::size_t>(m)].max_util)
      if (!Utilisation_Plausible(u)) return Describe(Member_Name(roof, m), "größte Ausnutzung", "nicht endlich oder unplausibel");
  return "";
}

}  // namespace kv
