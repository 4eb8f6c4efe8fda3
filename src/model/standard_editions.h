// The editions of the standards the calculation implements, as the
// document's system chapter and `--version` name them.
#pragma once

namespace kv {

// DIN mode: actions and combinations, wind, snow, timber.
inline constexpr const char* kDinEditions =
    "DIN 1055-100:2001-03, DIN 1055-4:2005-03, DIN 1055-5:2005-07, DIN 1052:2008-12";
// Eurocode mode, each with the national annex of the active parameter set.
inline constexpr const char* kEurocodeEditions =
    "EN 1990:2002, EN 1991-1-3:2003, EN 1991-1-4:2005, EN 1995-1-1:2004, EN 1995-1-2:2004";

}  // namespace kv
