// The information texts of the snow and wind input sheets: where the
// automatic derivation of s_k and q(h) applies and how to enter values for
// sites outside Germany. Texts only; the sheets show them as host messages
// (loads -> input sheets).
#pragma once
#include "host/host.h"

namespace kv {

// The message of the snow sheet's information button. Cannot fail.
Message Snow_Info_Message();

// The message of the wind sheet's information button. Cannot fail.
Message Wind_Info_Message();

}  // namespace kv
