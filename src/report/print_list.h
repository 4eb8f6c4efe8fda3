// The print list: writes the calculation document ID_DOC.OLI from the
// chapters in their fixed order (system, load structure, loads, checks,
// connection forces, purlins, imported documents), each switched by the
// print options, and last the summary of the verifications, always. After a
// failed calculation the document is left empty.
#pragma once
#include <array>
#include <filesystem>
#include <string>

#include "calculation/calculation.h"
#include "document/oli_document.h"
#include "host/host.h"
#include "model/print_options.h"
#include "model/project_data.h"
#include "report/connection_documents.h"

namespace kv {

// What the document is written from besides the calculation.
struct PrintListInput {
  const Calculation& calc;
  const PrintOptions& options;
  std::string annex_name;               // the active national annex
  std::filesystem::path component_base; // "dir/ID": the connection documents ID_01.OLI, ID_02.OLI
  std::array<ConnectionImport, 2> connections{};  // left, right collar-beam connection
  std::filesystem::path site_document{};  // the wind-and-snow tool's document ("": none)
  OfficeData office{};                   // the office's name and address (cover)
};

// Appends the document frame and every chapter to `doc`. Cannot fail.
void Write_Document(OliDocument& doc, const PrintListInput& in);

// Writes the document file at `path` (atomically). Returns true when
// written; a failed calculation writes an empty document and returns false.
// Returns false and shows "Die Drucklistendatei kann nicht geöffnet werden" when the file
// cannot be written (the previous document stays). `text` (when given)
// receives the document as written, UTF-8 with LF, for a caller that
// renders it next.
[[nodiscard]] bool Write_Print_List(const PrintListInput& in, const std::filesystem::path& path, Host& host,
                                    std::string* text = nullptr);

}  // namespace kv
