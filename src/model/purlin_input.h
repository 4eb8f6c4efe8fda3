// Input record of the purlins under the rafters' supports, part of the
// RoofSystem. Filled in by the purlin subsystem.
#pragma once

namespace kv {

struct PurlinInput {};

// Purlin defaults, applied by Set_System_Defaults. Cannot fail.
inline void Set_Purlin_Defaults(PurlinInput&) {}

}  // namespace kv
