// The national-annex parameter store: the list of parameter sets and the active set's EC0, EC5 and wind-and-snow blocks.
// Filled in by the subsystem that owns it.
#pragma once

namespace kv {

struct NadStore {};

}  // namespace kv
