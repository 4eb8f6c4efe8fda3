// The result views of a designed purlin (see purlin_result_views.h).
#include "views/purlin_result_views.h"

#include <algorithm>
#include <cstdio>

#include "host/out_printf.h"
#include "purlins/purlin_analysis.h"
#include "views/purlin_diagrams.h"
#include "views/result_drawings.h"
#include "views/result_panels.h"
#include "views/sheet_items.h"

namespace kv {
namespace {

// Builds the result page of a designed purlin and keeps track of what is open on it. The load case
// and extremes views stack many items through Page, which carries the next free height and the
// next id; the checks, reactions and bearing views each write one table through Rows.
// PurlinViewState decides which action, directions and entries appear. Handle_Purlin_View_Event
// changes only that state, so the page has to be built again before a click shows. Event ids are a
// base plus an index, and drawing and handler must count that index in the same way.
constexpr const char* TEXT = "#1f2933";
constexpr const char* MUTED = "#9aa5b1";

std::string Fmt(const char* format, double v) {
  std::string text;
  Out_Printf(text, format, v);  // never a negative zero
  return text;
}

// A drawing of text rows in the page area.
struct Rows {
  SheetItem item;
  // Baseline of the current row, measured inside the drawing. Text writes there without moving it,
  // so several columns can share a row until Next goes on.
  double y = 16;
  Rows(int id, const std::string& name, int w) {
    item.id = id;
    item.kind = ItemKind::Drawing;
    item.text = name;
    item.area = 102;
    item.x = 16; item.y = 40; item.w = w;
  }
  void Text(double x, const std::string& t, const char* colour = TEXT, int anchor = -1) {
    item.shapes.push_back(Text_Shape(x, y, t, anchor, colour));
  }
  void Next(double dy = 20) { y += dy; }
  SheetItem Done() {
    // The height follows from the rows written so far, so this belongs after the last Next.
    item.h = static_cast<int>(y + 8);
    return item;
  }
};

const char* Direction_Title(int d) { return d == PURLIN_DIR_V ? "Vertikale Lasten" : "Horizontale Lasten"; }

// The mask holds 2 for vertical and 1 for horizontal, so 3 means held both ways.
bool Direction_Held(const PurlinResult& r, int d) { return (r.direction_mask & (d == PURLIN_DIR_V ? 2 : 1)) != 0; }

// A switch counts only for a direction that is held, so a setting left from another purlin can't
// bring up a direction without results.
bool Direction_Shown(const PurlinResult& r, const PurlinViewState& s, int d) {
  return Direction_Held(r, d) && (d == PURLIN_DIR_V ? s.vertical : s.horizontal);
}

// The page below the heading: items placed one under the other.
struct Page {
  std::vector<SheetItem>& items;
  int w = 0;
  int id = 0;  // next id of an item that takes no events
  int y = 40;
  // Moves `y` below the item by the item's own position and height, so both must be set before it
  // is added, and the next item has to read `y` afterwards.
  void Add(SheetItem it, int gap = 8) {
    it.area = PAGE_AREA;
    y = it.y + it.h + gap;
    items.push_back(std::move(it));
  }
};

// Offers a switch only for directions the purlin is held in. The boxes stand side by side and
// therefore bypass Page::Add, which would put the second one beneath the first; the height is
// advanced once at the end.
void Add_Switches(const PurlinResult& r, const PurlinViewState& s, Page& page) {
  int x = 16;
  for (int d : {PURLIN_DIR_V, PURLIN_DIR_H}) {
    if (!Direction_Held(r, d)) continue;
    SheetItem c;
    c.id = d == PURLIN_DIR_V ? PURLIN_VIEW_VERTICAL : PURLIN_VIEW_HORIZONTAL;
    c.kind = ItemKind::CheckBox;
    c.text = d == PURLIN_DIR_V ? "vertikal" : "horizontal";
    c.value = (d == PURLIN_DIR_V ? s.vertical : s.horizontal) ? "1" : "0";
    c.x = x; c.y = page.y; c.w = 120; c.h = 24;
    page.items.push_back(c);
    page.items.back().area = PAGE_AREA;
    x += 128;
  }
  page.y += 32;
}

// An entry that opens (a tree leaf of the page) with its open/close mark.
void Add_Entry(Page& page, int id, const std::string& text, bool open) {
  // The id is the base of its group plus an index, from which the handler works out which entry to
  // open or close.
  SheetItem it;
  it.id = id;
  it.kind = ItemKind::TreeLeaf;
  it.text = (open ? "▾ " : "▸ ") + text;
  it.selected = open;
  it.x = 16; it.y = page.y; it.w = page.w; it.h = 22;
  page.Add(it, 2);
}

// The heading of one direction of a case or an envelope.
void Add_Direction_Title(Page& page, int d, bool relevant) {
  Rows rows(page.id++, Direction_Title(d), page.w);
  rows.item.y = page.y;
  rows.y = 16;
  rows.Text(8, Direction_Title(d));
  if (!relevant) rows.Text(150, "(nicht relevant)", MUTED);
  rows.Next(6);
  page.Add(rows.Done(), 0);
}

void Add_Zero_Note(Page& page) {
  Rows rows(page.id++, "alle Werte = 0", page.w);
  rows.item.y = page.y;
  rows.y = 14;
  rows.Text(24, "alle Werte = 0", MUTED);
  rows.Next(4);
  page.Add(rows.Done());
}

// An index outside the rafter load cases is shown by its number counted from 1, so 4 becomes "5".
std::string Rafter_Case_Name(const Calculation& calc, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < calc.work.load_cases.size())
    return calc.work.load_cases[static_cast<std::size_t>(index)].name;
  return std::to_string(index + 1);
}

// Where the loads of a case come from: the rafter reactions over the rafter
// spacing, the purlin's own weight and extra load, or the man load.
std::vector<PurlinLoadLine> Load_Lines(const Calculation& calc, const PurlinResult& r, const PurlinLoadCase& c, int d) {
  const double spacing = calc.roof.rafter_spacing;
  const std::string support = std::string("(Lager ") + Purlin_Letter(r.index) + ") in Sparrenlastfall ";
  // Shows the division behind a line load: a reaction of 3.6 kN at a spacing of 0.8 m reads as
  // 3.600 kN / 0.800 m and gives 4.5 kN/m.
  auto per_rafter = [&](double R) { return Fmt("%6.3f kN / ", R) + Fmt("%.3f m", spacing); };
  std::vector<PurlinLoadLine> lines;
  if (c.action_kind == ACTION_G) {
    const auto& R = d == PURLIN_DIR_H ? r.permanent_h : r.permanent_v;
    int n = 0;
    for (std::size_t k = 0; k < 5; ++k)
      if (r.permanent_case[k] >= 0)
        lines.push_back({"q" + std::to_string(++n) + " aus Lagerkraft " + support +
                             Rafter_Case_Name(calc, r.permanent_case[k]),
                         per_rafter(R[k]), Fmt("%.3f kN/m", spacing > 0 ? R[k] / spacing : 0.0)});
    // Own weight and extra load act downward, so the horizontal list leaves them out.
    if (d == PURLIN_DIR_V) {
      const Purlin& p = calc.roof.purlins.purlin[static_cast<std::size_t>(r.index)];
      lines.push_back({"Eigengewicht Pfette", "", Fmt("%.3f kN/m", r.self_weight)});
      lines.push_back({"Zusatzlast auf Pfette", "", Fmt("%.3f kN/m", p.extra_load)});
    }
    // The sum is taken from the analysis result, not added up from the lines above.
    lines.push_back({"Summe ständige Lasten", "",
                     Fmt("%.3f kN/m", d == PURLIN_DIR_H ? r.permanent_line_load_h : r.permanent_line_load_v)});
  } else if (c.zone_count == 0) {
    // Without zones the case is a point load, and x1 is its position.
    lines.push_back({"Mannlast", "bei x = " + Fmt("%.3f m", c.x1), Fmt("P = %.3f kN", c.point_load)});
  } else {
    // Each zone with its stretch of the purlin, as the document lists it.
    const auto& q = d == PURLIN_DIR_H ? c.h_loads : c.v_loads;
    const double L = Purlin_Span_Sum(calc.roof.purlins.purlin[static_cast<std::size_t>(r.index)]);
    for (std::size_t k = 0; k < static_cast<std::size_t>(std::min(c.zone_count, 3)); ++k) {
      double a = 0, b = 0;
      Purlin_Zone_Bounds(c, static_cast<int>(k), L, a, b);
      // The stored loads are already per metre; multiplying by the spacing recovers the reaction,
      // so 4.5 kN/m at 0.8 m is shown as 3.6 kN.
      lines.push_back({Fmt("x = %.2f", a) + Fmt(" ... %.2f m: aus Lagerkraft ", b) + support +
                           Rafter_Case_Name(calc, c.rafter_case[k]),
                       per_rafter(q[k] * spacing), Fmt("%.3f kN/m", q[k])});
    }
  }
  return lines;
}

void Add_Case_Direction(const Calculation& calc, const PurlinResult& r, const PurlinLoadCase& c, int d, Page& page) {
  const PurlinCaseDirection& cd = c.dir[static_cast<std::size_t>(d)];
  Add_Direction_Title(page, d, cd.relevant != 0);
  // A direction without effect gets a short note in place of four empty drawings.
  if (cd.no_effect) {
    Add_Zero_Note(page);
    return;
  }
  page.Add(Purlin_Load_Drawing(r, c, d, Load_Lines(calc, r, c, d), page.y, page.w, page.id++));
  // A single load case has one curve, so the same array serves as minimum and maximum. Each
  // drawing reads page.y after the one before has moved it, so these calls can't be nested or
  // swapped without changing the layout.
  page.Add(Purlin_Result_Drawing(r, cd.w, cd.w, "Durchbiegungen", "mm", page.y, page.w, page.id++));
  page.Add(Purlin_Result_Drawing(r, cd.M, cd.M, "Biegemomente", "kNm", page.y, page.w, page.id++));
  page.Add(Purlin_Result_Drawing(r, cd.V, cd.V, "Querkräfte", "kN", page.y, page.w, page.id++), 16);
}

void Load_Case_View(const Calculation& calc, const PurlinResult& r, const PurlinViewState& s, Page& page) {
  // The action actually shown may differ from the one stored in the state, which stays as it is.
  const std::optional<int> listed = Listed_Purlin_Action(r, s);
  SheetItem buttons;
  buttons.id = PURLIN_VIEW_ACTION;
  buttons.kind = ItemKind::RadioGroup;
  buttons.text = "Einwirkung";
  for (int a = 0; a < N_ACTIONS; ++a) {
    if (r.cases_per_action[static_cast<std::size_t>(a)] <= 0) continue;
    // The value is the place among the buttons shown, not the action's number, so it is taken
    // before the button is appended. With cases for actions 0, 2 and 3, listing action 2 gives
    // "1". The handler reverses this with the same skipping rule.
    if (a == listed) buttons.value = std::to_string(buttons.choices.size());
    buttons.choices.push_back(calc.actions.action[static_cast<std::size_t>(a)].name);
  }
  buttons.x = 16; buttons.y = page.y; buttons.w = page.w; buttons.h = 24;
  page.Add(buttons);
  Add_Switches(r, s, page);
  // With no load cases at all, only the empty group and the switches appear.
  if (!listed) return;
  const int n = r.cases_per_action[static_cast<std::size_t>(*listed)];
  Rows count(page.id++, "Lastfälle", page.w);
  count.item.y = page.y;
  count.y = 14;
  count.Text(8, n == 1 ? std::string("1 Lastfall") : std::to_string(n) + " Lastfälle");
  count.Next(4);
  page.Add(count.Done(), 4);
  // `k` counts through the cases of all actions, so it can serve directly as event id and as
  // open_case. The limit keeps these ids at or below PURLIN_VIEW_CASE + 799; the handler reads ids
  // from PURLIN_VIEW_EXTREMES on as actions.
  for (std::size_t k = 0; k < r.load_cases.size() && k < 800; ++k) {
    const PurlinLoadCase& lc = r.load_cases[k];
    if (lc.action_kind != *listed) continue;
    const bool open = s.open_case == static_cast<int>(k);
    // The description is added only if it says more than the name.
    const bool described = !lc.description.empty() && lc.description != lc.name;
    Add_Entry(page, PURLIN_VIEW_CASE + static_cast<int>(k), described ? lc.name + "  " + lc.description : lc.name, open);
    if (!open) continue;
    page.y += 6;
    // Cases of ACTION_M are shown vertically only, even with the horizontal switch on.
    for (int d : {PURLIN_DIR_V, PURLIN_DIR_H})
      if (Direction_Shown(r, s, d) && !(d == PURLIN_DIR_H && lc.action_kind == ACTION_M))
        Add_Case_Direction(calc, r, lc, d, page);
  }
}

void Extremes_View(const PurlinResult& r, const PurlinViewState& s, Page& page) {
  Add_Switches(r, s, page);
  for (const PurlinActionExtremes& a : r.extremes) {
    // Entries are identified by action kind, not by their place in the list, so open_action stays
    // right if some actions are absent.
    const bool open = s.open_action == a.action_kind;
    Add_Entry(page, PURLIN_VIEW_EXTREMES + a.action_kind, a.name, open);
    if (!open) continue;
    page.y += 6;
    for (int d : {PURLIN_DIR_V, PURLIN_DIR_H}) {
      if (!Direction_Shown(r, s, d)) continue;
      const PurlinEnvelope& env = a.dir[static_cast<std::size_t>(d)];
      Add_Direction_Title(page, d, true);
      if (env.no_effect) {
        Add_Zero_Note(page);
        continue;
      }
      // The minimum has to come first: the drawing uses the first array for its negative part and
      // the second for its positive part.
      page.Add(Purlin_Result_Drawing(r, env.w_min, env.w_max, "extremale Verformungen", "mm", page.y, page.w, page.id++));
      page.Add(Purlin_Result_Drawing(r, env.M_min, env.M_max, "extremale Momente", "kNm", page.y, page.w, page.id++));
      page.Add(Purlin_Result_Drawing(r, env.V_min, env.V_max, "extremale Querkräfte", "kN", page.y, page.w, page.id++),
               16);
    }
  }
}

void Checks_View(const PurlinResult& r, int id, int w, std::vector<SheetItem>& items) {
  // The order must match r.checks, as names and results are paired by index alone.
  static const char* const kNames[N_PURLIN_CHECKS] = {
      "ständige und vorübergehende Bemessungssituation", "außergewöhnliche Bemessungssituation",
      "Brandschutznachweis", "Gebrauchstauglichkeit w inst", "Gebrauchstauglichkeit w fin",
      "Gebrauchstauglichkeit w net,fin", "Maximale Ausnutzung aller Nachweise"};
  Rows rows(id, "Ausnutzungsgrade der Nachweise", w);
  for (int k = 0; k < N_PURLIN_CHECKS; ++k) {
    const PurlinCheck& c = r.checks[static_cast<std::size_t>(k)];
    rows.Text(8, kNames[k], c.ran ? TEXT : MUTED);
    // A check that did not run says so, since a figure of 0% would read as a passed check.
    if (!c.ran) {
      rows.Text(w - 170.0, "nicht geführt", MUTED);
    } else {
      const int pct = Shown_Percentage(c.max);
      // Judged by the percentage printed, so colour and figure agree.
      const bool bad = pct > 100;
      const double x = w - 170.0, y = rows.y - 10;
      // The frame is 100 px wide, one pixel per percent: 62% fills 62 px in green. Above 100 the
      // whole frame turns red and the green bar is left out, as it would run past the frame.
      rows.item.shapes.push_back(Polygon_Shape({x, y, x + 100, y, x + 100, y + 10, x, y + 10}, "#9aa5b1",
                                               bad ? "rgb(255,0,0)" : "#ffffff"));
      if (!bad && pct > 0)
        rows.item.shapes.push_back(Polygon_Shape({x, y, x + pct, y, x + pct, y + 10, x, y + 10}, "none", "rgb(0,164,0)"));
      rows.Text(x + 108, std::to_string(pct) + "%", bad ? "#c62828" : "#2e7d32");
      rows.Text(w - 190.0, Fmt("%.2f", c.max), bad ? "#c62828" : TEXT, 1);
    }
    rows.Next(24);
  }
  items.push_back(rows.Done());
}

void Reactions_View(const PurlinResult& r, int id, int w, std::vector<SheetItem>& items) {
  Rows rows(id, "extremale Lagerreaktionen", w);
  rows.Text(8, "Lager", MUTED);
  rows.Text(200, "vertikal min / max [kN]", MUTED, 1);
  rows.Text(420, "horizontal min / max [kN]", MUTED, 1);
  rows.Next();
  // A negative count is taken as zero before the conversion, which would otherwise turn it into a
  // huge number of rows.
  const std::size_t n = static_cast<std::size_t>(std::max(0, r.support_point_count));
  for (std::size_t s = 0; s < n; ++s) {
    rows.Text(8, std::string(1, Purlin_Letter(r.index)) + std::to_string(s + 1));
    for (int d : {PURLIN_DIR_V, PURLIN_DIR_H}) {
      // Depends on how the purlin is held and not on the view's switches; a direction that isn't
      // held leaves its column blank.
      if (!Direction_Held(r, d)) continue;
      // Both limits start at 0 and so include the unloaded state: reactions of 3 and 8 kN give
      // 0.00 / 8.00. The range runs over the load cases of all actions taken singly, with no
      // combination.
      double lo = 0, hi = 0;
      for (const PurlinLoadCase& lc : r.load_cases) {
        const auto& re = lc.dir[static_cast<std::size_t>(d)].reactions;
        if (s < re.size()) { lo = std::min(lo, re[s]); hi = std::max(hi, re[s]); }
      }
      rows.Text(d == PURLIN_DIR_V ? 200 : 420, Fmt("%.2f", lo) + " / " + Fmt("%.2f", hi), TEXT, 1);
    }
    rows.Next();
  }
  items.push_back(rows.Done());
}

void Bearing_View(const PurlinResult& r, int id, int w, std::vector<SheetItem>& items) {
  Rows rows(id, "Nachweis der Lagerpressung", std::max(w, 670));  // room for the U column, right-aligned at 650
  const char* heads[] = {"KLED", "Lager", "Fd [kN]", "A [mm²]", "σc,90,d", "kmod", "fc,90,d", "kc,90", "U"};
  // Column positions shared by heading and rows. The first two columns are left-aligned, and for
  // the others this is the right edge.
  const double xs[] = {8, 130, 230, 310, 390, 450, 530, 590, 650};
  for (int k = 0; k < 9; ++k) rows.Text(xs[k], heads[k], MUTED, k < 2 ? -1 : 1);
  rows.Next();
  for (const BearingRow& b : r.bearing) {
    rows.Text(xs[0], Kled_Name(b.kled, false));
    rows.Text(xs[1], std::string(1, Purlin_Letter(r.index)) + std::to_string(b.support + 1));
    // Values and formats run in step with the headings from the third column on, hence k + 2
    // below; a new column has to be added in all of these arrays. The last value, U, turns red
    // above 1.0.
    const double values[] = {b.F_d, b.A, b.sigma, b.k_mod, b.f_d, b.kc90, b.U};
    const char* formats[] = {"%.2f", "%.0f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f"};
    for (int k = 0; k < 7; ++k)
      rows.Text(xs[k + 2], Fmt(formats[k], values[k]), k == 6 && b.U > 1.0 ? "#c62828" : TEXT, 1);
    rows.Next();
  }
  if (r.bearing.empty()) {
    rows.Text(8, "keine Lagerpressung nachzuweisen", MUTED);
    rows.Next();
  }
  items.push_back(rows.Done());
}

}  // namespace

