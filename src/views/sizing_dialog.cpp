// The dialog "Bemessen" (see sizing_dialog.h).
#include "views/sizing_dialog.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "checks/check_results.h"
#include "design/material.h"
#include "sizing/sizing_table.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Runs the section search for a roof and lets the user take over one row of its result.
// Run_Sizing_Dialog loops: it searches if needed, builds a fresh sheet from DialogState and
// SizingResult, runs it and acts on the returned event id. DialogState carries the choices across
// rounds, because the sheet is rebuilt each time. Ids from SZ_WIDTH to SZ_RUN read the options
// back and continue the loop, SZ_APPLY plus a listed row's index returns the changed roof, and
// other ids end the dialog without a result.
enum SizingDialogId {
  SZ_WIDTH = 1, SZ_HEIGHT, SZ_GRADES, SZ_LIMIT, SZ_SPACING, SZ_DIFFER, SZ_COLLAR, SZ_RUN,
  SZ_APPLY = 20,  // + row
  SZ_CLOSE = 60,
};
// The options end at y = 158 (the bottom of the run button) and the status line starts at kTableY
// - 4 = 164, so another row of options needs a larger kTableY.
constexpr int kDialogW = 780, kRowH = 40, kTableY = 168;
// Used both for the field on the sheet and for reading it back, so the two limits cannot drift
// apart.
constexpr ValueRange kLimitRange{"Ausnutzung höchstens", 0.5, 1.0, ""};

// The option values a catalogue offers: "frei" and its widths or heights.
std::vector<double> Dimensions(const SectionCatalogue* c, bool widths) {
  // The set sorts the values and removes duplicates. A choice index refers to a position in this
  // order, so the list must come out the same when the sheet is built and when it is read. Without
  // a catalogue it is empty.
  std::set<double> d;
  if (c)
    for (const CatalogueSection& s : c->sections)
      if (s.available) d.insert(widths ? s.b : s.h);
  return {d.begin(), d.end()};
}

std::vector<std::string> Dimension_Choices(const std::vector<double>& values) {
  // "frei" takes index 0, so choice n stands for values[n - 1].
  std::vector<std::string> list = {"frei"};
  for (double v : values) list.push_back(Format_Number("%g cm", v));
  return list;
}

// The indices are what the sheet shows; Read_Options derives width, height and grades in `options`
// from them, so the two have to change together.
struct DialogState {
  SizingOptions options;
  int width = 0, height = 0, grades = 0;  // choice indices (0: free, the roof's grade)
};

// The "1" or "0" written here is what Read_Options reads back as an index.
SheetItem Box(int id, const char* text, bool on, int x, int y, int w) {
  SheetItem b = Sheet_Item(id, ItemKind::CheckBox, text, x, y, w, 20);
  b.value = on ? "1" : "0";
  return b;
}

void Add_Options(Sheet& s, const RoofSystem& roof, const SectionCatalogue* c, const DialogState& st) {
  s.items.push_back(Page_Text("Vorgaben für Sparren und Kehlbalken (Katalog der Materialgruppe des Dachs):", 16, 12, 700));
  for (SheetItem it : {Page_Choice(SZ_WIDTH, "Breite:", Dimension_Choices(Dimensions(c, true)), st.width, 16, 40, 110),
                       Page_Choice(SZ_HEIGHT, "Höhe:", Dimension_Choices(Dimensions(c, false)), st.height, 200, 40, 110),
                       Page_Choice(SZ_GRADES, "Sortierklassen:",
                                   {"nur " + Get_Grade_Name(roof.material_family, roof.grade), "alle verfügbaren des Katalogs"},
                                   st.grades, 380, 40, 220),
                       Within(Page_Number(SZ_LIMIT, "Ausnutzung höchstens:", st.options.limit, "%4.2f", "", 16, 76, 64),
                              kLimitRange)}) {
    s.items.push_back(it);
  }
  s.items.push_back(Box(SZ_SPACING, "Sparrenabstand 0.60 bis 1.00 m mitbemessen", st.options.vary_spacing, 16, 110, 340));
  // This box and the next exist only where the roof has the part concerned. Read_Options repeats
  // the same conditions, since a missing item would otherwise read as its old value.
  if (!Is_Mono_Pitch(roof))
    s.items.push_back(Box(SZ_DIFFER, "Sparren links und rechts verschieden hoch", st.options.rafters_may_differ, 370, 110, 340));
  if (Has_Collar_Beam(roof))
    s.items.push_back(Box(SZ_COLLAR, "Kehlbalken beliebiger Breite", st.options.collar_any_width, 16, 134, 340));
  s.items.push_back(Sheet_Item(SZ_RUN, ItemKind::Button, "neu berechnen", 620, 130, 140, 28));
}

