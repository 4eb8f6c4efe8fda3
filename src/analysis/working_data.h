// The working data of one calculation: nodes, elements, load cases, matrices, results, envelopes and check arrays. Owned by the pipeline; rebuilt by every run.
// Filled in by the subsystem that owns it.
#pragma once

namespace kv {

struct WorkingData {};

}  // namespace kv
