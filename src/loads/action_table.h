// The five actions (G, M, N, W, S) with their partial factors, combination coefficients and load-duration classes.
// Filled in by the subsystem that owns it.
#pragma once

namespace kv {

struct ActionTable {};

}  // namespace kv
