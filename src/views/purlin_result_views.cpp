// The result views of a designed purlin (see purlin_result_views.h).
#include "views/purlin_result_views.h"

#include <algorithm>
#include <cstdio>

#include "views/result_drawings.h"
#include "views/result_panels.h"

namespace kv {
namespace {

// Draws the results of a designed purlin as rows of text, one drawing per view.
// Add_Purlin_Result_View first turns away an unsolved purlin and then picks the view by number.
// Each view fills a Rows object, whose y is the current line: texts are placed on it, Next moves
// it down and Done fixes the height of the drawing. The figures come ready from the result, except
// the reaction extremes, which are gathered here from the load cases.
constexpr const char* TEXT = "#1f2933";
constexpr const char* MUTED = "#9aa5b1";

// The format must take exactly one double; snprintf cuts the text at 63 characters.
std::string Fmt(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// A drawing of text rows in the page area.
struct Rows {
  SheetItem item;
  // Text leaves y alone, so several calls fill one line until Next is called.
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
  // To be called last, because the height follows from y. One line and one Next of 20 give y = 36
  // and a height of 44.
  SheetItem Done() {
    item.h = static_cast<int>(y + 8);
    return item;
  }
};

const char* Direction_Title(int d) { return d == PURLIN_DIR_V ? "Vertikale Lasten" : "Horizontale Lasten"; }

// Bit 2 of the mask stands for vertical, bit 1 for horizontal; a mask of 3 therefore shows both
// directions and a mask of 2 the vertical one alone.
bool Direction_Held(const PurlinResult& r, int d) { return (r.direction_mask & (d == PURLIN_DIR_V ? 2 : 1)) != 0; }

// Ends with its own Next, so callers must not advance again.
void Extreme_Row(Rows& rows, const PurlinExtremeValues& e) {
  rows.Text(40, "M: " + Fmt("%.2f", e.M_min) + " / " + Fmt("%.2f", e.M_max) + " kNm");
  rows.Text(260, "V: " + Fmt("%.2f", e.V_min) + " / " + Fmt("%.2f", e.V_max) + " kN");
  rows.Text(460, "w: " + Fmt("%.2f", e.w_min) + " / " + Fmt("%.2f", e.w_max) + " mm");
  rows.Next();
}

void Load_Case_View(const PurlinResult& r, const ActionTable& actions, int id, int w, std::vector<SheetItem>& items) {
  Rows rows(id, "Lastfallergebnisse", w);
  for (int a = 0; a < N_ACTIONS; ++a) {
    const int n = r.cases_per_action[static_cast<std::size_t>(a)];
    // Actions without load cases get no heading.
    if (n <= 0) continue;
    rows.Text(8, std::string(actions.action[static_cast<std::size_t>(a)].name) + ": " +
                     (n == 1 ? std::string("1 Lastfall") : std::to_string(n) + " Lastfälle"));
    rows.Next(22);
    // The whole list is searched again for each action, which groups the cases under their heading
    // whatever their order in the result.
    for (const PurlinLoadCase& lc : r.load_cases) {
      if (lc.action_kind != a) continue;
      rows.Text(24, lc.name + "  " + lc.description);
      rows.Next();
      for (int d : {PURLIN_DIR_V, PURLIN_DIR_H}) {
        if (!Direction_Held(r, d) || (d == PURLIN_DIR_H && a == ACTION_M)) continue;
        const PurlinCaseDirection& cd = lc.dir[static_cast<std::size_t>(d)];
        rows.Text(40, Direction_Title(d));
        // A case that is not relevant is only marked; its values still follow.
        if (!cd.relevant) rows.Text(180, "(nicht relevant)", MUTED);
        rows.Next();
        if (cd.no_effect) {
          rows.Text(40, "alle Werte = 0", MUTED);
          rows.Next();
        } else {
          Extreme_Row(rows, cd.ext);
        }
      }
    }
  }
  items.push_back(rows.Done());
}

void Extremes_View(const PurlinResult& r, int id, int w, std::vector<SheetItem>& items) {
  Rows rows(id, "Extremale der Einwirkungen", w);
  for (const PurlinActionExtremes& a : r.extremes)
    for (int d : {PURLIN_DIR_V, PURLIN_DIR_H}) {
      // Skips the heading along with the values, so a direction that is not held leaves no gap.
      if (!Direction_Held(r, d)) continue;
      const PurlinEnvelope& env = a.dir[static_cast<std::size_t>(d)];
      rows.Text(8, a.name + " - " + Direction_Title(d));
      rows.Next();
      if (env.no_effect) {
        rows.Text(40, "alle Werte = 0", MUTED);
        rows.Next();
      } else {
        Extreme_Row(rows, env.ext);
      }
    }
  items.push_back(rows.Done());
}

void Checks_View(const PurlinResult& r, int id, int w, std::vector<SheetItem>& items) {
  // The order must match the indices of r.checks. If N_PURLIN_CHECKS grows without a new name, the
  // last entry is a null pointer, from which Text cannot build a string.
  static const char* const kNames[N_PURLIN_CHECKS] = {
      "ständige und vorübergehende Bemessungssituation", "außergewöhnliche Bemessungssituation",
      "Brandschutznachweis", "Gebrauchstauglichkeit w inst", "Gebrauchstauglichkeit w fin",
      "Gebrauchstauglichkeit w net,fin", "Maximale Ausnutzung aller Nachweise"};
  Rows rows(id, "Ausnutzungsgrade der Nachweise", w);
  for (int k = 0; k < N_PURLIN_CHECKS; ++k) {
    const PurlinCheck& c = r.checks[static_cast<std::size_t>(k)];
    rows.Text(8, kNames[k], c.ran ? TEXT : MUTED);
    if (!c.ran) {
      rows.Text(w - 170.0, "nicht geführt", MUTED);
    } else {
      const int pct = Shown_Percentage(c.max);
      // The colour follows the rounded percentage and not c.max, so it agrees with the number
      // printed beside the bar.
      const bool bad = pct > 100;
      // The frame is 100 wide, one unit per percent: 73% fills it from x to x + 73. Above 100% the
      // frame itself turns red and the green bar is dropped, so nothing runs past the frame.
      const double x = w - 170.0, y = rows.y - 10;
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
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // number of rows.
  const std::size_t n = static_cast<std::size_t>(std::max(0, r.support_point_count));
  for (std::size_t s = 0; s < n; ++s) {
    rows.Text(8, std::string(1, Purlin_Letter(r.index)) + std::to_string(s + 1));
    for (int d : {PURLIN_DIR_V, PURLIN_DIR_H}) {
      if (!Direction_Held(r, d)) continue;
      // Starting from 0 keeps zero inside the range: reactions of 2.5 and 4.0 show as 0.00 / 4.00,
      // and a minimum below zero means a reaction of opposite sign.
      double lo = 0, hi = 0;
      for (const PurlinLoadCase& lc : r.load_cases) {
        const auto& re = lc.dir[static_cast<std::size_t>(d)].reactions;
        // A load case with fewer reactions than supports adds nothing for the missing ones.
        if (s < re.size()) { lo = std::min(lo, re[s]); hi = std::max(hi, re[s]); }
      }
      rows.Text(d == PURLIN_DIR_V ? 200 : 420, Fmt("%.2f", lo) + " / " + Fmt("%.2f", hi), TEXT, 1);
    }
    rows.Next();
  }
  items.push_back(rows.Done());
}

void Bearing_View(const PurlinResult& r, int id, int w, std::vector<SheetItem>& items) {
  Rows rows(id, "Nachweis der Lagerpressung", w);
  const char* heads[] = {"KLED", "Lager", "Fd [kN]", "A [mm²]", "σc,90,d", "kmod", "fc,90,d", "kc,90", "U"};
  // Runs parallel to heads. The first two columns hold texts, and the seven values below start at
  // xs[2].
  const double xs[] = {8, 130, 230, 310, 390, 450, 530, 590, 650};
  for (int k = 0; k < 9; ++k) rows.Text(xs[k], heads[k], MUTED, k < 2 ? -1 : 1);
  rows.Next();
  for (const BearingRow& b : r.bearing) {
    rows.Text(xs[0], Kled_Name(b.kled, false));
    // Supports are stored from 0 but labelled from 1, as in the reactions view.
    rows.Text(xs[1], std::string(1, Purlin_Letter(r.index)) + std::to_string(b.support + 1));
    const double values[] = {b.F_d, b.A, b.sigma, b.k_mod, b.f_d, b.kc90, b.U};
    // Same order as values; only the area is printed without decimals.
    const char* formats[] = {"%.2f", "%.0f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f"};
    for (int k = 0; k < 7; ++k)
      rows.Text(xs[k + 2], Fmt(formats[k], values[k]), k == 6 && b.U > 1.0 ? "#c62828" : TEXT, 1);
    rows.Next();
  }
  // The column heads stay, with this line in place of the table.
  if (r.bearing.empty()) {
    rows.Text(8, "keine Lagerpressung nachzuweisen", MUTED);
    rows.Next();
  }
  items.push_back(rows.Done());
}

}  // namespace

void Add_Purlin_Result_View(const PurlinResult& r, const ActionTable& actions, int view, int page_width, int first_id,
                            std::vector<SheetItem>& items) {
  // The views place columns at fixed offsets, so a narrow page still gets 600; a page of 800 gives
  // 768.
  const int w = std::max(600, page_width - 32);
  // Returns before any view reads the result, and still delivers one drawing under first_id.
  if (r.status != PURLIN_SOLVED) {
    Rows rows(first_id, "nicht berechenbar", w);
    rows.Text(8, "Die Pfette ist nicht berechenbar.", "#c62828");
    rows.Next();
    items.push_back(rows.Done());
    return;
  }
  switch (view) {
    case 0: Load_Case_View(r, actions, first_id, w, items); break;
    case 1: Extremes_View(r, first_id, w, items); break;
    case 2: Checks_View(r, first_id, w, items); break;
    case 3: Reactions_View(r, first_id, w, items); break;
    // Takes view 4 and any number not listed above.
    default: Bearing_View(r, first_id, w, items); break;
  }
}

}  // namespace kv
