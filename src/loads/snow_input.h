// Input record of the snow load input, part of the RoofSystem.
// Filled in by the load subsystem that owns it.
#pragma once

namespace kv {

struct SnowInput {};

}  // namespace kv
