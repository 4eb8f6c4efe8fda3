// The main menu loop and its callbacks (see main_menu.h).
#include "app/main_menu.h"

#include <tuple>

#include "views/sizing_dialog.h"

#include "calculation/calculation.h"
#include "app/component.h"
#include "app/connection_action.h"
#include "app/edit_history.h"
#include "app/frame_export_action.h"
#include "app/print_menu.h"
#include "app/wind_snow_action.h"
#include "model/roof_load_library.h"
#include "views/load_tab.h"
#include "views/check_tab.h"
#include "views/help_keys.h"
#include "views/project_page.h"
#include "views/purlin_pages.h"
#include "views/result_panels.h"
#include "views/result_viewer.h"
#include "views/sheet_items.h"
#include "views/system_tab.h"
#include "views/utilisation_strip.h"

namespace kv {
namespace {

SheetItem Button(int id, const char* tooltip, int x) {
  SheetItem b;
  b.id = id;
  b.kind = ItemKind::Button;
  b.tooltip = tooltip;
  b.x = x;
  b.y = 4;
  b.w = 32;
  b.h = 32;
  return b;
}

SheetItem Area(int id, int x, int y, int w, int h) {
  SheetItem a;
  a.id = id;
  a.kind = ItemKind::Area;
  a.x = x; a.y = y; a.w = w; a.h = h;
  return a;
}

// The content of a tab in the navigation and page areas: the system input,
// the load input, the check settings or the result viewer.
void Add_Tab_Items(const ProgramState& state, std::vector<SheetItem>& items) {
  const InputsAsShown& shown = state.shown;
  if (state.current_tab == 1) {
    Add_System_Tab_Items(shown.roof, state.derived.clamps, state.nad.active_name, state.system_page, items);
    if (Shown_System_Page(shown.roof, state.system_page) == PAGE_SYSTEM)
      Add_Project_Items(shown.roof.project, state.office,
                        System_Page_Bottom(shown.roof, state.nad.active_name) + 24, items);
    return;
  }
  if (state.current_tab == 2) {
    Add_Load_Tab_Items(shown.roof, state.derived, state.load_tab, items);
    return;
  }
  if (state.current_tab == 3) {
    Add_Check_Tab_Items(CheckTabView{shown.roof, shown.actions, shown.checks, &state.derived.kmod_table},
                        state.check_sheet, items);
    return;
  }
  if (state.current_tab == 4) {
    Add_Result_Viewer_Items(state.calc, state.actions, state.viewer, state.screen_width - 241, items);
    return;
  }
  SheetItem note;
  note.kind = ItemKind::Text;
  note.text = "Diese Funktion steht noch nicht zur Verfügung.";
  note.area = EV_PAGE_AREA;
  note.x = 16; note.y = 16; note.w = 400; note.h = 20;
  items.push_back(note);
}

// The help topic of the page the current tab shows.
std::string Page_Help(const ProgramState& state) {
  switch (state.current_tab) {
    case 1: return System_Page_Help(Shown_System_Page(state.shown.roof, state.system_page));
    case 2: return Load_Node_Help(state.load_tab.node);
    case 3: return Check_Sheet_Help(Shown_Check_Sheet(state.shown.checks, state.shown.roof.design_standard,
                                                      state.check_sheet));
    case 4: return Result_Node_Help(state.viewer.node);
    default: return "index";
  }
}

// "Bemessen": the section search's dialog on the inputs as typed; a row
// taken over becomes the input like any edit. Returns true when one was.
bool Take_Over_Sizing(ProgramState& state, InputsAsShown& edit, Host& host) {
  Prepare_Design_Data(state);
  const CatalogueSet catalogues = Load_Catalogues(state.dirs.data, state.dirs.dram);
  if (!catalogues.problems.empty()) host.Show_Message({"Querschnittskataloge", catalogues.problems});
  const SizingDialogContext ctx{state.actions, state.checks, state.nad, state.wind, catalogues};
  std::optional<RoofSystem> taken = Run_Sizing_Dialog(ctx, state.roof, host);
  if (!taken) return false;
  edit.roof = std::move(*taken);
  return true;
}

// An event of a tab's page, applied to the inputs as the page shows them.
// Returns true when the tab took it.
bool Handle_Tab_Event(ProgramState& state, InputsAsShown& edit, Host& host, const Sheet& sheet, int event) {
  if (state.current_tab == 2) {
    LoadTabContext ctx{edit.roof, state.load_tab, Library_File(state.dirs.dram)};
    const LoadTabResult r = Handle_Load_Tab_Event(ctx, host, sheet, event);
    if (r == LoadTabResult::StartWindSnowTool) static_cast<void>(Start_Wind_Snow_Tool(state, edit, host));
    return r != LoadTabResult::NotMine;
  }
  if (state.current_tab == 3) {
    CheckTabContext ctx{edit.roof, edit.actions, edit.checks, state.check_sheet};
    const CheckTabResult r = Handle_Check_Tab_Event(ctx, host, sheet, event);
    if (r == CheckTabResult::StartWindSnowTool) static_cast<void>(Start_Wind_Snow_Tool(state, edit, host));
    return r != CheckTabResult::NotMine;
  }
  if (state.current_tab != 1) return false;
  if (event == SYS_DESIGN) return Take_Over_Sizing(state, edit, host);
  const ProjectEvent project = Handle_Project_Event(edit.roof.project, state.office, sheet, event);
  if (project == ProjectEvent::SaveOffice && !Save_Office_Defaults(state, host))
    host.Show_Message({"Speichern fehlgeschlagen",
                       {"Die Datei " + Office_Defaults_Path(state).string() + " konnte nicht gesichert werden."}});
  if (project != ProjectEvent::NotMine) return true;
  SystemTabContext ctx{edit.roof, state.nad, state.system_page};
  const int purlin = Shown_System_Page(edit.roof, state.system_page) - PURLIN_PAGE_FIRST;
  return Handle_System_Tab_Event(ctx, host, sheet, event) ||
         Handle_Purlin_Page_Event(edit.roof, purlin, host, sheet, event);
}

// The pages show the inputs as shown and edit the inputs as typed, with the
// derived geometry the pages point at (Roof_For_Editing). What the user
// changed becomes the input; every value typed earlier stays as typed (the
// limits and the standard's values act only on the derived record). Returns true when the tab took the event.
bool Act_On_Tab_Event(ProgramState& state, Host& host, const Sheet& sheet, int event) {
  InputsAsShown edit{Roof_For_Editing(state.roof, state.derived), state.actions, state.checks};
  const bool taken = Handle_Tab_Event(state, edit, host, sheet, event);
  if (!taken) return false;
  state.roof = std::move(edit.roof);
  state.actions = edit.actions;
  state.checks = edit.checks;
  Derive_Shown_Inputs(state);
  return taken;
}

// Live recalculation after a committed edit: the whole pipeline on the
// current inputs, so the utilisation strip and the result tab never show
// old numbers. The collar-beam joints are handed to the connection program
// only by the explicit runs (results tab, save, end).
void Recalculate_Live(ProgramState& state) {
  static_cast<void>(Calculate_Results(state));  // a failure shows in the strip
  Reselect_After_Calculation(state.viewer, state.calc);
}

// Events that only change what the results tab shows (no input changes):
// the result tree and list, and a bar of the utilisation strip, which opens
// its results. Returns true when the event was one of them.
bool Act_On_View_Event(ProgramState& state, const Sheet& sheet, int event) {
  if (event == UTILISATION_STRIP) {
    Select_Strip_Entry(state.viewer, Item_Index(sheet, UTILISATION_STRIP, 0));
    state.current_tab = 4;
    return true;
  }
  return state.current_tab == 4 &&
         Handle_Result_Viewer_Event(state.viewer, state.actions, state.calc, sheet, event, EV_RESULT_LIST);
}

// A component whose file could not be read, or was damaged, holds defaults
// in place of the file's values: its files (component file and document)
// must not be replaced by what those give.
bool Keep_Files_Of_Damaged_Or_Unread(ProgramState& state) {
  if (Refuse_Damaged_File(state)) return true;
  if (!state.component_unreadable) return false;
  state.calc.results_invalid = true;
  state.calc.failure = "Bauteildatei nicht lesbar: die Ergebnisse gelten nicht f\u00FCr die Datei";
  return true;
}

void Act_On_Button(ProgramState& state, Host& host, int event) {
  switch (event) {
    case EV_SAVE:
      // Each step shows its own failure; the results carry results_invalid.
      static_cast<void>(Save_Component(state, host, 1));
      if (Keep_Files_Of_Damaged_Or_Unread(state)) break;
      static_cast<void>(Calculate_Results(state, host));
      static_cast<void>(Write_Component_Document(state, host));
      break;
    case EV_PRINT:
      if (Keep_Files_Of_Damaged_Or_Unread(state)) {
        Show_Calculation_Failure(state.calc, host);
        break;
      }
      Show_Print_Menu(state, host);
      break;
    case EV_HELP:
      host.Show_Help("Index");
      break;
    case EV_EXPORT:
      static_cast<void>(Export_Frame_Menu(state, host));  // each refusal has said why
      break;
    case EV_CONNECTION:
      Ensure_Results(state, host);
      Edit_Connection_Settings(state, host);
      break;
    default:
      break;
  }
}

// Undo or redo of the last edit; the inputs put back are recalculated like
// an edit's (on the results tab with the hand-off the tab's own run makes).
void Act_On_History(ProgramState& state, Host& host, int event) {
  const bool moved = event == EV_UNDO ? Undo_Edit(state, host) : Redo_Edit(state, host);
  if (!moved) return;
  if (state.current_tab != 4) return Recalculate_Live(state);
  static_cast<void>(Calculate_Results(state, host));  // shown as results_invalid
  Reselect_After_Calculation(state.viewer, state.calc);
}

// A button whose dialog may change an input ("drucken": the print options,
// "Kehlbalkenanschluss": the joints' switches): one undo step when it did.
void Act_On_Button_As_Edit(ProgramState& state, Host& host, int event) {
  EditStep step = Begin_Edit(state);
  Act_On_Button(state, host, event);
  if (event == EV_PRINT || event == EV_CONNECTION) static_cast<void>(End_Edit(state, std::move(step)));
}

// An event of a tab's page (with its dialogs): one undo step when it
// changed an input, and recalculated. Returns true when the tab took it.
bool Act_On_Page_Edit(ProgramState& state, Host& host, const Sheet& sheet, int event) {
  EditStep step = Begin_Edit(state);
  if (!Act_On_Tab_Event(state, host, sheet, event)) return false;
  static_cast<void>(End_Edit(state, std::move(step)));  // a page event that changed nothing is no step
  Recalculate_Live(state);
  return true;
}

}  // namespace

Sheet Build_Main_Menu_Sheet(const ProgramState& state) {
  const int w = state.screen_width;
  const int h = state.screen_height;
  Sheet s;
  s.title = "KV-TOLP2";
  s.frameless = true;
  s.x = 2; s.y = 2; s.w = w - 10; s.h = h - 10;
  s.unattended_id = EV_END;
  SheetItem tabs;
  tabs.id = 10000;
  tabs.kind = ItemKind::Register;
  s.items.push_back(tabs);
  const char* names[] = {"System", "Belastung", "Nachweise", "Ergebnisse"};
  for (int i = 0; i < 4; ++i) {
    SheetItem t;
    t.id = EV_TAB_SYSTEM + i;
    t.kind = ItemKind::RegisterMember;
    t.text = names[i];
    t.selected = state.current_tab == i + 1;
    s.items.push_back(t);
  }
  const std::pair<int, const char*> buttons[] = {
      {EV_EXPORT, "exportieren"}, {EV_CONNECTION, "Kehlbalkenanschluss"}, {EV_SAVE, "speichern"},
      {EV_PRINT, "drucken"},      {EV_HELP, "Hilfe"},                     {EV_END, "Ende"}};
  int x = w - 6 * 36 - 20;
  // Undo and redo, left of the picture buttons, each active while it has a step.
  const std::tuple<int, const char*, const char*, bool> history[] = {
      {EV_UNDO, "\u21B6", "rückgängig", !state.edits.undo.empty()},
      {EV_REDO, "\u21B7", "wiederholen", !state.edits.redo.empty()}};
  for (const auto& [id, symbol, tip, active] : history) {
    s.items.push_back(Button(id, tip, x - 2 * 36 + (id - EV_UNDO) * 36 - 8));
    s.items.back().text = symbol;
    s.items.back().active = active;
    s.items.back().shortcuts = id == EV_UNDO ? std::vector<std::string>{"Ctrl+Z"}
                                             : std::vector<std::string>{"Ctrl+Y", "Ctrl+Shift+Z"};
  }
  SheetItem picture;
  picture.kind = ItemKind::Picture;
  picture.text = "MainMenue.bmp";
  picture.x = x - 4; picture.y = 0; picture.w = 6 * 36 + 8; picture.h = 40;
  s.items.push_back(picture);
  for (const auto& [id, tip] : buttons) {
    s.items.push_back(Button(id, tip, x));
    x += 36;
  }
  SheetItem results;  // the result selection of the result viewer, active on tab 4 only
  results.id = EV_RESULT_LIST;
  results.kind = ItemKind::ChoiceList;
  results.x = 211; results.y = 20; results.w = 300; results.h = 22;
  Fill_Result_List(state.viewer, state.current_tab == 4, results);
  s.items.push_back(results);
  s.items.push_back(Area(EV_NAV_AREA, 12, 47, 193, h - 60));
  s.items.push_back(Area(EV_PAGE_AREA, 211, 47, w - 241, h - 60));
  s.items.back().fit_width = state.current_tab == 4;  // the result drawings grow with the window
  s.items.back().help = Page_Help(state);
  s.items.push_back(Utilisation_Strip_Item(state.calc, w - 40));
  Add_Tab_Items(state, s.items);
  return s;
}

bool Calculate_For_Exit(ProgramState& state, Host& host) {
  if (Keep_Files_Of_Damaged_Or_Unread(state)) return false;
  static_cast<void>(Calculate_Results(state, host));  // the document reports invalid results
  return true;
}

bool Finish_Component(ProgramState& state, Host& host, std::string* document) {
  const bool saved = Save_Component_On_Exit(state, host);
  if (!Calculate_For_Exit(state, host)) return false;
  const bool written = Write_Component_Document(state, host, document);
  return saved && written;
}

MenuResult Run_Main_Menu(ProgramState& state, Host& host) {
  state.redraw_requested = 0;
  int shown_tab = 0;
  if (state.current_tab != 4) Recalculate_Live(state);  // the strip shows the loaded component's results
  for (;;) {
    if (state.current_tab != shown_tab) {
      if (state.current_tab == 4) {
        static_cast<void>(Calculate_Results(state, host));  // shown as results_invalid
        Reselect_After_Calculation(state.viewer, state.calc);
      }
      shown_tab = state.current_tab;
    }
    Derive_Shown_Inputs(state);  // the pages show the inputs with their derived values
    if (state.current_tab == 2) Prepare_Load_Tab(state.wind, state.derived, state.load_tab);
    Sheet sheet = Build_Main_Menu_Sheet(state);
    const int event = host.Run_Sheet(sheet);
    if (event == SHEET_HOST_CLOSED) return {1, 0};  // closed after confirmation: nothing saved
    if (event == EV_END) return {1, Finish_Component(state, host) ? 0 : 1};
    if (event >= EV_TAB_SYSTEM && event <= EV_TAB_RESULTS) {
      state.current_tab = event - EV_TAB_SYSTEM + 1;
    } else if (event == EV_REDRAW || event == EV_NAV_AREA || event == EV_PAGE_AREA) {
      continue;  // the sheet is rebuilt with the tab's current content
    } else if (event == EV_UNDO || event == EV_REDO) {
      Act_On_History(state, host, event);
    } else if (event == SUMMARY_CONNECTION_LEFT || event == SUMMARY_CONNECTION_RIGHT) {
      // The summary's buttons open the joint's page (the joints' sheet while
      // it is off): one undo step when a layout or a switch changed.
      EditStep step = Begin_Edit(state);
      Edit_Joint_From_Summary(state, host, event == SUMMARY_CONNECTION_LEFT ? 1 : 2);
      static_cast<void>(End_Edit(state, std::move(step)));
    } else if (Act_On_View_Event(state, sheet, event)) {
      continue;
    } else if (Act_On_Page_Edit(state, host, sheet, event)) {
      continue;
    } else if (event == EV_NONE) {
      if (state.redraw_requested) return {0, 0};
    } else {
      Act_On_Button_As_Edit(state, host, event);
    }
  }
}

void Ensure_Results(ProgramState& state, Host& host) {
  if (state.current_tab != 4) static_cast<void>(Calculate_Results(state, host));  // shown as results_invalid
}

int On_Close(Host& host) {
  return host.Ask_Yes_No({"", {"Abbruch der Bearbeitung", "ohne vorherige Sicherung?"}}) ? 0x8000 : 0;
}

int On_Resize(ProgramState& state, Host& host, int width, int height) {
  state.screen_width = width;
  state.screen_height = height;
  state.redraw_requested = 1;
  host.End_Running_Sheet();
  return 0;
}

void Register_Host_Callbacks(ProgramState& state, Host& host) {
  host.Register_Callbacks({[&host] { return On_Close(host); },
                           [&state, &host](int w, int h) { return On_Resize(state, host, w, h); }});
}

}  // namespace kv
