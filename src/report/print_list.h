// The print list: writes the calculation document ID_DOC.OLI from the
// chapters in their fixed order (system, load structure, loads, checks,
// connection forces, purlins, imported documents). After a failed
// calculation the document is left empty.
#pragma once
#include "app/program_state.h"
#include "host/host.h"
#include "report/oli_document.h"

namespace kv {

// Appends the document frame and every chapter to `doc`. Cannot fail.
void Write_Document(OliDocument& doc, const ProgramState& state);

// Writes the document file. Returns true when written (empty when the results
// are invalid); returns false and shows "Die Drucklistendatei kann nicht
// geöffnet werden" when the file cannot be written.
[[nodiscard]] bool Write_Print_List(const ProgramState& state, Host& host);

}  // namespace kv
