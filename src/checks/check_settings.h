// The check settings: switches and factors of the ultimate, serviceability and fire checks.
// Filled in by the subsystem that owns it.
#pragma once

namespace kv {

struct CheckSettings {};

}  // namespace kv
