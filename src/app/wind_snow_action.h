// The wind-and-snow tool as the main menu starts it (the button of the wind
// and snow pages and of the check settings): the site is seeded from the
// component's inputs, and values taken over are entered into the wind and
// snow pages as the user's own edit, with the automatic switches of q(h)
// and s_k released; the tool's document is written beside the component
// and becomes a chapter of the calculation document.
#pragma once
#include "app/program_state.h"
#include "host/host.h"

namespace kv {

// Enters the site's values into `edit`: wind zone, terrain, altitude, building
// height, q(h) and s_k typed (automatic switches off), snow zone, and the
// special check of the lowland when the exceptional snow applies. Cannot fail.
void Take_Over_Site_Values(const SiteDescription& site, const SiteValues& values, InputsAsShown& edit);

// Runs the tool. Returns true when values were taken over into `edit`
// (the document ID_WS.OLI written; a failed write is shown).
[[nodiscard]] bool Start_Wind_Snow_Tool(ProgramState& state, InputsAsShown& edit, Host& host);

}  // namespace kv