std::string Row_Details(const SizingCandidate& c) {
  std::string t = "Holz " + Format_Number("%.4f", c.volume) + " m³/m²";
  if (c.cost) t += ", Kosten " + Format_Number("%.2f", *c.cost) + " EUR/m²";
  t += ", max. Ausnutzung " + Format_Number("%.2f", c.utilisation);
  if (!c.governing.empty()) t += " (" + c.governing + ")";
  return t;
}

// One result takes two text lines, 18 px apart. An apply_id of 0 stands for the extra line of the
// current choice, which gets no button and whose label already says "aktuell:".
void Add_Row(Sheet& s, const RoofSystem& roof, const SizingCandidate& c, const std::string& label, int apply_id, int y) {
  const bool mark = c.is_current && apply_id;  // a listed row that is the current choice
  SheetItem text = Page_Text(label + (mark ? " (aktuell) " : " ") + Candidate_Text(roof, c), 16, y, 620);
  text.bold = c.is_current;
  s.items.push_back(text);
  SheetItem details = Page_Text("      " + Row_Details(c) + (c.passes ? "" : ", nicht erfüllt"), 16, y + 18, 620);
  s.items.push_back(details);
  if (apply_id) s.items.push_back(Sheet_Item(apply_id, ItemKind::Button, "übernehmen", 660, y + 4, 100, 28));
}

void Add_Table(Sheet& s, const RoofSystem& roof, const SizingResult& r, double seconds) {
  // A problem reported by the search takes the place of the count line.
  std::string status = r.problem;
  if (status.empty())
    status = std::to_string(r.candidates) + " von " + std::to_string(r.total) + " Kandidaten in " +
             Format_Number("%.2f", seconds) + " s berechnet (die leichtesten), geordnet nach " +
             (r.by_cost ? "Kosten" : "Holzvolumen") + " je m² Dachfläche" +
             (r.rows.empty() ? "; keiner erfüllt alle Nachweise." : ":");
  s.items.push_back(Page_Text(status, 16, kTableY - 4, 740));
  int y = kTableY + 20;
  bool listed = false;
  for (std::size_t i = 0; i < r.rows.size(); ++i, y += kRowH) {
    // Row i answers with the id SZ_APPLY + i. The ids 20 to 59 are free before SZ_CLOSE, which
    // bounds the table at 40 rows.
    Add_Row(s, roof, r.rows[i], Format_Number("%2.0f.", double(i + 1)), SZ_APPLY + static_cast<int>(i), y);
    listed = listed || r.rows[i].is_current;
  }
  // If the current choice is not among the rows it follows below them for comparison; y already
  // points past the last row.
  if (!listed && r.problem.empty()) Add_Row(s, roof, r.current, "aktuell:", 0, y);
}

Sheet Build_Sizing_Dialog(const RoofSystem& roof, const SectionCatalogue* c, const DialogState& st,
                          const SizingResult& r, double seconds) {
  Sheet s;
  s.title = "Bemessen";
  s.help = "bemessen";
  s.w = kDialogW;
  // Room for eleven rows: 168 + 20 + 440 + 56 = 684 px. The rows may reach down to 628, and the
  // close button starts at 640.
  s.h = kTableY + 20 + 11 * kRowH + 56;
  s.cancel_id = SZ_CLOSE;
  s.unattended_id = SZ_CLOSE;
  Add_Options(s, roof, c, st);
  Add_Table(s, roof, r, seconds);
  s.items.push_back(Sheet_Item(SZ_CLOSE, ItemKind::Button, "Schließen", kDialogW - 116, s.h - 44, 100, 28));
  for (SheetItem& it : s.items) it.area = 0;  // a dialog of its own, not the main menu's page area
  return s;
}

