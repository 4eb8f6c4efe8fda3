// Input record of the dead-load build-up of the roof (layers, self-weight), part of the RoofSystem.
// Filled in by the load subsystem that owns it.
#pragma once

namespace kv {

struct DeadLoadInput {};

}  // namespace kv
