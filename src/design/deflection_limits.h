// Reference lengths and deflection limits of the serviceability checks: the
// overhang reference lengths from the geometry, each field's reference
// length, the six limit divisors of the standard (span and cantilever for
// w_inst, w_fin and w_net,fin) and the divisors that apply to one element.
// The refresh sets them before the frame is built; the frame copies the
// reference lengths into the elements; Calc_Gebrauchslast reads the divisors:
// model -> [reference lengths] -> frame -> ... -> checks.
#pragma once
#include "model/check_settings.h"
#include "nad/nad_store.h"

namespace kv {

// The three divisors d1 (w_inst), d2 (w_fin), d3 (w_net,fin) of one element.
struct DeflectionDivisors {
  double inst = 0;     // w_inst <= l / inst [-]
  double fin = 0;      // w_fin <= l / fin [-]
  double net_fin = 0;  // w_net,fin <= l / net_fin [-]
};

// Overhang reference lengths (recomputed when not positive or when their
// standard switch is set) as overhang / cos(pitch), and every existing
// field's ref_length = its length when not positive or ref_length_auto is
// set. Cannot fail.
void Refresh_Reference_Lengths(const CheckSettings& s, RoofSystem& roof);

// With deflection_limits_standard set: DIN 300, 150, 200, 100, 200, 100;
// Eurocode the six limits of the EC5 block (w_inst, w_fin, w_net,fin; span
// and cantilever each). Otherwise nothing changes. Cannot fail.
// Source: DIN 1052:2008, 9.2
// Source: EN 1995-1-1, 7.2, Table 7.2 with the national annex
void Refresh_Deflection_Limits(CheckSettings& s, int design_standard, const Ec5Block& ec5);

// The divisors of a span element or (cantilever) of an element with a free
// end. Cannot fail.
DeflectionDivisors Element_Divisors(const CheckSettings& s, bool cantilever);

}  // namespace kv
