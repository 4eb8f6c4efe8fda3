// The print-list driver (see print_list.h).
#include "report/print_list.h"

#include "host/text_file.h"
#include "report/load_structure_chapter.h"

namespace kv {

void Write_Document(OliDocument& doc, const Calculation& calc) {
  Write_Document_Frame(doc);
  // The chapters follow here in their order as the subsystems arrive.
  // "Belastungsstruktur" (print option 3; written until the print options exist).
  Write_Load_Structure_Chapter(doc, calc.actions, calc.roof.site_altitude,
                               Load_Case_Labels(calc.work));
}

bool Write_Print_List(const Calculation& calc, const std::filesystem::path& path, Host& host) {
  OliDocument doc;
  if (!calc.results_invalid) Write_Document(doc, calc);
  std::string error;
  if (!Write_Text_File(path, doc.out, &error)) {
    host.Show_Message({"", {"Die Drucklistendatei kann nicht geöffnet werden", error}});
    return false;
  }
  return true;
}

}  // namespace kv
