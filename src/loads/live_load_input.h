// Input record of the man loads and collar-beam live load, part of the RoofSystem.
// Filled in by the load subsystem that owns it.
#pragma once

namespace kv {

struct LiveLoadInput {};

}  // namespace kv
