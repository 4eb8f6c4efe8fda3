// The print-list driver (see print_list.h).
#include "report/print_list.h"

#include "host/text_file.h"
#include "report/check_chapters.h"
#include "report/connection_force_chapter.h"
#include "report/load_chapters.h"
#include "report/load_structure_chapter.h"
#include "report/project_block.h"
#include "report/purlin_chapters.h"
#include "report/site_wind_snow_chapter.h"
#include "report/summary_chapter.h"
#include "report/system_chapter.h"

namespace kv {

void Write_Document(OliDocument& doc, const PrintListInput& in) {
  const Calculation& calc = in.calc;
  Write_Document_Frame(doc);
  Write_Project_Block(doc, calc.roof.project, in.office);
  // "Systemangaben" with "Belastungsstruktur" as its sub-chapter.
  Write_System_Chapter(doc, calc.roof, calc.work, in.options, in.annex_name, calc.clamps);
  if (in.options[PO_LOAD_STRUCTURE])
    Write_Load_Structure_Chapter(doc, calc.actions, calc.roof.site_altitude,
                                 Load_Case_Labels(calc.work));
  // The load chapters (dead, live, wind, snow).
  Write_Load_Chapters(doc, {calc.roof, calc.actions, calc.work, in.options, in.annex_name, calc.snow_values,
                            calc.wind_values});
  // "Nachweise" (options 11 to 13).
  CheckChapterRefs refs;  // the purlin checks refer to these chapters
  Write_Check_Chapters(doc, calc, in.options, &refs);
  // "Lagerreaktionen und Anschlussschnittgrößen" (options 14, 15).
  Write_Connection_Chapter(doc, calc, in.options);
  // "Pfette %c" per defined purlin (options 16 to 29).
  Write_Purlin_Chapters(doc, calc.roof, calc.work, calc.purlins, in.options, refs);
  // The site's wind and snow values, when the tool's values were taken over.
  Import_Site_Document(doc, in.site_document);
  // Last, the connection program's documents.
  Import_Connection_Documents(doc, Has_Collar_Beam(calc.roof), in.connections, in.component_base);
  // "Zusammenstellung der Nachweise" closes every document.
  Write_Summary_Chapter(doc, calc);
}

bool Write_Print_List(const PrintListInput& in, const std::filesystem::path& path, Host& host,
                      std::string* text) {
  // The file is opened (written) first: a failed calculation still replaces
  // the old document with an empty one, so no stale results remain.
  OliDocument doc;
  // Room for the largest roof's document (1.4 MB) at once, instead of a copy
  // of the whole text at every doubling; a small document touches only the
  // pages it fills.
  doc.out.reserve(std::size_t{2} << 20);
  if (!in.calc.results_invalid) Write_Document(doc, in);
  std::string error;
  if (!Write_Text_File(path, doc.out, &error)) {
    host.Show_Message({"", {"Die Drucklistendatei kann nicht geöffnet werden", error}});
    return false;
  }
  if (text) *text = std::move(doc.out);
  return !in.calc.results_invalid;
}

}  // namespace kv