// Prefers the action chosen in the state if it has load cases, otherwise the first one that has.
// If only actions 1 and 3 have cases and 2 is chosen, 1 is listed. Empty means there are no load
// cases at all.
std::optional<int> Listed_Purlin_Action(const PurlinResult& r, const PurlinViewState& s) {
  if (s.action >= 0 && s.action < N_ACTIONS && r.cases_per_action[static_cast<std::size_t>(s.action)] > 0)
    return s.action;
  for (int a = 0; a < N_ACTIONS; ++a)
    if (r.cases_per_action[static_cast<std::size_t>(a)] > 0) return a;
  return std::nullopt;
}

void Add_Purlin_Result_View(const Calculation& calc, const PurlinResult& r, const PurlinViewState& s, int view,
                            int page_width, int first_id, std::vector<SheetItem>& items) {
  const int w = std::max(600, page_width - 32);
  // Checked ahead of the view number, so an unsolved purlin shows the same message in every view
  // and no view reads its results.
  if (r.status != PURLIN_SOLVED) {
    Rows rows(first_id, "nicht berechenbar", w);
    rows.Text(8, "Die Pfette ist nicht berechenbar.", "#c62828");
    rows.Next();
    items.push_back(rows.Done());
    return;
  }
  // Items that take no events are numbered upward from first_id; the views with a single table use
  // first_id itself.
  Page page{items, w, first_id};
  switch (view) {
    case 0: Load_Case_View(calc, r, s, page); break;
    case 1: Extremes_View(r, s, page); break;
    case 2: Checks_View(r, first_id, w, items); break;
    case 3: Reactions_View(r, first_id, w, items); break;
    default: Bearing_View(r, first_id, w, items); break;
  }
}

