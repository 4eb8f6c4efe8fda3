// "drucken": the print menu (options, viewer, printer), the print options
// sheet and the way the document leaves the program. The viewer gets the
// document rendered as HTML; the printer gets a PDF made from that HTML by
// headless Chromium, handed to the system's print queue (lp) when there is
// one. Both sheets are descriptions on the host: the headless host plays
// them from a script, the browser front end renders them.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "app/program_state.h"
#include "document/oli_html.h"
#include "host/host.h"

namespace kv {

// Events of the print menu.
enum PrintMenuEvent { PM_OPTIONS = 1, PM_VIEW = 2, PM_PRINT = 3, PM_CANCEL = 4 };
// Events of the options sheet: the check box of option i has id
// PO_ITEM_BASE + i; the picture area that saves the desk-wide defaults and OK.
inline constexpr int PO_ITEM_BASE = 100;
inline constexpr int PO_SAVE_DEFAULTS = 50;
inline constexpr int PO_OK = 9;

// Writes the component's document from the last calculation (Write_Print_List
// with the print options, the active annex and the connection documents).
// Returns what Write_Print_List returns; `text` as there.
[[nodiscard]] bool Write_Component_Document(ProgramState& state, Host& host, std::string* text = nullptr);

// A failed calculation, as printing shows it: the message "Fehler bei der
// Berechnung" with the headline, then the message "Ursache" with the reason
// when there is one. Cannot fail.
void Show_Calculation_Failure(const Calculation& calc, Host& host);

Sheet Build_Print_Menu_Sheet(const ProgramState& state);
// Runs the print menu until the viewer or printer was served or it was
// cancelled. Cannot fail (failures are shown).
void Show_Print_Menu(ProgramState& state, Host& host);

// The options sheet with its 30 check boxes. Option i is active (clickable)
// unless it depends on an option that is off (18..22 on 17, 25..27 on 24).
Sheet Build_Print_Options_Sheet(const ProgramState& state);
bool Print_Option_Active(const PrintOptions& options, int i);
// Runs the options sheet until OK or close; each event takes the values of
// the active check boxes (inactive boxes keep their option). Cannot fail.
void Edit_Print_Options(ProgramState& state, Host& host);

// The lines of Chromium's output worth showing the user: everything but its
// D-Bus complaints (a headless run has no session bus), the wrapper script's
// test noise and the "bytes written" note. Cannot fail.
std::string Chromium_Messages_To_Show(std::string_view output);

// The renderer's options of a component's document: its id and the
// program's name and version (the date is the document file's).
HtmlOptions Document_Html_Options(const std::string& component_id);

// Renders ID_DOC.OLI to ID_DOC.html and prints that to `pdf` (A4) with
// headless Chromium, whose output does not reach the terminal; twice when
// pdftotext is installed: the second print's contents carry the pages the
// first one printed the headings on. Returns true when the PDF was written
// (`error` then holds Chromium's messages worth showing, usually none);
// otherwise false with the cause in `error`.
[[nodiscard]] bool Write_Document_Pdf(const ProgramState& state, Host& host,
                                      const std::filesystem::path& pdf, std::string* error);

// The printer: the PDF beside the document, then the print queue (lp) when
// one exists, else a message naming the PDF. A failure is reported.
// Returns true when the PDF was made (and queued, when a queue exists).
[[nodiscard]] bool Start_Print_Tool(const ProgramState& state, Host& host);

}  // namespace kv
