// The wind-and-snow tool's start and take-over (see wind_snow_action.h).
#include "app/wind_snow_action.h"

#include "host/text_file.h"
#include "report/site_wind_snow_chapter.h"
#include "views/wind_snow_tool.h"

namespace kv {
namespace {

// The site as the component describes it; the orography stays as last entered.
SiteDescription Seed_Site(SiteDescription site, const RoofSystem& roof) {
  site.wind_zone = roof.wind.wind_zone;
  site.terrain = roof.wind.terrain;
  site.altitude = roof.site_altitude;
  site.z = roof.wind.h;
  site.snow_zone = roof.snow.zone;
  return site;
}

}  // namespace

void Take_Over_Site_Values(const SiteDescription& site, const SiteValues& v, InputsAsShown& edit) {
  WindInput& w = edit.roof.wind;
  w.wind_zone = site.wind_zone;
  w.terrain = site.terrain;
  w.h = site.z;
  w.qh_auto = 0;
  w.qh = v.qp;
  edit.roof.site_altitude = site.altitude;
  SnowInput& s = edit.roof.snow;
  s.zone = site.snow_zone;
  // The switch has to go off together with the value: Inputs_As_Stored keeps a typed s_k only
  // while sk_auto is 0.
  s.sk_auto = 0;
  s.sk = v.sk;
  // The check is only ever switched on here; one the user set earlier stays on when the new site
  // has no exceptional snow.
  if (v.exceptional_snow) edit.checks.special_check = true;
}

bool Start_Wind_Snow_Tool(ProgramState& state, InputsAsShown& edit, Host& host) {
  // Seeding overwrites the kept site before the tool opens, so `state.site_tool` changes even when
  // the tool returns false; `edit` is then still untouched.
  state.site_tool = Seed_Site(state.site_tool, edit.roof);
  if (!Run_Wind_Snow_Tool(state.site_tool, host)) return false;
  const SiteValues values = Site_Wind_Snow_Values(state.site_tool);
  Take_Over_Site_Values(state.site_tool, values, edit);
  OliDocument doc;
  Write_Site_Document(doc, state.site_tool, values);
  std::string error;
  // By now `edit` holds the new values, so a failed write is only reported and the function still
  // returns true.
  if (!Write_Text_File(Component_Path(state, SITE_DOCUMENT_SUFFIX), doc.out, &error))
    host.Show_Message({WIND_SNOW_TOOL_TITLE, {"Das Protokoll der Wind- und Schneelasten kann nicht geschrieben werden",
                                              error}});
  return true;
}

}  // namespace kv
