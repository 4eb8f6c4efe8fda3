// Equilibrium of every load case over many roofs: the support reactions
// balance the applied loads in x, z and moment, and at every node the end
// forces of the integrated member results balance the node's reactions.
// The loads are summed by hand from the element loads (analysis_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "calculation/calculation.h"
#include "analysis_fixture.h"

namespace {

using namespace kv;

struct RoofCase {
  const char* name;
  std::function<void(RoofSystem&)> setup;
};

// Defaults, the case's changes, validation, then the whole pipeline.
int Calculate(ProgramState& s, const RoofCase& rc) {
  Set_System_Defaults(s.roof);
  rc.setup(s.roof);
  Validate_System(s.roof);
  kv_test::Use_Installed_Data(s);
  return Calculate_Results(s);
}

void Gable(RoofSystem& r, RidgeJoint ridge, EavesType eaves_l, EavesType eaves_r) {
  r.roof_type = ROOF_GABLE;
  r.ridge_joint = ridge;
  r.eaves_left = eaves_l;
  r.eaves_right = eaves_r;
}

// An intermediate support at mid-field of field k of a segment.
void Split(RoofSystem& r, int m, int s, int k, int flags) {
  Validate_System(r);
  Segment& seg = r.members[m].segments[s];
  const double dx = seg.fields[k].dx;
  const std::optional<int> added = Insert_Support(seg, k, 0.5 * dx, 0.5 * dx);
  ASSERT_TRUE(added);
  seg.fields[static_cast<std::size_t>(*added)].support_flags = flags;
}

const RoofCase kStableRoofs[] = {
    {"default collar roof", [](RoofSystem& r) { r.roof_type = ROOF_COLLAR; }},
    {"default mono-pitch", [](RoofSystem& r) { r.roof_type = ROOF_MONO_PITCH; }},
    {"mono beam on pin and roller",
     [](RoofSystem& r) {
       r.roof_type = ROOF_MONO_PITCH; r.pitch_left = 30; r.eaves_left = EAVES_HELD; r.eaves_right = EAVES_SLIDING;
     }},
    {"mono free lower end, support inside",
     [](RoofSystem& r) {
       r.roof_type = ROOF_MONO_PITCH; r.eaves_left = EAVES_FREE; r.eaves_right = EAVES_HELD;
       Split(r, 0, 0, 0, SUPPORT_VERTICAL);
     }},
    {"mono overhangs with vertical eaves",
     [](RoofSystem& r) {
       r.roof_type = ROOF_MONO_PITCH; r.eaves_left = EAVES_SLIDING_OVERHANG; r.eaves_right = EAVES_HELD_OVERHANG;
     }},
    {"three-hinged gable", [](RoofSystem& r) { Gable(r, RIDGE_HINGED, EAVES_HELD, EAVES_HELD); }},
    {"gable held ridge, rollers at eaves", [](RoofSystem& r) { Gable(r, RIDGE_HELD, EAVES_SLIDING, EAVES_SLIDING); }},
    {"gable ridge held vertically", [](RoofSystem& r) { Gable(r, RIDGE_HELD_VERTICAL, EAVES_HELD_OVERHANG, EAVES_HELD); }},
    {"gable without ridge contact, inner supports",
     [](RoofSystem& r) {
       Gable(r, RIDGE_APART, EAVES_HELD, EAVES_HELD_OVERHANG);
       Split(r, 0, 0, 0, SUPPORT_VERTICAL);
       Split(r, 1, 0, 0, SUPPORT_VERTICAL);
     }},
    {"gable free right end, inner support",
     [](RoofSystem& r) {
       Gable(r, RIDGE_HINGED, EAVES_HELD_OVERHANG, EAVES_FREE);
       Split(r, 1, 0, 0, SUPPORT_VERTICAL | SUPPORT_HORIZONTAL);
     }},
    {"collar joints held, rollers with overhangs",
     [](RoofSystem& r) {
       r.roof_type = ROOF_COLLAR; r.eaves_left = r.eaves_right = EAVES_SLIDING_OVERHANG;
       r.collar_joint_left = COLLAR_JOINT_HELD; r.collar_joint_right = COLLAR_JOINT_HELD_VERTICAL;
     }},
    {"collar beam of three fields, unequal sides",
     [](RoofSystem& r) {
       r.roof_type = ROOF_COLLAR; r.span_left = 4.0; r.span_right = 6.0;
       r.pitch_left = 35; r.pitch_right = 50; r.collar_joint_right = COLLAR_JOINT_HELD_HORIZONTAL;
       Split(r, 2, 0, 0, SUPPORT_VERTICAL);
       Split(r, 2, 0, 1, 0);
       Split(r, 0, 0, 0, SUPPORT_VERTICAL);
       r.live_loads.collar_free_start = 0.4;
       r.live_loads.collar_free_end = 0.3;
     }},
    {"hardwood to DIN, steep collar roof",
     [](RoofSystem& r) {
       r.roof_type = ROOF_COLLAR; r.design_standard = STANDARD_DIN; r.material_family = FAMILY_HARDWOOD;
       r.grade = 3; r.pitch_left = r.pitch_right = 60; r.ridge_joint = RIDGE_HELD;
     }},
};

// Global force (x, z) of a local pair (along, across) of an element.
void To_Global(const kv_test::Axes& ax, double along, double across, double& fx, double& fz) {
  fx = along * ax.ex_x + across * ax.ez_x;
  fz = along * ax.ex_z + across * ax.ez_z;
}

// The forces of the nodes on the elements from the member results: at the
// start -(N, V) before the point loads there, at the end (N, V) less the
// point loads there. At every node they add up to the reactions.
void Check_Node_Balance(const WorkingData& w, int lc, double tol, const char* roof) {
  std::vector<double> fx(w.nodes.size(), 0.0), fz(w.nodes.size(), 0.0);
  for (const FrameElement& el : w.elements) {
    const kv_test::Axes ax = kv_test::Element_Axes(w, el);
    const std::size_t n = el.positions.size();
    const ResultPoint& a = el.results[static_cast<std::size_t>(lc) * n];
    const ResultPoint& b = el.results[static_cast<std::size_t>(lc) * n + n - 1];
    double gx, gz;
    To_Global(ax, -(a.N + a.Pn), -(a.V + a.Pq), gx, gz);
    fx[static_cast<std::size_t>(el.node_start)] += gx;
    fz[static_cast<std::size_t>(el.node_start)] += gz;
    To_Global(ax, b.N - b.Pn, b.V - b.Pq, gx, gz);
    fx[static_cast<std::size_t>(el.node_end)] += gx;
    fz[static_cast<std::size_t>(el.node_end)] += gz;
  }
  for (std::size_t i = 0; i < w.nodes.size(); ++i) {
    const FrameNode& nd = w.nodes[i];
    const double rx = nd.fix_x ? nd.reactions_x[static_cast<std::size_t>(lc)] : 0.0;
    const double rz = nd.fix_z ? nd.reactions_z[static_cast<std::size_t>(lc)] : 0.0;
    EXPECT_NEAR(fx[i], rx, tol) << roof << " node " << i << " lc " << lc;
    EXPECT_NEAR(fz[i], rz, tol) << roof << " node " << i << " lc " << lc;
  }
}

// Compatibility: the displacements integrated along every element from its
// start values (hinge rotations included) arrive at the end node's
// displacements of the solution, turned into the element's axes.
void Check_End_Displacements(const WorkingData& w, int lc, const char* roof) {
  const std::size_t n = static_cast<std::size_t>(w.dof_count);
  double scale = 1e-6;  // [m]: a load case that hardly moves the frame
  for (std::size_t i = 0; i < n; ++i) scale = std::max(scale, std::fabs(w.R[static_cast<std::size_t>(lc) * n + i]));
  int checked = 0;  // element ends compared: at least one, or nothing was checked
  for (const FrameElement& el : w.elements) {
    const kv_test::Axes ax = kv_test::Element_Axes(w, el);
    const std::size_t node = static_cast<std::size_t>(el.node_end);
    const double ux = w.R[static_cast<std::size_t>(lc) * n + 3 * node];
    const double uz = w.R[static_cast<std::size_t>(lc) * n + 3 * node + 2];
    const std::size_t points = el.positions.size();
    const ResultPoint& last = el.results[static_cast<std::size_t>(lc) * points + points - 1];
    if (el.positions.back() != el.length) continue;  // the end merged into a key just before it
    ++checked;
    EXPECT_NEAR(last.u, ux * ax.ex_x + uz * ax.ex_z, 1e-9 * scale) << roof << " lc " << lc;
    EXPECT_NEAR(last.w, ux * ax.ez_x + uz * ax.ez_z, 1e-9 * scale) << roof << " lc " << lc;
    if (!el.hinge_end) {
      EXPECT_NEAR(last.phi, w.R[static_cast<std::size_t>(lc) * n + 3 * node + 1], 1e-9 * scale)
          << roof << " lc " << lc;
    }
  }
  EXPECT_GT(checked, 0) << roof << " lc " << lc;
}

TEST(Equilibrium, ReactionsBalanceEveryLoadCaseOfManyRoofs) {
  for (const RoofCase& rc : kStableRoofs) {
    ProgramState s;
    ASSERT_EQ(Calculate(s, rc), 1) << rc.name;
    ASSERT_EQ(s.calc.results_invalid, 0) << rc.name;
    const WorkingData& w = s.calc.work;
    ASSERT_FALSE(w.load_cases.empty()) << rc.name;
    for (int lc = 0; lc < static_cast<int>(w.load_cases.size()); ++lc) {
      const kv_test::Resultant load = kv_test::Applied_Loads(w, lc);
      const kv_test::Resultant react = kv_test::Reactions(w, lc);
      if (load.scale == 0.0) {  // e.g. snow on a roof too steep to hold it: nothing to carry
        EXPECT_EQ(react.Fx, 0.0) << rc.name << " lc " << lc;
        EXPECT_EQ(react.Fz, 0.0) << rc.name << " lc " << lc;
        continue;
      }
      const double tol = 1e-9 * load.scale;
      EXPECT_NEAR(load.Fx + react.Fx, 0.0, tol) << rc.name << " lc " << lc;
      EXPECT_NEAR(load.Fz + react.Fz, 0.0, tol) << rc.name << " lc " << lc;
      EXPECT_NEAR(load.My + react.My, 0.0, 10 * tol) << rc.name << " lc " << lc;
      Check_Node_Balance(w, lc, 1e-7 * load.scale, rc.name);
      Check_End_Displacements(w, lc, rc.name);
    }
  }
}

TEST(Equilibrium, MechanismsStopTheRunAndMarkTheResultsInvalid) {
  const RoofCase cases[] = {
      {"ridge without contact, no inner support", [](RoofSystem& r) { Gable(r, RIDGE_APART, EAVES_HELD, EAVES_HELD); }},
      {"collar roof, ridge without contact", [](RoofSystem& r) { r.roof_type = ROOF_COLLAR; r.ridge_joint = RIDGE_APART; }},
      {"mono-pitch without horizontal support",
       [](RoofSystem& r) { r.roof_type = ROOF_MONO_PITCH; r.eaves_left = EAVES_SLIDING; r.eaves_right = EAVES_SLIDING; }},
      {"gable rollers everywhere", [](RoofSystem& r) { Gable(r, RIDGE_HINGED, EAVES_SLIDING, EAVES_SLIDING); }},
  };
  for (const RoofCase& m : cases) {
    ProgramState s;
    EXPECT_EQ(Calculate(s, m), 0) << m.name;
    EXPECT_TRUE(s.calc.results_invalid) << m.name;
  }
}

}  // namespace
