// Input record of the wind load input, part of the RoofSystem.
// Filled in by the load subsystem that owns it.
#pragma once

namespace kv {

struct WindInput {};

}  // namespace kv
