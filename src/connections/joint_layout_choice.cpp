// The layout a joint is designed with (see joint_layout_choice.h).
#include "connections/joint_layout_choice.h"

#include <optional>

#include "connections/joint_layout_section.h"

namespace kv {

JointDesign Design_With_Layout(const JointInput& in, const std::string& exchange, int joint, LayoutOrigin& origin) {
  bool damaged = false;
  const std::optional<JointLayout> stored = Read_Joint_Layout(exchange, joint, damaged);
  JointDesign design;
  if (stored) {
    origin = LayoutOrigin::STORED;
    static_cast<void>(Design_Joint(in, *stored, design));  // a misfit is reported in `design`
    return design;
  }
  origin = damaged ? LayoutOrigin::DAMAGED : LayoutOrigin::PROPOSED;
  const std::optional<JointLayout> proposal = Propose_Layout(in, FastenerKind::BOLT, false);
  if (proposal) {
    static_cast<void>(Design_Joint(in, *proposal, design));  // the proposal fits
    return design;
  }
  design.utilisation = -1;
  design.failure = "Keine Anordnung bis 36 Bolzen erfüllt den Nachweis.";
  return design;
}

}  // namespace kv
