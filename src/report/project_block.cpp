// The document's project block (see project_block.h).
#include "report/project_block.h"

namespace kv {

void Write_Project_Block(OliDocument& doc, const ProjectData& project, const OfficeData& office) {
  if (Project_Is_Empty(project) && office.name.empty() && office.address.empty()) return;
  Oli_Line(doc, "#PROJECT");
  // Once one text is set, the empty ones are written too: the lines carry no labels, so a reader
  // can tell them apart by position alone.
  for (std::size_t i = 0; i < N_PROJECT_FIELDS; ++i) Oli_Text_Line(doc, Sanitize_User_Text(Project_Field(project, i)));
  Oli_Text_Line(doc, Sanitize_User_Text(office.name));
  Oli_Text_Line(doc, Sanitize_User_Text(office.address));
}

}  // namespace kv
