// Fire step: charring, residual sections, fire strengths (see fire.h).
#include "checks/fire.h"

#include <algorithm>

#include "checks/check_results.h"
#include "design/stability.h"

namespace kv {
namespace {

// Four-sided fire: the collar beam always, the rafters when so chosen.
bool Top_Exposed(const CheckSettings& s, bool collar) { return collar || s.fire_exposure == 0; }

bool Two_Part(const CheckSettings& s, bool collar) { return collar && s.collar_beam_parts == 2; }

// Time factor of the Eurocode below 20 minutes: the modification factors
// grow linearly from 1.0 at t = 0 to their 20-minute value.
// Source: EN 1995-1-2, 4.2.3 (5)
double Time_Factor(int design_standard, double t_min) {
  if (design_standard == STANDARD_EUROCODE && t_min < 20.0) return t_min * 0.05;
  return 1.0;
}

}  // namespace

// Notional charring rates beta_n [cm/min]: solid softwood 0.8 mm/min, hardwood
// of a characteristic density of at least 450 kg/m3 0.55 mm/min (beech takes
// the softwood value), glulam and LVL 0.7 mm/min. The 0.05 cm/min of "Steico"
// is not a value of the table.
// Source: EN 1995-1-2, 3.4.2, Table 3.1
double Charring_Rate(MaterialFamily material_family, int beech) {
  switch (material_family) {
    case FAMILY_SOFTWOOD: return 0.08;
    case FAMILY_HARDWOOD: return beech ? 0.08 : 0.055;
    case FAMILY_STEICO: return 0.05;
    default: return 0.07;  // glulam of both tables, beech LVL, Kerto
  }
}

// k_fi: solid timber 1.25, glued laminated timber 1.15. The table gives LVL
// 1.1; the LVL families take the glulam value here.
// Source: EN 1995-1-2, 2.3, Table 2.1
double Fire_Kfi(MaterialFamily material_family) { return Is_Solid_Timber(material_family) ? 1.25 : 1.15; }

// d0 = 7 mm, k0 = t / 20 below 20 minutes.
// Source: EN 1995-1-2, 4.2.2, Table 4.1
double Zero_Strength_Layer(int design_standard, double t_min) {
  return 0.7 * Time_Factor(design_standard, t_min);
}

bool Residual_Section(const CheckSettings& s, double h, double b, double d, double dz, bool collar,
                     FireSection& out) {
  const bool top = Top_Exposed(s, collar);
  const bool inner = Two_Part(s, collar);
  // Each exposed face loses the charring depth (and, by method 0, the
  // zero-strength layer): bottom always, top when exposed, both sides, and
  // the inner faces of a two-part collar beam.
  const double loss = s.fire_method == 0 ? d + dz : d;
  out = FireSection{};
  out.h = h - loss * (top ? 2.0 : 1.0);
  out.b = b - loss * (inner ? 4.0 : 2.0);
  if (out.h <= 0 || out.b <= 0) return false;
  // Heated perimeter: both sides, the bottom, the top when exposed, and the
  // two inner faces of a two-part collar beam (they burn, so they heat).
  out.u = 2.0 * out.h + out.b + (top ? out.b : 0.0) + (inner ? 2.0 * out.h : 0.0);
  out.A = out.h * out.b;
  return true;
}

bool Fire_Strengths(int design_standard, int method, double t_min, double kfi,
                   const StrengthValues& fk, double E0_05, FireSection& sec) {
  const bool din = design_standard != STANDARD_EUROCODE;
  // p/A [1/m] = u [cm] x 100 / A [cm2]; not used by the reduced section method.
  const double r = method == 0 || sec.A <= 0 ? 0.0 : sec.u * 100.0 / sec.A;
  const double kt = Time_Factor(design_standard, t_min);
  const auto blend = [kt](double k20) { return kt * k20 + (1.0 - kt); };
  // k_mod,fi = 1 - p/A / 200 (bending), / 125 (compression), / 330 (tension, E).
  // Source: EN 1995-1-2, 4.2.3, Eq. (4.2)-(4.4)
  const double k_m = blend(1.0 - r / (din ? 225.0 : 200.0));
  const double k_c = blend(1.0 - r / 125.0);
  const double k_t = blend(1.0 - r / (din ? 333.0 : 330.0));
  sec.f_m = k_m * kfi * fk.fm_k;
  sec.f_c0 = k_c * kfi * fk.fc0_k;
  sec.f_t0 = k_t * kfi * fk.ft0_k;
  sec.E05 = k_t * kfi * E0_05;
  return sec.f_m > 0 && sec.f_c0 > 0 && sec.f_t0 > 0 && sec.E05 > 0;
}

double Fire_Buckling_Factor(const Field& f, const FireSection& sec, double beta_c) {
  if (!f.buckling_check) return 0.0;
  const double beta = f.buckling_coefficient > 0 ? f.buckling_coefficient : 1.0;
  const double lambda = Relative_Slenderness(sec.f_c0, sec.E05, beta * f.length, sec.h);
  return std::min(Buckling_Factor(lambda, beta_c), f.kc);
}

void Fire_Buckling_Factors(const RoofSystem& roof, const CheckSettings& s, WorkingData& work) {
  if (!s.fire_check || s.fire_status != FIRE_OK) return;
  const double beta_c = Straightness_Factor(roof.material_family);
  for (int i = 0; i < N_MEMBERS; ++i) {
    if (!Member_Is_Present(roof, i)) continue;
    const Member& m = roof.members[static_cast<std::size_t>(i)];
    const FireSection& sec = s.fire_sections[static_cast<std::size_t>(i)];
    for (int sg = 0; sg < m.segment_count && sg < N_SEGMENTS; ++sg) {
      const Segment& seg = m.segments[static_cast<std::size_t>(sg)];
      for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k)
        if (FrameElement* el = Field_Element(work, i, sg, k))
          el->kc_fire = Fire_Buckling_Factor(seg.fields[static_cast<std::size_t>(k)], sec, beta_c);
    }
  }
}

void Fire_Step(CheckSettings& s, const RoofSystem& roof, const StrengthValues& fk, double E0_05) {
  s.fire_status = FIRE_OK;
  s.fire_sections = {};
  if (s.fire_duration < 0) s.fire_duration = 0;
  const double t = s.fire_duration;
  if (s.charring_standard) s.charring_depth = t * Charring_Rate(roof.material_family, roof.beech);
  const double d = std::max(s.charring_depth, 0.0);
  const double dz = Zero_Strength_Layer(roof.design_standard, t);
  const double kfi = Fire_Kfi(roof.material_family);
  for (int i = 0; i < N_MEMBERS; ++i) {
    if (!Member_Is_Present(roof, i)) continue;
    const Member& m = roof.members[static_cast<std::size_t>(i)];
    FireSection& sec = s.fire_sections[static_cast<std::size_t>(i)];
    if (!Residual_Section(s, m.h, m.b, d, dz, i == 2, sec)) {
      s.fire_status = FIRE_BURNT_AWAY;
      return;
    }
    if (!Fire_Strengths(roof.design_standard, s.fire_method, t, kfi, fk, E0_05, sec)) {
      s.fire_status = FIRE_NO_RESERVE;
      return;
    }
  }
}

}  // namespace kv
