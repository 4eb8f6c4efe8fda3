// The print menu, the options sheet, PDF and print queue (see print_menu.h).
#include "app/print_menu.h"

#include "report/site_wind_snow_chapter.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/component.h"
#include "calculation/failure_reason.h"
#include "document/contents_pages.h"
#include "document/oli_html.h"
#include "kv_version.h"
#include "report/print_list.h"

namespace kv {
namespace {

// Indexed by print option, in step with kOptionLevel, kOptionRowY and the switches in
// state.print.on: a new option needs its entry at the same place in each. Some labels occur twice
// ("Nachweise" groups and load cases of rafters and purlins), so only the index identifies an
// option.
constexpr const char* kOptionLabels[N_PRINT_OPTIONS] = {
    "Systemgrafik", "Systemkennwerte", "elastische Rechenwerte", "Struktur der Belastung",
    "Beschreibung der Einwirkungen", "Beschreibung der Lastfälle",
    "Verformungen und Lagerreaktionen", "Schnittgrößen (grafisch)", "Schnittgrößen (tabellarisch)",
    "extremale Durchbiegungen und Lagerreaktionen", "extremale Schnittgrößen",
    "Beschreibung der Nachweise", "Ausnutzungsgrade (grafisch)", "Nachweis (formal)",
    "extremale Lagerreaktionen", "Anschlussschnittgrößen", "Systemangaben", "Belastung",
    "Beschreibung der Lastfälle", "nur relevante Lastfälle", "Belastungsskizze",
    "Schnittgrößen (grafisch)", "Verformungen (grafisch)", "Extremale der Einwirkungen", "Nachweise",
    "Beschreibung der Einzelnachweise", "Ausnutzungsgrade der Einzelnachweise", "Gesamtausnutzung",
    "extremale Lagerreaktionen", "Nachweis der Lagerpressung"};
// Nesting depth of each option; Build_Print_Options_Sheet turns one level into 21 units of indent.
constexpr int kOptionLevel[N_PRINT_OPTIONS] = {0, 0, 0, 0, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0,
                                               0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0};
// Row positions measured from the top of the background picture, which itself sits at y = 10:
// option 0 at 70 lands at y = 80 on the sheet. The uneven gaps mean a row cannot be computed from
// its index.
constexpr int kOptionRowY[N_PRINT_OPTIONS] = {70,  86,  102, 144, 162, 179, 195, 211, 227, 245,
                                              261, 328, 346, 364, 435, 451, 511, 529, 547, 565,
                                              583, 601, 619, 637, 657, 675, 693, 711, 729, 747};

SheetItem Item(int id, ItemKind kind, std::string text, int x, int y, int w, int h) {
  SheetItem i;
  i.id = id;
  i.kind = kind;
  i.text = std::move(text);
  i.x = x; i.y = y; i.w = w; i.h = h;
  return i;
}

// An executable of that name on PATH; empty when there is none.
std::filesystem::path Find_Program(Host& host, const std::string& name) {
  // An unset PATH falls back to the two standard directories. Empty entries, which a shell would
  // read as the current directory, are skipped below.
  const auto path = host.Get_Env("PATH");
  std::istringstream dirs(path ? *path : std::string("/usr/bin:/bin"));
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    const std::filesystem::path p = std::filesystem::path(dir) / name;
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return {};
}

std::filesystem::path Document_Path(const ProgramState& state) {
  return state.dirs.component / state.document_file;
}

// Renders the document to HTML beside it. Returns true when written.
bool Render_Html(const ProgramState& state, const HtmlOptions& options, std::string* error) {
  return Render_Document_Html(Document_Path(state), options, Find_Picture_Dir(state.dirs.exec.string()), error);
}

bool Render_Html(const ProgramState& state, std::string* error) {
  return Render_Html(state, Document_Html_Options(state.component_id), error);
}

// Runs the calculation when the results are not current and writes the
// document. Returns true when the document of valid results is written.
bool Prepare_Document(ProgramState& state, Host& host) {
  // The results tab holds current results; a failed run shows below.
  if (state.current_tab != 4) static_cast<void>(Calculate_Results(state, host));
  if (state.calc.results_invalid) {
    Show_Calculation_Failure(state.calc, host);
    return false;
  }
  return Write_Component_Document(state, host);
}

void View_Document(ProgramState& state, Host& host) {
  std::string error;
  if (!Render_Html(state, &error)) {
    host.Show_Message({"Druckliste", {"Die Druckliste kann nicht angezeigt werden.", error}});
    return;
  }
  // a viewer that cannot show the document leaves nothing to undo here
  static_cast<void>(host.Show_Document(state.component_id, Html_Path_For(Document_Path(state))));
}

}  // namespace

void Show_Calculation_Failure(const Calculation& calc, Host& host) {
  host.Show_Message({"Fehler bei der Berechnung", {kNoResultsHeadline}});
  if (!calc.failure.empty()) host.Show_Message({"Ursache", {calc.failure}});
}

bool Write_Component_Document(ProgramState& state, Host& host, std::string* text) {
  const Calculation& c = state.calc;
  // A connection counts when its hand-off is on and the program gave a result back.
  const std::array<ConnectionImport, 2> connections{
      {{c.checks.connection_left != 0, c.connection_results[0].result_available != 0},
       {c.checks.connection_right != 0, c.connection_results[1].result_available != 0}}};
  // The wind-and-snow tool's chapter explains typed values: none while both follow the standard.
  const bool site_values_typed = !state.roof.wind.qh_auto || !state.roof.snow.sk_auto;
  PrintListInput in{c, state.print, state.nad.active_name, state.dirs.component / state.component_id,
                    connections, site_values_typed ? Component_Path(state, SITE_DOCUMENT_SUFFIX) : "",
                    state.office};
  return Write_Print_List(in, Document_Path(state), host, text);
}

// The print menu: three buttons one under the other, each as wide as its
// label, on the menu's picture; Escape, the close button and a click
// outside the sheet cancel.
Sheet Build_Print_Menu_Sheet(const ProgramState& state) {
  Sheet s;
  s.title = "Drucklisten";
  s.help = "dokument#drucken";
  s.w = 220;
  s.x = state.screen_width - 193;
  s.y = 51;
  s.h = 129 - 51;
  s.cancel_id = PM_CANCEL;
  s.unattended_id = PM_CANCEL;
  s.outside_cancels = true;
  s.items.push_back(Item(0, ItemKind::Picture, "PrintMenue.bmp", 0, 0, 204, 124));
  const std::pair<int, const char*> buttons[] = {
      {PM_OPTIONS, "optionale Einstellungen"}, {PM_VIEW, "im Viewer einsehen"},
      {PM_PRINT, "auf Drucker ausgeben"}};
  int y = 8;
  for (const auto& [id, label] : buttons) {
    SheetItem b = Item(id, ItemKind::Button, label, 8, y, 172, 30);
    b.tooltip = label;
    b.opens_document = id == PM_VIEW;
    s.items.push_back(b);
    y += 38;
  }
  return s;
}

void Show_Print_Menu(ProgramState& state, Host& host) {
  for (;;) {
    Sheet sheet = Build_Print_Menu_Sheet(state);
    const int event = host.Run_Sheet(sheet);
    if (event == PM_OPTIONS) {
      Edit_Print_Options(state, host);
      continue;
    }
    if (event != PM_VIEW && event != PM_PRINT) return;  // cancel, close, outside click
    if (!Prepare_Document(state, host)) return;
    if (event == PM_VIEW) View_Document(state, host);
    else static_cast<void>(Start_Print_Tool(state, host));  // failures are shown there
    return;
  }
}

// Sub-options of the purlin loads and purlin checks are active only while their parent is on. The
// range tests rely on the order of the option codes. Only the activity depends on the parent; the
// sub-option's own stored value is untouched.
bool Print_Option_Active(const PrintOptions& options, int i) {
  if (i >= PO_PURLIN_LOAD_CASES && i <= PO_PURLIN_DEFORMATION_GRAPHIC) return options[PO_PURLIN_LOADS];
  if (i >= PO_PURLIN_CHECK_DESCRIPTION && i <= PO_PURLIN_OVERALL) return options[PO_PURLIN_CHECKS];
  return true;
}

namespace {

// The captions between the option rows (y in the options area): which
// options are the rafter system's and which the purlins', and their groups.
struct OptionCaption {
  const char* text;
  int x, y;
  bool heading;
};
constexpr OptionCaption kOptionCaptions[] = {
    {"Sparrensystem", 8, 14, true},          {"Systemangaben", 25, 46, false},
    {"Belastung und Schnittgrößen", 25, 122, false}, {"Nachweise", 25, 302, false},
    {"Lager und Anschlüsse", 25, 410, false}, {"Pfetten", 8, 484, true}};

}  // namespace

// The options sheet: a scrollable area (id 1) with the picture, the
// captions, the 30 boxes and the button that saves them as desk-wide
// defaults; OK under it.
Sheet Build_Print_Options_Sheet(const ProgramState& state) {
  Sheet s;
  s.title = "Optionen zur Systemdruckliste";
  s.help = "dokument#druckoptionen";
  s.w = 450;  // the longest label fits beside the area's scroll bar
  s.h = state.screen_height - 90;
  s.x = state.options_sheet_x >= 0 ? state.options_sheet_x : (state.screen_width - s.w) / 2;
  s.y = state.options_sheet_y >= 0 ? state.options_sheet_y : (state.screen_height - s.h) / 2;
  s.ok_id = PO_OK;
  s.unattended_id = PO_OK;
  const int area_h = s.h - 60;
  s.items.push_back(Item(1, ItemKind::Area, "", 10, 10, 420, area_h));  // scrollable area
  const auto in_area = [&s](SheetItem item) {
    item.area = 1;
    s.items.push_back(std::move(item));
  };
  in_area(Item(0, ItemKind::Picture, "PrintOpts.bmp", 0, 0, 404, 766));
  for (const OptionCaption& c : kOptionCaptions) {
    SheetItem t = Item(0, ItemKind::Text, c.text, c.x, c.y, 220, 18);
    t.bold = c.heading;
    in_area(t);
  }
  for (int i = 0; i < N_PRINT_OPTIONS; ++i) {
    const int indent = 25 + 21 * kOptionLevel[i];
    SheetItem box = Item(PO_ITEM_BASE + i, ItemKind::CheckBox, kOptionLabels[i], indent, kOptionRowY[i],
                         320 - indent, 16);
    box.value = state.print.on[static_cast<std::size_t>(i)] ? "1" : "0";
    box.active = Print_Option_Active(state.print, i);
    in_area(box);
  }
  SheetItem save = Item(PO_SAVE_DEFAULTS, ItemKind::Button, "als Standard\nspeichern", 276, 9, 110, 44);
  save.tooltip = "Optionen schreibtischglobal speichern";
  in_area(save);
  s.items.push_back(Item(PO_OK, ItemKind::Button, "OK", 185, 10 + area_h + 12, 80, 28));
  return s;
}

void Edit_Print_Options(ProgramState& state, Host& host) {
  for (;;) {
    Sheet sheet = Build_Print_Options_Sheet(state);
    const int event = host.Run_Sheet(sheet);
    // Only the boxes that were active when shown can change their option.
    for (int i = 0; i < N_PRINT_OPTIONS; ++i) {
      const SheetItem* box = Find_Item(sheet, PO_ITEM_BASE + i);
      if (box && box->active) state.print.on[static_cast<std::size_t>(i)] = box->value == "1";
    }
    state.options_sheet_x = sheet.x;
    state.options_sheet_y = sheet.y;
    // Only a successful write confirms; a failed one leaves the old defaults.
    if (event == PO_SAVE_DEFAULTS) static_cast<void>(Save_Options_Defaults(state, host));
    else if (event == PO_OK || event <= 0) return;
  }
}

std::string Chromium_Messages_To_Show(std::string_view output) {
  std::string shown;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    const std::string_view line = output.substr(0, end);
    output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
    const bool noise = line.find("dbus") != std::string_view::npos ||
                       line.find("Failed to connect to the bus") != std::string_view::npos ||
                       line.find("unexpected operator") != std::string_view::npos ||
                       line.find("bytes written to file") != std::string_view::npos ||
                       line.find_first_not_of(" \r\t") == std::string_view::npos;
    if (noise) continue;
    if (!shown.empty()) shown += '\n';
    shown.append(line);
  }
  return shown;
}

