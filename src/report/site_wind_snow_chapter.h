// The short document of the wind-and-snow tool: the site as described, every
// step of q_p(z) and s_k with its clause, and the values taken over. The tool
// writes it beside the component (ID_WS.OLI) when its values are taken over;
// the calculation document appends it as a chapter of its own.
#pragma once
#include <filesystem>

#include "document/oli_document.h"
#include "loads/site_wind_snow.h"

namespace kv {

inline constexpr const char* SITE_CHAPTER_TITLE = "Wind- und Schneelasten des Standorts";
inline constexpr const char* SITE_DOCUMENT_SUFFIX = "_WS.OLI";

// The tool's document body (no frame, no heading). Cannot fail.
void Write_Site_Document(OliDocument& doc, const SiteDescription& site, const SiteValues& values);

// When `file` exists: the heading SITE_CHAPTER_TITLE at level 1 and the file
// copied in. Nothing otherwise. Cannot fail.
void Import_Site_Document(OliDocument& doc, const std::filesystem::path& file);

}  // namespace kv
