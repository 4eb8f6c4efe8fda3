// The sheets of the national-annex store, run on the host's sheet runner:
// the warning "Warnung" when a component's set cannot be found, and the
// selection sheet "Nationale Anwendungsdokumente" with the set editor
// (nad_editor.h). Their logic, texts and buttons; the look belongs to
// the front end.
#pragma once
#include <string>

#include "host/host.h"
#include "host/sheet.h"
#include "nad/nad_store.h"

namespace kv {

// Event ids of the two sheets.
enum NadSheetId {
  NAD_WARN_OK = 1,         // "OK" of the warning
  NAD_WARN_SELECT = 2,     // "Anwendungs-\ndokument\nauswählen"
  NAD_SEL_LIST = 10,       // list "Auswahl:" (value: index into the set list)
  NAD_SEL_EDIT = 11,       // "Anwendungs-\ndokumente\nbearbeiten"
  NAD_SEL_OK = 12,
  NAD_SEL_CANCEL = 13,
  NAD_SEL_HELP = 14,
};

// A text line at (20, y) and a button of the store's sheets.
SheetItem Nad_Text_Item(const std::string& text, int y);
SheetItem Nad_Button_Item(int id, const std::string& text, int x, int y);
// The list of the annex sets, each entry with the flag of its annex, `selected` marked.
SheetItem Nad_Set_List_Item(const NadStore& store, int id, int selected, int x, int y, int w, int h);

// The warning sheet as data: `requested` could not be found, the active set
// took its place.
Sheet Build_Nad_Warning_Sheet(const std::string& requested, const std::string& active);

// The selection sheet as data for the current list, `selected` preselected.
Sheet Build_Nad_Selection_Sheet(const NadStore& store, int selected);

// Runs the warning; its selection button opens the selection sheet.
void Show_Nad_Warning(NadStore& store, Host& host, const std::string& requested);

// Takes what the set editor did to the active set into the store: an edited
// or renamed set is activated again, a deleted one gives way to the default.
struct NadEditorOutcome;
void Apply_Editor_Outcome(NadStore& store, Host& host, const NadEditorOutcome& outcome);

}  // namespace kv
