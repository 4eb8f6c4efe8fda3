// Which layout a collar-beam joint is designed with when it is handed over:
// the layout stored with the component, or the proposal of the default
// fastener when none is stored or the stored line does not read. The
// connection program and the section search design a joint alike.
#pragma once
#include <string>

#include "connections/joint_design.h"
#include "connections/joint_document.h"
#include "connections/joint_exchange.h"

namespace kv {

// Designs joint 1 or 2 of `in` with the layout of the "#KBANSCHLUSS" section
// in `exchange` (the exchange file's text), else with the lightest layout of
// bolts on one collar; `origin` says which. Without any layout that holds,
// the design has a negative utilisation and a German `failure`. Cannot fail.
JointDesign Design_With_Layout(const JointInput& in, const std::string& exchange, int joint, LayoutOrigin& origin);

}  // namespace kv
