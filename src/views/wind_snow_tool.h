// The wind-and-snow tool "Wind- und Schneelasten": a sheet where the user
// describes the site (wind zone, terrain or profile, altitude, building
// height, orography typed or from a hill or escarpment; snow load zone and
// the North German lowland) and sees q_p(z) and s_k derived step by step
// with the clauses. "übernehmen" hands the values back to the caller, which
// enters them into the wind and snow pages.
#pragma once
#include "host/host.h"
#include "host/sheet.h"
#include "loads/site_wind_snow.h"

namespace kv {

inline constexpr const char* WIND_SNOW_TOOL_TITLE = "Wind- und Schneelasten";
inline constexpr const char* WIND_SNOW_TOOL_HELP = "WIND_SNOW_TOOL";

enum WindSnowToolId {
  WT_ZONE = 1, WT_TERRAIN, WT_ALTITUDE, WT_Z, WT_OROGRAPHY, WT_C_O, WT_FEATURE, WT_FEATURE_H, WT_SLOPE,
  WT_DISTANCE, WT_SNOW_ZONE, WT_LOWLAND,
  WT_QP = 40, WT_SK = 41, WT_SAD = 42,
  WT_TAKE_OVER = 50, WT_CLOSE = 51, WT_HELP = 52,
};

// The tool's sheet for a site and its values.
Sheet Build_Wind_Snow_Tool_Sheet(const SiteDescription& site, const SiteValues& values);

// The site as the sheet's fields hold it; a field that does not read or
// lies outside its range keeps the value of `old`.
SiteDescription Site_From_Sheet(const Sheet& sheet, const SiteDescription& old);

// Runs the tool from `site` until the user takes the values over (returns
// true, `site` holds what was taken over) or closes it (false; `site` keeps
// the last description, so the tool opens there again).
[[nodiscard]] bool Run_Wind_Snow_Tool(SiteDescription& site, Host& host);

}  // namespace kv
