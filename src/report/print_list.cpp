// The print-list driver (see print_list.h).
#include "report/print_list.h"

#include "host/text_file.h"
#include "loads/load_structure_chapter.h"

namespace kv {

void Write_Document(OliDocument& doc, const ProgramState& state) {
  Write_Document_Frame(doc);
  // The chapters follow here in their order as the subsystems arrive.
  // "Belastungsstruktur" (print option 3; written until the print options exist).
  Write_Load_Structure_Chapter(doc, state.actions, state.roof.site_altitude,
                               Load_Case_Labels(state.work));
}

bool Write_Print_List(const ProgramState& state, Host& host) {
  OliDocument doc;
  if (!state.results_invalid) Write_Document(doc, state);
  std::string error;
  if (!Write_Text_File(state.dirs.component / state.document_file, doc.out, &error)) {
    host.Show_Message({"", {"Die Drucklistendatei kann nicht geöffnet werden", error}});
    return false;
  }
  return true;
}

}  // namespace kv