// The options as the sheet now holds them.
void Read_Options(const Sheet& sheet, const RoofSystem& roof, const SectionCatalogue* c, DialogState& st) {
  const std::vector<double> widths = Dimensions(c, true), heights = Dimensions(c, false);
  // The upper bound is size(), not size() - 1, because "frei" comes first: with 5 widths the
  // indices run from 0 to 5, and 5 reads widths[4].
  st.width = std::clamp(Item_Index(sheet, SZ_WIDTH, st.width), 0, static_cast<int>(widths.size()));
  st.height = std::clamp(Item_Index(sheet, SZ_HEIGHT, st.height), 0, static_cast<int>(heights.size()));
  st.grades = std::clamp(Item_Index(sheet, SZ_GRADES, st.grades), 0, 1);
  SizingOptions& o = st.options;
  o.width = st.width ? std::optional<double>(widths[static_cast<std::size_t>(st.width - 1)]) : std::nullopt;
  o.height = st.height ? std::optional<double>(heights[static_cast<std::size_t>(st.height - 1)]) : std::nullopt;
  // Cleared first, or the grades would pile up with each reading. The list stays empty for the
  // roof's own grade.
  o.grades.clear();
  if (st.grades == 1 && c)
    for (const CatalogueGrade& g : c->grades) o.grades.push_back(g.grade);
  o.limit = Item_Number_Within(sheet, SZ_LIMIT, o.limit, kLimitRange);
  // The old flag serves as the fallback (true converts to 1), so an unreadable box keeps its
  // state.
  o.vary_spacing = Item_Index(sheet, SZ_SPACING, o.vary_spacing) == 1;
  o.rafters_may_differ = !Is_Mono_Pitch(roof) && Item_Index(sheet, SZ_DIFFER, o.rafters_may_differ) == 1;
  o.collar_any_width = Has_Collar_Beam(roof) && Item_Index(sheet, SZ_COLLAR, o.collar_any_width) == 1;
}

SizingResult Search(const SizingDialogContext& ctx, const RoofSystem& roof, const SizingOptions& o, Host& host,
                    double& seconds) {
  // The catalogue lookup captures by reference, so `in` must not be used after this call.
  const SizingInput in{roof, ctx.actions, ctx.checks, ctx.nad, ctx.wind,
                       [&](MaterialFamily f) { return Catalogue_Of(ctx.catalogues, f); }};
  host.Show_Progress("Bemessen", "Die Querschnitte des Katalogs werden berechnet …", 0, 1);
  // A steady clock, so that a change of the system time during the search cannot distort the
  // duration.
  const auto start = std::chrono::steady_clock::now();
  SizingResult r;
  static_cast<void>(Run_Section_Search(in, o, r, [&](int done, int total) {
    host.Show_Progress("Bemessen", "Die Querschnitte des Katalogs werden berechnet …", done, total);
  }));  // a search that cannot run says why in r.problem, which the table shows
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

}  // namespace

std::optional<RoofSystem> Run_Sizing_Dialog(const SizingDialogContext& ctx, const RoofSystem& roof, Host& host) {
  const SectionCatalogue* c = Catalogue_Of(ctx.catalogues, roof.material_family);
  const std::string file = ctx.catalogues.files[static_cast<std::size_t>(Enum_Int(roof.material_family))];
  DialogState st;
  SizingResult r;
  double seconds = 0;
  bool search = true;
  for (;;) {
    if (search) r = Search(ctx, roof, st.options, host, seconds);
    Sheet sheet = Build_Sizing_Dialog(roof, c, st, r, seconds);
    const int event = host.Run_Sheet(sheet);
    // `r` always belongs to st.options here, because a changed option forces a new search before
    // the next sheet is shown. The row index therefore fits the options passed along.
    if (event >= SZ_APPLY && event < SZ_APPLY + static_cast<int>(r.rows.size()))
      return Roof_Taken_Over(roof, r, static_cast<std::size_t>(event - SZ_APPLY), file, st.options);
    if (event < SZ_WIDTH || event > SZ_RUN) return std::nullopt;
    const SizingOptions before = st.options;
    Read_Options(sheet, roof, c, st);
    // An event that leaves the options as they were, such as a limit rejected as out of range,
    // redraws the sheet with the old result. SZ_RUN searches regardless. A new option has to be
    // added to this comparison, or changing it would leave a stale table.
    search = event == SZ_RUN || st.options.width != before.width || st.options.height != before.height ||
             st.options.grades != before.grades || st.options.limit != before.limit ||
             st.options.vary_spacing != before.vary_spacing || st.options.rafters_may_differ != before.rafters_may_differ ||
             st.options.collar_any_width != before.collar_any_width;
  }
}

}  // namespace kv
