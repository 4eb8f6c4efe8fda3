// The set editor "Anwendungsdokumente bearbeiten", opened from the selection
// sheet: the list of the installed and the user's sets; a copy of any set
// as a new user set; the values of a set by group (partial factors,
// combination coefficients, k_mod, timber values, wind-and-snow switches,
// the coefficient tables) with their names and plausible ranges, editable
// for user sets and shown read-only for installed ones; rename and delete
// of a user set, the set in use only after a question. Every change is
// checked before it is written (nad_set_editing.h).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/sheet.h"
#include "model/input_ranges.h"
#include "nad/nad_set_file.h"
#include "nad/nad_store.h"

namespace kv {

inline constexpr const char* NAD_EDITOR_HELP = "NAD_EDITOR_SHEET";

enum NadEditorId {
  NL_LIST = 10, NL_COPY = 11, NL_EDIT = 12, NL_RENAME = 13, NL_DELETE = 14, NL_CLOSE = 15, NL_HELP = 16,
  NN_NAME = 20, NN_OK = 21, NN_CANCEL = 22,
  NE_GROUP = 30, NE_SAVE = 31, NE_CANCEL = 32, NE_HELP = 33,
  NE_FIELD_FIRST = 1000,  // the value fields of the shown group, in order
};

// One editable value: its row and column in the group, its range, where it lives.
struct NadField {
  std::string row;          // row caption, e.g. "ständige Lasten γ_G (ständig/vorübergehend)"
  ValueRange range;         // the plausible values (the set check's)
  double* value = nullptr;  // a value of the set, or
  int* integer = nullptr;   // an integer switch of the set
};

struct NadFieldGroup {
  std::string title;
  std::vector<std::string> columns;  // captions of the columns
  std::vector<NadField> fields;      // row by row, columns.size() per row
};

// The groups of values of a set and its wind-and-snow block, pointing into them.
std::vector<NadFieldGroup> Nad_Field_Groups(NadSetContent& set, WindSnowBlock& tables);

// The value sheet of a set for group `group`; `editable` false shows it read-only.
Sheet Build_Nad_Value_Sheet(const std::string& name, const std::vector<NadFieldGroup>& groups, int group,
                            bool editable);

// What the editor did to the set that is active.
struct NadEditorOutcome {
  bool active_changed = false;             // edited, renamed or deleted
  std::optional<std::string> active_name;  // its name now; nullopt when deleted
};

// Runs the editor until "Schließen". The store's list is rebuilt after
// every change. Cannot fail: each refused change was shown.
NadEditorOutcome Run_Nad_Editor(NadStore& store, Host& host);

}  // namespace kv
