// The print list: writes the calculation document ID_DOC.OLI from the
// chapters in their fixed order (system, load structure, loads, checks,
// connection forces, purlins, imported documents). After a failed
// calculation the document is left empty.
#pragma once
#include <filesystem>

#include "calculation/calculation.h"
#include "document/oli_document.h"
#include "host/host.h"

namespace kv {

// Appends the document frame and every chapter to `doc`. Cannot fail.
void Write_Document(OliDocument& doc, const Calculation& calc);

// Writes the document file at `path`. Returns true when written (empty when the
// results are invalid); returns false and shows "Die Drucklistendatei kann nicht
// geöffnet werden" when the file cannot be written.
[[nodiscard]] bool Write_Print_List(const Calculation& calc, const std::filesystem::path& path, Host& host);

}  // namespace kv
