// Reference lengths and deflection limits (see deflection_limits.h).
#include "design/deflection_limits.h"

#include <cmath>

#include "host/angles.h"

namespace kv {
namespace {

// Reference length of an overhang along the rafter: its horizontal length
// over the cosine of the pitch.
void Refresh_Overhang(double& ref_length, int standard_switch, double overhang, double pitch) {
  // A positive length entered by the user stays while the switch is off; zero or a negative one is
  // always replaced. An overhang of 0.5 at 60 degrees gives 0.5 / 0.5 = 1.0.
  if (ref_length > 0 && !standard_switch) return;
  ref_length = overhang / std::cos(pitch * kDegToRad);
}

}  // namespace

void Refresh_Reference_Lengths(const CheckSettings& s, RoofSystem& roof) {
  Refresh_Overhang(roof.overhang_ref_length_left, s.ref_length_standard_1, roof.overhang_left,
                   roof.pitch_left);
  Refresh_Overhang(roof.overhang_ref_length_right, s.ref_length_standard_2, roof.overhang_right,
                   roof.pitch_right);
  for (Member& m : roof.members)
    for (int si = 0; si < m.segment_count && si < N_SEGMENTS; ++si) {
      Segment& seg = m.segments[static_cast<std::size_t>(si)];
      // Both loops stop at the array size too, so a count that is too large cannot run past the
      // end.
      for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) {
        Field& f = seg.fields[static_cast<std::size_t>(k)];
        // Relies on f.length being set already, as the length is copied as it stands.
        if (f.ref_length <= 0 || f.ref_length_auto) f.ref_length = f.length;
      }
    }
}

void Refresh_Deflection_Limits(CheckSettings& s, int design_standard, const Ec5Block& ec5) {
  if (!s.deflection_limits_standard) return;
  if (design_standard == STANDARD_EUROCODE) {
    s.limit_inst = ec5.limit_inst;
    s.limit_inst_cantilever = ec5.limit_inst_cantilever;
    s.limit_fin = ec5.limit_fin;
    s.limit_fin_cantilever = ec5.limit_fin_cantilever;
    s.limit_net_fin = ec5.limit_net_fin;
    s.limit_net_fin_cantilever = ec5.limit_net_fin_cantilever;
    return;
  }
  // Applies to every standard other than Eurocode. A larger divisor is stricter: a 4.5 m span over
  // 300 allows 15 mm, a 1.5 m cantilever over 150 allows 10 mm.
  s.limit_inst = 300;
  s.limit_inst_cantilever = 150;
  s.limit_fin = 200;
  s.limit_fin_cantilever = 100;
  s.limit_net_fin = 200;
  s.limit_net_fin_cantilever = 100;
}

DeflectionDivisors Element_Divisors(const CheckSettings& s, bool cantilever) {
  // The order must match DeflectionDivisors: inst, fin, net_fin.
  if (cantilever) return {s.limit_inst_cantilever, s.limit_fin_cantilever, s.limit_net_fin_cantilever};
  return {s.limit_inst, s.limit_fin, s.limit_net_fin};
}

}  // namespace kv
