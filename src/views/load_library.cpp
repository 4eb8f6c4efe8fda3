// The roof-load library dialog (see load_library.h).
#include "views/load_library.h"

#include <string>
#include <vector>

#include "host/codec_cp850.h"
#include "model/roof_load_library.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Runs the library dialog as a loop: Build_Dialog makes a new sheet from the DialogState, the host
// runs it, and the event changes the state for the next round. The loop ends when saving or
// loading succeeds or the user leaves. Save, Load and Delete work on the file through the library
// functions and pass them `schemes`, the list shown in the dialog. `selected` is only a position
// in that list, so Load and Delete note the scheme's name before the list can change and go by the
// name from then on.
struct DialogState {
  std::vector<RoofLoadScheme> schemes;
  bool load_page = false;   // the register page "laden" is shown
  int selected = -1;        // index into schemes, -1 none
  std::string name;         // "Bezeichnung der zu speichernden Dachlast"
};

// A list line: the name and the texts of the active layers; an entry that
// did not read completely says so (it is kept in the file as it stands).
std::string List_Line(const RoofLoadScheme& s) {
  std::string line = s.complete ? s.name : s.name + " (besch\u00E4digt)";
  // The first text is set off by a colon, the later ones by semicolons, as in "A:  x; y". A scheme
  // without active texts shows its bare name.
  std::string sep = ":  ";
  for (const Layer& l : s.layers) {
    if (!l.active || l.text.empty()) continue;
    line += sep + l.text;
    sep = "; ";
  }
  return line;
}

// Sets what the dialog's items have in common. All other fields keep the defaults of SheetItem,
// and the caller fills in value, limit or active state afterwards.
SheetItem Item(int id, ItemKind kind, const std::string& text, int x, int y, int w, int h) {
  SheetItem it;
  it.id = id;
  it.kind = kind;
  it.text = text;
  it.x = x; it.y = y; it.w = w; it.h = h;
  return it;
}

// Draws the state and changes nothing in it. The name field exists on the save page only, the
// delete button on the load page only, and the default button follows the page.
Sheet Build_Dialog(const DialogState& d) {
  Sheet s;
  s.title = "Dachlasten speichern und laden";
  s.help = "eigengewicht#bibliothek";
  s.w = 640; s.h = 420;
  s.cancel_id = LIB_CANCEL;
  // A run with nobody to answer ends like "abbrechen", so it neither writes the file nor changes
  // the group.
  s.unattended_id = LIB_CANCEL;
  s.items.push_back(Item(LIB_REGISTER, ItemKind::Register, "", 16, 8, 300, 28));
  // The flag says which page a tab stands for; it sets both the tab's place and whether it is
  // shown as selected.
  for (const auto& [id, text, load] : {std::tuple{LIB_PAGE_SAVE, "speichern", false},
                                       std::tuple{LIB_PAGE_LOAD, "laden", true}}) {
    SheetItem tab = Item(id, ItemKind::RegisterMember, text, load ? 136 : 16, 8, 112, 28);
    tab.selected = d.load_page == load;
    s.items.push_back(tab);
  }
  s.items.push_back(Item(0, ItemKind::Text, "aktuell gespeicherte Dachlasten", 16, 48, 600, 20));
  SheetItem list = Item(LIB_LIST, ItemKind::ChoiceList, "", 16, 72, 600, 190);
  for (const RoofLoadScheme& sc : d.schemes) list.choices.push_back(List_Line(sc));
  // The list takes its selection as the index in text form; -1 stands for no selection.
  list.value = std::to_string(d.selected);
  list.tooltip = "aktuell gespeicherte Dachlasten";
  s.items.push_back(list);
  const bool chosen = d.selected >= 0;
  if (!d.load_page) {
    SheetItem name = Item(LIB_NAME, ItemKind::TextField, "Bezeichnung der zu speichernden Dachlast", 16, 280,
                          48 * 8, 24);
    name.value = d.name;
    name.max_length = SCHEME_NAME_MAX;
    s.items.push_back(name);
    s.items.push_back(Item(LIB_SAVE, ItemKind::Button, "speichern", 16, 360, 120, 28));
    s.ok_id = LIB_SAVE;
  } else {
    SheetItem load = Item(LIB_LOAD, ItemKind::Button, " laden   ", 16, 360, 120, 28);
    load.active = chosen;
    s.items.push_back(load);
    SheetItem remove = Item(LIB_DELETE, ItemKind::Button, "löschen", 150, 360, 120, 28);
    remove.active = chosen;
    s.items.push_back(remove);
    s.ok_id = LIB_LOAD;
  }
  s.items.push_back(Item(LIB_CANCEL, ItemKind::Button, "abbrechen", 500, 360, 120, 28));
  return s;
}

void Report_Library_Fault(Host& host, const std::filesystem::path& file, const std::string& error) {
  host.Show_Message({"Dachlasten speichern und laden",
                     {"Die Dachlastbibliothek", file.string(), "kann nicht gelesen oder geschrieben werden.",
                      error}});
}

