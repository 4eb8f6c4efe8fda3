// A hand-made frame for the check tests: elements with given per-action
// envelopes, so that every utilisation can be worked out by hand without
// the analysis. Rafter 16/12 cm (W = 12 x 16^2 / 6 = 512 cm3,
// A = 192 cm2), C24 in the DIN set.
#pragma once
#include "checks/check_results.h"
#include "analysis/working_data.h"
#include "model/check_settings.h"
#include "design/material.h"
#include "model/action_table.h"

namespace kv_test {

struct CheckFixture {
  kv::RoofSystem roof;
  kv::ActionTable actions;
  kv::CheckSettings s;
  kv::WorkingData work;
  kv::CheckResults r;
  kv::StrengthValues fk{24000, 14000, 21000, 2000};  // C24, DIN set [kN/m2]

  CheckFixture() {
    kv::Set_System_Defaults(roof);
    roof.roof_type = kv::ROOF_GABLE;
    roof.design_standard = kv::STANDARD_DIN;
    s.k_cr = 1.0;  // as the refresh sets it for a DIN 1052 grade
    for (kv::Action& a : actions.action) a.load_case_count = 0;
  }

  // Adds an element of `member` with n points between two nodes with the
  // given notch depths [cm]; returns its index.
  int Add_Element(int member, int n, double notch_start = 0, double notch_end = 0) {
    kv::FrameNode a, b;
    a.notch_depth = notch_start;
    b.notch_depth = notch_end;
    work.nodes.push_back(a);
    work.nodes.push_back(b);
    kv::FrameElement el;
    el.member_type = member;
    el.point_count = n;
    el.node_start = static_cast<int>(work.nodes.size()) - 2;
    el.node_end = static_cast<int>(work.nodes.size()) - 1;
    work.elements.push_back(el);
    return static_cast<int>(work.elements.size()) - 1;
  }

  // The envelope of `action` at every point of element e: a state (N, M, V)
  // that acts always (a permanent action: maximum and minimum blocks equal).
  void Set_Permanent(int e, int action, double N, double M, double V, double w = 0) {
    kv::ActionExtremes x;
    for (auto& row : x.max) row = {N, M, V};
    x.min = x.max;
    x.w_max = x.w_min = w;
    Set(e, action, x);
  }

  // The envelope of a variable action: each component's maximum with the
  // no-load state included (a maximum never below 0, a minimum never above).
  void Set_Variable(int e, int action, double M_max, double M_min, double w_max = 0,
                    double w_min = 0) {
    kv::ActionExtremes x;
    x.max[1] = {0, M_max, 0};
    x.min[1] = {0, M_min, 0};
    x.w_max = w_max;
    x.w_min = w_min;
    Set(e, action, x);
  }

  void Set(int e, int action, const kv::ActionExtremes& x) {
    kv::FrameElement& el = work.elements[static_cast<std::size_t>(e)];
    el.extremes[static_cast<std::size_t>(action)].assign(static_cast<std::size_t>(el.point_count), x);
    actions.action[static_cast<std::size_t>(action)].load_case_count = 1;
  }
};

}  // namespace kv_test
