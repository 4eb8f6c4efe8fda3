// Overall utilisation (see overall_utilisation.h).
#include "checks/overall_utilisation.h"

#include <algorithm>

namespace kv {
namespace {

// The point values of a kind in one element; null when the element has none.
// Serviceability values are the check's component of sls_util.
double Point_Value(const ElementChecks& ec, int kind, std::size_t p, bool& present) {
  // Stays false for an unknown kind, so a returned 0 can be told apart from a real utilisation of
  // 0.
  present = false;
  const auto uls = [&](int slot) {
    const auto& a = ec.uls_util[static_cast<std::size_t>(slot)];
    present = p < a.size();
    return present ? a[p] : 0.0;
  };
  // The three serviceability checks share one array, so a point is present for all of them as soon
  // as the array is filled. Whether a given check counts has to be asked of Kind_Counts.
  const auto sls = [&](std::size_t c) {
    present = p < ec.sls_util.size();
    return present ? ec.sls_util[p][c] : 0.0;
  };
  switch (kind) {
    case KIND_MAIN: return uls(ULS_MAIN);
    case KIND_SPECIAL: return uls(ULS_SPECIAL);
    case KIND_FIRE: return uls(ULS_FIRE);
    case KIND_SLS_1: return sls(MODE_SLS_1);
    case KIND_SLS_2: return sls(MODE_SLS_2);
    case KIND_SLS_3: return sls(MODE_SLS_3);
    case KIND_OVERALL:
      present = p < ec.overall_util.size();
      return present ? ec.overall_util[p] : 0.0;
    default: return 0.0;
  }
}

std::size_t Point_Count_Of(const ElementChecks& ec, int kind) {
  switch (kind) {
    case KIND_MAIN: return ec.uls_util[ULS_MAIN].size();
    case KIND_SPECIAL: return ec.uls_util[ULS_SPECIAL].size();
    case KIND_FIRE: return ec.uls_util[ULS_FIRE].size();
    case KIND_OVERALL: return ec.overall_util.size();
    // Covers the three serviceability kinds, which have the same point count.
    default: return ec.sls_util.size();
  }
}

}  // namespace

// Decides by the current settings, not by the arrays, so values left from a check that has since
// been switched off do not enter. Fire also needs status FIRE_OK; after a burnt-away section its
// roof maximum reads 0, which says nothing about the resistance.
bool Kind_Counts(const CheckSettings& s, int design_standard, int kind) {
  switch (kind) {
    case KIND_MAIN: case KIND_OVERALL: return true;
    case KIND_SPECIAL: return s.special_check;
    case KIND_FIRE: return s.fire_check && s.fire_status == FIRE_OK;
    case KIND_SLS_1: return s.sls_check_1;
    case KIND_SLS_2: return s.sls_check_2;
    case KIND_SLS_3: return Sls_Check_3_Counts(s, design_standard);
    default: return false;
  }
}

// Reads the stored maximum without asking Kind_Counts, unlike the roof maximum. Apart from the
// overall kind, the kind itself is the index into max_util, so both numberings must stay aligned.
double Member_Max_Of_Kind(const CheckResults& r, int member, int kind) {
  if (member < 0 || member >= N_MEMBERS || kind < 0 || kind >= N_UTILISATION_KINDS) return 0;
  const int index = kind == KIND_OVERALL ? UTIL_OVERALL : kind;
  return r.members[static_cast<std::size_t>(member)].max_util[static_cast<std::size_t>(index)];
}

double Roof_Max_Of_Kind(const CheckSettings& s, const CheckResults& r, int design_standard,
                        int kind) {
  if (!Kind_Counts(s, design_standard, kind)) return 0;
  double best = 0;
  for (const ElementChecks& ec : r.elements)
    for (std::size_t p = 0; p < Point_Count_Of(ec, kind); ++p) {
      bool present = false;
      // Absent points give 0 and cannot raise the maximum, so the flag is not needed here.
      best = std::max(best, Point_Value(ec, kind, p, present));
    }
  return best;
}

bool Combine_Utilisations(const RoofSystem& roof, const CheckSettings& s, const WorkingData& work,
                          CheckResults& r) {
  // Results already stored for the remaining elements are kept; the checks must have filled them
  // before this step.
  r.elements.resize(work.elements.size());
  // The maxima below can only rise, so a value from an earlier run would otherwise persist.
  for (MemberChecks& m : r.members) m.max_util[UTIL_OVERALL] = 0;
  constexpr int kFurther[] = {KIND_SPECIAL, KIND_FIRE, KIND_SLS_1, KIND_SLS_2, KIND_SLS_3};
  for (std::size_t e = 0; e < work.elements.size(); ++e) {
    const FrameElement& el = work.elements[e];
    ElementChecks& ec = r.elements[e];
    const auto n = static_cast<std::size_t>(std::max(el.point_count, 0));
    ec.overall_util.assign(n, 0.0);
    // Out-of-range member types are clamped: negative ones count for the left rafter, those above
    // 2 for the collar beam.
    double& member_max =
        r.members[static_cast<std::size_t>(std::clamp(el.member_type, 0, 2))].max_util[UTIL_OVERALL];
    for (std::size_t p = 0; p < n; ++p) {
      bool present = false;
      // The main check is the starting value and therefore missing from kFurther. With main 0.62,
      // serviceability check 1 at 0.81 and a switched-off special check at 0.90, the point gets
      // 0.81.
      double u = Point_Value(ec, KIND_MAIN, p, present);
      for (int kind : kFurther) {
        if (!Kind_Counts(s, roof.design_standard, kind)) continue;  // checks that did not run never enter
        const double v = Point_Value(ec, kind, p, present);
        if (present) u = std::max(u, v);
      }
      ec.overall_util[p] = u;
      if (u > member_max) member_max = u;
    }
  }
  return true;
}

bool Calc_Ausnutzung_Over_All(const CheckInput& in, CheckResults& r) {
  return Combine_Utilisations(in.roof, in.settings, in.work, r);
}

}  // namespace kv