namespace {

// Prints `html` with headless Chromium into `pdf`; what Chromium said
// beyond its usual noise goes to `messages`. Returns true when a non-empty
// PDF file was written.
bool Print_With_Chromium(Host& host, const std::filesystem::path& chromium, const std::filesystem::path& profile,
                         const std::filesystem::path& html, const std::filesystem::path& pdf, std::string& messages) {
  std::error_code ec;
  std::filesystem::remove(pdf, ec);  // a stale PDF must not pass for a new one
  std::string output;
  const bool ran = host.Run_Process_Capturing(
      chromium,
      {chromium.string(), "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
       "--disable-background-networking", "--disable-component-update", "--disable-sync",
       "--no-pdf-header-footer", "--user-data-dir=" + profile.string(),
       "--print-to-pdf=" + std::filesystem::absolute(pdf, ec).string(), "file://" + html.string()},
      output);
  messages = Chromium_Messages_To_Show(output);
  return ran && std::filesystem::is_regular_file(pdf, ec) && std::filesystem::file_size(pdf, ec) > 0;
}

// The page of every contents entry in the printed `pdf`, read with
// pdftotext; empty when the tool is missing or fails (the contents then
// print without page numbers).
std::vector<int> Printed_Contents_Pages(Host& host, const std::filesystem::path& pdf,
                                        const std::filesystem::path& work_dir,
                                        const std::vector<std::string>& contents) {
  const std::filesystem::path tool = Find_Program(host, "pdftotext");
  if (tool.empty() || contents.empty()) return {};
  const std::filesystem::path text_file = work_dir / "pages.txt";
  if (!host.Start_Process(tool, {tool.string(), "-layout", "-enc", "UTF-8", pdf.string(), text_file.string()}, true)) return {};
  std::ifstream in(text_file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return text.empty() ? std::vector<int>{} : Contents_Pages(text, contents);
}

}  // namespace

HtmlOptions Document_Html_Options(const std::string& component_id) {
  HtmlOptions o;
  o.component_id = component_id;
  o.program = std::string("KV-TOLP2 ") + kProgramVersion;
  return o;
}

// Two prints: the first gives the pages of the headings, the second carries
// them in the contents (its page column is laid out in both, so the pages
// do not move).
bool Write_Document_Pdf(const ProgramState& state, Host& host, const std::filesystem::path& pdf,
                        std::string* error) {
  std::vector<std::string> contents;
  HtmlOptions options = Document_Html_Options(state.component_id);
  options.contents_out = &contents;
  if (!Render_Html(state, options, error)) return false;
  const std::filesystem::path chromium = Find_Program(host, "chromium");
  if (chromium.empty()) {
    if (error) *error = "chromium ist nicht installiert (scripts/setup.sh)";
    return false;
  }
  std::string profile_template = (state.dirs.temp / "kv-tolp2-pdf.XXXXXX").string();
  if (!::mkdtemp(profile_template.data())) {
    if (error) *error = "kein temporäres Verzeichnis in " + state.dirs.temp.string();
    return false;
  }
  const std::filesystem::path profile = profile_template;
  std::error_code ec;
  const std::filesystem::path html = std::filesystem::absolute(Html_Path_For(Document_Path(state)), ec);
  std::string messages;
  bool printed = Print_With_Chromium(host, chromium, profile, html, pdf, messages);
  if (printed) {
    options.contents_out = nullptr;
    options.contents_pages = Printed_Contents_Pages(host, pdf, profile, contents);
    if (!options.contents_pages.empty())
      printed = Render_Html(state, options, error) && Print_With_Chromium(host, chromium, profile, html, pdf, messages);
  }
  std::filesystem::remove_all(profile, ec);
  if (!printed) {
    if (error && error->empty())
      *error = "chromium konnte die PDF-Datei nicht erzeugen" + (messages.empty() ? "" : ":\n" + messages);
    return false;
  }
  if (error) *error = messages;
  return true;
}

bool Start_Print_Tool(const ProgramState& state, Host& host) {
  const std::filesystem::path pdf = state.dirs.component / (state.component_id + "_DOC.pdf");
  std::string error;
  if (!Write_Document_Pdf(state, host, pdf, &error)) {
    host.Show_Message({"Drucken fehlgeschlagen", {"Die Druckliste konnte nicht gedruckt werden.", error}});
    return false;
  }
  const std::filesystem::path lp = Find_Program(host, "lp");
  if (lp.empty()) {
    host.Show_Message({"Druckliste", {"Es ist keine Druckerwarteschlange eingerichtet.",
                                      "Die Druckliste steht als PDF in " + pdf.string()}});
    return true;
  }
  if (!host.Start_Process(lp, {lp.string(), pdf.string()}, true)) {
    host.Show_Message({"Drucken fehlgeschlagen",
                       {"Die Druckliste konnte nicht an den Drucker übergeben werden.",
                        "Die Druckliste steht als PDF in " + pdf.string()}});
    return false;
  }
  static_cast<void>(host.Print_Document(pdf));  // the queue has the PDF already
  return true;
}

}  // namespace kv
