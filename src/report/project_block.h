// The project block of the calculation document: the component's project
// data and the office's name and address as the command "#PROJECT" right
// after the document frame, so the rendered cover and page headers come from
// the document alone.
#pragma once
#include "document/oli_document.h"
#include "model/project_data.h"

namespace kv {

// "#PROJECT" and its seven text lines (Bauvorhaben, Position, Bauherr,
// Aufsteller, Bemerkung, office name, office address), each passed through
// Sanitize_User_Text. Nothing when every text is empty. Cannot fail.
void Write_Project_Block(OliDocument& doc, const ProjectData& project, const OfficeData& office);

}  // namespace kv
