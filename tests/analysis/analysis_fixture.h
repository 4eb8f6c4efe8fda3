// Helpers of the analysis tests: a horizontal simply supported beam built as
// a mono-pitch roof of pitch 0, the solution steps after the load step, and
// the global load resultants computed from the element loads by hand
// (Simpson's rule integrates the linear loads exactly), independent of the
// program's own splitting into transverse and axial parts.
#pragma once
#include <cmath>

#include "model/input_clamps.h"
#include "analysis/action_extremes.h"
#include "analysis/equation_system.h"
#include "analysis/frame_model.h"
#include "analysis/load_cases.h"
#include "analysis/member_results.h"
#include "app/program_state.h"

namespace kv_test {

constexpr double kE = 11000000.0;  // C24, E0,mean [kN/m2]

// A roof whose only rafter is a horizontal beam of span L from x = -L to 0,
// held in x and z at the left end and in z at the right end, no overhangs.
inline void Make_Simple_Beam(kv::RoofSystem& r, double L) {
  kv::Set_System_Defaults(r);
  r.roof_type = kv::ROOF_MONO_PITCH;
  r.pitch_left = 0.0;
  r.span_left = L;
  r.eaves_left = kv::EAVES_HELD;
  r.eaves_right = kv::EAVES_SLIDING;
  kv::Validate_System(r);
}

// Solution, results and envelopes on a frame whose loads are in place.
inline int Solve(kv::ProgramState& s) {
  kv::WorkingData& w = s.calc.work;
  for (kv::FrameNode& n : w.nodes) {
    n.reactions_x.assign(n.fix_x ? w.load_cases.size() : 0, 0.0);
    n.reactions_z.assign(n.fix_z ? w.load_cases.size() : 0, 0.0);
  }
  for (kv::FrameElement& el : w.elements) el.end_values.assign(w.load_cases.size(), kv::Vector6{});
  return kv::Prepare_System_of_Equations(w) && kv::Calc_StiffnessMatrix(s.roof, w) &&
         kv::Assemble_Load_Vectors(w) && kv::Resolve_System_of_Equations(w) &&
         kv::Calc_Local_Results(w) && kv::Prepare_Internal_Results(w) &&
         kv::Fill_Internal_Results(w) && kv::Build_Extremes_of_Einwirk(s.actions, w);
}

struct Resultant {
  double Fx = 0, Fz = 0;  // [kN]
  double My = 0;          // moment about the origin, x * Fz - z * Fx [kNm]
  double scale = 0;       // sum of the absolute forces, for relative tolerances [kN]
};

// Global unit vectors of an element from its node positions: ex along the
// element, ez = ex turned towards the element's local +z side.
struct Axes {
  double ex_x, ex_z, ez_x, ez_z, x0, z0;
};

inline Axes Element_Axes(const kv::WorkingData& w, const kv::FrameElement& el) {
  const kv::FrameNode& a = w.nodes[static_cast<std::size_t>(el.node_start)];
  const kv::FrameNode& b = w.nodes[static_cast<std::size_t>(el.node_end)];
  const double L = std::hypot(b.x - a.x, b.z - a.z);
  const double ex = (b.x - a.x) / L, ez = (b.z - a.z) / L;
  return {ex, ez, -ez, ex, a.x, a.z};
}

// Adds a force of intensity p (per unit, along the load's direction) at the
// distance s from the element start.
inline void Add_Force(Resultant& r, const Axes& ax, const kv::ElementLoad& l, double p, double s) {
  const bool vertical = l.direction == kv::DIRECTION_VERTICAL;
  const double fx = vertical ? 0.0 : p * ax.ez_x;
  const double fz = vertical ? p : p * ax.ez_z;
  const double x = ax.x0 + s * ax.ex_x, z = ax.z0 + s * ax.ex_z;
  r.Fx += fx;
  r.Fz += fz;
  r.My += x * fz - z * fx;
}

// Resultant of the loads of one load case over the whole frame.
inline Resultant Applied_Loads(const kv::WorkingData& w, int lc) {
  Resultant r;
  for (const kv::FrameElement& el : w.elements) {
    const Axes ax = Element_Axes(w, el);
    for (const kv::ElementLoad& l : el.loads) {
      if (l.load_case != lc) continue;
      if (l.kind == kv::LOAD_POINT) {
        Add_Force(r, ax, l, l.qa, l.a);
        r.scale += std::fabs(l.qa);
        continue;
      }
      // Simpson: exact for a linear intensity times a linear lever arm.
      const double s1 = l.a, s2 = el.length - l.e, h = s2 - s1;
      const double mid = 0.5 * (l.qa + l.qe);
      Add_Force(r, ax, l, l.qa * h / 6, s1);
      Add_Force(r, ax, l, 4 * mid * h / 6, 0.5 * (s1 + s2));
      Add_Force(r, ax, l, l.qe * h / 6, s2);
      r.scale += std::fabs(mid * h);
    }
  }
  return r;
}

// Resultant of the support reactions of one load case.
inline Resultant Reactions(const kv::WorkingData& w, int lc) {
  Resultant r;
  for (const kv::FrameNode& n : w.nodes) {
    const double rx = n.fix_x ? n.reactions_x[static_cast<std::size_t>(lc)] : 0.0;
    const double rz = n.fix_z ? n.reactions_z[static_cast<std::size_t>(lc)] : 0.0;
    r.Fx += rx;
    r.Fz += rz;
    r.My += n.x * rz - n.z * rx;
  }
  return r;
}

// The result point of an element and load case nearest to position s
// (the second of a double point when s lies on one).
inline const kv::ResultPoint& Point_At(const kv::FrameElement& el, int lc, double s) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < el.positions.size(); ++i)
    if (std::fabs(el.positions[i] - s) <= std::fabs(el.positions[best] - s)) best = i;
  return el.results[static_cast<std::size_t>(lc) * el.positions.size() + best];
}

}  // namespace kv_test
