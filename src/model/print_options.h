// The print options: which chapters and blocks the calculation document holds.
// Filled in by the subsystem that owns it.
#pragma once

namespace kv {

struct PrintOptions {};

}  // namespace kv
