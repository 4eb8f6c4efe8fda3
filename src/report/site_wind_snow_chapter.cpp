// The wind-and-snow tool's document (see site_wind_snow_chapter.h).
#include "report/site_wind_snow_chapter.h"

#include "host/out_printf.h"
#include "report/connection_documents.h"

namespace kv {
namespace {

// Puts the site description and its calculated wind and snow values into text blocks, and appends
// a finished document of that kind to another as a chapter. Writing runs from the site line
// through the wind steps and the snow steps to the values taken over; each step list becomes one
// text with a line per step, and a clause in brackets only where the step has one.
void Write_Steps(OliDocument& doc, const char* title, const std::vector<SiteStep>& steps) {
  std::string text = title;
  for (const SiteStep& s : steps) text += "\n" + s.text + (s.clause.empty() ? "" : "  [" + s.clause + "]");
  Write_Free_Text(doc, text);
}

}  // namespace

void Write_Site_Document(OliDocument& doc, const SiteDescription& site, const SiteValues& v) {
  std::string head;
  // The wind zone is stored from 0, so a stored 1 prints as "Windzone 2".
  Out_Printf(head, "Standort: Windzone %d, %s, Geländehöhe %.0f m ü. NN, Gebäudehöhe z = %.2f m",
             site.wind_zone + 1, Site_Terrain_Names()[static_cast<std::size_t>(site.terrain)].c_str(),
             site.altitude, site.z);
  Write_Free_Text(doc, head);
  Write_Steps(doc, "Böengeschwindigkeitsdruck:", v.wind_steps);
  Write_Steps(doc, "Schneelast auf dem Boden:", v.snow_steps);
  std::string taken;
  Out_Printf(taken, "Übernommen: q(h) = %.2f kN/m², s_k = %.2f kN/m²", v.qp, v.sk);
  if (v.exceptional_snow) Out_Printf(taken, ", Sondernachweis Norddeutsches Tiefland");
  Write_Free_Text(doc, taken);
  Para_Close(doc);
}

void Import_Site_Document(OliDocument& doc, const std::filesystem::path& file) {
  std::error_code ec;
  // This test must come before the heading: an empty path, a missing file or a directory then adds
  // nothing. The error code overload reports a failed query as "no regular file" instead of
  // throwing.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  Write_Chapter_Heading(doc, SITE_CHAPTER_TITLE, 1);
  // a document that cannot be read leaves its chapter with the heading only
  static_cast<void>(Copy_Sibling_Document(file, Get_Chapter_Number(doc, 1), doc));
}

}  // namespace kv