// Also true for the empty string, where nothing is found either.
bool Only_Blanks(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// "speichern". Returns true when the dialog closes (saved).
bool Save(DialogState& d, const LayerGroup& group, const std::filesystem::path& file, Host& host) {
  if (Only_Blanks(d.name)) {
    host.Show_Message({"", {"Bitte geben Sie einen lesbaren Namen", "für das zu speichernde Lastschema ein."}});
    return false;
  }
  const RoofLoadScheme scheme = Scheme_Of_Group(d.name, group);
  // The question comes up only if the name is already in the list. After a "no" the dialog stays
  // open with the typed name, so that the user can change it.
  if (Find_Scheme(d.schemes, scheme.name) &&
      !host.Ask_Yes_No({"", {"Das Lastschema", scheme.name, "existiert bereits!",
                             "Soll das Lastschema überschrieben werden?"}}))
    return false;
  std::string error;
  if (!Library_Save(file, scheme, d.schemes, &error)) {
    Report_Library_Fault(host, file, error);
    return false;
  }
  return true;
}

// " laden   ". Returns true when the scheme was loaded into the group.
bool Load(DialogState& d, LayerGroup& group, const std::filesystem::path& file, Host& host) {
  // The button is inactive without a selection, but it is also the sheet's default action, so the
  // index is tested here again.
  if (d.selected < 0 || d.selected >= static_cast<int>(d.schemes.size())) return false;
  // A copy, not a reference: the reload below refills the list, after which the old index may
  // point to another scheme or to none.
  const std::string name = d.schemes[static_cast<std::size_t>(d.selected)].name;
  std::string error;
  if (!Library_Reload(file, d.schemes, &error)) {
    Report_Library_Fault(host, file, error);
    return false;
  }
  d.selected = -1;
  const RoofLoadScheme* scheme = Find_Scheme(d.schemes, name);
  if (!scheme) {
    host.Show_Message({"", {"Das Lastschema", name, "ist nicht mehr gespeichert."}});
    return false;
  }
  if (!scheme->complete) {  // its missing values would be loaded as defaults
    host.Show_Message({"", {"Das Lastschema", name, "ist in der Datei besch\u00E4digt und wird nicht geladen."}});
    return false;
  }
  // The group is first touched here, after every check has passed; each earlier return leaves its
  // layers as they were.
  Library_Apply(*scheme, group);
  return true;
}

void Delete(DialogState& d, const std::filesystem::path& file, Host& host) {
  if (d.selected < 0 || d.selected >= static_cast<int>(d.schemes.size())) return;
  const std::string name = d.schemes[static_cast<std::size_t>(d.selected)].name;
  std::string error;
  if (!Library_Delete(file, name, d.schemes, &error)) Report_Library_Fault(host, file, error);
  // The selection is dropped after a failure too, since the index belongs to the list as it was
  // before the call.
  d.selected = -1;
}

}  // namespace

bool Library_Dialog(LayerGroup& group, const std::filesystem::path& file, Host& host) {
  DialogState d;
  std::string error;
  // A failure here is only reported; the dialog still opens.
  if (!Library_Reload(file, d.schemes, &error)) Report_Library_Fault(host, file, error);
  for (;;) {
    Sheet sheet = Build_Dialog(d);
    const int event = host.Run_Sheet(sheet);
    // Taken over before the event is looked at, so the typed name reaches Save and survives a
    // change of page. The load page has no such field and leaves the name alone.
    if (const SheetItem* name = Find_Item(sheet, LIB_NAME)) d.name = Utf8_Prefix(name->value, SCHEME_NAME_MAX);
    switch (event) {
      case LIB_PAGE_SAVE: d.load_page = false; break;
      case LIB_PAGE_LOAD: d.load_page = true; break;
      case LIB_LIST: {
        const int i = Item_Index(sheet, LIB_LIST, -1);
        // An index outside the list counts as no selection. A valid one also puts the scheme's
        // name into the name field, ready for overwriting it on the save page.
        d.selected = i >= 0 && i < static_cast<int>(d.schemes.size()) ? i : -1;
        if (d.selected >= 0) d.name = Utf8_Prefix(d.schemes[static_cast<std::size_t>(i)].name, SCHEME_NAME_MAX);
        break;
      }
      // Nothing left to do: the text was already taken over above.
      case LIB_NAME: break;
      case LIB_SAVE:
        // A successful save closes the dialog with false, because the result reports whether the
        // group was changed, not whether the work succeeded.
        if (Save(d, group, file, host)) return false;
        break;
      case LIB_LOAD:
        if (Load(d, group, file, host)) return true;
        break;
      case LIB_DELETE: Delete(d, file, host); break;
      default: return false;  // "abbrechen", Escape, a closed window, nobody to answer
    }
  }
}

}  // namespace kv
