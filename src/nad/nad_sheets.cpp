// Warning and selection sheets of the national-annex store (see
// nad_sheets.h).
#include "nad/nad_sheets.h"

#include <system_error>

#include "host/codec_cp850.h"
#include "host/text_scan.h"
#include "nad/nad_editor.h"

namespace kv {
namespace {

// Builds the warning and selection sheets and runs them through the host. The warning leads into
// the selection on request; the selection shows its sheet again after each list click, help call
// or editor visit until OK or another closing event ends it. Because a sheet is built afresh for
// each round, the chosen index is carried between rounds in a local variable. Activation goes
// through Nad_Set, both for a choice confirmed with OK and for an active set changed in the
// editor, and the store's list and active name are the state these steps share.
constexpr int kMaxSheetRounds = 100;  // a sheet reopened more often than this is left

}  // namespace

SheetItem Nad_Text_Item(const std::string& text, int y) {
  SheetItem it;
  it.kind = ItemKind::Text;
  it.text = text;
  it.x = 20;
  it.y = y;
  it.w = 260;
  it.h = 16;
  return it;
}

SheetItem Nad_Set_List_Item(const NadStore& store, int id, int selected, int x, int y, int w, int h) {
  SheetItem list;
  list.id = id;
  list.kind = ItemKind::ChoiceList;
  // Each entry with the flag of its annex (one picture per flag row of the set list).
  for (const NadSetEntry& e : store.sets) {
    list.choices.push_back(e.name);
    // An entry without a valid flag still gets a picture slot, so names and pictures stay paired
    // by index.
    const bool has_flag = e.flag_index >= 0 && e.flag_index < NAD_FLAG_COUNT;
    list.choice_pictures.push_back(has_flag ? "euroflags_" + std::to_string(e.flag_index) : "");
  }
  // The selection travels as the list index in decimal; Parse_Index turns it back after the sheet
  // has run.
  list.value = std::to_string(selected);
  list.x = x;
  list.y = y;
  list.w = w;
  list.h = h;
  return list;
}

SheetItem Nad_Button_Item(int id, const std::string& text, int x, int y) {
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::Button;
  it.text = text;
  it.x = x;
  it.y = y;
  it.w = 100;
  it.h = 48;
  return it;
}

namespace {

int Parse_Index(const std::string& value, int fallback) {
  int v = fallback;
  static_cast<void>(Read_Int_Prefix(value, v));  // none: the fallback
  return v;
}

}  // namespace

Sheet Build_Nad_Warning_Sheet(const std::string& requested, const std::string& active) {
  Sheet sheet;
  sheet.title = "Warnung";
  sheet.help = "nad_selection_sheet";
  sheet.w = 420;
  sheet.h = 260;
  const std::string lines[] = {"Das mit dem Programm verknüpfte NAD",
                               Utf8_Prefix(requested, NAD_NAME_MAX),
                               "kann nicht gefunden werden.",
                               "Um die Stabilität des Programms zu",
                               "gewährleisten, wird auf das NAD",
                               Utf8_Prefix(active, NAD_NAME_MAX),
                               "umgeschaltet. Wenn Sie dies",
                               "nicht wünschen, wählen Sie",
                               "bitte ein anderes NAD aus."};
  // Nine lines at a step of 18 run from y = 20 to 164, and each item is 16 high, so they do not
  // overlap.
  int y = 20;
  for (const std::string& line : lines) {
    sheet.items.push_back(Nad_Text_Item(line, y));
    y += 18;
  }
  sheet.items.push_back(Nad_Button_Item(NAD_WARN_SELECT, "Anwendungs-\ndokument\nauswählen", 300, 20));
  sheet.items.push_back(Nad_Button_Item(NAD_WARN_OK, "OK", 300, 90));
  // Closing the sheet or running unattended counts as OK, so only the select button opens the
  // selection.
  sheet.ok_id = NAD_WARN_OK;
  sheet.cancel_id = NAD_WARN_OK;
  sheet.unattended_id = NAD_WARN_OK;
  return sheet;
}

Sheet Build_Nad_Selection_Sheet(const NadStore& store, int selected) {
  Sheet sheet;
  sheet.title = "Nationale Anwendungsdokumente";
  sheet.w = 460;
  sheet.h = 320;
  sheet.items.push_back(Nad_Text_Item("Auswahl:", 16));
  sheet.items.push_back(Nad_Set_List_Item(store, NAD_SEL_LIST, selected, 20, 40, 300, 240));
  sheet.items.push_back(Nad_Button_Item(NAD_SEL_EDIT, "Anwendungs-\ndokumente\nbearbeiten", 340, 40));
  sheet.items.push_back(Nad_Button_Item(NAD_SEL_OK, "OK", 340, 150));
  sheet.items.push_back(Nad_Button_Item(NAD_SEL_CANCEL, "Abbrechen", 340, 205));
  sheet.items.push_back(Nad_Button_Item(NAD_SEL_HELP, "Hilfe", 340, 260));
  sheet.ok_id = NAD_SEL_OK;
  sheet.cancel_id = NAD_SEL_CANCEL;
  // Unattended, the sheet cancels, and Nad_Select returns without setting a set.
  sheet.unattended_id = NAD_SEL_CANCEL;
  return sheet;
}

void Show_Nad_Warning(NadStore& store, Host& host, const std::string& requested) {
  Sheet sheet = Build_Nad_Warning_Sheet(requested, store.active_name);
  // A cancelled selection keeps the active set.
  if (host.Run_Sheet(sheet) == NAD_WARN_SELECT) static_cast<void>(Nad_Select(store, host));
}

// The component recalculates with the edited set: a changed active set is
// read again (under its new name); a deleted one gives way to the default.
void Apply_Editor_Outcome(NadStore& store, Host& host, const NadEditorOutcome& outcome) {
  if (!outcome.active_changed) return;
  // The view points into the outcome's own string, which outlives the call below.
  const std::optional<std::string_view> name =
      outcome.active_name ? std::optional<std::string_view>(*outcome.active_name) : std::nullopt;
  static_cast<void>(Nad_Set(store, host, name));  // a set that cannot be read falls back with a warning
}

// Returns true once OK was given for a valid entry, even if Nad_Set then falls back to another
// set. False means no choice was confirmed, yet an editor visit in between may already have
// reloaded the active set.
bool Nad_Select(NadStore& store, Host& host) {
  Log_Line(store.log, "\nSELECT: Preparing %s ...", store.active_name.c_str());
  Nad_Build_List(store);
  // If the active name is not in the list, the first entry is preselected.
  int selected = 0;
  for (std::size_t i = 0; i < store.sets.size(); ++i)
    if (store.sets[i].name == store.active_name) selected = static_cast<int>(i);
  for (int round = 0; round < kMaxSheetRounds; ++round) {
    Sheet sheet = Build_Nad_Selection_Sheet(store, selected);
    const int event = host.Run_Sheet(sheet);
    // Read before the event is handled, so a click in the list or a help call does not lose the
    // choice when the next sheet is built.
    selected = Parse_Index(Find_Item(sheet, NAD_SEL_LIST)->value, selected);
    if (event == NAD_SEL_EDIT) {
      // The outcome is applied before the list is rebuilt, because the search below needs the
      // active name as it stands after a rename or deletion.
      Apply_Editor_Outcome(store, host, Run_Nad_Editor(store, host));
      Nad_Build_List(store);
      selected = 0;
      for (std::size_t i = 0; i < store.sets.size(); ++i)
        if (store.sets[i].name == store.active_name) selected = static_cast<int>(i);
      continue;
    }
    if (event == NAD_SEL_LIST) continue;  // a choice in the list waits for OK
    if (event == NAD_SEL_HELP) {
      host.Show_Help("NAD_SELECTION_SHEET");
      continue;
    }
    if (event != NAD_SEL_OK) return false;
    // Also covers an empty list, where index 0 is already out of range.
    if (selected < 0 || selected >= static_cast<int>(store.sets.size())) return false;
    static_cast<void>(Nad_Set(store, host, store.sets[selected].name));  // falls back with a warning
    return true;
  }
  // Reached when the rounds are used up; the caller sees the same result as after a cancel.
  return false;
}

}  // namespace kv
