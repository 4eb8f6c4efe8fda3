// The last chapter of the document: the documents that the timber
// connection program wrote for the left and right collar-beam connections
// (ID_01.OLI, ID_02.OLI beside the component file), each under its own
// numbered heading, copied in with their chapter numbers prefixed by ours.
#pragma once
#include <array>
#include <filesystem>
#include <string>

#include "document/oli_document.h"

namespace kv {

// What the driver knows of one collar-beam connection.
struct ConnectionImport {
  bool hand_off = false;    // the hand-off to the connection program is switched on
  bool taken_over = false;  // a result of the connection program was taken over
};

// Upper bound of the bytes copied from one sibling document.
inline constexpr std::size_t SIBLING_DOCUMENT_CAP = 8u << 20;

// `base` is the component's directory joined with its id ("dir/ID").
// Nothing for a roof without a collar beam. For each connection that counts
// (hand-off on and a result taken over) and whose file exists: the heading
// "Kehlbalkenanschluss links"/"rechts" at level 1 and the copied document,
// after one "#SETPROGNAME" "KV-QRM74". Cannot fail.
void Import_Connection_Documents(OliDocument& doc, bool has_collar_beam,
                                 const std::array<ConnectionImport, 2>& connections,
                                 const std::filesystem::path& base);

// Copies the document at `file` into `doc`. Only a regular file (no link,
// device or pipe) is read, and at most SIBLING_DOCUMENT_CAP bytes of it, in
// whole lines. Per line: "#CONTENTS" becomes "#ACTIONSTRING"; a library or
// macro command ("#LIBMASK", "#LIBMACRO") and its argument line are dropped,
// as the document has its own; NUL bytes are dropped; the first chapter mark
// "╬@" of a line gets `chapter_number` inserted after it. Everything else is
// copied as it stands. Returns 1 when the file was copied, 0 when it could
// not be opened (nothing written).
int Copy_Sibling_Document(const std::filesystem::path& file, const std::string& chapter_number,
                          OliDocument& doc);

}  // namespace kv