bool Handle_Purlin_View_Event(PurlinViewState& s, const PurlinResult* r, const Sheet& sheet, int event) {
  // Events outside the range are left to others. Inside it the function returns true even if
  // nothing changed, for example when an action is picked while `r` is null.
  if (event < PURLIN_VIEW_ACTION || event > PURLIN_VIEW_LAST) return false;
  if (event == PURLIN_VIEW_ACTION && r) {
    // The radio group lists the actions that have load cases, in action order.
    int pick = Item_Index(sheet, event, -1);
    // Counts `pick` down over the actions that have cases, the ones the buttons were made from.
    // With cases for 0, 2 and 3, pick 1 lands on action 2; after that it is negative and can't
    // match again. The fallback of -1 matches none.
    for (int a = 0; a < N_ACTIONS; ++a)
      if (r->cases_per_action[static_cast<std::size_t>(a)] > 0 && pick-- == 0) {
        // The open case belongs to the action left behind, so it is closed; choosing the same
        // action again keeps it open.
        if (s.action != a) s.open_case = -1;
        s.action = a;
      }
  } else if (event == PURLIN_VIEW_VERTICAL) {
    s.vertical = Item_Index(sheet, event, s.vertical ? 1 : 0) != 0;
  } else if (event == PURLIN_VIEW_HORIZONTAL) {
    s.horizontal = Item_Index(sheet, event, s.horizontal ? 1 : 0) != 0;
  } else if (event >= PURLIN_VIEW_CASE && event < PURLIN_VIEW_EXTREMES) {
    const int k = event - PURLIN_VIEW_CASE;
    // A click on the open case closes it, and one on another case replaces it, so at most one is
    // open.
    s.open_case = s.open_case == k ? -1 : k;
  } else if (event >= PURLIN_VIEW_EXTREMES) {
    // Toggles in the same way, with the action kind as the index.
    const int a = event - PURLIN_VIEW_EXTREMES;
    s.open_action = s.open_action == a ? -1 : a;
  }
  return true;
}

}  // namespace kv
