// The dialog "Dachlasten speichern und laden": the roof-load library
// (model/roof_load_library.h) for one layer group of the dead-load pages.
// Two register pages, "speichern" and "laden", list the stored schemes;
// saving, loading and deleting each work on the file as it is on disk now
// (locked, read afresh, written atomically).
#pragma once
#include <filesystem>

#include "host/host.h"
#include "model/dead_load_input.h"

namespace kv {

// Event ids of the dialog's items.
enum LibraryDialogId {
  LIB_REGISTER = 1, LIB_PAGE_SAVE, LIB_PAGE_LOAD, LIB_LIST, LIB_NAME, LIB_SAVE, LIB_LOAD, LIB_DELETE,
  LIB_CANCEL,
};

// Runs the dialog for `group` on the library `file`. Returns true when a
// scheme was loaded into the group (its sums are then recomputed by the
// page); false when the user saved, cancelled or closed. A library that
// cannot be read or written is reported; the dialog then stays open.
bool Library_Dialog(LayerGroup& group, const std::filesystem::path& file, Host& host);

}  // namespace kv
